// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExchangeSort.h"
#include "TestMain.h"
#include "UserRecord.h"
#include "UserSort.h"
#include "UsersFixture.h"

#include <QRandomGenerator>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Reference order for the checks below. The predicate is strict: records with equal keys give
// false both ways, so neither counts as coming before the other.
QByteArray byExchanges(const QByteArray& all) {
    return sortByExchanges(all, UserRecord::kLength,
                           [](const char* a, const char* b) { return compareUserKeys(a, b) < 0; });
}
} // namespace

// Both sorts take and return one flat buffer of 135-byte records. Qt Test runs the private slots
// as tests and, before a test, the slot of the same name ending in _data, whose rows it then feeds
// to that test one by one.
class UserSortTest : public QObject {
    Q_OBJECT

    static QStringList names(const QByteArray& records) {
        // One line per record, in key order with the country last. Trimming drops the blank
        // padding, so a record with only a name reads "Smith||||". The password is left out.
        QStringList out;
        for (const UserRecord& u : usersIn(records))
            out << u.UserName.trimmed() + '|' + u.UserAddress.trimmed() + '|' +
                       u.UserCity.trimmed() + '|' + u.UserPhone.trimmed() + '|' +
                       u.UserCountry.trimmed();
        return out;
    }

private slots:
    // The arguments run name, address, city, country, phone, password, but the bytes run
    // differently: phone follows name at 25, and address starts only at 50. One letter in each of
    // the six fields leaves 129 blanks.
    void layoutOffsets() {
        const UserRecord u = makeUser("N", "A", "C", "Y", "P", "W");
        const QByteArray r = u.toBytes();
        QCOMPARE(r.size(), 135);
        QCOMPARE(r.at(0), 'N');
        QCOMPARE(r.at(25), 'P');
        QCOMPARE(r.at(50), 'A');
        QCOMPARE(r.at(75), 'C');
        QCOMPARE(r.at(105), 'Y');
        QCOMPARE(r.at(125), 'W');
        QCOMPARE(r.count(' '), 135 - 6);
        const UserRecord back = UserRecord::fromBytes(r);
        QCOMPARE(back.UserName, padded("N", 25));
        QCOMPARE(back.UserCity, padded("C", 30));
        QCOMPARE(back.UserPassword, padded("W", 10));
    }

    void fieldsAreCutAndTextOutsideWindows1252IsQuestionMarks() {
        // Each character Windows-1252 lacks becomes one question mark, even the emoji, which takes
        // two UTF-16 units in a QString. The ë survives as the single byte EB.
        const UserRecord u = makeUser(QString(30, 'x') + "tail", QString::fromUtf8("Zoë 日本😀"));
        const UserRecord back = UserRecord::fromBytes(u.toBytes());
        QCOMPARE(back.UserName, QString(25, 'x'));
        QCOMPARE(back.UserAddress, padded(QString::fromUtf8("Zoë ???"), 25));
        QCOMPARE(u.toBytes().mid(50, 8), QByteArray("Zo\xEB ??? "));
    }

    // The key is 25 + 25 + 30 + 25 = 105 bytes and is not a plain slice of the record, because
    // phone moves from second place to last.
    void keyIsNameAddressCityPhone() {
        const QByteArray r = makeUser("Name", "Addr", "City", "Country", "555", "pw").toBytes();
        const QByteArray key = userSortKey(r.constData());
        QCOMPARE(key.size(), 105);
        QCOMPARE(key, padded("Name", 25).toLatin1() + padded("Addr", 25).toLatin1() +
                          padded("City", 30).toLatin1() + padded("555", 25).toLatin1());
    }

