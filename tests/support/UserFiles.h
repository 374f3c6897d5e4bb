// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For tests whose window reads "Book.dat" (they link the users' record library).
#include "TestFiles.h"
#include "UserRecord.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pendrake::test {

// One user as a fixture gives it; fields left out stay blank.
inline UserRecord makeUser(const QString& name, const QString& address = QString(),
                           const QString& city = QString(), const QString& country = QString(),
                           const QString& phone = QString(), const QString& password = QString()) {
    UserRecord u;
    u.UserName = name;
    u.UserAddress = address;
    u.UserCity = city;
    u.UserCountry = country;
    u.UserPhone = phone;
    u.UserPassword = password;
    return u;
}

// "Book.dat" of users given as (name, password) pairs, in file order.
inline void writeUsers(const QList<QPair<QString, QString>>& users) {
    QList<UserRecord> all;
    for (const auto& [name, password] : users)
        all << makeUser(name, {}, {}, {}, {}, password);
    writeFile(UserRecord::kFileName, recordsOf(all));
}

} // namespace pendrake::test
