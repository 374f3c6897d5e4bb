// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLog.h"
#include "CallRecord.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

#include <memory>

using namespace pendrake;
using test::readFile;
using test::writeFile;

namespace {

// Gives one stored record of 105 bytes, so results can be joined with + into the contents of a
// log. The number is fixed because the tests using this helper tell calls apart by user, time or
// name.
QByteArray call(const QString& user, const QString& time, const QString& name = "N") {
    return CallRecord{user, name, "555", time}.toBytes();
}

} // namespace

// Tests the record format and the log functions without a window. The files are named by relative
// paths, and a WorkDir made for each row keeps them apart.
class TestCallLog : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WorkDir> dir;

private slots:
    void init() { dir = std::make_unique<test::WorkDir>(); }
    // Dropped here and not left to the next init(), so that the last row is cleaned up as well.
    void cleanup() { dir.reset(); }

    void recordLayout() {
        // The fields are 25, 25, 25 and 30 bytes wide, 105 together, and start at 0, 25, 50 and
        // 75. The name has 30 characters, so its last five, z1234, are cut.
        const CallRecord c{"Ann", "Abcdefghijklmnopqrstuvwxyz1234", "(01) 555-0101",
                           "3/5/96 10:15:22 AM"};
        const QByteArray b = c.toBytes();
        QCOMPARE(b.size(), 105);
        QCOMPARE(b.mid(0, 25), QByteArray("Ann").leftJustified(25, ' '));
        QCOMPARE(b.mid(25, 25), QByteArray("Abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(b.mid(50, 25), QByteArray("(01) 555-0101").leftJustified(25, ' '));
        QCOMPARE(b.mid(75, 30), QByteArray("3/5/96 10:15:22 AM").leftJustified(30, ' '));
        // Reading back keeps the padding: "Ann" returns with 22 blanks after it, and the cut name
        // does not regain its end. Code that compares fields has to trim them first.
        const CallRecord back = CallRecord::fromBytes(b);
        QCOMPARE(back.CallUser, QString("Ann").leftJustified(25));
        QCOMPARE(back.CallName, QString("Abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(back.CallTime, QString("3/5/96 10:15:22 AM").leftJustified(30));
    }

    // The order of the two steps matters. Three blanks and 25 letters make 28 characters: trimmed
    // first, the 25 letters fit; cut first, the last three letters would be lost.
    void valuesAreTrimmedThenCut_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("stored"); // the user field, 25 bytes
        QTest::newRow("blanks around") << "  Ann  " << QByteArray("Ann").leftJustified(25, ' ');
        QTest::newRow("leading blanks do not push the end out")
            << "   Abcdefghijklmnopqrstuvwxy" << QByteArray("Abcdefghijklmnopqrstuvwxy");
        QTest::newRow("only blanks") << "     " << QByteArray(25, ' ');
        // QString::trimmed() would take the tab away too, so the trimming has to look for blanks
        // alone.
        QTest::newRow("tabs are not blanks")
            << "\tAnn" << QByteArray("\tAnn").leftJustified(25, ' ');
    }
    void valuesAreTrimmedThenCut() {
        QFETCH(QString, value);
        QFETCH(QByteArray, stored);
        const QByteArray b = CallRecord{value, value, value, value}.toBytes();
        QCOMPARE(b.size(), 105);
        QCOMPARE(b.mid(0, 25), stored);
        QCOMPARE(b.mid(25, 25), stored);
        QCOMPARE(b.mid(50, 25), stored);
        // The time field is 30 bytes wide, not 25, so its padding differs and the two sides are
        // compared without it.
        QCOMPARE(b.mid(75, 30).trimmed(), stored.trimmed());
        // trimmed() above would hide a leading blank, so it is looked for here. A field of blanks
        // alone is the one case allowed to start with one.
        QVERIFY(!b.mid(75, 30).startsWith(' ') || stored.trimmed().isEmpty());
    }

    // The count is the file size divided by 105, rounded down: 250 bytes are two records and 40
    // bytes over, and 104 bytes are none.
    void countDropsAPartialRecord_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("records");
        QTest::newRow("210") << 210 << 2;
        QTest::newRow("250") << 250 << 2;
        QTest::newRow("104") << 104 << 0;
        QTest::newRow("0") << 0 << 0;
    }
    void countDropsAPartialRecord() {
        QFETCH(int, bytes);
        QFETCH(int, records);
        writeFile(CallRecord::kFileName, QByteArray(bytes, ' '));
        RecordFile log;
        QVERIFY(log.open(CallRecord::kFileName, CallRecord::kLength));
        QCOMPARE(log.count(), records);
    }

    // User names are compared whole and with case, after trimming on both sides. "All" is an
    // ordinary owner here and does not gather the calls of the others.
    void callsOfMatchesTrimmedUsers_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("All only its own") << "All" << QStringList{"a1", "a2"};
        QTest::newRow("a user, without All's") << "Ann" << QStringList{"n1", "n2", "n3"};
        QTest::newRow("blanks around the choice") << "  Ann   " << QStringList{"n1", "n2", "n3"};
        QTest::newRow("case counts") << "ann" << QStringList{};
        QTest::newRow("a prefix is not the name") << "An" << QStringList{};
        QTest::newRow("empty choice, empty owner") << "" << QStringList{"e"};
        // The log holds a call owned by "?". A character that Windows-1252 lacks must not be
        // turned into "?" and then match that call.
        QTest::newRow("not in Windows-1252") << QString::fromUtf8("Ж") << QStringList{};
        QTest::newRow("Windows-1252 letters") << QString::fromUtf8("Zoë €") << QStringList{"z"};
    }
    void callsOfMatchesTrimmedUsers() {
        QFETCH(QString, user);
        QFETCH(QStringList, names);
        // The owners are mixed on purpose, so that the expected names also prove that the order of
        // the log is kept. " Ann" has a leading blank that toBytes() removes.
        QByteArray records = call("Ann", "1", "n1") + call("All", "2", "a1") +
                             call(" Ann", "3", "n2") + call("Bob", "4", "b1") + call("", "5", "e") +
                             call("All", "6", "a2") + call("Ann", "7", "n3") + call("?", "8", "q") +
                             call(QString::fromUtf8("Zoë €"), "9", "z");
        QStringList got;
        // The limit of 100 is far above the nine records, so the end of the data has to stop the
        // walk.
        for (const CallRecord& c : calllog::callsOf(records, 100, user))
            got << c.CallName.trimmed();
        QCOMPARE(got, names);
    }

    void callsOfStopsAtTheLimit() {
        const QByteArray records = call("Ann", "1", "n1") + call("Ann", "2", "n2");
        // Both records are Ann's, so the sizes follow the limit: 1 gives one call and 0 gives
        // none.
        QCOMPARE(calllog::callsOf(records, 1, "Ann").size(), size_t(1));
        QCOMPARE(calllog::callsOf(records, 0, "Ann").size(), size_t(0));
        // Two stray bytes at the end are no record, and a limit of 9 does not make the walk go
        // past them.
        QCOMPARE(calllog::callsOf(records + "xx", 9, "Ann").size(), size_t(2));
    }

    // The time is the whole key: the user plays no part, so two calls of different users at the
    // same time go together. The key is trimmed, but a mere beginning of a time matches nothing.
    void deleteKeepsOtherTimes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("kept"); // indexes into the calls below
        QTest::newRow("two users, same time") << "3/5/96 10:15:22 AM" << QList<int>{1, 3};
        QTest::newRow("key with blanks around") << " 3/5/96 10:15:22 AM  " << QList<int>{1, 3};
        QTest::newRow("one record") << "3/6/96 1:00:00 PM" << QList<int>{0, 2, 3};
        QTest::newRow("no such time") << "1/1/99 1:00:00 AM" << QList<int>{0, 1, 2, 3};
        QTest::newRow("a prefix of a time") << "3/5/96" << QList<int>{0, 1, 2, 3};
    }
    void deleteKeepsOtherTimes() {
        QFETCH(QString, key);
        QFETCH(QList<int>, kept);
        const QList<QByteArray> calls{
            call("Ann", "3/5/96 10:15:22 AM"), call("Ann", "3/6/96 1:00:00 PM"),
            call("Bob", "3/5/96 10:15:22 AM"), call("All", "3/7/96 1:00:00 PM")};
        writeFile(CallRecord::kFileName, calls[0] + calls[1] + calls[2] + calls[3]);
        // A left-over from an interrupted delete adds nothing.
        writeFile(calllog::kLogTemp, call("Old", "x") + call("Old", "y"));
        // One handle is given to the delete and the other stays open beside it, as when two
        // windows use the log at once.
        RecordFile log, other;
        QVERIFY(log.open(CallRecord::kFileName, CallRecord::kLength));
        QVERIFY(other.open(CallRecord::kFileName, CallRecord::kLength));
        QVERIFY(calllog::deleteCalls(log, key));
        // The records that stay are expected byte for byte and in their old order.
        QByteArray expected;
        for (int i : kept)
            expected += calls[i];
        QCOMPARE(readFile(CallRecord::kFileName), expected);
        // Neither the left-over from before nor the new temporary file may remain.
        QVERIFY(!QFile::exists(calllog::kLogTemp));
        // Both handles read the new contents.
        QCOMPARE(log.count(), kept.size());
        QCOMPARE(other.count(), kept.size());
        QByteArray first;
        // Records are numbered from 1. The rows above each keep at least one call, so record 1
        // exists.
        QVERIFY(other.read(1, first));
        QCOMPARE(first, expected.left(105));
    }

    void deletingTheOnlyCallLeavesAnEmptyFile() {
        writeFile(CallRecord::kFileName, call("Ann", "t"));
        RecordFile log;
        QVERIFY(log.open(CallRecord::kFileName, CallRecord::kLength));
        QVERIFY(calllog::deleteCalls(log, "t"));
        // The file shrinks from 105 bytes to 0, and the handle that was open during the delete
        // counts no records.
        QCOMPARE(QFileInfo(CallRecord::kFileName).size(), 0);
        QCOMPARE(log.count(), 0);
    }

    // The four fields go into the cells with their padding, while the index in front is a plain
    // number.
    void gridCellsKeepFieldWidths() {
        const CallRecord c = CallRecord::fromBytes(call("Ann", "3/5/96 10:15:22 AM", "Dentist"));
        const QStringList cells = calllog::gridCells(12, c);
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells[0], QStringLiteral("12"));
        QCOMPARE(cells[1].size(), 25);
        QCOMPARE(cells[2], QString("Dentist").leftJustified(25));
        QCOMPARE(cells[3], QString("555").leftJustified(25));
        QCOMPARE(cells[4], QString("3/5/96 10:15:22 AM").leftJustified(30));
    }

    // Printing with a number of copies differs in the first line alone, which starts with two line
    // breaks.
    void printLinesWithNoCalls_data() {
        QTest::addColumn<bool>("copies");
        QTest::addColumn<QString>("first");
        QTest::newRow("one copy") << false << "Phone Log/Pendrake v1.5";
        QTest::newRow("one of copies") << true << "\r\n\r\nPhone Log/Pendrake v1.5";
    }
    void printLinesWithNoCalls() {
        QFETCH(bool, copies);
        QFETCH(QString, first);
        // Without calls the title, heading, column names and closing line still come out. The
        // blanks around Bob are dropped in the heading.
        const QStringList lines = calllog::printLines(" Bob  ", {}, copies);
        QCOMPARE(lines, (QStringList{first, "\r\n\r\n\r\n\t\t\tPhone Log for Bob\r\n",
                                     "Date" + QString(26, ' ') + "Call To" + QString(18, ' ') +
                                         "Number\r\n\r\n",
                                     "\r\n\r\nPrinted with Pendrake v1.5"}));
    }
};

PENDRAKE_TEST_MAIN(TestCallLog)
#include "tst_calllog.moc"
