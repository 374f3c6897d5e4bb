// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which minutes an alarm check rings, and which keys ring in them.
#include "AlarmMinutes.h"
#include "TestMain.h"

using namespace pendrake;
using namespace pendrake::alarms;

namespace {
// The year is fixed at 1996, which is why the dated keys below end their date in 96.
QDateTime at(int month, int day, int h, int m, int s = 0) {
    return QDateTime(QDate(1996, month, day), QTime(h, m, s));
}
qint64 minute(int month, int day, int h, int m) {
    return minuteOf(at(month, day, h, m));
}
} // namespace

// Tests the two halves of catching up on alarms. MinuteSpan says whether a stored key rings
// between two minutes, both included. DueMinutes decides which span a check has to cover:
// fellDue() notes a tick, owed() tells the span, and done() marks it as checked. take() does both
// of these last steps at once.
class TestAlarmMinutes : public QObject {
    Q_OBJECT

private slots:
    void keysInASpan_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ringing");
        const QDateTime seven = at(12, 24, 7, 0, 30);
        QTest::newRow("one minute, every day") << seven << seven << "07:00 AM" << true;
        // A dated key is the date and the time written together with nothing between them. The
        // seconds of "seven" play no part.
        QTest::newRow("one minute, dated") << seven << seven << "12/24/9607:00 AM" << true;
        QTest::newRow("one minute, another") << seven << seven << "07:01 AM" << false;
        QTest::newRow("two minutes, the first") << at(12, 24, 6, 59) << seven << "06:59 AM" << true;
        QTest::newRow("two minutes, the second")
            << at(12, 24, 6, 59) << seven << "07:00 AM" << true;
        QTest::newRow("two minutes, dated second")
            << at(12, 24, 6, 59) << seven << "12/24/9607:00 AM" << true;
        QTest::newRow("two minutes, after them")
            << at(12, 24, 6, 59) << seven << "07:01 AM" << false;
        // The span runs over 23:58, 23:59, 00:00 and 00:01. Each minute goes with its own date, so
        // 11:59 PM rings for 12/24 and not for 12/25.
        QTest::newRow("over midnight, the evening")
            << at(12, 24, 23, 58) << at(12, 25, 0, 1) << "12/24/9611:59 PM" << true;
        QTest::newRow("over midnight, the morning")
            << at(12, 24, 23, 58) << at(12, 25, 0, 1) << "12/25/9612:01 AM" << true;
        QTest::newRow("over midnight, wrong day")
            << at(12, 24, 23, 58) << at(12, 25, 0, 1) << "12/25/9611:59 PM" << false;
        // From 07:05 to 07:05 the next day each time of day occurs, so a daily key rings whatever
        // its time.
        QTest::newRow("a day, every day")
            << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "03:00 AM" << true;
        QTest::newRow("a day, the missed date")
            << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "12/24/9603:00 PM" << true;
        // One minute before the first minute of the span.
        QTest::newRow("a day, before it began")
            << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "12/24/9607:04 AM" << false;
        QTest::newRow("a day, its next date")
            << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "12/26/9603:00 AM" << false;
        // The span covers a whole day, so a key that still does not ring is refused for its form
        // and not for its time.
        QTest::newRow("not a time") << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "soon" << false;
        QTest::newRow("no alarm") << at(12, 24, 7, 5) << at(12, 25, 7, 5) << "" << false;
        // The day and the minute lie in the span, but the year has four digits, and a key rings
        // only in the form with two.
        QTest::newRow("dated in another form")
            << at(12, 24, 6, 0) << at(12, 24, 8, 0) << "12/24/199607:00 AM" << false;
    }
    void keysInASpan() {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, key);
        QFETCH(bool, ringing);
        QCOMPARE(MinuteSpan(minuteOf(from), minuteOf(to)).rings(key), ringing);
    }

    void firstCheckAndTheMinuteItFellDueIn() {
        DueMinutes plain;
        // No tick was noted before this first check, and it still covers the minute it runs in.
        MinuteSpan s = plain.take(at(12, 24, 7, 0, 40));
        QCOMPARE(s.first(), minute(12, 24, 7, 0));
        QCOMPARE(s.last(), minute(12, 24, 7, 0));
        // Due at 07:00 under a box, run at 07:02: all three minutes.
        DueMinutes late;
        late.fellDue(at(12, 24, 7, 0, 50));
        late.fellDue(at(12, 24, 7, 1, 10)); // a retry: the first due minute counts
        s = late.take(at(12, 24, 7, 2, 4));
        QCOMPARE(s.first(), minute(12, 24, 7, 0));
        QCOMPARE(s.last(), minute(12, 24, 7, 2));
    }

    void eachMinuteOnceAndTwoChecksInOneMinute() {
        DueMinutes d;
        d.fellDue(at(12, 24, 7, 0, 2));
        QCOMPARE(d.take(at(12, 24, 7, 0, 2)).last(), minute(12, 24, 7, 0));
        // Still the minute that was checked, so nothing has been missed, however late in it the
        // clock stands.
        QVERIFY(!d.behind(at(12, 24, 7, 0, 59)));
        // The 56-second timer again within that minute rings it again.
        d.fellDue(at(12, 24, 7, 0, 58));
        MinuteSpan s = d.take(at(12, 24, 7, 0, 58));
        QCOMPARE(s.first(), minute(12, 24, 7, 0));
        QCOMPARE(s.last(), minute(12, 24, 7, 0));
        // A check that runs long owes the minutes that passed meanwhile, not the old ones.
        QVERIFY(d.behind(at(12, 24, 7, 1, 3)));
        // No tick was noted for 07:01. The span starts right after the last checked minute, so
        // 07:00 is not rung again.
        s = d.take(at(12, 24, 7, 1, 3));
        QCOMPARE(s.first(), minute(12, 24, 7, 1));
        QCOMPARE(s.last(), minute(12, 24, 7, 1));
        // Nothing owed without a tick in the minute checked last.
        QVERIFY(d.take(at(12, 24, 7, 1, 30)).isEmpty());
        // Sixty minutes under a box.
        d.fellDue(at(12, 24, 7, 2, 10));
        // Both ends count, so from 07:02 to 08:02 the span holds 61 minutes.
        s = d.take(at(12, 24, 8, 2, 10));
        QCOMPARE(s.first(), minute(12, 24, 7, 2));
        QCOMPARE(s.last(), minute(12, 24, 8, 2));
    }

    void aFailedCheckOwesItsMinutesAgain() {
        DueMinutes d;
        d.take(at(12, 24, 7, 0));
        d.fellDue(at(12, 24, 7, 1));
        // owed() without done() stands for a check that failed: 07:01 stays open, and the next
        // span starts there again instead of at 07:02.
        const MinuteSpan failed = d.owed(at(12, 24, 7, 1));
        QCOMPARE(failed.first(), minute(12, 24, 7, 1));
        d.fellDue(at(12, 24, 7, 2));
        const MinuteSpan next = d.owed(at(12, 24, 7, 2));
        QCOMPARE(next.first(), minute(12, 24, 7, 1));
        QCOMPARE(next.last(), minute(12, 24, 7, 2));
        // Closing the second span settles both minutes, the one that failed included.
        d.done(next);
        QVERIFY(!d.behind(at(12, 24, 7, 2, 50)));
    }

    void clockSetBack() {
        DueMinutes d;
        d.take(at(12, 24, 7, 30));
        // Back by twenty minutes: nothing rings until 07:30 has passed again.
        d.fellDue(at(12, 24, 7, 10));
        QVERIFY(d.take(at(12, 24, 7, 10)).isEmpty());
        d.fellDue(at(12, 24, 7, 30, 40));
        // A second tick within one minute normally rings it again, as tested above. Here the clock
        // went back in between, and 07:30 must not ring twice.
        QVERIFY(d.take(at(12, 24, 7, 30, 40)).isEmpty()); // 07:30 rang before
        d.fellDue(at(12, 24, 7, 31));
        MinuteSpan s = d.take(at(12, 24, 7, 31));
        QCOMPARE(s.first(), minute(12, 24, 7, 31));
        QCOMPARE(s.last(), minute(12, 24, 7, 31));
        // Back by a week: the clock was wrong, the check goes on from the new minute.
        d.fellDue(at(12, 17, 9, 0));
        // Waiting for 12/24 to come round again would silence alarms for a week, so a step back
        // this large restarts at the new minute. The limit between a small and a large step is not
        // fixed by this test.
        s = d.take(at(12, 17, 9, 0));
        QCOMPARE(s.first(), minute(12, 17, 9, 0));
        QCOMPARE(s.last(), minute(12, 17, 9, 0));
    }

    void aCatchUpReachesBackAYearAtMost() {
        DueMinutes d;
        d.take(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
        d.fellDue(at(12, 24, 7, 0));
        const MinuteSpan s = d.take(at(12, 24, 7, 0));
        // Almost seven years have passed since the last check, and the span is cut at its old end.
        // The 1 is added because first and last both belong to it.
        QCOMPARE(s.last() - s.first() + 1, DueMinutes::kMostMinutes);
        QVERIFY(s.rings("12/24/9606:00 AM"));
        QVERIFY(!s.rings("1/1/9012:00 AM"));
    }
};

PENDRAKE_TEST_MAIN(TestAlarmMinutes)
#include "tst_alarmminutes.moc"
