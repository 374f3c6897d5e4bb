#pragma once

// Files and lookups shared by the dialer's window tests.
#include "AddressRecord.h"
#include "CallRecord.h"
#include "Fakes.h"
#include "Phonelst.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QTimer>

#include <memory>

namespace dialertest {

using pendrake::test::readFile;
using pendrake::test::writeFile;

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

// The window on a fresh working directory and fakes; each test class sets up
// `platform` in its init().
class PhonelstTestBase : public QObject {
protected:
    std::unique_ptr<pendrake::test::WorkDir> dir;
    std::unique_ptr<pendrake::test::TestPlatform> tp;
    std::unique_ptr<pendrake::Platform> platform;
    std::unique_ptr<pendrake::Phonelst> w;

    template <class T> T* child(const char* name) {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c) qWarning("no control %s", name);
        return c;
    }
    QString text(const char* name) { return child<QLineEdit>(name)->text(); }
    QString caption(const char* name) { return child<QLabel>(name)->text(); }

    void open() {
        w = std::make_unique<pendrake::Phonelst>(*platform);
        child<QTimer>("Timer1")->stop(); // the tests tick by hand, after the clock moves
        w->load();
    }
};

} // namespace dialertest
