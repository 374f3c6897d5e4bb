// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialing and the call timer through the dialer window, with a scripted modem on a
// pseudo-terminal.
#include "DialerFixture.h"
#include "Fakes.h"
#include "Phonelst.h"
#include "PtyModem.h"
#include "QtSerialPort.h"
#include "TestMain.h"
#include "TextForms.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using namespace pendrake;
using namespace pendrake::test;
using namespace dialertest;

// Drives the dialer window as a user would, by clicking widgets, typing text and ticking a
// settable clock, while a scripted modem on a pseudo-terminal answers the port the window dials
// through. Each test function or data row gets its own modem, port and platform from init().
// Reactions of the modem and the message boxes are registered before the click that starts the
// dial, because they run inside the dial's own wait; waitForDial() then lets it finish. Results
// are read from the label texts, the bytes the modem received, the state of the port and the call
// log.
class PhonelstDialTest : public QObject, protected DialerFixture {
    Q_OBJECT

    std::unique_ptr<PtyModem> modem;
    // Declared after the modem, so even without cleanup() the port would be destroyed before the
    // pseudo-terminal it opens. The platform gets a raw pointer to it; ownership stays here.
    std::unique_ptr<QtSerialPort> serial;

    // The call timer runs from `start` when it shows the time since then.
    void timerRunsFrom(const QDateTime& start) {
        // The clock is set from the start time, not moved on from its present value, so a timer
        // started at another moment would show something other than five seconds.
        tp->clock.set(start.addSecs(5));
        tick();
        QCOMPARE(text("Label2"), QString("  0:00:05"));
    }
    // A dial waits for the modem: the port is held and the Dial picture is not usable.
    bool dialWaits() { return serial->isOpen() && !get<QToolButton>("Image5")->isEnabled(); }
    // A stopped call timer shows nothing new on a tick.
    void timerStopped() {
        // The text is read first and used as the expected value, because the tests stop the timer
        // at different durations, including before it has ever run.
        const QString duration = text("Label2");
        tickAfter(5);
        QCOMPARE(text("Label2"), duration);
    }

private slots:
    void init() {
        setUp();
        // The modem has to exist before the port setting is written, since its slave name is known
        // only then. The port is built on those settings, and the platform comes last because it
        // takes the port's address.
        modem = std::make_unique<PtyModem>();
        QVERIFY(modem->isValid());
        tp->settings.write("Pendrake", "Ports", "1", modem->slaveName());
        serial = std::make_unique<QtSerialPort>(tp->settings);
        platform = std::make_unique<Platform>(tp->platform({.serial = serial.get()}));
    }
    // The window goes before the port and the modem it may still hang up.
    void cleanup() {
        tearDown();
        serial.reset();
        modem.reset();
    }

