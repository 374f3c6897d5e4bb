#pragma once

#include "AddressRecord.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QString>

namespace pendrake::test {

// Stored records for fixtures, built through the record types themselves.
inline QByteArray userBytes(const QString& name, const QString& password = {},
                            const QString& address = {}, const QString& city = {},
                            const QString& country = {}) {
    UserRecord u;
    u.UserName = name;
    u.UserPhone = QStringLiteral("555");
    u.UserAddress = address;
    u.UserCity = city;
    u.UserCountry = country;
    u.UserPassword = password;
    return u.toBytes();
}

inline QByteArray addrBytes(const QString& name, const QString& owner,
                            const QString& phone = QStringLiteral("555-0000"),
                            const QString& street = {},
                            const QString& rate = QStringLiteral("0.10"),
                            const QString& period = QStringLiteral("0"), const QString& city = {},
                            const QString& country = {}) {
    AddressRecord r;
    r.AddrName = name;
    r.AddrPhone = phone;
    r.AddrRate = rate;
    r.AddrRatePeriod = period;
    r.AddrStreet = street;
    r.AddrCity = city;
    r.AddrCountry = country;
    r.AddrOwner = owner;
    return r.toBytes();
}

} // namespace pendrake::test
