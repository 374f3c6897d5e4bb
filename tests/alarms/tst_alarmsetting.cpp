// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm decisions: reading times and dates, the next occurrence, the opening
// choice and which stored keys ring in a minute.
#include "AlarmSetting.h"
#include "TestMain.h"

using namespace pendrake;
using namespace pendrake::alarms;

// Lets DateChoice be a test data column, which travels in a QVariant. The macro has to stand
// outside any namespace and takes the fully qualified name.
Q_DECLARE_METATYPE(pendrake::alarms::DateChoice)

namespace {
QDateTime at(int month, int day, int h, int m, int s = 0) {
    return QDateTime(QDate(1996, month, day), QTime(h, m, s));
}
} // namespace

// Tests the decisions behind the dialog and the ringing as plain functions. The current time is
// passed to them as an argument, so the tests need neither a window nor a clock to set, and
// boundary minutes can be given directly as data.
class TestAlarmSetting : public QObject {
    Q_OBJECT

private slots:
    void readsTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("medium"); // empty: not a time
        QTest::newRow("medium form") << "07:00 AM"
                                     << "07:00 AM";
        QTest::newRow("short hour, small pm") << "7:05 pm"
                                              << "07:05 PM";
        QTest::newRow("24-hour clock") << "19:30"
                                       << "07:30 PM";
        QTest::newRow("seconds go") << "07:00:40 AM"
                                    << "07:00 AM";
        // Midnight is hour 0 but is written as 12 with AM, both when read and when written back.
        QTest::newRow("midnight") << "12:00 AM"
                                  << "12:00 AM";
        QTest::newRow("noon") << "12:15 PM"
                              << "12:15 PM";
        QTest::newRow("blanks around") << "  8:00 AM "
                                       << "08:00 AM";
        QTest::newRow("letters") << "seven"
                                 << "";
        QTest::newRow("hour too big") << "25:00"
                                      << "";
        QTest::newRow("minutes too big") << "07:60 AM"
                                         << "";
        // An hour of the 24-hour clock is not accepted together with AM or PM, though 19:30 alone
        // is.
        QTest::newRow("13 with a designator") << "13:00 PM"
                                              << "";
        // Without minutes a number is not a time, so 7 is not taken as 7:00.
        QTest::newRow("a bare number") << "7"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void readsTimes() {
        QFETCH(QString, text);
        QFETCH(QString, medium);
        const std::optional<QTime> t = readTime(text);
        QCOMPARE(t.has_value(), !medium.isEmpty());
        // Text that does not read comes back unchanged: "seven" stays "seven", so what was typed
        // is not lost.
        QCOMPARE(mediumForm(text), medium.isEmpty() ? text : medium);
        // "07:00:40 AM" reads as 07:00:00. Alarms are compared by minute, and leftover seconds
        // would upset that.
        if (t) QCOMPARE(t->second(), 0);
    }

