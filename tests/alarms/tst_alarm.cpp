// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Set Alarm" dialog: layout, opening, the date choices, OK, No Alarm, Exit, Help.
#include "Alarm.h"

#include "HelpBox.h"
#include "Twips.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// The wording is shared by two situations that differ in the title: leaving the time box or
// choosing Option1 with an unreadable time is titled "Invalid time!", while a refused OK is titled
// "Alarm not set yet!".
const QString kTimeMsg = "Invalid time setting, try again!";
const QString kDateMsg = "Invalid date setting, try again!";
} // namespace

// Drives the real dialog through its widgets and reads the result back as an AlarmSetting. A test
// opens the window with a given setting and a fixed clock, works the controls by object name, then
// looks at the boxes, the messages and answer(). QObject has to stay the first base, because moc
// requires it. Messages are announced with expectMessage() before the step that raises them.
class TestAlarm : public QObject, WindowFixture<Alarm> {
    Q_OBJECT

    // The dialog as the memo window opens it, at 8:15:30 AM on 12/24/96.
    Alarm& open(const AlarmSetting& given = {}, QTime now = QTime(8, 15, 30)) {
        // The clock is set before the window is opened, because the "Now:" line and the default
        // time and date are taken from it at opening.
        tp->clock.set(QDateTime(QDate(1996, 12, 24), now));
        return WindowFixture::open(QVariant::fromValue(given));
    }
    // QVariant::value() gives a default AlarmSetting when the variant holds none, so an empty
    // result stands both for "No Alarm" and for a dialog that has not answered.
    AlarmSetting answer() const { return w->answer().value<AlarmSetting>(); }
    QLineEdit* timeBox() const { return get<QLineEdit>("Text1"); }
    QLineEdit* dateBox() const { return get<QLineEdit>("Text2"); }
    QRadioButton* option(const char* name) const { return get<QRadioButton>(name); }
    // The person types a new time and leaves the box with Enter.
    void typeTime(const QString& t) {
        timeBox()->setFocus();
        // Selecting the old text makes the keys replace it instead of being inserted into it.
        timeBox()->selectAll();
        QTest::keyClicks(timeBox(), t);
        // Return makes QLineEdit emit editingFinished, the signal the ok() test emits by hand to
        // say the box was left.
        QTest::keyClick(timeBox(), Qt::Key_Return);
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each data row as
    // well, so a row can close the dialog or move the clock without touching the next one.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void layout() {
        Alarm& a = open();
        QCOMPARE(a.objectName(), QString("Alarm"));
        QCOMPARE(a.windowTitle(), QString("Set Alarm"));
        QCOMPARE(a.windowModality(), Qt::ApplicationModal);
        QCOMPARE(a.centralWidget()->size(), QSize(twipsToPixelsX(2475), twipsToPixelsY(3165)));
        QCOMPARE(a.pos(), QPoint(twipsToPixelsX(4560), twipsToPixelsY(2070)));
        QVERIFY(a.menuWidget() == nullptr);
        // The pictures are listed from left to right, and the numbers in their names do not follow
        // that order: Image2 is OK, Image1 No Alarm, Image4 Help, Image3 Exit. The other tests
        // click them by these names. They stand 600 twips apart, and the last ends at 2040 + 375 =
        // 2415, the width of the labels.
        const struct {
            const char* name;
            QString word;
            QRect rect;
        } pictures[] = {{"Image2", "OK", twipsRect(240, 0, 375, 375)},
                        {"Image1", "No Alarm", twipsRect(840, 0, 375, 375)},
                        {"Image4", "Help", twipsRect(1440, 0, 375, 375)},
                        {"Image3", "Exit", twipsRect(2040, 0, 375, 375)}};
        for (const auto& p : pictures) {
            auto* b = a.findChild<QToolButton*>(p.name);
            // The check returns from the test on failure, so a missing button is reported by name
            // and the lines below do not dereference null.
            QVERIFY2(b, p.name);
            QCOMPARE(b->accessibleName(), p.word);
            QCOMPARE(b->geometry(), p.rect);
        }
        // One label carries the words for all four pictures, so the blanks between them are part
        // of the layout and are compared exactly.
        QCOMPARE(a.findChild<QLabel*>("Label4")->text(),
                 QString("       OK   No Alarm   Help       Exit"));
        QCOMPARE(a.findChild<QLabel*>("Label4")->geometry(), twipsRect(0, 360, 2415, 255));
        QCOMPARE(a.findChild<QLabel*>("Label2")->geometry(), twipsRect(0, 600, 2415, 375));
        QCOMPARE(a.findChild<QLabel*>("Label1")->text(), QString("Alarm Time"));
        QCOMPARE(a.findChild<QLabel*>("Label1")->buddy(), a.findChild<QLineEdit*>("Text1"));
        QCOMPARE(a.findChild<QLineEdit*>("Text1")->geometry(), twipsRect(0, 1200, 2415, 420));
        auto* frame = a.findChild<QGroupBox*>("Frame1");
        QCOMPARE(frame->title(), QString("Alarm Date"));
        QCOMPARE(frame->geometry(), twipsRect(0, 1680, 2415, 1455));
        const struct {
            const char* name;
            QString caption;
            int top;
        } options[] = {{"Option1", "Today/Next occurrence", 240},
                       {"Option2", "Everyday", 480},
                       {"Option3", "Other (Specify Below)", 720}};
        for (const auto& o : options) {
            // Searching from the frame proves that the choices are inside it. Their geometry is
            // relative to their parent: the tops are 240 apart, and the last choice ends at 720 +
            // 195 = 915, just above Text2 at 960.
            auto* b = frame->findChild<QRadioButton*>(o.name);
            QVERIFY2(b, o.name);
            QCOMPARE(b->text(), o.caption);
            QCOMPARE(b->geometry(), twipsRect(120, o.top, 2175, 195));
        }
        QCOMPARE(frame->findChild<QLineEdit*>("Text2")->geometry(), twipsRect(120, 960, 2175, 420));

        // Tab order: time, the three choices, the date, then the pictures.
        QStringList chain;
        QWidget* at = timeBox();
        // The focus chain is a ring that also holds labels, the frame and the window itself. The
        // inner loop passes over whatever takes no focus or is not a descendant of the dialog, so
        // nine rounds collect the nine controls. It ends because the time box itself qualifies.
        for (int i = 0; i < 9; ++i, at = at->nextInFocusChain()) {
            while (at->focusPolicy() == Qt::NoFocus || !a.isAncestorOf(at))
                at = at->nextInFocusChain();
            chain << at->objectName();
        }
        QCOMPARE(chain, (QStringList{"Text1", "Option1", "Option2", "Option3", "Text2", "Image2",
                                     "Image1", "Image4", "Image3"}));
    }

