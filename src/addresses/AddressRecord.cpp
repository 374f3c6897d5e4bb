// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AddressRecord.h"

#include "Field.h"

namespace pendrake {

// Converts an address record between its 160 stored bytes and eight text fields, both ways working
// from the offsets and widths the struct declares.
AddressRecord AddressRecord::fromBytes(const char* b) {
    // Values are matched to members by position, so this list must follow the order of
    // declaration; swapping two lines of it would still compile.
    return {field::get(b, kNameOffset, kNameWidth),
            field::get(b, kPhoneOffset, kPhoneWidth),
            field::get(b, kRateOffset, kRateWidth),
            field::get(b, kRatePeriodOffset, kRatePeriodWidth),
            field::get(b, kStreetOffset, kStreetWidth),
            field::get(b, kCityOffset, kCityWidth),
            field::get(b, kCountryOffset, kCountryWidth),
            field::get(b, kOwnerOffset, kOwnerWidth)};
}

QByteArray AddressRecord::toBytes() const {
    // Starts as 160 blanks, so that each field is laid at its fixed offset, the owner in bytes 135
    // to 159.
    QByteArray r(kLength, ' ');
    field::put(r, kNameOffset, kNameWidth, AddrName);
    field::put(r, kPhoneOffset, kPhoneWidth, AddrPhone);
    field::put(r, kRateOffset, kRateWidth, AddrRate);
    field::put(r, kRatePeriodOffset, kRatePeriodWidth, AddrRatePeriod);
    field::put(r, kStreetOffset, kStreetWidth, AddrStreet);
    field::put(r, kCityOffset, kCityWidth, AddrCity);
    field::put(r, kCountryOffset, kCountryWidth, AddrCountry);
    field::put(r, kOwnerOffset, kOwnerWidth, AddrOwner);
    return r;
}

} // namespace pendrake