    void readsDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("short form") << "12/24/96" << true;
        QTest::newRow("four-digit year") << "12/24/1996" << true;
        QTest::newRow("month in words") << "December 24, 1996" << true;
        // 1996 is a leap year, but February still ends on the 29th.
        QTest::newRow("no such day") << "2/30/96" << false;
        QTest::newRow("no such month") << "13/1/96" << false;
        QTest::newRow("words") << "tomorrow" << false;
        QTest::newRow("empty") << "" << false;
    }
    void readsDates() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(readsAsDate(text), valid);
    }

    void nextOccurrenceOfTheAlarmMinute_data() {
        QTest::addColumn<QTime>("alarm");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("date");
        const QDate today(1996, 12, 24), tomorrow(1996, 12, 25);
        QTest::newRow("passed today") << QTime(7, 0) << at(12, 24, 8, 15) << tomorrow;
        QTest::newRow("a minute ahead") << QTime(7, 0) << at(12, 24, 6, 59) << today;
        // 07:00:40 is later than 07:00:00, yet the answer is today, because the alarm minute lasts
        // until 07:01. The next row is the first moment that gives tomorrow.
        QTest::newRow("this minute, seconds on") << QTime(7, 0) << at(12, 24, 7, 0, 40) << today;
        QTest::newRow("a minute ago") << QTime(7, 0) << at(12, 24, 7, 1) << tomorrow;
        // Midnight belongs to the day it begins, so at 23:59 it is one minute ahead and carries
        // tomorrow's date.
        QTest::newRow("midnight, late evening") << QTime(0, 0) << at(12, 24, 23, 59) << tomorrow;
        QTest::newRow("last minute, at midnight") << QTime(23, 59) << at(12, 24, 0, 0) << today;
        QTest::newRow("over the year's end")
            << QTime(6, 0) << QDateTime(QDate(1996, 12, 31), QTime(9, 0)) << QDate(1997, 1, 1);
    }
    void nextOccurrenceOfTheAlarmMinute() {
        QFETCH(QTime, alarm);
        QFETCH(QDateTime, now);
        QFETCH(QDate, date);
        QCOMPARE(nextOccurrence(alarm, now), date);
    }

    void openingChoice_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("timeBox");
        QTest::addColumn<DateChoice>("choice");
        QTest::addColumn<QString>("dateBox");
        // The dialog opens on 12/24/96 at 8:15:30 AM.
        QTest::newRow("no alarm") << ""
                                  << ""
                                  << "08:15 AM" << DateChoice::NextOccurrence << "12/24/96";
        // A time with a blank date means daily, and the date box stays blank instead of showing
        // today.
        QTest::newRow("every day") << "07:00 AM"
                                   << ""
                                   << "07:00 AM" << DateChoice::Everyday << "";
        QTest::newRow("today") << "07:00 AM"
                               << "12/24/96"
                               << "07:00 AM" << DateChoice::NextOccurrence << "12/24/96";
        QTest::newRow("another day") << "05:30 PM"
                                     << "1/2/97"
                                     << "05:30 PM" << DateChoice::Other << "1/2/97";
        // The stored date counts as today's only in the short form 12/24/96. Written with a
        // four-digit year it opens as another date and is shown as it was stored.
        QTest::newRow("today in another form") << "07:00 AM"
                                               << "12/24/1996"
                                               << "07:00 AM" << DateChoice::Other << "12/24/1996";
        QTest::newRow("time in another form") << "7:00 pm"
                                              << ""
                                              << "07:00 PM" << DateChoice::Everyday << "";
        // A stored time that does not read is still shown, so the person can correct it, and the
        // blank date still selects the daily choice.
        QTest::newRow("time that does not read") << "later"
                                                 << ""
                                                 << "later" << DateChoice::Everyday << "";
    }
    void openingChoice() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, timeBox);
        QFETCH(DateChoice, choice);
        QFETCH(QString, dateBox);
        // The seconds of the opening moment appear in the "Now:" line but not in the default time,
        // which is 08:15 AM.
        const Opening o = openingFor({time, date}, at(12, 24, 8, 15, 30));
        QCOMPARE(o.now, QString(" Now: 12/24/96 8:15:30 AM"));
        QCOMPARE(o.time, timeBox);
        QCOMPARE(o.choice, choice);
        QCOMPARE(o.date, dateBox);
    }

    void keysOfTheMinute() {
        // The 59th second still belongs to 07:05 PM: seconds are cut off, not rounded up.
        const MinuteKeys k = keysAt(at(12, 24, 19, 5, 59));
        QCOMPARE(k.dated, QString("12/24/9607:05 PM"));
        QCOMPARE(k.time, QString("07:05 PM"));
    }

    void whichKeysRing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("ringing");
        QTest::newRow("every day, its minute") << "07:00 AM" << at(12, 24, 7, 0) << true;
        QTest::newRow("every day, end of its minute") << "07:00 AM" << at(12, 24, 7, 0, 59) << true;
        // The date is March 5; a key without a date rings on it just as on 12/24.
        QTest::newRow("every day, another day") << "07:00 AM" << at(3, 5, 7, 0, 30) << true;
        QTest::newRow("every day, next minute") << "07:00 AM" << at(12, 24, 7, 1) << false;
        // 19:00 is 07:00 PM. The designator is part of the key, so the morning alarm stays silent.
        QTest::newRow("every day, evening") << "07:00 AM" << at(12, 24, 19, 0) << false;
        QTest::newRow("dated, its minute") << "12/24/9607:00 AM" << at(12, 24, 7, 0, 10) << true;
        QTest::newRow("dated, next day") << "12/24/9607:00 AM" << at(12, 25, 7, 0) << false;
        // In a key the month and day have no leading zero, while the hour does.
        QTest::newRow("dated, short date") << "1/2/9607:00 AM" << at(1, 2, 7, 0) << true;
        QTest::newRow("dated in another form") << "12/24/199607:00 AM" << at(12, 24, 7, 0) << false;
        QTest::newRow("no alarm") << "" << at(12, 24, 7, 0) << false;
    }
    void whichKeysRing() {
        QFETCH(QString, key);
        QFETCH(QDateTime, now);
        QFETCH(bool, ringing);
        QCOMPARE(rings(key, keysAt(now)), ringing);
        // Memos are numbered from 1, so place 0 of the list is a filler, and nextRinging() can
        // return 0 for "none".
        QStringList keys{QString(), key};
        QCOMPARE(nextRinging(keys, 1, 1, keysAt(now)), ringing ? 1 : 0);
    }

    void ringingMemosInFileOrder() {
        // Place 0 is the filler again. At 07:00 on 12/24 the keys at 2, 3 and 5 ring, 4 is a
        // minute late and 6 a day late.
        const QStringList keys{"",         "",         "07:00 AM",        "12/24/9607:00 AM",
                               "07:01 AM", "07:00 AM", "12/25/9607:00 AM"};
        const MinuteKeys k = keysAt(at(12, 24, 7, 0, 3));
        QCOMPARE(nextRinging(keys, 1, 6, k), 2);
        // The start is included in the search, so to go on after a hit the caller has to begin one
        // memo later.
        QCOMPARE(nextRinging(keys, 3, 6, k), 3);
        // Passes over memo 4, which is set for 07:01, and reaches the daily alarm at 5.
        QCOMPARE(nextRinging(keys, 4, 6, k), 5);
        QCOMPARE(nextRinging(keys, 6, 6, k), 0);
        QCOMPARE(nextRinging(keys, 3, 2, k), 0);  // past the last memo
        QCOMPARE(nextRinging(keys, 1, 99, k), 2); // a bound beyond the list
        // The list ends at 6, so a start beyond it finds nothing, even when the upper bound would
        // allow it.
        QCOMPARE(nextRinging(keys, 7, 99, k), 0);
    }
};

PENDRAKE_TEST_MAIN(TestAlarmSetting)
#include "tst_alarmsetting.moc"
