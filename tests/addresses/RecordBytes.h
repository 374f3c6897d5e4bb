// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AddressRecord.h"
#include "UserFiles.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QString>

namespace pendrake::test {

// Stored records for fixtures, built through the record types themselves.
inline QByteArray userBytes(const QString& name, const QString& password = {},
                            const QString& address = {}, const QString& city = {},
                            const QString& country = {}) {
    // The password comes second in this helper but last in makeUser(), so a test can set it
    // without giving an address. The phone is fixed at 555.
    return makeUser(name, address, city, country, QStringLiteral("555"), password).toBytes();
}

inline QByteArray addrBytes(const QString& name, const QString& owner,
                            const QString& phone = QStringLiteral("555-0000"),
                            const QString& street = {},
                            const QString& rate = QStringLiteral("0.10"),
                            const QString& period = QStringLiteral("0"), const QString& city = {},
                            const QString& country = {}) {
    // Name and owner must be given. The other fields default to values that look like a filled-in
    // record, so a test that needs an empty phone or rate has to pass an empty string itself.
    // Phone comes before street in the parameters.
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
