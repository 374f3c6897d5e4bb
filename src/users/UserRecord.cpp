#include "UserRecord.h"

#include "Ansi.h"
#include "Field.h"

namespace pendrake {

namespace {
constexpr int kName = 0, kPhone = 25, kAddress = 50, kCity = 75, kCountry = 105, kPassword = 125;
}

UserRecord UserRecord::fromBytes(const char* b) {
    // One decode for the whole record: Windows-1252 gives one character per byte,
    // so the fields are slices of it. Lists and finds read thousands of users.
    const QString all = fromAnsi(b, kLength);
    return {all.mid(kName, kNameWidth),       all.mid(kPhone, kPhoneWidth),
            all.mid(kAddress, kAddressWidth), all.mid(kCity, kCityWidth),
            all.mid(kCountry, kCountryWidth), all.mid(kPassword, kPasswordWidth)};
}

QByteArray UserRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    field::put(r, kName, kNameWidth, UserName);
    field::put(r, kPhone, kPhoneWidth, UserPhone);
    field::put(r, kAddress, kAddressWidth, UserAddress);
    field::put(r, kCity, kCityWidth, UserCity);
    field::put(r, kCountry, kCountryWidth, UserCountry);
    field::put(r, kPassword, kPasswordWidth, UserPassword);
    return r;
}

} // namespace pendrake
