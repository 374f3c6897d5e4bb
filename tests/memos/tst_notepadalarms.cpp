// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo pad's alarms: the Alarm command around the Set Alarm dialog, and the
// alarm check that rings, announces and shows the memos of the minute.
#include "NotePadFixture.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Drives the memo window through a scripted dialog queue, a settable clock and hand-fired timer
// ticks, so that no test waits for real minutes. A typical test writes the user and memo files,
// opens the window, queues the boxes it expects in the order they must appear, then clicks or
// ticks and compares the window texts, the beeps, the notifications and the stored records. The
// queue has to be filled before the action, because a click or tick runs through its boxes before
// it returns. Where a check is held back by an open box, its boxes are queued after the click and
// awaited with QTRY_COMPARE.
const QDate kXmas(1996, 12, 24);
// The default day is 24 December 1996, so at(7, 0) falls in the minute of a memo dated "12/24/96",
// and passing kXmas.addDays(1) gives "12/25/96".
QDateTime at(int h, int m, int s = 0, QDate day = kXmas) {
    return QDateTime(day, QTime(h, m, s));
}
} // namespace

// Qt Test runs each private slot without parameters as a test, once per row where a slot of the
// same name ending in _data fills a table. The helpers standing among the slots take parameters,
// so they are not run as tests.
class TestNotePadAlarms : public NotePadTestCase {
    Q_OBJECT

    // The alarm's password steps for Mary (password "pw") given these answers in turn,
    // and then the memo shown or not.
    void expectMarysPassword(const QStringList& answers, bool shown) {
        // answers[1] is read only when answers[0] is wrong, so a list that starts with a wrong
        // password needs two entries, while {"pw"} is enough by itself.
        dialogs().expectPassword("Input Password for 'Mary'", answers[0]);
        if (answers[0] != "pw") {
            dialogs().expectMessage("Invalid Password");
            dialogs().expectMessage(
                "Incorrect password, Click OK then enter the correct password when prompted",
                "Incorrect password");
            dialogs().expectPassword("Input Password for 'Mary'", answers[1]);
            // A second wrong password brings no further prompt: with {"no", "nope"} the next box
            // is the refusal queued below.
            if (answers[1] != "pw") dialogs().expectMessage("Invalid Password");
        }
        // `shown` must agree with the answers, being true exactly when one of the passwords given
        // is "pw"; nothing here derives it from them.
        if (shown)
            expectShown();
        else
            dialogs().expectMessage("The Alarm Memo for Mary can not be shown because of an "
                                    "incorrect password!\r\n  Switching back to Memo Input Mode.",
                                    "Alarm memo not shown!");
    }

    // The Alarm command in Input mode: `underIt` runs inside its box's own event loop
    // (as Timer1 would fire there).
    void underTheAlarmBox(const std::function<void()>& underIt) {
        dialogs()
            .expectMessage("Not Entering a Memo or Viewing Memos, thus can not attach an alarm!",
                           "Alarm not set!")
            .whileOpen([&] {
                // The nested loop stands in for the one a modal box runs. The zero timer calls
                // `underIt` only once exec() is running; a quit() before that would have no effect
                // and exec() would not return.
                QEventLoop box;
                QTimer::singleShot(0, &box, [&] {
                    underIt();
                    box.quit();
                });
                box.exec();
            });
        // The click comes last because it returns only after the box has closed, and `underIt` has
        // run by then.
        click("Image7");
    }

private slots:
    // --- the Alarm command ---

    void alarmCommandInInputMode() {
        open();
        dialogs().expectMessage(
            "Not Entering a Memo or Viewing Memos, thus can not attach an alarm!",
            "Alarm not set!");
        click("Image7");
        // The refusal comes instead of the Set Alarm dialog, so no window may have been opened.
        QVERIFY(tp->windows.opened.isEmpty());
    }

