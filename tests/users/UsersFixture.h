#pragma once

#include "TestFiles.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

namespace pendrake::test {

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

inline QList<UserRecord> usersIn(const QByteArray& all) {
    QList<UserRecord> out;
    for (qsizetype at = 0; at + UserRecord::kLength <= all.size(); at += UserRecord::kLength)
        out << UserRecord::fromBytes(all.constData() + at);
    return out;
}

inline QString padded(const QString& s, int width) {
    return s.leftJustified(width, ' ', true);
}

} // namespace pendrake::test