    void captionsAreReadableInTheirBoxes() {
        Alarm& a = open({"07:00 AM", "1/2/97"});
        // Shown before measuring, since style and font are settled when a widget is shown and the
        // size hints depend on them.
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        const QList<QWidget*> captions{get("Label4"),     get("Label2"),     get("Label1"),
                                       option("Option1"), option("Option2"), option("Option3")};
        for (QWidget* c : captions)
            QVERIFY2(c->sizeHint().width() <= c->width(),
                     qPrintable(c->objectName() + " needs " +
                                QString::number(c->sizeHint().width()) + " of " +
                                QString::number(c->width())));
    }

    void opening_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("shownTime");
        QTest::addColumn<QString>("shownDate");
        // With nothing stored, the boxes are filled from the clock: 8:15:30 gives 08:15 AM without
        // its seconds, and the date is today's.
        QTest::newRow("no alarm") << ""
                                  << ""
                                  << "Option1"
                                  << "08:15 AM"
                                  << "12/24/96";
        // A time without a date is how a daily alarm is stored, so the date box opens blank.
        QTest::newRow("every day") << "07:00 AM"
                                   << ""
                                   << "Option2"
                                   << "07:00 AM"
                                   << "";
        // A stored date equal to today's selects Option1 even though 07:00 has passed at 8:15.
        // Opening does not move the date on to 12/25/96; that waits for a click or a new time.
        QTest::newRow("today, passed") << "07:00 AM"
                                       << "12/24/96"
                                       << "Option1"
                                       << "07:00 AM"
                                       << "12/24/96";
        QTest::newRow("another day") << "05:30 PM"
                                     << "1/2/97"
                                     << "Option3"
                                     << "05:30 PM"
                                     << "1/2/97";
    }
    void opening() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, checked);
        QFETCH(QString, shownTime);
        QFETCH(QString, shownDate);
        open({time, date});
        QCOMPARE(text("Label2"), QString(" Now: 12/24/96 8:15:30 AM"));
        const QList<QRadioButton*> options{option("Option1"), option("Option2"), option("Option3")};
        // Comparing each button with the expected name also proves that the other two are off.
        for (QRadioButton* o : options)
            QCOMPARE(o->isChecked(), o->objectName() == checked);
        QCOMPARE(timeBox()->text(), shownTime);
        QCOMPARE(dateBox()->text(), shownDate);
        // "Now:" stays as it was at opening.
        tp->clock.advance(90);
        // A click after the clock has moved gives the dialog an occasion to refresh its label,
        // which it must not take.
        option("Option3")->click();
        QCOMPARE(text("Label2"), QString(" Now: 12/24/96 8:15:30 AM"));
    }

    void dateChoices() {
        open({"07:00 AM", "1/2/97"});
        // The dialog opens on Option3 with 1/2/97, so each click below is a real change of choice.
        // Coming back to Option3 later fills in today's date, not the 1/2/97 it opened with.
        option("Option2")->click();
        QCOMPARE(dateBox()->text(), QString());
        option("Option1")->click(); // 7:00 has passed at 8:15
        QCOMPARE(dateBox()->text(), QString("12/25/96"));
        option("Option3")->click();
        QCOMPARE(dateBox()->text(), QString("12/24/96"));
        // Exactly one choice at a time.
        QVERIFY(option("Option3")->isChecked());
        QVERIFY(!option("Option1")->isChecked() && !option("Option2")->isChecked());
        timeBox()->setText("nonsense");
        // Option1 needs the time to work out a date. When the time does not read, the message
        // appears and the date box keeps the 12/24/96 that Option3 put there.
        dialogs().expectMessage(kTimeMsg, "Invalid time!");
        option("Option1")->click();
        QCOMPARE(dateBox()->text(), QString("12/24/96")); // left alone
    }

    // The typed time is 07:00 AM throughout and the clock varies. The comparison is by minute: at
    // 07:00:40 the alarm minute is still running, so its next occurrence is today, while at 08:15
    // it is tomorrow.
    void nextOccurrenceFollowsTheTime_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("date");
        QTest::newRow("at 08:15 AM") << QTime(8, 15) << "12/25/96";
        QTest::newRow("at 06:59 AM") << QTime(6, 59) << "12/24/96";
        QTest::newRow("at 07:00:40 AM") << QTime(7, 0, 40) << "12/24/96";
    }
    void nextOccurrenceFollowsTheTime() {
        QFETCH(QTime, now);
        QFETCH(QString, date);
        // Opening without an alarm selects Option1, the choice under which a new time recalculates
        // the date.
        Alarm& a = open({}, now);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        // Keyboard focus is given only to widgets of the active window, so the test waits for
        // activation before typing.
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        typeTime("07:00 AM");
        QCOMPARE(dateBox()->text(), date);
        QVERIFY(dialogs().shown().isEmpty());
    }

    void timeBoxRulesWhenLeft() {
        Alarm& a = open();
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        // Typing shows nothing until the box is left; a bad time then says so once.
        timeBox()->setFocus();
        timeBox()->selectAll();
        QTest::keyClicks(timeBox(), "7:0x");
        QVERIFY(dialogs().shown().isEmpty());
        dialogs().expectMessage(kTimeMsg, "Invalid time!");
        // Setting the focus does not check the button. Option1 stays chosen, and the date stays at
        // 12/24/96 instead of being blanked as a click on Option2 would do.
        option("Option2")->setFocus(); // leaves the box
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        QCOMPARE(dateBox()->text(), QString("12/24/96"));
        // Another choice than the next occurrence: the date stays.
        option("Option3")->click();
        // The date is typed after the click, because choosing Option3 writes today's date into the
        // box.
        dateBox()->setText("1/2/97");
        // 06:00 AM has passed at 8:15, so a recalculation would show up here as 12/25/96.
        typeTime("06:00 AM");
        QCOMPARE(dateBox()->text(), QString("1/2/97"));
        // Leaving the box unchanged works nothing out again.
        option("Option1")->click();
        QCOMPARE(dateBox()->text(), QString("12/25/96"));
        // A date that the dialog would not work out itself: a recalculation on leaving the time
        // box would bring back 12/25/96 and give itself away.
        dateBox()->setText("12/31/96");
        timeBox()->setFocus();
        dateBox()->setFocus();
        QCOMPARE(dateBox()->text(), QString("12/31/96"));
    }

    // Rows with a message are refused by OK, and their two kept columns go unused. In accepted
    // rows the time is stored in the form "07:00 AM", whatever way it was typed.
    void ok_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("keptTime");
        QTest::addColumn<QString>("keptDate");
        QTest::newRow("today") << "Option1"
                               << "9:30 am"
                               << "12/24/96"
                               << ""
                               << "09:30 AM"
                               << "12/24/96";
        QTest::newRow("every day") << "Option2"
                                   << "07:00 PM"
                                   << ""
                                   << ""
                                   << "07:00 PM"
                                   << "";
        // Under Option2 the date box is not read, and the stored date is blank, which is what
        // marks the alarm as daily.
        QTest::newRow("every day, date box ignored") << "Option2"
                                                     << "07:00 PM"
                                                     << "no date"
                                                     << ""
                                                     << "07:00 PM"
                                                     << "";
        // The time is rewritten, 19:05 to 07:05 PM, but the date is kept exactly as typed.
        QTest::newRow("other day as typed") << "Option3"
                                            << "19:05"
                                            << "December 31, 1996"
                                            << ""
                                            << "07:05 PM"
                                            << "December 31, 1996";
        QTest::newRow("seconds dropped") << "Option3"
                                         << "07:00:40 AM"
                                         << "1/2/97"
                                         << ""
                                         << "07:00 AM"
                                         << "1/2/97";
        QTest::newRow("bad date") << "Option3"
                                  << "07:00 AM"
                                  << "2/30/97" << kDateMsg << ""
                                  << "";
        // A blank date would be stored as a daily alarm, so under Option1 it is refused instead of
        // accepted.
        QTest::newRow("no date") << "Option1"
                                 << "07:00 AM"
                                 << "" << kDateMsg << ""
                                 << "";
        QTest::newRow("bad date, today") << "Option1"
                                         << "08:00 PM"
                                         << "12/34/96" << kDateMsg << ""
                                         << "";
        QTest::newRow("bad time") << "Option3"
                                  << "7 o'clock"
                                  << "1/2/97" << kTimeMsg << ""
                                  << "";
        // A daily alarm still needs a time. An empty setting is what "No Alarm" answers, so OK
        // must not produce one.
        QTest::newRow("bad time, every day") << "Option2"
                                             << ""
                                             << "" << kTimeMsg << ""
                                             << "";
    }
    void ok() {
        QFETCH(QString, option);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, keptTime);
        QFETCH(QString, keptDate);
        Alarm& a = open();
        a.show();
        a.findChild<QRadioButton*>(option)->setChecked(true);
        timeBox()->setText(time);
        // setText() does not emit editingFinished, so it is emitted by hand. It comes before the
        // date is set, because under Option1 leaving the time box rewrites the date. The two
        // bad-time rows avoid Option1, where leaving the box would already report the time.
        emit timeBox()->editingFinished(); // the box was left before the date was typed
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        dateBox()->setText(date);
        // Created just before the click, so it counts what OK itself emits.
        QSignalSpy closed(&a, &ModuleWindow::closedWith);
        if (!message.isEmpty()) dialogs().expectMessage(message, "Alarm not set yet!");
        click("Image2");
        if (message.isEmpty()) {
            QCOMPARE(closed.count(), 1);
            QVERIFY(!a.isVisible());
            QCOMPARE(answer(), (AlarmSetting{keptTime, keptDate}));
            // The result leaves by two routes, the stored answer and the signal's argument, and
            // both must carry the same setting.
            QCOMPARE(closed.first().first().value<AlarmSetting>(),
                     (AlarmSetting{keptTime, keptDate}));
        } else {
            QCOMPARE(closed.count(), 0);
            QVERIFY(a.isVisible());
            QCOMPARE(answer(), AlarmSetting{}); // nothing set
        }
    }

    void okAfterTypingATimeTakesItsNextOccurrence() {
        open({"09:00 AM", "12/24/96"});
        // setText() leaves the dialog untold of the new time, so OK has to notice it. 06:00 has
        // passed at 8:15, which makes the date 12/25/96; keeping the 12/24/96 it opened with would
        // set an alarm for a minute already gone.
        timeBox()->setText("06:00 AM"); // typed, the box not yet left
        click("Image2");
        QCOMPARE(answer(), (AlarmSetting{"06:00 AM", "12/25/96"}));
    }

    void noAlarmExitAndFrame_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<AlarmSetting>("expected");
        // A dated setting, so that handing back the given alarm differs from the empty one that
        // "No Alarm" answers.
        const AlarmSetting given{"07:00 AM", "1/2/97"};
        QTest::newRow("No Alarm") << "Image1" << AlarmSetting{};
        QTest::newRow("Exit") << "Image3" << given;
        QTest::newRow("frame") << "frame" << given;
        QTest::newRow("Escape") << "escape" << given;
    }
    void noAlarmExitAndFrame() {
        QFETCH(QString, how);
        QFETCH(AlarmSetting, expected);
        Alarm& a = open({"07:00 AM", "1/2/97"});
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        // Changes made in the dialog do not count unless OK takes them.
        option("Option2")->click();
        // Time and choice are both changed, so a setting taken from the controls would differ from
        // the given one in both fields.
        timeBox()->setText("11:00 PM");
        // "frame" and "escape" are words of this test; other values are object names. Escape is
        // sent to the time box, so it must close the dialog from there too.
        if (how == "frame")
            a.close();
        else if (how == "escape")
            QTest::keyClick(timeBox(), Qt::Key_Escape);
        else
            a.findChild<QToolButton*>(how)->click();
        QVERIFY(!a.isVisible());
        QCOMPARE(answer(), expected);
    }

    void help() {
        open();
        dialogs().expectMessage(kAlarmHelpText, "Set Alarm Help", Buttons::Ok, Answer::Ok,
                                Icon::Information);
        click("Image4");
        QVERIFY(kAlarmHelpText.text().startsWith(
            "Use this form to set an alarm for a memo.\r\n\r\nOK: "));
        QVERIFY(
            kAlarmHelpText.text().contains("Set Alarm form,  no changes will be made.\r\nNow: "));
        QVERIFY(kAlarmHelpText.text().endsWith(
            "the present date will be displayed as the default.  Use "
            "the same format."));
        // The blank line after the first sentence uses two of the ten breaks. The next check
        // forbids three in a row, that is, two blank lines together.
        QCOMPARE(kAlarmHelpText.text().count("\r\n"), 10);
        QVERIFY(!kAlarmHelpText.text().contains("\r\n\r\n\r\n"));
    }
};

PENDRAKE_TEST_MAIN(TestAlarm)
#include "tst_alarm.moc"
