#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake {

// One address/phone record of "Phone.dat". Fields hold the stored text at full width.
struct AddressRecord {
    static constexpr int kLength = 160;
    static inline const QString kFileName = QStringLiteral("Phone.dat");
    static constexpr int kNameWidth = 25, kPhoneWidth = 25, kRateWidth = 9, kRatePeriodWidth = 1,
                         kStreetWidth = 25, kCityWidth = 30, kCountryWidth = 20, kOwnerWidth = 25;
    static_assert(kNameWidth + kPhoneWidth + kRateWidth + kRatePeriodWidth + kStreetWidth +
                      kCityWidth + kCountryWidth + kOwnerWidth ==
                  kLength);
    // Offset of AddrOwner, for filtering lists straight from the file's bytes.
    static constexpr int kOwnerOffset = 135;

    QString AddrName;
    QString AddrPhone;
    QString AddrRate;
    QString AddrRatePeriod; // "0" per minute, "1" per hour
    QString AddrStreet;
    QString AddrCity;
    QString AddrCountry;
    QString AddrOwner;

    static AddressRecord fromBytes(const char* bytes);
    static AddressRecord fromBytes(const QByteArray& bytes) { return fromBytes(bytes.constData()); }
    QByteArray toBytes() const;
};

} // namespace pendrake
