// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    // Where each field starts: lists, finds and the vCard writer read them straight
    // from the file's bytes.
    static constexpr int kNameOffset = 0, kPhoneOffset = kNameOffset + kNameWidth,
                         kRateOffset = kPhoneOffset + kPhoneWidth,
                         kRatePeriodOffset = kRateOffset + kRateWidth,
                         kStreetOffset = kRatePeriodOffset + kRatePeriodWidth,
                         kCityOffset = kStreetOffset + kStreetWidth,
                         kCountryOffset = kCityOffset + kCityWidth,
                         kOwnerOffset = kCountryOffset + kCountryWidth;
    static_assert(kOwnerOffset == 135 && kOwnerOffset + kOwnerWidth == kLength);
    // The call rate of a record that gives none.
    static inline const QString kDefaultRate = QStringLiteral("0.10");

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