    void confirmedCallIsLoggedForItsUser_data() {
        QTest::addColumn<QString>("user");
        QTest::newRow("a user") << "Ann";
        QTest::newRow("All") << "All";
    }
    void confirmedCallIsLoggedForItsUser() {
        QFETCH(QString, user);
        writeUsers({{"Ann", ""}});
        writeFile("Phone.dat",
                  recordsOf({address("Doctor Who With A Long Name", " 555-1234 ", user)}));
        // One filler record of exactly the record length puts the new call at index 1. A log that
        // was overwritten instead of appended to would fail the size check below.
        writeFile("Log.dat", QByteArray(CallRecord::kLength, 'x')); // an earlier call
        open();
        get<QComboBox>("Combo1")->setEditText(user);
        // The stored leading blank is kept in the number box and the text is filled up to 25
        // characters. The blanks are dropped only for the dial command and the log.
        QCOMPARE(get<QLineEdit>("Text5")->text(), pad(" 555-1234", 25));
        // A failed check inside the modem's callback returns from the callback alone. This flag
        // stays false then, or if no ATD arrives, so the check after the wait notices both.
        bool checkedWhileWaiting = false;
        modem->onCommand = [&](const QByteArray& c) {
            if (!c.startsWith("ATD")) return;
            QCOMPARE(get<QLineEdit>("Text5")->text(), QString("Dialing: 555-1234"));
            QVERIFY(!get<QToolButton>("Image5")->isEnabled());
            checkedWhileWaiting = true;
            modem->send("\r\nOK\r\n");
        };
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        // The clock moves only when a test moves it, so this is also the moment of the dial. The
        // logged time and the call timer are both compared with it.
        const QDateTime dialed = tp->clock.now();
        get<QToolButton>("Image5")->click();
        waitForDial();
        QVERIFY(checkedWhileWaiting);
        // The semicolon keeps the modem in command mode after dialing, so ATH0 can follow and
        // leave the call to the telephone. The comparison is retried because the bytes reach the
        // modem's side with a delay.
        QTRY_COMPARE(modem->received(), QByteArray("ATDT555-1234;\rATH0\r"));
        QCOMPARE(tp->beeper.beeps, 1);
        timerRunsFrom(dialed);
        QVERIFY(get<QToolButton>("Image5")->isEnabled());
        QCOMPARE(get<QLineEdit>("Text5")->text(), pad(" 555-1234", 25));
        QVERIFY(!serial->isOpen());

        const auto calls = loggedCalls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[1].CallUser, pad(user, 25));
        // The name is cut to the field's 25 characters: "Doctor Who With A Long " is 23, which
        // leaves room for "Na".
        QCOMPARE(calls[1].CallName, QString("Doctor Who With A Long Na"));
        QCOMPARE(calls[1].CallNumber, pad("555-1234", 25));
        QCOMPARE(calls[1].CallTime, pad(text::generalDate(dialed), 30));
        QCOMPARE(text::trimBlanks(calls[1].CallTime), QString("3/5/96 10:15:22 AM"));
    }

    // A failed log write must not cut the rest of the call short: the modem is still hung up, the
    // port is released and the timer runs from the dial.
    void callThatCannotBeLoggedStillHangsUp() {
        QVERIFY(QDir().mkpath("Log.dat/x")); // not a file: the append fails
        modem->answer("ATD", {"OK\r\n"});
        open();
        get<QLineEdit>("Text5")->setText("5551234");
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        const QDateTime dialed = tp->clock.now();
        get<QToolButton>("Image5")->click();
        waitForDial();
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        timerRunsFrom(dialed);
    }

    void errorThenTheTimeOutHangsUp() {
        modem->answer("ATD", {"\r\nERROR\r\n"});
        // The delay leaves time for the ERROR reply to be read first. The checks then show that
        // ERROR does not end the wait; the dial goes on until its time-out.
        modem->afterCommand("ATD", 200, [&] {
            QVERIFY(dialWaits());
            QCOMPARE(text("Text5"), QString("Dialing: 5551234"));
            // The limit is 20 seconds: after 19 the port is still held, and one more second brings
            // the total to 20 and hangs up.
            tickAfter(19);
            QVERIFY(dialWaits());
            tickAfter(1);
        });
        open();
        get<QLineEdit>("Text5")->setText("5551234");
        get<QToolButton>("Image5")->click();
        waitForDial();
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!dialWaits());
        QVERIFY(!serial->isOpen());
        timerStopped();
        QVERIFY(loggedCalls().isEmpty());
        QVERIFY(get<QToolButton>("Image5")->isEnabled());
    }

    void hangUpPictureWhileWaiting() {
        // The click arrives while the dial is still waiting for a reply, so HangUp has to end a
        // wait that is further up the call stack.
        modem->afterCommand("ATD", 100, [&] { get<QToolButton>("Image3")->click(); });
        open();
        get<QLineEdit>("Text5")->setText("5551234");
        get<QToolButton>("Image5")->click();
        waitForDial();
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        timerStopped();
        // The timer starts with a confirmed call, not with the dial command, so an abandoned dial
        // leaves the duration at zero.
        QCOMPARE(text("Label2"), QString("  0:00:00"));
        QVERIFY(loggedCalls().isEmpty());
    }

    // The Dial picture is usable again as soon as HangUp has run, not only once the
    // dial's wait has unwound.
    void hangUpFreesTheDialPictureAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("HangUp picture while waiting") << "Image3";
        QTest::newRow("HangUp menu item while waiting") << "hangup";
        QTest::newRow("time-out while the pick-up box is open") << "timeout";
    }
    void hangUpFreesTheDialPictureAtOnce() {
        QFETCH(QString, how);
        // Holds the picture's state just before and just after the hang-up, both taken inside the
        // same handler. The expected pair is false, true; a handler that never ran would leave the
        // list empty and fail too.
        QList<bool> enabledAfterHangUp;
        QToolButton* image5 = nullptr;
        open();
        image5 = get<QToolButton>("Image5");
        if (how == "timeout") {
            modem->answer("ATD", {"OK\r\n"});
            tp->dialogs.expectMessage("Please pick up the phone and Click OK").whileOpen([&] {
                modem->waitForCommands(1);
                enabledAfterHangUp << image5->isEnabled();
                // The time-out also counts while the pick-up box is open. The 20 seconds pass
                // inside the box, so the hang-up happens before the user has answered it.
                tickAfter(20);
                enabledAfterHangUp << image5->isEnabled();
            });
        } else {
            modem->afterCommand("ATD", 100, [&] {
                enabledAfterHangUp << image5->isEnabled();
                if (how == "hangup")
                    get<QAction>("hangup")->trigger();
                else
                    get<QToolButton>("Image3")->click();
                enabledAfterHangUp << image5->isEnabled();
            });
        }
        get<QLineEdit>("Text5")->setText("5551234");
        image5->click();
        waitForDial();
        QCOMPARE(enabledAfterHangUp, QList<bool>({false, true}));
        QVERIFY(image5->isEnabled());
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        // A confirmed call is logged when the box closes, hung up or not.
        QCOMPARE(loggedCalls().size(), how == "timeout" ? 1 : 0);
    }

    void dialFromTheMenuWhileOneWaits() {
        // The number box shows "Dialing: ...", which is no number; a number typed over
        // it finds the port held. Neither sends anything nor frees the Dial picture.
        QToolButton* image5 = nullptr;
        QList<bool> disabledAfter; // checked after the wait, so a failure cannot leave it waiting
        QString kept;
        modem->afterCommand("ATD", 100, [&] {
            // First refusal: the box holds the progress text, which fails the number check before
            // the port is looked at.
            tp->dialogs.expectMessage("Not a valid phone number, try again!");
            get<QAction>("mnudial")->trigger();
            disabledAfter << !image5->isEnabled();
            get<QLineEdit>("Text5")->setText("999");
            // Second refusal: 999 passes as a number, so the dial gets as far as the port and the
            // message names the one in use.
            tp->dialogs.expectMessage(
                "COMM Port is not available. Change the Communications Port to another port.\r\n" +
                modem->slaveName() + " is in use by a dial already under way.");
            get<QAction>("mnudial")->trigger();
            disabledAfter << !image5->isEnabled();
            // Read before the hang-up, because the end of the first dial puts its own number,
            // 5551234, back into the box over the 999.
            kept = text("Text5");
            get<QToolButton>("Image3")->click();
        });
        open();
        // The callback above captured this pointer by reference, so it can be filled in here,
        // after the window exists and before the click that leads to the callback.
        image5 = get<QToolButton>("Image5");
        get<QLineEdit>("Text5")->setText("5551234");
        image5->click();
        waitForDial();
        QCOMPARE(disabledAfter, QList<bool>({true, true}));
        QCOMPARE(kept, QString("999"));
        // A single ATD and a single ATH0 show that neither of the refused dials reached the modem.
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(image5->isEnabled());
        QCOMPARE(text("Text5"), QString("5551234"));
        QVERIFY(loggedCalls().isEmpty());
    }

    // The line goes during the wait: told, and the window is as before the dial.
    void lineLostDuringTheWait() {
        modem->afterCommand("ATD", 100, [&] { modem->closeLine(); });
        open();
        get<QLineEdit>("Text5")->setText("5551234");
        // Only the general text appears here, without the second line about a dial under way that
        // a held port adds.
        tp->dialogs.expectMessage(
            "COMM Port is not available. Change the Communications Port to another port.");
        get<QToolButton>("Image5")->click();
        waitForDial();
        QCOMPARE(text("Text5"), QString("5551234"));
        QVERIFY(!serial->isOpen());
        timerStopped();
        QVERIFY(loggedCalls().isEmpty());
    }

    // Other windows hold their activation steps and the alarm check off while a dial
    // waits, and no longer once it has ended.
    void otherWindowsWaitForTheDial() {
        QList<bool> between;
        modem->afterCommand("ATD", 100, [&] {
            between << tp->activation.betweenCommands();
            get<QToolButton>("Image3")->click();
            // Read in the same handler, right after the click, so the hang-up itself must release
            // the other windows, without waiting for the dial to return.
            between << tp->activation.betweenCommands();
        });
        open();
        get<QLineEdit>("Text5")->setText("5551234");
        get<QToolButton>("Image5")->click();
        waitForDial();
        QCOMPARE(between, QList<bool>({false, true}));
    }

    void closingWhileWaitingHangsUpFirst() {
        open();
        // The window has to be really on screen here, otherwise the later check that it is no
        // longer visible would pass without any close.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        modem->afterCommand("ATD", 100, [&] {
            // The close request is put off, not lost: it hangs up the waiting dial, and the window
            // closes once that wait has ended. The final visibility check is therefore retried.
            w->close();
            QVERIFY(w->isVisible()); // not before the wait has ended
        });
        get<QLineEdit>("Text5")->setText("5551234");
        get<QToolButton>("Image5")->click();
        waitForDial();
        QVERIFY(!dialWaits());
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(!serial->isOpen());
    }

    void windowDeletedDuringTheWait() {
        // As the program's end does it: hidden, then deleted later from inside a handler
        // that runs in the dial's own wait.
        QPointer<Phonelst> dialer = new Phonelst(*platform);
        // This window is created by hand, and its own timer is stopped so that no real timeout can
        // run its tick during the test.
        dialer->findChild<QTimer*>("Timer1")->stop();
        dialer->load();
        dialer->findChild<QLineEdit*>("Text5")->setText("5551234");
        modem->afterCommand("ATD", 100, [&] {
            dialer->hide();
            // deleteLater() only posts the deletion, so this handler returns before the window is
            // destroyed. The dial must then finish, hang-up included, without touching the window
            // again.
            dialer->deleteLater();
        });
        QToolButton* dial = dialer->findChild<QToolButton*>("Image5");
        dial->click();
        // The QPointer turns null when the window is destroyed. After the click the test uses
        // nothing that belongs to the window, only this pointer, the modem and the port.
        QTRY_VERIFY(dialer.isNull());
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
    }

    void windowDeletedWhileThePickUpBoxIsOpen() {
        // Boxes that delete the window while the pick-up box is open, as the end of the
        // program can.
        struct DeletingDialogs final : Dialogs {
            QPointer<Phonelst> window;
            QStringList shown;
            Answer message(const QString& text, const QString&, Buttons, Icon) override {
                shown << text;
                // Deletes at once, unlike deleteLater(), so the dial gets its Ok back when its
                // window is already gone. The QPointer is null from then on, and deleting null
                // does nothing should another box be shown.
                delete window.data();
                return Answer::Ok;
            }
            QString input(const QString&, const QString&, const QString&, bool) override {
                return {};
            }
        } dialogs;
        // A platform like the fixture's, with the same port but with the deleting boxes in place
        // of the scripted ones.
        Platform own = tp->platform({.dialogs = &dialogs, .serial = serial.get()});
        dialogs.window = new Phonelst(own);
        dialogs.window->findChild<QTimer*>("Timer1")->stop();
        dialogs.window->load();
        dialogs.window->findChild<QLineEdit*>("Text5")->setText("5551234");
        modem->answer("ATD", {"OK\r\n"});
        dialogs.window->findChild<QToolButton*>("Image5")->click();
        QTRY_VERIFY(dialogs.window.isNull());
        // Exactly one box: after the window is gone the dial still hangs up, but it shows no
        // further message.
        QCOMPARE(dialogs.shown, QStringList{"Please pick up the phone and Click OK"});
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
    }

    void tickTexts_data() {
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("perHour");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("title");
        // 90 s is 1.5 minutes, times 0.10 gives 0.15. The labels carry leading blanks that the
        // window title leaves out.
        QTest::newRow("90 s at 0.10 a minute") << qint64(90) << "0.10" << false << "  0:01:30"
                                               << " $ 0.15"
                                               << "Timer:0:01:30, Cost:$0.15, Phone Dialer";
        // 3725 s is 1 h, 2 min and 5 s. The cost is 3725 / 60 * 0.10 = 6.208..., shown rounded as
        // 6.21, so part minutes are charged by the second.
        QTest::newRow("3725 s") << qint64(3725) << "0.10" << false << "  1:02:05"
                                << " $ 6.21"
                                << "Timer:1:02:05, Cost:$6.21, Phone Dialer";
        // 36000 s is 10 hours, times 6 gives 60.00. The two leading blanks stay with a two-digit
        // hour, so the text grows instead of being aligned to a width.
        QTest::newRow("10 hours") << qint64(36000) << "6" << true << "  10:00:00"
                                  << " $ 60.00"
                                  << "Timer:10:00:00, Cost:$60.00, Phone Dialer";
        QTest::newRow("30 min at 6 an hour") << qint64(1800) << "6" << true << "  0:30:00"
                                             << " $ 3.00"
                                             << "Timer:0:30:00, Cost:$3.00, Phone Dialer";
        QTest::newRow("rate with blanks") << qint64(60) << " 1.5     " << false << "  0:01:00"
                                          << " $ 1.50"
                                          << "Timer:0:01:00, Cost:$1.50, Phone Dialer";
        // 600 minutes at 3.5 make 2100, which is shown with a thousands separator.
        QTest::newRow("thousands") << qint64(36000) << "3.5" << false << "  10:00:00"
                                   << " $ 2,100.00"
                                   << "Timer:10:00:00, Cost:$2,100.00, Phone Dialer";
        // A rate that cannot be read counts as zero, and the duration goes on being shown.
        QTest::newRow("rate not a number") << qint64(61) << "abc" << false << "  0:01:01"
                                           << " $ 0.00"
                                           << "Timer:0:01:01, Cost:$0.00, Phone Dialer";
    }
    void tickTexts() {
        QFETCH(qint64, secs);
        QFETCH(QString, rate);
        QFETCH(bool, perHour);
        QFETCH(QString, duration);
        QFETCH(QString, cost);
        QFETCH(QString, title);
        open();
        // Set directly on the label, past the check made when a rate is entered, which is how
        // "abc" can get there.
        get<QLabel>("Label9")->setText(rate);
        get<QRadioButton>(perHour ? "Option2" : "Option1")->setChecked(true);
        tp->dialogs.expectMessage("Timer Started", "Timer started");
        get<QToolButton>("Picture5")->click();
        tickAfter(secs);
        QCOMPARE(text("Label2"), duration);
        QCOMPARE(text("Label6"), cost);
        QCOMPARE(w->windowTitle(), title);
    }

    void switchingThePeriodRepricesTheWholeCall() {
        open();
        get<QLabel>("Label9")->setText("6");
        tp->dialogs.expectMessage("Timer Started", "Timer started");
        get<QAction>("startmnu")->trigger();
        tickAfter(600);
        QCOMPARE(text("Label6"), QString(" $ 60.00"));
        get<QRadioButton>("Option2")->setChecked(true);
        // Each tick works out the cost from the whole duration and the current period, and adds
        // nothing to the old cost: 601 s at 6 an hour is 1.0017, shown as 1.00.
        tickAfter(1);
        QCOMPARE(text("Label6"), QString(" $ 1.00"));
    }

    void startAgainRestartsFromZero() {
        open();
        tp->dialogs.expectMessage("Timer Started", "Timer started");
        get<QToolButton>("Picture5")->click();
        tickAfter(100);
        tp->dialogs.expectMessage("Timer Started", "Timer started");
        get<QToolButton>("Picture5")->click();
        // A tick in the same second as the restart. The label would go on from 0:01:40 if the
        // first start time were still in use.
        tickAfter(0);
        QCOMPARE(text("Label2"), QString("  0:00:00"));
        tickAfter(5);
        QCOMPARE(text("Label2"), QString("  0:00:05"));
    }

    void stopAndTheResetQuestion_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("No keeps the texts") << Answer::No;
        QTest::newRow("Yes resets them") << Answer::Yes;
    }
    void stopAndTheResetQuestion() {
        QFETCH(Answer, answer);
        open();
        tp->dialogs.expectMessage("Timer Started", "Timer started");
        get<QToolButton>("Picture5")->click();
        tickAfter(90);
        tp->dialogs.expectMessage("Would like like to reset the Call Duration & Expense back to 0?",
                                  "Reset values", Buttons::YesNo, answer);
        get<QToolButton>("Picture6")->click();
        tickAfter(30); // stopped: nothing changes any more
        if (answer == Answer::No) {
            QCOMPARE(text("Label2"), QString("  0:01:30"));
            QCOMPARE(text("Label6"), QString(" $ 0.15"));
            QCOMPARE(w->windowTitle(), QString("Timer:0:01:30, Cost:$0.15, Phone Dialer"));
        } else {
            QCOMPARE(text("Label2"), QString("  0:00:00"));
            // The reset text differs from a tick's zero cost: it has two blanks and no dollar
            // sign, where a tick shows " $ 0.00".
            QCOMPARE(text("Label6"), QString("  0.00"));
            QCOMPARE(w->windowTitle(), QString("Phone Dialer"));
        }
    }

    void rateEntry() {
        open();
        QLabel* rate = get<QLabel>("Label9");
        tp->dialogs.expectInput("Enter Rate in $ / Minute", "", "Enter Rate", false, "0.10");
        QTest::mouseClick(rate, Qt::LeftButton);
        QCOMPARE(rate->text(), QString("0.10"));
        tp->dialogs.expectInput("Enter Rate in $ / Minute", "abc", "Enter Rate", false, "0.10");
        // One click covers this whole sequence: the bad entry brings the message, and the question
        // is then asked again until a valid rate is given.
        tp->dialogs.expectMessage("Invalid rate given, try again!");
        tp->dialogs.expectInput("Enter Rate in $ / Minute", "0.250", "Enter Rate", false, "0.10");
        QTest::mouseClick(rate, Qt::LeftButton);
        QCOMPARE(rate->text(), QString("0.250")); // as typed
        // The chosen period changes the wording of the question from a minute to an hour; the rate
        // already on the label is not converted.
        get<QRadioButton>("Option2")->setChecked(true);
        tp->dialogs.expectInput("Enter Rate in $ / Hour", "12", "Enter Rate", false, "0.10");
        rate->setFocus();
        QTest::keyClick(rate, Qt::Key_Space); // and from the keyboard
        QCOMPARE(rate->text(), QString("12"));
    }
};

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included after it.
PENDRAKE_TEST_MAIN(PhonelstDialTest)
#include "tst_phonelst_dial.moc"