    void alarmOnTheMemoOnShow_data() {
        QTest::addColumn<AlarmSetting>("answer");
        QTest::addColumn<QString>("line");
        // The line is "Alarm: ", the date, two blanks and the time. With no date that leaves three
        // blanks before 07:00 AM, and the comparison is exact.
        QTest::newRow("every day") << AlarmSetting{"07:00 AM", ""} << "Alarm:   07:00 AM";
        QTest::newRow("dated") << AlarmSetting{"07:00 AM", "12/25/96"}
                               << "Alarm: 12/25/96  07:00 AM";
        QTest::newRow("No Alarm") << AlarmSetting{} << "Alarm Not Set";
        // Exit hands back the setting the dialog was opened with. The memo is still written again,
        // so this row expects "Memo updated!" like the others.
        QTest::newRow("Exit: as it was")
            << AlarmSetting{"05:30 PM", "1/2/97"} << "Alarm: 1/2/97  05:30 PM";
    }
    void alarmOnTheMemoOnShow() {
        QFETCH(AlarmSetting, answer);
        QFETCH(QString, line);
        // The memo with an alarm is the second one, which view() puts on show; the first is there
        // to prove that it is left alone.
        writeMemos({memo("All", "Bob", "first"),
                    memo("All", "Ann", "lunch", "3/2/96 9:00:00 AM", "1/2/97", "05:30 PM")});
        open();
        view();
        QCOMPARE(text("Label6"), QString("Alarm: 1/2/97  05:30 PM"));
        AlarmSetting given;
        // `given` receives the setting the dialog starts from. AlarmSetting takes the time first
        // and the date second, whereas memo() takes the date before the time.
        dialogAnswers(answer, &given);
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image7");
        QCOMPARE(tp->windows.opened, QStringList{"Alarm"});
        QCOMPARE(given, (AlarmSetting{"05:30 PM", "1/2/97"}));
        QCOMPARE(text("Label6"), line);
        const QList<MemoRecord> stored = storedMemos();
        QCOMPARE(stored.size(), 2);
        // Stored fields can carry trailing blanks, hence the trimmed() on each one compared.
        QCOMPARE(stored[1].MemoAlarmTime.trimmed(), answer.time);
        QCOMPARE(stored[1].MemoAlarmDate.trimmed(), answer.date);
        QCOMPARE(stored[1].MemoStamp.trimmed(), QString("3/2/96 9:00:00 AM"));
        QCOMPARE(stored[1].MemoTo.trimmed(), QString("All"));
        // Only the record on show is rewritten, so the first memo still has no alarm.
        QCOMPARE(stored[0].MemoAlarmTime.trimmed(), QString());
    }

