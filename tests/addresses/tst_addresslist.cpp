// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AddressList.h"
#include "AddressRecord.h"
#include "ExchangeSort.h"
#include "RecordBytes.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QRandomGenerator>

#include <cstring>

using namespace pendrake;
using pendrake::test::readFile;
using pendrake::test::writeFile;

namespace {

// Fields left out stay empty, so that only the fields a case names take part.
QByteArray rec(const QString& name, const QString& owner, const QString& street = {},
               const QString& phone = {}, const QString& rate = {},
               const QString& period = QStringLiteral("0"), const QString& city = {}) {
    // Street and phone change places here, since addrBytes() takes the phone first. Passing the
    // empty phone and rate on explicitly also overrides the defaults 555-0000 and 0.10, which
    // would otherwise take part in the sort.
    return test::addrBytes(name, owner, phone, street, rate, period, city);
}

QStringList names(const QByteArray& all) {
    QStringList out;
    // Counts whole records by division, so leftover bytes at the end give no name.
    for (qsizetype i = 0; i < all.size() / AddressRecord::kLength; ++i)
        out << AddressRecord::fromBytes(all.constData() + i * AddressRecord::kLength)
                   .AddrName.trimmed();
    return out;
}

} // namespace

class TestAddressList : public QObject {
    Q_OBJECT
private slots:
    // The expected numbers are 1-based places in the list that ownership() builds: 1, 4 and 6
    // belong to All, 2 to Ann, 3 and 5 to Bob, 7 to the accented name and 8 to "B?b". Adding a
    // record there in the middle shifts these lists.
    void ownership_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("All sees only shared") << "All" << QList<qint64>{1, 4, 6};
        QTest::newRow("user sees own and shared") << "Ann" << QList<qint64>{1, 2, 4, 6};
        QTest::newRow("padded user name")
            << "Ann                      " << QList<qint64>{1, 2, 4, 6};
        // Blanks are ignored on both sides: this user matches record 3, stored as "Bob", and
        // record 5, stored as "  Bob".
        QTest::newRow("blanks around the user") << "  Bob " << QList<qint64>{1, 3, 4, 5, 6};
        QTest::newRow("case-sensitive") << "ann" << QList<qint64>{1, 4, 6};
        QTest::newRow("partial name") << "An" << QList<qint64>{1, 4, 6};
        QTest::newRow("deleted owner is nobody's") << "Zed" << QList<qint64>{1, 4, 6};
        // Omega has no Windows-1252 code. Were it turned into a question mark, this user would
        // match the owner "B?b" and record 8 would wrongly join the list.
        QTest::newRow("outside the character set")
            << QString::fromUtf8("B\u03a9b") << QList<qint64>{1, 4, 6};
        QTest::newRow("accented name")
            << QString::fromUtf8("Zo\u00eb") << QList<qint64>{1, 4, 6, 7};
    }
    void ownership() {
        QFETCH(QString, user);
        QFETCH(QList<qint64>, expected);
        QByteArray all = rec("a", "All") + rec("b", "Ann") + rec("c", "Bob") + rec("d", "  All  ") +
                         rec("e", "  Bob") + rec("f", "All") +
                         rec("g", QString::fromUtf8("Zo\u00eb")) + rec("h", "B?b");
        all.append("partial"); // a trailing partial record is not a record
        const std::vector<qint64> got = ownedRecords(all, user);
        // Copied into a QList because that is the type of the fetched column; the comparison
        // covers order as well as content.
        QCOMPARE(QList<qint64>(got.begin(), got.end()), expected);
    }

    void ownershipOfEmptyFile() { QVERIFY(ownedRecords(QByteArray(), "Ann").empty()); }

    void recordsWindowOrder() {
        // Capitals before lower case, a name before a longer one starting with it,
        // then street, then phone, then rate; city and owner play no part.
        QByteArray all = rec("smith", "All") + rec("Smithers", "Ann") +
                         rec("Smith", "All", "B St", "2") + rec("Smith", "Bob", "A St", "9") +
                         rec("Smith", "All", "B St", "1", "0.20") +
                         rec("Smith", "All", "B St", "1", "0.10", "1", "Zcity") +
                         rec("Smith", "All", "B St", "1", "0.10", "0", "Acity");
        // Sorts in place; the loop below then joins the fields into one string per record, so a
        // failure shows which field came out of order.
        sortAddresses(all, AddressOrder::RecordsWindow);
        QStringList got;
        for (qsizetype i = 0; i < all.size() / AddressRecord::kLength; ++i) {
            const auto r = AddressRecord::fromBytes(all.constData() + i * AddressRecord::kLength);
            got << (r.AddrName.trimmed() + "|" + r.AddrStreet.trimmed() + "|" +
                    r.AddrPhone.trimmed() + "|" + r.AddrRate.trimmed() + "|" + r.AddrRatePeriod +
                    "|" + r.AddrCity.trimmed() + "|" + r.AddrOwner.trimmed());
        }
        // Bob's record leads although its phone is 9, because "A St" outranks the phone. The two
        // records at 0.10 come out swapped from their input order, period 0 ahead of period 1.
        QCOMPARE(got,
                 QStringList({"Smith|A St|9||0||Bob", "Smith|B St|1|0.10|0|Acity|All",
                              "Smith|B St|1|0.10|1|Zcity|All", "Smith|B St|1|0.20|0||All",
                              "Smith|B St|2||0||All", "Smithers||||0||Ann", "smith||||0||All"}));
    }

    void dialerOrderIgnoresStreet() {
        QByteArray all = rec("Smith", "All", "Z St", "1") + rec("Smith", "All", "A St", "2") +
                         rec("Smith", "All", "M St", "1");
        sortAddresses(all, AddressOrder::Dialer);
        QStringList streets;
        for (qsizetype i = 0; i < 3; ++i)
            streets << AddressRecord::fromBytes(all.constData() + i * AddressRecord::kLength)
                           .AddrStreet.trimmed();
        // Z St and M St share phone 1 and keep their input order; A St has phone 2 and goes last.
        // Sorting by street would have put A St first.
        QCOMPARE(streets, QStringList({"Z St", "M St", "A St"}));
    }

    void highBytesSortAfterAscii() {
        // Unsigned codes: e acute (0xE9) after every ASCII letter.
        QByteArray all = rec(QString::fromUtf8("\u00e9clair"), "All") + rec("zebra", "All") +
                         rec("Apple", "All");
        sortAddresses(all, AddressOrder::RecordsWindow);
        QCOMPARE(names(all), QStringList({"Apple", "zebra", QString::fromUtf8("\u00e9clair")}));
    }

    // The enum travels through the data table as an int and is cast back to AddressOrder at each
    // use.
    void sortEqualsNeighbourExchanges_data() {
        QTest::addColumn<int>("order");
        QTest::newRow("records window") << int(AddressOrder::RecordsWindow);
        QTest::newRow("dialer") << int(AddressOrder::Dialer);
    }
    // Checks both ways of sorting, through the file and in memory, against a plain exchange sort
    // that serves as the reference, on 60 rounds of random records.
    void sortEqualsNeighbourExchanges() {
        QFETCH(int, order);
        // Few distinct values, prefixes of one another, so equal keys, equal prefixes
        // and ties broken in later fields are all common; owners and cities tell
        // the records apart so that a wrong tie order shows.
        const QStringList pool = {
            "", "A", "Ab", "Abc", "a", "ab", " A", "A b", QString::fromUtf8("\u00c4"), "Abc", "B"};
        // The global generator is seeded by the system, so each run tries other records.
        auto* rng = QRandomGenerator::global();
        for (int round = 0; round < 60; ++round) {
            // The upper bound is excluded: 0 to 39 records, so an empty file can come up too.
            const int n = int(rng->bounded(0, 40));
            QByteArray all;
            for (int i = 0; i < n; ++i) {
                auto pick = [&] { return pool[int(rng->bounded(pool.size()))]; };
                // The owner is the record's number within the round. Two records with equal sort
                // fields therefore still differ in their bytes, and a swapped tie fails the
                // comparison.
                all += rec(pick(), QString::number(i), pick(), pick(), pick(),
                           rng->bounded(2) ? "1" : "0", QString::number(round));
            }
            // Must be worked out before sortAddresses() reorders the same buffer below. It
            // compares the full keys from addressSortKey().
            const QByteArray expected = test::sortByExchanges(
                all, AddressRecord::kLength, [order](const char* a, const char* b) {
                    return addressSortKey(a, AddressOrder(order)) <
                           addressSortKey(b, AddressOrder(order));
                });
            // The same order from the file, holding only the keys.
            test::WorkDir dir;
            writeFile("Phone.dat", all);
            {
                // The inner block ends the RecordFile's life before readFile() looks at the
                // result.
                RecordFile file;
                QVERIFY(file.open("Phone.dat", AddressRecord::kLength));
                std::vector<quint32> numbers;
                QString error;
                QVERIFY(sortedOrder(file, n, AddressOrder(order), numbers, error));
                QVERIFY(file.rewriteInOrder(numbers, "phone.tem"));
            }
            QVERIFY2(readFile("Phone.dat") == expected,
                     qPrintable(QStringLiteral("file, round %1, %2 records").arg(round).arg(n)));
            // The in-memory sort starts from the same unsorted bytes: the file path above worked
            // on the copy written to Phone.dat.
            sortAddresses(all, AddressOrder(order));
            // Sizes come first so that a lost or doubled record is reported with both lengths,
            // which the message below would not show.
            QCOMPARE(all.size(), expected.size());
            QVERIFY2(all == expected,
                     qPrintable(QStringLiteral("round %1, %2 records").arg(round).arg(n)));
        }
    }
};

PENDRAKE_TEST_MAIN(TestAddressList)
#include "tst_addresslist.moc"
