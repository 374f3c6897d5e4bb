#include "AddressRecord.h"

#include "Field.h"

namespace pendrake {

namespace {
constexpr int kName = 0, kPhone = 25, kRate = 50, kPeriod = 59, kStreet = 60, kCity = 85,
              kCountry = 115, kOwner = AddressRecord::kOwnerOffset;
}

AddressRecord AddressRecord::fromBytes(const char* b) {
    return {field::get(b, kName, kNameWidth),       field::get(b, kPhone, kPhoneWidth),
            field::get(b, kRate, kRateWidth),       field::get(b, kPeriod, kRatePeriodWidth),
            field::get(b, kStreet, kStreetWidth),   field::get(b, kCity, kCityWidth),
            field::get(b, kCountry, kCountryWidth), field::get(b, kOwner, kOwnerWidth)};
}

QByteArray AddressRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    field::put(r, kName, kNameWidth, AddrName);
    field::put(r, kPhone, kPhoneWidth, AddrPhone);
    field::put(r, kRate, kRateWidth, AddrRate);
    field::put(r, kPeriod, kRatePeriodWidth, AddrRatePeriod);
    field::put(r, kStreet, kStreetWidth, AddrStreet);
    field::put(r, kCity, kCityWidth, AddrCity);
    field::put(r, kCountry, kCountryWidth, AddrCountry);
    field::put(r, kOwner, kOwnerWidth, AddrOwner);
    return r;
}

} // namespace pendrake
