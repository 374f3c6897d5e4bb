#pragma once

// For tests whose window reads "Book.dat" (they link the users' record library).
#include "TestFiles.h"
#include "UserRecord.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pendrake::test {

// "Book.dat" of users given as (name, password) pairs, in file order.
inline void writeUsers(const QList<QPair<QString, QString>>& users) {
    QByteArray all;
    for (const auto& [name, password] : users) {
        UserRecord u;
        u.UserName = name;
        u.UserPassword = password;
        all += u.toBytes();
    }
    writeFile(QStringLiteral("Book.dat"), all);
}

} // namespace pendrake::test
