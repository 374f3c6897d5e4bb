// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialer's plain code: settings, number check, timer texts, grid entries.
#include "AddressRecord.h"
#include "CallTimer.h"
#include "DialerList.h"
#include "DialerSettings.h"
#include "Fakes.h"
#include "ModemDialer.h"
#include "TestMain.h"
#include "TextForms.h"

using namespace pendrake;
using namespace pendrake::test;

// Checks the dialer's helper functions by comparing returned values and texts, with no window
// built. Qt Test runs each private slot as a test, except that a slot ending in _data fills a
// table and the slot of the same name then runs once per row. The slots share no members: each
// builds the settings, timer or record bytes it needs, so they can run alone or in any order.
class DialerTextTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunDialsByToneThroughPort1() {
        MemorySettings settings;
        QCOMPARE(dialer::readToneOrPulse(settings), QString("T"));
        // Starts at 0 so that the 1 compared below can only have come from readPort, which must
        // fill it in even when nothing is stored.
        int port = 0;
        QVERIFY(dialer::readPort(settings, &port));
        QCOMPARE(port, 1);
        dialer::writePort(settings, 3);
        dialer::writeToneOrPulse(settings, "P");
        QCOMPARE(settings.values.value("Pendrake|StartUp|CPort"), QString("3"));
        QCOMPARE(settings.values.value("Pendrake|StartUp|T/P"), QString("P"));
    }

    void validNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "5551234" << true;
        QTest::newRow("dash") << "555-1234" << true;
        QTest::newRow("brackets and blank") << "(555) 123-4567" << true;
        QTest::newRow("dot") << "555.1234" << false;
        QTest::newRow("plus") << "555+1234" << false;
        QTest::newRow("star") << "*70" << false;
        QTest::newRow("letters") << "555-CALL" << false;
        QTest::newRow("comma pause") << "9,5551234" << false;
        // U+0665 is a digit to Unicode-aware tests such as QChar::isDigit, so this row fails if
        // the check accepts more than ASCII 0 to 9.
        QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("55\u0665") << false;
    }
    void validNumbers() {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(text::isPhoneNumber(number), valid);
    }

    void durations_data() {
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0:00:00";
        QTest::newRow("59") << qint64(59) << "0:00:59";
        QTest::newRow("3599") << qint64(3599) << "0:59:59";
        // 3725 = 1 * 3600 + 2 * 60 + 5. Minutes and seconds are padded to two digits, hours are
        // not, and the last row shows that hours don't wrap at a day.
        QTest::newRow("3725") << qint64(3725) << "1:02:05";
        QTest::newRow("36000") << qint64(36000) << "10:00:00";
        QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
    }
    void durations() {
        QFETCH(qint64, secs);
        QFETCH(QString, text);
        QCOMPARE(CallTimer::durationText(secs), text);
    }

    void costs_data() {
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("perMinute");
        QTest::addColumn<QString>("label");
        // 61 / 60 * 0.60 = 0.61, where charging whole minutes would give 0.60 or 1.20.
        QTest::newRow("by the second, not whole minutes")
            << qint64(61) << "0.60" << true << " $ 0.61";
        QTest::newRow("per hour") << qint64(1800) << "6" << false << " $ 3.00";
        QTest::newRow("empty rate") << qint64(100) << "" << true << " $ 0.00";
        // Trailing blanks, as in a padded record field, must not turn the rate into zero.
        QTest::newRow("record rate with blanks") << qint64(60) << "0.10     " << true << " $ 0.10";
    }
    void costs() {
        QFETCH(qint64, secs);
        QFETCH(QString, rate);
        QFETCH(bool, perMinute);
        QFETCH(QString, label);
        QCOMPARE(CallTimer::texts(secs, rate, perMinute).cost, label);
    }

    void timerTicksOnlyWhileRunning() {
        CallTimer t;
        const QDateTime start(QDate(1996, 3, 5), QTime(10, 0));
        QVERIFY(!t.tick(start, "0.10", true));
        t.start(start);
        // 90 seconds are 1.5 minutes, so 1.5 * 0.10 = 0.15. The caption writes the cost without
        // the blanks that the cost label has around its dollar sign.
        QCOMPARE(t.tick(start.addSecs(90), "0.10", true)->caption,
                 QString("Timer:0:01:30, Cost:$0.15, Phone Dialer"));
        t.stop();
        QVERIFY(!t.tick(start.addSecs(91), "0.10", true));
    }

    void gridEntriesStopAtTheCountOfLoading() {
        AddressRecord a;
        a.AddrName = "A";
        a.AddrOwner = "All";
        a.AddrRatePeriod = "1";
        // Two whole records and a 10-byte tail: a count of 1 must hide the second record, and a
        // count of 5 must not read past it.
        const QByteArray all = a.toBytes() + a.toBytes() + QByteArray(10, 'x');
        QCOMPARE(dialer::gridEntries(all, 1, "All").size(), 1);
        QCOMPARE(dialer::gridEntries(all, 5, "All").size(),
                 2); // a trailing partial record is no record
        const QStringList cells = dialer::gridEntries(all, 1, "All").first().split('\t');
        QCOMPARE(cells.size(), 6);
        QCOMPARE(cells[0], QString("1"));
        // The stored period "1" is shown as a word.
        QCOMPARE(cells[4], QString("Hour"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included after it.
PENDRAKE_TEST_MAIN(DialerTextTest)
#include "tst_dialer_text.moc"