    void order_data() {
        QTest::addColumn<QList<UserRecord>>("users");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("capital before lower case")
            << QList<UserRecord>{makeUser("smith"), makeUser("Smith")}
            << QStringList{"Smith||||", "smith||||"};
        // Padding decides this: after "Anna " the shorter name has a blank (0x20) where the longer
        // has L (0x4C).
        QTest::newRow("name before longer name that begins with it")
            << QList<UserRecord>{makeUser("Anna Lee"), makeUser("Anna")}
            << QStringList{"Anna||||", "Anna Lee||||"};
        QTest::newRow("then address, then city, then phone")
            << QList<UserRecord>{makeUser("A", "2 Elm", "X", "", "1"),
                                 makeUser("A", "1 Oak", "Z", "", "9"),
                                 makeUser("A", "1 Oak", "Y", "", "5"),
                                 makeUser("A", "1 Oak", "Y", "", "3")}
            << QStringList{"A|1 Oak|Y|3|", "A|1 Oak|Y|5|", "A|1 Oak|Z|9|", "A|2 Elm|X|1|"};
        // The passwords zz and aa stand in falling order, so a sort that looked at them would swap
        // the two B records.
        QTest::newRow("country and password play no part; equal keys keep their order")
            << QList<UserRecord>{makeUser("B", "", "", "first", "", "zz"), makeUser("A"),
                                 makeUser("B", "", "", "second", "", "aa")}
            << QStringList{"A||||", "B||||first", "B||||second"};
        // É is byte C9, above z at 7A. Compared as signed char it would be negative and come
        // first.
        QTest::newRow("bytes compare unsigned: accented letters after z")
            << QList<UserRecord>{makeUser(QString::fromUtf8("Émile")), makeUser("zed"),
                                 makeUser("Zed")}
            << QStringList{"Zed||||", "zed||||", QString::fromUtf8("Émile||||")};
        QTest::newRow("only the first 25 characters of a name count")
            << QList<UserRecord>{makeUser(QString(25, 'a') + "zzz", "2"),
                                 makeUser(QString(25, 'a') + "aaa", "1")}
            << QStringList{QString(25, 'a') + "|1|||", QString(25, 'a') + "|2|||"};
    }
    // The QFETCH names and types must match the columns added in order_data. Each row goes through
    // both sorts.
    void order() {
        QFETCH(QList<UserRecord>, users);
        QFETCH(QStringList, expected);
        const QByteArray all = recordsOf(users);
        QCOMPARE(names(sortUsers(all)), expected);
        QCOMPARE(names(byExchanges(all)), expected);
    }

    void emptyAndSingle() {
        QCOMPARE(sortUsers(QByteArray()), QByteArray());
        const QByteArray one = makeUser("Only").toBytes();
        QCOMPARE(sortUsers(one), one);
        QCOMPARE(byExchanges(one), one);
    }

    // The exchange passes as first written and the stable sort must agree byte
    // for byte, on keys with many ties and shared prefixes.
    void sameOrderAsExchangePasses_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        // The count follows from the seed: 1996 gives 50 + 196 = 246 records, 65535 gives 185.
        for (quint32 seed : {1u, 7u, 42u, 1996u, 65535u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed << int(50 + seed % 300);
    }
    void sameOrderAsExchangePasses() {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QRandomGenerator rng(seed);
        // A small alphabet with blanks, case and a high byte: ties, prefixes, order of bytes.
        const QString alphabet = QString::fromUtf8("aAb é");
        auto word = [&](int maxLen) {
            QString s;
            // The bound is exclusive, hence the + 1: lengths run from 0 to maxLen, so empty fields
            // occur too.
            const int len = rng.bounded(maxLen + 1);
            for (int i = 0; i < len; ++i)
                s += alphabet.at(rng.bounded(alphabet.size()));
            return s;
        };
        QList<UserRecord> users;
        for (int i = 0; i < count; ++i) {
            // The country makes records with equal keys tell apart, so order shows.
            UserRecord u = makeUser(word(3), word(2), word(1), QString::number(i), word(1));
            // About a quarter of the records share this name, which pushes the comparison on to
            // address, city and phone.
            if (rng.bounded(4) == 0) u.UserName = "Same";
            users << u;
        }
        const QByteArray all = recordsOf(users);
        const QByteArray fast = sortUsers(all);
        QCOMPARE(fast.size(), all.size());
        // Whole records are compared, country included, so two tied records in swapped places fail
        // here although their keys match.
        QCOMPARE(fast, byExchanges(all));
        // And it really is ordered.
        for (qsizetype at = UserRecord::kLength; at < fast.size(); at += UserRecord::kLength)
            QVERIFY(compareUserKeys(fast.constData() + at - UserRecord::kLength,
                                    fast.constData() + at) <= 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class, under the name of this source file.
PENDRAKE_TEST_MAIN(UserSortTest)
#include "tst_usersort.moc"
