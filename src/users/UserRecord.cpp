// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserRecord.h"

#include "Ansi.h"
#include "Field.h"

namespace pendrake {

UserRecord UserRecord::fromBytes(const char* b) {
    // One decode for the whole record: Windows-1252 gives one character per byte,
    // so the fields are slices of it. Lists and finds read thousands of users.
    const QString all = fromAnsi(b, kLength);
    return {all.mid(kNameOffset, kNameWidth),       all.mid(kPhoneOffset, kPhoneWidth),
            all.mid(kAddressOffset, kAddressWidth), all.mid(kCityOffset, kCityWidth),
            all.mid(kCountryOffset, kCountryWidth), all.mid(kPasswordOffset, kPasswordWidth)};
}

QByteArray UserRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    field::put(r, kNameOffset, kNameWidth, UserName);
    field::put(r, kPhoneOffset, kPhoneWidth, UserPhone);
    field::put(r, kAddressOffset, kAddressWidth, UserAddress);
    field::put(r, kCityOffset, kCityWidth, UserCity);
    field::put(r, kCountryOffset, kCountryWidth, UserCountry);
    field::put(r, kPasswordOffset, kPasswordWidth, UserPassword);
    return r;
}

} // namespace pendrake
