// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm check while the memo pad is closed: notifications only, from a file it
// reads without keeping it open, and on the memo pad's own record of minutes.
#include "../memos/MemoFixture.h"
#include "AlarmWatch.h"
#include "RecordFile.h"

#include <QDir>

using namespace pendrake;
using namespace pendrake::test;

namespace {
QDateTime at(int h, int m, int s = 0) {
    return QDateTime(QDate(1996, 12, 24), QTime(h, m, s));
}
MemoRecord ringing(const QString& to, const QString& time, const QString& stamp) {
    return memo(to, "Bob", "private text of " + to, stamp, "", time);
}
} // namespace

class TestAlarmWatch : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;
    std::unique_ptr<AlarmWatch> watch;

    void checkAt(const QDateTime& t) {
        tp->clock.set(t);
        watch->check();
    }

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
        watch = std::make_unique<AlarmWatch>(tp->clock, tp->notifier, tp->windows);
    }
    void cleanup() {
        watch.reset();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs); // no box, ever
        tp.reset();
        dir.reset();
    }

    void ringsWithANotificationOnly() {
        writeMemos({ringing("Ann", "07:00 AM", "3/1/96 9:00:00 AM"), memo("All", "Bob", "plain"),
                    ringing("All", "07:00 AM", "3/2/96 9:00:00 AM"),
                    ringing("Cy", "07:01 AM", "3/3/96 9:00:00 AM")});
        checkAt(at(7, 0, 10));
        QCOMPARE(tp->notifier.posted,
                 (QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for Ann!",
                              "Incoming Alarm Memo!|There is an Alarm Memo for All!"}));
        const RungMemo first = tp->notifier.tags[0].value<RungMemo>();
        QCOMPARE(first.record, 1);
        QCOMPARE(first.to, QString("Ann"));
        QCOMPARE(first.stamp, QString("3/1/96 9:00:00 AM"));
        QCOMPARE(tp->notifier.tags[1].value<RungMemo>().record, 3);
        QCOMPARE(tp->beeper.beeps, 0);
        QVERIFY(tp->windows.opened.isEmpty());
        // The file is not held: Back Up and Restore may copy it.
        QVERIFY(!OpenFiles::isOpen("Memos.dat"));
        // Clicking one opens the memo pad on that memo.
        tp->notifier.click(tp->notifier.tags[1]);
        QCOMPARE(tp->windows.opened, QStringList{"NotePad"});
        QCOMPARE(tp->windows.values[0].value<RungMemo>().record, 3);
        tp->notifier.click(QVariant(7)); // not a memo's
        QCOMPARE(tp->windows.opened.size(), 1);
    }

    void theMemoPadOpenChecksItselfOnTheSameMinutes() {
        writeMemos({ringing("Ann", "07:00 AM", "s1"), ringing("Bo", "07:01 AM", "s2")});
        tp->windows.openNow << "NotePad";
        watch->minutes().take(at(7, 0, 5)); // the memo pad's check rang 07:00
        checkAt(at(7, 0, 50));
        tp->windows.openNow.clear(); // closed
        checkAt(at(7, 0, 55));       // 07:00 rang in the memo pad already
        QVERIFY(tp->notifier.posted.isEmpty());
        checkAt(at(7, 1, 40));
        QCOMPARE(tp->notifier.posted,
                 QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for Bo!"});
    }

    void badFilesRingNothingAndAreTriedAgain() {
        // Missing: nothing, and nothing made.
        checkAt(at(6, 59));
        QVERIFY(!QFile::exists("Memos.dat"));
        // Half a record at the end rings nothing.
        QByteArray bytes = recordsOf({ringing("Ann", "07:00 AM", "s1")});
        writeFile("Memos.dat", bytes + bytes.left(MemoRecord::kLength / 2 + 200));
        checkAt(at(7, 0));
        QCOMPARE(tp->notifier.posted.size(), 1);
        // Unreadable (a directory in its place) for two minutes: those minutes are owed.
        QFile::remove("Memos.dat");
        QVERIFY(QDir().mkdir("Memos.dat"));
        checkAt(at(7, 1));
        checkAt(at(7, 2));
        QCOMPARE(tp->notifier.posted.size(), 1);
        QVERIFY(QDir().rmdir("Memos.dat"));
        writeMemos({ringing("Ann", "07:00 AM", "s1"), ringing("Bo", "07:01 AM", "s2"),
                    ringing("Cy", "07:03 AM", "s3")});
        checkAt(at(7, 3));
        QCOMPARE(tp->notifier.posted.mid(1),
                 (QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for Bo!",
                              "Incoming Alarm Memo!|There is an Alarm Memo for Cy!"}));
        // Changed since the keys were read: read again.
        writeMemos({ringing("Di", "07:04 AM", "s4")});
        checkAt(at(7, 4));
        QCOMPARE(tp->notifier.posted.last(),
                 QString("Incoming Alarm Memo!|There is an Alarm Memo for Di!"));
    }
};

PENDRAKE_TEST_MAIN(TestAlarmWatch)
#include "tst_alarmwatch.moc"