    void alarmOnTheMemoBeingMade() {
        open();
        tp->clock.set(at(8, 15, 30));
        click("Command1"); // Make New Memo
        setMemo("Call the plumber");
        // Starting from "x" shows that the dialog really was handed an empty setting; a
        // default-constructed value would pass even if nothing had been written to it.
        AlarmSetting given{"x", "x"};
        dialogAnswers({"07:00 AM", "12/25/96"}, &given);
        click("Image7");
        QCOMPARE(given, AlarmSetting{}); // a new memo has no alarm yet
        QCOMPARE(text("Label6"), QString("Alarm: 12/25/96  07:00 AM"));
        QVERIFY(storedMemos().isEmpty()); // written with the memo
        click("Command1");                // Finished/Save
        const QList<MemoRecord> stored = storedMemos();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].MemoAlarmTime.trimmed(), QString("07:00 AM"));
        QCOMPARE(stored[0].MemoAlarmDate.trimmed(), QString("12/25/96"));
        // And it rings at its minute.
        expectRing("All");
        expectShown();
        // The alarm is dated 12/25/96, the day after the clock was last set, so the tick has to
        // move to that day as well as to the minute.
        tickAt(at(7, 0, 20, kXmas.addDays(1)));
        QCOMPARE(text("Text1"), QString("Call the plumber"));

        // No Alarm while making leaves the line at "Alarm Not Set".
        click("Command1");
        dialogAnswers({});
        click("Image7");
        QCOMPARE(text("Label6"), QString("Alarm Not Set"));
    }

    // --- the timer ---

    void timerRunsWhileTheWindowIsOpen() {
        open();
        auto* timer = get<QTimer>("Timer1");
        // 56000 ms is less than a minute, so no clock minute falls between two punctual ticks. The
        // price is that one minute can see two checks, for instance at 07:00:01 and 07:00:57.
        QCOMPARE(timer->interval(), 56000);
        QVERIFY(timer->isActive());
        w->close(); // by the frame
        QVERIFY(!timer->isActive());
        // The second half repeats the check for the Quit command, with a timer looked up afresh
        // after this open().
        open();
        dialogs().expectMessage("Do you wish to quit MemoPad", "Quitting MemoPad",
                                Buttons::OkCancel, Answer::Ok);
        click("Image3"); // Quit
        QVERIFY(!get<QTimer>("Timer1")->isActive());
    }

    // --- the check ---

    void whenAnAlarmRings_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("rings");
        QTest::newRow("dated, its minute") << "12/24/96"
                                           << "07:00 AM" << at(7, 0, 3) << true;
        // The seconds do not count: anything from 07:00:00 to 07:00:59 belongs to the 07:00 AM
        // alarm.
        QTest::newRow("dated, end of its minute") << "12/24/96"
                                                  << "07:00 AM" << at(7, 0, 59) << true;
        QTest::newRow("dated, the minute before") << "12/24/96"
                                                  << "07:00 AM" << at(6, 59, 59) << false;
        // The first check after opening does not reach back: at 07:01 the alarm of 07:00 stays
        // silent. Only minutes since an earlier check are caught up.
        QTest::newRow("dated, the minute after") << "12/24/96"
                                                 << "07:00 AM" << at(7, 1) << false;
        QTest::newRow("dated, next day") << "12/24/96"
                                         << "07:00 AM" << at(7, 0, 0, kXmas.addDays(1)) << false;
        // 12/24/1996 is the same day, but the date has to match in the short form "12/24/96", so
        // this memo does not ring.
        QTest::newRow("dated in another form") << "12/24/1996"
                                               << "07:00 AM" << at(7, 0) << false;
        QTest::newRow("every day") << ""
                                   << "07:00 AM" << at(7, 0, 30) << true;
        QTest::newRow("every day, another day")
            << ""
            << "07:00 AM" << at(7, 0, 30, QDate(1997, 3, 5)) << true;
        // 19:00 is 07:00 PM, so the AM or PM part of the time has to match too.
        QTest::newRow("every day, evening") << ""
                                            << "07:00 AM" << at(19, 0) << false;
        QTest::newRow("no alarm") << ""
                                  << "" << at(7, 0) << false;
    }
    void whenAnAlarmRings() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, now);
        QFETCH(bool, rings);
        writeMemos({memo("All", "Bob", "wake up", "3/1/96 9:00:00 AM", date, time)});
        open();
        // Rows that must stay silent queue no boxes; the counts and texts below then show that
        // nothing happened.
        if (rings) {
            expectRing("All");
            expectShown();
        }
        tickAt(now);
        QCOMPARE(tp->beeper.beeps, rings ? 1 : 0);
        QCOMPARE(text("Command2"), QString(rings ? "Stop View" : "View Memos"));
        // Each posted entry is the title and the text joined by "|".
        QCOMPARE(tp->notifier.posted,
                 rings ? QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for All!"}
                       : QStringList{});
    }

    void ringsForTheRecipientWithItsPassword_data() {
        QTest::addColumn<QStringList>("answers"); // the passwords given, in turn
        QTest::addColumn<bool>("shown");
        QTest::newRow("right at once") << QStringList{"pw"} << true;
        QTest::newRow("right the second time") << QStringList{"no", "pw"} << true;
        QTest::newRow("wrong twice") << QStringList{"no", "nope"} << false;
    }
    void ringsForTheRecipientWithItsPassword() {
        QFETCH(QStringList, answers);
        QFETCH(bool, shown);
        writeUsers({{"Ann", ""}, {"Mary", "pw"}});
        // Three memos, of which Mary may see two: her own and the one for All. Ann's is there to
        // be left out of the count.
        writeMemos({memo("Mary", "Bob", "for Mary", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "for all"), memo("Ann", "Bob", "for Ann")});
        open();
        // The announcement comes before the password, so whoever sits at the window learns that
        // there is a memo for Mary but not what it says.
        expectRing("Mary");
        expectMarysPassword(answers, shown);
        tickAt(at(7, 0, 10));
        PENDRAKE_VERIFY_DIALOGS(dialogs());
        if (shown) {
            QCOMPARE(text("Command2"), QString("Stop View"));
            QCOMPARE(text("Combo1"), QString("Mary"));
            QCOMPARE(text("Text1"), QString("for Mary"));
            // The alarm selects Mary as the recipient and counts within her memos: 1 of 2,
            // although the file holds 3. The "0f" is written with the digit zero and is compared
            // as such.
            QCOMPARE(position(), QString("Memo No.  1 0f  2 For Mary"));
        } else {
            // A refused password leaves the window in Input mode, not in the view it was about to
            // open.
            QCOMPARE(text("Command2"), QString("View Memos"));
            QCOMPARE(text("Command1"), QString("Make New Memo"));
            QCOMPARE(position(), QString("Add Memo Mode"));
            QVERIFY(!text("Text1").contains("for Mary"));
        }
        // The notification names the recipient, never the memo.
        QCOMPARE(tp->notifier.posted,
                 QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for Mary!"});
    }

    // The alarm asks the recipient's password whether the box shows the name as
    // picked from the list (with its stored blanks) or as typed (without them).
    void alarmAsksThePasswordWhateverTheBoxShows_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("answer"); // given at the alarm, twice when wrong
        QTest::newRow("picked") << false << "pw";
        QTest::newRow("typed") << true << "pw";
        QTest::newRow("typed, then a wrong password") << true << "no";
    }
    void alarmAsksThePasswordWhateverTheBoxShows() {
        QFETCH(bool, typed);
        QFETCH(QString, answer);
        writeUsers({{"Ann", ""}, {"Mary", "pw"}});
        writeMemos({memo("Mary", "Bob", "for Mary", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "for all")});
        open();
        view();
        // Listed names are padded to 25 characters, so "Mary" is followed by 21 blanks. findText()
        // needs the padded form, and the prompt repeats those blanks between its quotes.
        const QString listed = QString("Mary").leftJustified(25);
        dialogs().expectPassword("Input Password for '" + (typed ? "Mary" : listed) + "'", "pw");
        if (typed) {
            QLineEdit* edit = combo()->lineEdit();
            // Selecting everything first makes the typing replace the name in the box. The keys
            // arrive one at a time, yet a single prompt is queued, so "M", "Ma" and "Mar" must not
            // ask for anything.
            edit->selectAll();
            QTest::keyClicks(edit, "Mary");
        } else {
            combo()->setCurrentIndex(combo()->findText(listed));
        }
        PENDRAKE_VERIFY_DIALOGS(dialogs());
        // Moving on to the second memo takes "for Mary" off the window, so finding it there after
        // the tick can only be the alarm's doing.
        bar()->setValue(2);
        QCOMPARE(text("Text1"), QString("for all"));

        // The password given above for viewing does not carry over: the alarm asks again, and
        // names Mary without the blanks even when she was picked from the list.
        expectRing("Mary");
        dialogs().expectPassword("Input Password for 'Mary'", answer);
        if (answer == "pw") {
            expectShown();
        } else {
            dialogs().expectMessage("Invalid Password");
            dialogs().expectMessage(
                "Incorrect password, Click OK then enter the correct password when prompted",
                "Incorrect password");
            dialogs().expectPassword("Input Password for 'Mary'", answer);
            dialogs().expectMessage("Invalid Password");
            dialogs().expectMessage("The Alarm Memo for Mary can not be shown because of an "
                                    "incorrect password!\r\n  Switching back to Memo Input Mode.",
                                    "Alarm memo not shown!");
        }
        tickAt(at(7, 0, 10));
        PENDRAKE_VERIFY_DIALOGS(dialogs());
        if (answer == "pw") {
            QCOMPARE(text("Text1"), QString("for Mary"));
            QCOMPARE(position(), QString("Memo No.  1 0f  2 For Mary"));
        } else {
            QVERIFY(!text("Text1").contains("for Mary"));
        }
    }

    void memoBeingMadeIsSavedFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with a text") << "half a memo";
        QTest::newRow("both boxes empty") << "";
    }
    void memoBeingMadeIsSavedFirst() {
        QFETCH(QString, typed);
        writeUsers({{"Ann", ""}});
        writeMemos({memo("All", "Bob", "wake up", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        open();
        click("Command1"); // Make New Memo
        choose("Ann");
        setMemo(typed);
        // A memo with both boxes empty is dropped with this message. It is queued ahead of the
        // ring because the memo being made is settled before the alarm is announced.
        if (typed.isEmpty())
            dialogs().expectMessage(
                "Insufficient information in the present Memo, it will not be saved");
        expectRing("All");
        expectShown();
        tickAt(at(7, 0, 5));
        const QList<MemoRecord> stored = storedMemos();
        // The new memo is appended behind the one that rings, so it is stored[1] when it has a
        // text; when empty, the file keeps its single record.
        QCOMPARE(stored.size(), typed.isEmpty() ? 1 : 2);
        if (!typed.isEmpty()) {
            QCOMPARE(stored[1].MemoText.trimmed(), typed);
            QCOMPARE(stored[1].MemoTo.trimmed(), QString("Ann"));
        }
        QCOMPARE(text("Command1"), QString("Make New Memo"));
        QCOMPARE(text("Text1"), QString("wake up"));
    }

    void severalAlarmsOfOneMinuteInFileOrder() {
        writeUsers({{"Ann", ""}});
        // The every-day memo and the dated one share 07:00 and ring in the order of the file. The
        // 07:01 memo between them must be passed over without stopping the check.
        writeMemos({memo("Ann", "Bob", "first", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "other minute", "3/1/96 9:00:00 AM", "", "07:01 AM"),
                    memo("All", "Bob", "second", "3/1/96 9:00:00 AM", "12/24/96", "07:00 AM")});
        open();
        QStringList seen;
        expectRing("Ann");
        expectShown();
        // whileOpen() belongs to the box queued last, so the text is read while that memo is on
        // show. After the tick only the last one, "second", would still be there.
        dialogs().whileOpen([&] { seen << text("Text1"); });
        expectRing("All");
        expectShown();
        dialogs().whileOpen([&] { seen << text("Text1"); });
        tickAt(at(7, 0, 30));
        QCOMPARE(seen, (QStringList{"first", "second"}));
        QCOMPARE(tp->beeper.beeps, 2);
        // A second check within the same minute rings them again.
        expectRing("Ann");
        expectShown();
        expectRing("All");
        expectShown();
        tickAt(at(7, 0, 58));
        // The beeps add up over the whole test: two from the first check and two from this one.
        QCOMPARE(tp->beeper.beeps, 4);
    }

    void keysAreTakenAnewForEachMemo() {
        writeMemos({memo("All", "Bob", "seven", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "seven one", "3/1/96 9:00:00 AM", "", "07:01 AM")});
        open();
        expectRing("All");
        expectShown();
        // The person reads the first memo into the next minute.
        dialogs().whileOpen([&] { tp->clock.advance(30); });
        expectRing("All");
        expectShown();
        // The check starts at 07:00:45 and the first box holds it for 30 seconds, to 07:01:15. The
        // second memo is compared with the clock as it stands by then, so one tick rings both.
        tickAt(at(7, 0, 45));
        QCOMPARE(text("Text1"), QString("seven one"));
    }

    void alarmFollowsTheRenumbering() {
        writeMemos({memo("All", "Bob", "gone"), memo("All", "Bob", "plain"),
                    memo("All", "Bob", "ringing", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        open();
        view();
        // view() starts at another memo, so the bar is moved to the one to delete.
        bar()->setValue(1);
        QCOMPARE(text("Text1"), QString("gone"));
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::Yes);
        click("Image1"); // Delete
        QCOMPARE(storedMemos().size(), 2);
        expectRing("All");
        expectShown();
        // The ringing memo was number 3 when the window opened and is number 2 after the deletion.
        // The check has to use the new number, or it would look for a record that is no longer
        // there.
        tickAt(at(7, 0));
        QCOMPARE(text("Text1"), QString("ringing"));
        QCOMPARE(position(), QString("Memo No.  2 0f  2 For All"));
    }

    void failedReadOfTheMemoEndsTheCheck() {
        // Memos 2 and 3 are both due at 07:00, which shows whether a failure at the first of them
        // stops the check before the second.
        writeMemos({memo("All", "Bob", "one"),
                    memo("All", "Bob", "two", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "three", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        open();
        // The file loses its last two records behind the window's back.
        writeFile("Memos.dat", recordsOf({memo("All", "Bob", "one")}));
        // Told as what it is, not as an invalid alarm.
        dialogs().expectMessage("The memo file \"Memos.dat\" could not be read, so the alarm of "
                                "memo number 2 cannot be shown.\r\nRecord 2 is not in Memos.dat "
                                "(1 records)",
                                "Memo File Not Read");
        // The window still holds the alarm times it read earlier, so it goes looking for memo 2.
        // One message is queued, not two: the check ends there, and memo 3 is not tried.
        tickAt(at(7, 0));
        // The record is read before the beep, so a failed read makes no sound.
        QCOMPARE(tp->beeper.beeps, 0);
        // The next check runs as usual.
        writeMemos({memo("All", "Bob", "one"),
                    memo("All", "Bob", "two", "3/1/96 9:00:00 AM", "", "07:00 AM"),
                    memo("All", "Bob", "three", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        expectRing("All");
        expectShown();
        expectRing("All");
        expectShown();
        // 56 seconds later is one timer interval, still within 07:00, so both memos are due again
        // and now ring.
        tickAt(at(7, 0, 56));
        QCOMPARE(tp->beeper.beeps, 2);
    }

    // The check waits for a command's box to close, and then runs with the keys of
    // that moment.
    void checkWaitsWhileABoxIsOpen() {
        writeMemos({memo("All", "Bob", "wake up", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        open();
        tickAt(at(6, 59, 10)); // nothing yet
        tp->clock.set(at(7, 0, 5));
        // Starting at -1 shows that the lambda ran, since a count of 0 is the result wanted.
        int beepsUnderTheBox = -1;
        underTheAlarmBox([&] {
            tick("Timer1");
            beepsUnderTheBox = tp->beeper.beeps;
        });
        QCOMPARE(beepsUnderTheBox, 0);
        // The held check does not run inside the click either. It follows from the event loop,
        // which leaves time to queue its boxes below.
        QCOMPARE(tp->beeper.beeps, 0);
        expectRing("All");
        expectShown();
        // QTRY_COMPARE keeps the event loop turning until the held check has rung; a plain
        // comparison would look too early.
        QTRY_COMPARE(tp->beeper.beeps, 1);
        QCOMPARE(text("Text1"), QString("wake up"));
    }

    // --- no minute lost ---

    // Every-day alarms at these times, in this file order; each memo's text is its time.
    void writeTimes(const QStringList& times, const QStringList& dates = {}) {
        // dates.value(i) is empty past the end of the list, so leaving out `dates` makes every-day
        // alarms. A dated memo's text is the date and time run together, such as "12/24/9603:00
        // PM".
        QList<MemoRecord> memos;
        for (qsizetype i = 0; i < times.size(); ++i)
            memos << memo("All", "Bob", dates.value(i) + times[i], "3/1/96 9:00:00 AM",
                          dates.value(i), times[i]);
        writeMemos(memos);
    }
    // The memo texts shown by the alarms that ring from here on, in turn.
    void expectRings(const QStringList& texts, QStringList* seen) {
        // Only the number of texts matters here: the boxes do not name the memo, so the caller
        // must compare `seen` with the list afterwards. `seen` has to live until the tick is over,
        // as the lambdas write through the pointer.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            expectRing("All");
            expectShown();
            dialogs().whileOpen([this, seen] { *seen << text("Text1"); });
        }
    }

    void aBoxHeldOpenOverMinutes_data() {
        QTest::addColumn<QDateTime>("closed");
        QTest::addColumn<QStringList>("rung");
        QTest::addColumn<QStringList>("next"); // rung by the check a minute later
        // Closed at 07:01:04, the check owes 07:00 and 07:01 and rings them in file order, where
        // 07:01 comes first. A minute later, at 07:02:04, only 07:02 is left.
        QTest::newRow("one minute")
            << at(7, 1, 4) << QStringList{"07:01 AM", "07:00 AM"} << QStringList{"07:02 AM"};
        QTest::newRow("two minutes")
            << at(7, 2, 4) << QStringList{"07:01 AM", "07:00 AM", "07:02 AM"} << QStringList{};
        // At 08:00:04 every minute from 07:00 to 08:00 is owed. 08:00 AM rings first because it
        // heads the file, and 06:59 AM is left out because it rang before the box.
        QTest::newRow("sixty minutes")
            << at(8, 0, 4) << QStringList{"08:00 AM", "07:01 AM", "07:00 AM", "07:02 AM"}
            << QStringList{"08:01 AM"};
    }
    void aBoxHeldOpenOverMinutes() {
        QFETCH(QDateTime, closed);
        QFETCH(QStringList, rung);
        QFETCH(QStringList, next);
        // The times are out of order on purpose, so that ringing by time and ringing by file order
        // give different lists.
        writeTimes({"08:00 AM", "07:01 AM", "06:59 AM", "07:00 AM", "07:02 AM", "08:01 AM"});
        open();
        QStringList seen;
        expectRings({"06:59 AM"}, &seen);
        tickAt(at(6, 59, 50)); // the check before the box
        PENDRAKE_VERIFY_DIALOGS(dialogs());
        click("Command2"); // Stop View: the Alarm command then shows its box
        seen.clear();
        // Timer1 falls due under the box; the person answers it much later.
        underTheAlarmBox([&] {
            // This tick is held by the box. Once the box closes, one check runs at the time in
            // `closed` and covers the minutes in between.
            tickAt(at(7, 0, 46));
            tp->clock.set(closed);
        });
        expectRings(rung, &seen);
        // The extra 1 is the beep of 06:59 AM, rung before the box.
        QTRY_COMPARE(tp->beeper.beeps, 1 + int(rung.size()));
        QCOMPARE(seen, rung);
        // The next check owes only the minute after the box.
        seen.clear();
        expectRings(next, &seen);
        tickAt(closed.addSecs(60));
        QCOMPARE(seen, next);
    }

    void aDayAsleep() {
        // Every day at 06:00 and 07:00, on the missed day, on the day of waking, later.
        writeTimes({"07:00 AM", "03:00 PM", "06:00 AM", "07:00 AM", "07:00 AM"},
                   {"", "12/24/96", "", "12/25/96", "12/26/96"});
        open();
        tickAt(at(7, 5));
        // 06:00 and 07:00 have already gone by today, but this first check looks only at 07:05, so
        // nothing rings.
        QCOMPARE(tp->beeper.beeps, 0);
        QStringList seen;
        expectRings({"07:00 AM", "12/24/9603:00 PM", "06:00 AM", "12/25/9607:00 AM"}, &seen);
        // The gap runs from 07:05 on the 24th to 07:05 on the 25th and takes in 03:00 PM, 06:00 AM
        // and 07:00 AM. Each memo due in it rings once, in file order, and the one dated 12/26/96
        // waits.
        tickAt(at(7, 5, 30, kXmas.addDays(1)));
        QCOMPARE(seen,
                 (QStringList{"07:00 AM", "12/24/9603:00 PM", "06:00 AM", "12/25/9607:00 AM"}));
    }

    void theClockSetBack() {
        writeTimes({"07:00 AM", "07:01 AM", "06:55 AM"});
        open();
        QStringList seen;
        expectRings({"07:00 AM"}, &seen);
        tickAt(at(7, 0, 10));
        // Back ten minutes: what has rung stays rung, 06:55 included.
        tickAt(at(6, 50));
        // 06:55 and 07:00 are not later than the last minute checked before the clock went back,
        // so both pass in silence. Without a step back, a second check in the same minute would
        // ring again. 07:01 is the first minute beyond that point.
        tickAt(at(6, 55, 30));
        tickAt(at(7, 0, 40));
        QCOMPARE(seen, QStringList{"07:00 AM"});
        expectRings({"07:01 AM"}, &seen);
        tickAt(at(7, 1, 20));
        QCOMPARE(seen, (QStringList{"07:00 AM", "07:01 AM"}));
        QCOMPARE(tp->beeper.beeps, 2);
    }

    // --- a clicked notification ---

    void aClickedNotificationShowsItsMemo_data() {
        QTest::addColumn<QStringList>("answers"); // the passwords given, in turn
        QTest::addColumn<bool>("openAlready");
        QTest::addColumn<bool>("shown");
        QTest::newRow("opened by it, right password") << QStringList{"pw"} << false << true;
        QTest::newRow("open already, right password") << QStringList{"pw"} << true << true;
        QTest::newRow("right the second time") << QStringList{"no", "pw"} << false << true;
        QTest::newRow("wrong twice") << QStringList{"no", "nope"} << true << false;
    }
    void aClickedNotificationShowsItsMemo() {
        QFETCH(QStringList, answers);
        QFETCH(bool, openAlready);
        QFETCH(bool, shown);
        writeUsers({{"Mary", "pw"}});
        writeMemos({memo("All", "Bob", "gone soon"), memo("All", "Bob", "for all"),
                    memo("Mary", "Bob", "for Mary", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        // The tag holds the memo's number when it rang, its recipient and its stamp. The number
        // alone is not enough, since deletions shift it.
        const QVariant rung = QVariant::fromValue(RungMemo{3, "Mary", "3/1/96 9:00:00 AM"});
        if (openAlready) {
            open();
            w->runActivation();
            // This becomes memo 4, and memo 3 once the first is deleted. Going by the old number 3
            // would then show "typed meanwhile" instead of Mary's memo.
            makeMemo("All", "Ann", "typed meanwhile");
            // Memo 1 deleted since the notification: memo 3 is now memo 2.
            view();
            bar()->setValue(1);
            dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                    Buttons::YesNo, Answer::Yes);
            click("Image1");
            w->take(rung);
        } else {
            open(rung);
        }
        // Neither take() nor open() asks for anything yet; the password is asked in
        // runActivation(), so there is still time to queue it. No ring is expected, only the
        // password and the memo.
        expectMarysPassword(answers, shown);
        w->runActivation(); // the window comes to the front
        PENDRAKE_VERIFY_DIALOGS(dialogs());
        if (shown) {
            QCOMPARE(text("Text1"), QString("for Mary"));
            QCOMPARE(text("Combo1"), QString("Mary"));
        } else {
            QCOMPARE(position(), QString("Add Memo Mode"));
        }
        QCOMPARE(tp->beeper.beeps, 0); // rung already; this is the person coming to see it
    }

    void aClickForAMemoGoneShowsNothing() {
        writeMemos({memo("All", "Bob", "another")});
        // There is a memo number 1, but it is for All and not for Mary, so it must not be shown in
        // place of the one that has gone.
        open(QVariant::fromValue(RungMemo{1, "Mary", "3/1/96 9:00:00 AM"}));
        w->runActivation();
        QCOMPARE(text("Command2"), QString("View Memos"));
        QCOMPARE(position(), QString("Add Memo Mode"));
    }

    void theNotificationIsWithdrawnWhenAnswered() {
        writeMemos({memo("All", "Bob", "wake up", "3/1/96 9:00:00 AM", "", "07:00 AM")});
        open();
        expectRing("All");
        // Queued between the ring and the memo, this looks at the moment the announcement is open:
        // the notification must still be up then.
        dialogs().whileOpen([&] { QVERIFY(tp->notifier.withdrawn.isEmpty()); });
        expectShown();
        tickAt(at(7, 0, 10));
        QCOMPARE(tp->notifier.withdrawn, QList<quint32>{1});
        // The tag posted with the notification is the same RungMemo that a click hands back to the
        // window, so its stamp has to be that of the memo.
        QCOMPARE(tp->notifier.tags[0].value<RungMemo>().stamp, QString("3/1/96 9:00:00 AM"));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
PENDRAKE_TEST_MAIN(TestNotePadAlarms)
#include "tst_notepadalarms.moc"
