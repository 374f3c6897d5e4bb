#pragma once

// Files and lookups shared by the dialer's window tests.
#include "AddressRecord.h"
#include "CallRecord.h"
#include "UserRecord.h"

#include <QFile>
#include <QList>
#include <QPair>

namespace dialertest {

inline pendrake::AddressRecord address(const QString& name, const QString& phone,
                                       const QString& owner, const QString& rate = "0.10",
                                       const QString& period = "0") {
    pendrake::AddressRecord r;
    r.AddrName = name;
    r.AddrPhone = phone;
    r.AddrRate = rate;
    r.AddrRatePeriod = period;
    r.AddrOwner = owner;
    return r;
}

inline QByteArray bytesOf(const QList<pendrake::AddressRecord>& records) {
    QByteArray out;
    for (const auto& r : records)
        out += r.toBytes();
    return out;
}

inline void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

inline QByteArray readFile(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Users as (name, password) pairs.
inline void writeUsers(const QList<QPair<QString, QString>>& users) {
    QByteArray out;
    for (const auto& [name, password] : users) {
        pendrake::UserRecord u;
        u.UserName = name;
        u.UserPassword = password;
        out += u.toBytes();
    }
    writeFile("Book.dat", out);
}

inline QList<pendrake::CallRecord> loggedCalls() {
    const QByteArray all = readFile("Log.dat");
    QList<pendrake::CallRecord> out;
    for (qsizetype at = 0; at + pendrake::CallRecord::kLength <= all.size();
         at += pendrake::CallRecord::kLength)
        out << pendrake::CallRecord::fromBytes(all.constData() + at);
    return out;
}

inline QString pad(const QString& s, int width) {
    return s.leftJustified(width, ' ', true);
}

} // namespace dialertest
