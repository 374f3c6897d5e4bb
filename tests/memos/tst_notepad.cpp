// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo window: layout, Load and Reload, the three modes, making and saving
// memos, choosing a user, the list, its position line and the scroll bar, Quit.
#include "NotePadFixture.h"

#include "HelpBox.h"
#include "Twips.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Text1 shows this text whenever no memo is being made or viewed: after opening, after a save and
// after Stop View. The tests compare it whole, line break included.
const QString kInput =
    "Click 'Make New Memo' to leave a memo.\nClick 'View Memos' to view existing memos.";
// Expected when a memo with both From/About and the text empty is finished. One filled box is
// enough to avoid it.
const QString kInsufficient = "Insufficient information in the present Memo, it will not be saved";
} // namespace

// Each slot writes its data files, opens the window and works it by object name. Dialog
// expectations are queued before the click that raises them, because the answer has to be ready
// while the click is still being handled. Results are read from the widgets and, for what was
// stored, from the file through storedMemos().
class TestNotePad : public NotePadTestCase {
    Q_OBJECT

    // Ann has no password, Bob has "Secret"; memos in file order.
    void standardFiles() {
        // The order of these memos fixes the numbers used below. "All" lists records 1 and 4, Ann
        // lists 1, 2, 4 and 5, and Bob lists 1, 3 and 4. Adding or moving a memo changes the
        // position lines expected in several tests.
        writeUsers({{"Bob", "Secret"}, {"Ann", ""}});
        // The last memo is the only one with an alarm. Here memo() takes the alarm date before the
        // time, the opposite of AlarmSetting.
        writeMemos({memo("All", "Office", "Shared one"), memo("Ann", "Bob", "For Ann 1"),
                    memo("Bob", "Ann", "For Bob"), memo("All", "Office", "Shared two"),
                    memo("Ann", "Carl", "For Ann 2", "3/2/96 1:00:00 PM", "3/5/96", "10:16 AM")});
    }

private slots:
    // The expected rectangles are in twips. layout() turns them into pixels with twipsRect, so the
    // table doesn't depend on the screen's resolution.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        // The default caption is a null string, which means "don't check the text". Text2 passes
        // "" instead, which is empty but not null, so its box is checked to be empty.
        auto row = [](const char* n, int l, int t, int width, int h, const QString& c = QString()) {
            QTest::newRow(n) << QString(n) << QRect(l, t, width, h) << c;
        };
        // The picture captions are one label, placed over the pictures by its blanks alone, so the
        // blanks are part of what is compared.
        row("Label2", 0, 0, 4575, 255,
            "      Update  Delete     Print      Find      Alarm     Help     Exit");
        row("Image2", 360, 240, 375, 375);
        row("Image1", 960, 240, 375, 375);
        row("Image5", 1560, 240, 375, 375);
        row("Image6", 2160, 240, 375, 375);
        row("Image7", 2760, 240, 375, 375);
        row("Image4", 3360, 240, 375, 375);
        row("Image3", 3840, 240, 375, 375);
        row("Command1", 360, 720, 2055, 495, "Make New Memo");
        row("Command2", 2520, 720, 1695, 495, "View Memos");
        row("Label3", 360, 1320, 1335, 375, "Memo to:");
        row("Combo1", 1680, 1320, 2535, 360, "All");
        row("Label5", 360, 1680, 1335, 375, "From/About:");
        row("Text2", 1680, 1680, 2535, 375, "");
        row("Label4", 360, 2040, 3855, 255, "Memo Time And Date");
        row("Text1", 360, 2280, 3855, 2535, kInput);
        row("Label1", 360, 4800, 3855, 255, "Add Memo Mode");
        row("Label6", 360, 5040, 3855, 255, "Alarm Not Set");
        row("HScroll1", 360, 5400, 3855, 255);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        open();
        QWidget* c = get(qPrintable(name));
        QCOMPARE(c->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // isNull and not isEmpty: with isEmpty the row for Text2 would check nothing. The picture
        // buttons are left to windowAndPictures().
        if (!caption.isNull() && !qobject_cast<QToolButton*>(c))
            QCOMPARE(text(qPrintable(name)), caption);
    }

    void windowAndPictures() {
        open();
        QCOMPARE(w->windowTitle(), QString("MemoPad"));
        // The size is that of the central widget, so the menu bar and the frame don't count.
        QCOMPARE(w->centralWidget()->size(), QSize(twipsToPixelsX(4575), twipsToPixelsY(5730)));
        QCOMPARE(w->pos(), QPoint(twipsToPixelsX(3075), twipsToPixelsY(1170)));
        const QStringList words{"Update", "Delete", "Print", "Find", "Alarm", "Help", "Exit"};
        // Paired by index with the words above and in order from left to right. The numbers in the
        // object names don't follow that order.
        const QStringList names{"Image2", "Image1", "Image5", "Image6",
                                "Image7", "Image4", "Image3"};
        for (int i = 0; i < names.size(); ++i) {
            auto* p = get<QToolButton>(qPrintable(names[i]));
            QCOMPARE(p->accessibleName(), words[i]);
            QVERIFY(!p->icon().isNull());
        }
        // Outside viewing the scroll bar has the empty range 0 to 0. With memos on view it starts
        // at 1, so 0 never stands for a memo.
        QCOMPARE(bar()->minimum(), 0);
        QCOMPARE(bar()->maximum(), 0);
        QVERIFY(get<QLabel>("Label5")->buddy() == get("Text2"));
        QVERIFY(get<QLabel>("Label3")->buddy() == get("Combo1"));
        QVERIFY(memoBox()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    }

    // Walks Qt's focus chain from Command1 and notes each name met, until as many are seen as
    // expected. An unexpected widget that takes the focus lands in the list and fails the
    // comparison. The chain is a ring, so a missing one brings the walk round to names already
    // seen instead of ending it early.
    void tabOrder() {
        open();
        const QStringList expected{"Command1", "Text2", "Text1", "Combo1", "Command2", "HScroll1"};
        QWidget* at = get("Command1");
        QStringList seen{at->objectName()};
        while (seen.size() < expected.size() && (at = at->nextInFocusChain())) {
            // The chain also holds widgets that can't take the focus, such as labels, and Tab
            // passes over those.
            if (at->focusPolicy() == Qt::NoFocus) continue;
            // The combo box's own line edit stands for it.
            QWidget* c = at->parentWidget() && at->parentWidget()->objectName() == "Combo1"
                             ? at->parentWidget()
                             : at;
            // The combo box and its line edit follow each other in the chain and both give
            // "Combo1", so a repeat of the last name is dropped.
            if (c->objectName() != seen.last()) seen << c->objectName();
        }
        QCOMPARE(seen, expected);
    }

    void menus() {
        open();
        // Gives each entry as "objectName=text", or "objectName|-" for a separator, so one
        // comparison covers the names, the texts with their & keys, and the order.
        auto items = [this](const char* menu) {
            QStringList out;
            for (QAction* a : get<QMenu>(menu)->actions())
                out << a->objectName() + (a->isSeparator() ? QString("|-") : "=" + a->text());
            return out;
        };
        QStringList bar;
        for (QAction* a : w->menuBar()->actions())
            bar << a->text();
        // The two blanks after "&Edit" belong to the title.
        QCOMPARE(bar, (QStringList{"&File", "&Edit  ", "&Memos", "&Help"}));
        QCOMPARE(items("mnuFile"),
                 (QStringList{"prtmnu=&Print This Memo (Text Only)",
                              "mnuprintg=Print This Memo(&Graphic)", "exitmnu=E&xit"}));
        QCOMPARE(items("editmnu"), (QStringList{"mnucut=Cu&t from Memo", "mnucopy=&Copy Memo",
                                                "mnupaste=&Paste to Memo"}));
        QCOMPARE(items("mnuMemo"),
                 (QStringList{"mnuadd=&Make/Finish Making New Memo", "mnudelete=&Delete Memo",
                              "mnufind=F&ind", "mnuinput=&View Memos"}));
        QCOMPARE(items("mnuHelp"),
                 (QStringList{"mnuAbout=&About", "hyp|-", "bhlpmnu=&Basic Help"}));
    }

    // The users are written out of order and in mixed case. "bob" is expected between "Ann" and
    // "Zed", which holds only if case is ignored: by character code the small b would come after
    // Z.
    void recipientListInOrder() {
        writeUsers({{"Zed", ""}, {"bob", ""}, {"Ann", ""}});
        open();
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        // User names are listed at their stored width of 25 characters, blanks included, while
        // "All" stands first without padding. Code that looks up an item by its text needs the
        // padded form.
        const auto pad = [](const char* n) { return QString(n).leftJustified(25); };
        QCOMPARE(items, (QStringList{"All", pad("Ann"), pad("bob"), pad("Zed")}));
        QCOMPARE(combo()->currentText(), QString("All"));
        QVERIFY(combo()->isEditable());
    }

    // No file is written first, so open() itself must create both. With no users the combo box
    // holds just "All".
    void freshStartCreatesTheFiles() {
        open();
        QVERIFY(QFile::exists("Memos.dat"));
        QVERIFY(QFile::exists("Book.dat"));
        QCOMPARE(combo()->count(), 1);
        // Viewing is entered even with nothing to show. The bar then stays at 0 to 0, and the
        // boxes say that there are no memos.
        click("Command2");
        QCOMPARE(text("Command2"), QString("Stop View"));
        QCOMPARE(position(), QString("No Memos Yet"));
        QCOMPARE(text("Text1"), QString("No Memos to this user!"));
        QCOMPARE(text("Label4"), QString("Message Time And Date"));
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(bar()->maximum(), 0);
        // The same button ends viewing and brings back the idle texts.
        click("Command2");
        QCOMPARE(text("Command2"), QString("View Memos"));
        QCOMPARE(position(), QString("Add Memo Mode"));
        QCOMPARE(text("Text1"), kInput);
    }

    // Makes three memos in a row, checks the texts in both states of the button, then checks the
    // stored fields.
    void makingThreeMemos() {
        writeUsers({{"Ann", ""}});
        open();
        // The clock is fixed so that the stamp can be compared. It shows as soon as a memo is
        // begun and stays after the save.
        tp->clock.set(QDateTime(QDate(1996, 12, 21), QTime(10, 31, 14)));
        for (int i = 1; i <= 3; ++i) {
            // The first click on Command1 begins a memo, and the second, below, saves it.
            click("Command1");
            QCOMPARE(text("Command1"), QString("Finished/Save"));
            QCOMPARE(position(), QString("Adding New Memo Number %1!").arg(i));
            QCOMPARE(text("Label4"), QString("12/21/96 10:31:14 AM"));
            QCOMPARE(text("Label6"), QString("Click 'Alarm' to set an alarm for this Memo"));
            QCOMPARE(text("Text1"), QString());
            choose(i == 2 ? QString("Ann").leftJustified(25) : QString("All"));
            // The blanks around the name and the text are there to be trimmed: "  from 2  " is
            // stored as "from 2", filled up to 25 characters.
            setFrom(QString("  from %1  ").arg(i));
            setMemo(QString("  line one\nline %1  ").arg(i));
            click("Command1");
            QCOMPARE(text("Command1"), QString("Make New Memo"));
            QCOMPARE(position(), QString("%1 New Memos!").arg(i));
            QCOMPARE(text("Label4"), QString("12/21/96 10:31:14 AM"));
            QCOMPARE(text("Label6"), QString("Alarm Not Set"));
            QCOMPARE(text("Text1"), kInput);
            QCOMPARE(text("Text2"), QString());
        }
        const auto memos = storedMemos();
        QCOMPARE(memos.size(), 3);
        QCOMPARE(memos[1].MemoTo, QString("Ann").leftJustified(25));
        QCOMPARE(memos[1].MemoFrom, QString("from 2").leftJustified(25));
        QCOMPARE(memos[1].MemoStamp, QString("12/21/96 10:31:14 AM").leftJustified(30));
        QCOMPARE(memos[1].MemoText, QString("line one\r\nline 2").leftJustified(940));
        QCOMPARE(memos[2].MemoTo.trimmed(), QString("All"));
        // Viewing sets the count of new memos back.
        click("Command2");
        // The second click leaves viewing. The next memo is then number 1 and not 4.
        click("Command2");
        click("Command1");
        QCOMPARE(position(), QString("Adding New Memo Number 1!"));
    }

    // The memo is refused only if both boxes are empty. A single blank in From/About counts as
    // content, so emptiness must be judged before the blanks are trimmed.
    void emptyMemoIsNotSaved_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("saved");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("only from") << "Bob"
                                   << "" << true;
        QTest::newRow("only text") << ""
                                   << "text" << true;
        QTest::newRow("blanks are not empty") << " "
                                              << "" << true;
    }
    void emptyMemoIsNotSaved() {
        QFETCH(QString, from);
        QFETCH(QString, body);
        QFETCH(bool, saved);
        open();
        // The message is expected for the refused row alone. The other rows must save without a
        // question.
        if (!saved) dialogs().expectMessage(kInsufficient);
        makeMemo("All", from, body);
        QCOMPARE(storedMemos().size(), saved ? 1 : 0);
        // The label reads "and" with a small letter here, unlike the "And" of the label at the
        // start. The comparison minds the case.
        if (!saved) QCOMPARE(text("Label4"), QString("Memo Time and Date"));
    }

    // "All" is no wildcard: of the five memos only records 1 and 4 are listed. Viewing starts on
    // the last one, so the bar begins at 2 of 2.
    void viewingAllListsOnlyMemosToAll() {
        standardFiles();
        open();
        click("Command2");
        QCOMPARE(position(), QString("Memo No.  2 0f  2 For All"));
        QCOMPARE(text("Text1"), QString("Shared two"));
        QCOMPARE(bar()->minimum(), 1);
        QCOMPARE(bar()->maximum(), 2);
        QCOMPARE(bar()->value(), 2);
        // Moving the bar is what changes the memo on show, and the position line follows it.
        bar()->setValue(1);
        QCOMPARE(text("Text1"), QString("Shared one"));
        QCOMPARE(position(), QString("Memo No.  1 0f  2 For All"));
    }

    // A user's list holds the memos to that user and those to "All", in file order. Memos to "All"
    // are marked "(To All)".
    void viewingAUser() {
        standardFiles();
        open();
        click("Command2");
        choose("Ann");
        QCOMPARE(position(), QString("Memo No.  4 0f  4 For Ann"));
        QCOMPARE(text("Text1"), QString("For Ann 2"));
        QCOMPARE(text("Text2"), QString("Carl"));
        // A stamp read from the file keeps its padding to 30 characters, unlike the stamp of a
        // memo just begun.
        QCOMPARE(text("Label4"), QString("3/2/96 1:00:00 PM").leftJustified(30));
        QCOMPARE(text("Label6"), QString("Alarm: 3/5/96  10:16 AM"));
        // Position 3 is record 4, which has no alarm, so the label must drop the alarm of the memo
        // shown before.
        bar()->setValue(3);
        QCOMPARE(position(), QString("Memo No.  3 0f  4 For Ann (To All)"));
        QCOMPARE(text("Label6"), QString("Alarm Not Set"));
        bar()->setValue(2);
        QCOMPARE(text("Text1"), QString("For Ann 1"));
        // The alarm dialog is handed the alarm of the memo on show, here none.
        AlarmSetting given{"x", "x"};
        // The dialog's starting values are put into given. It begins as "x" so that a dialog that
        // was never reached can't pass for one that was handed no alarm.
        dialogAnswers({}, &given);
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image7");
        QCOMPARE(given, AlarmSetting{});
        bar()->setValue(4);
        // AlarmSetting holds the time first, then the date.
        dialogAnswers({"10:16 AM", "3/5/96"}, &given);
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image7");
        QCOMPARE(given, (AlarmSetting{"10:16 AM", "3/5/96"}));
    }

    // Blanks around the password are ignored, but case counts: "secret" doesn't open "Secret".
    // Cancelling gives an empty text and is refused with the same message as a wrong password.
    void passwords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("granted");
        QTest::newRow("right") << "Secret" << true;
        QTest::newRow("with blanks around") << "  Secret " << true;
        QTest::newRow("wrong") << "secret" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void passwords() {
        QFETCH(QString, typed);
        QFETCH(bool, granted);
        standardFiles();
        open();
        click("Command2");
        // The item picked from the list is the padded name, and the password question and the
        // position line both repeat it with its 22 blanks.
        const QString bob = QString("Bob").leftJustified(25);
        dialogs().expectPassword("Input Password for '" + bob + "'", typed);
        if (!granted) dialogs().expectMessage("Invalid Password");
        combo()->setCurrentIndex(combo()->findText(bob));
        if (granted) {
            QCOMPARE(position(), "Memo No.  3 0f  3 For " + bob + " (To All)");
            bar()->setValue(2);
            QCOMPARE(text("Text1"), QString("For Bob"));
        } else {
            // A refusal puts the choice back to "All" and lists its two memos, so nothing of Bob's
            // stays on show.
            QCOMPARE(combo()->currentText(), QString("All"));
            QCOMPARE(position(), QString("Memo No.  2 0f  2 For All"));
        }
    }

    // Each key changes the name, and the list follows at once: "B", then "Bo", then "Bob". The
    // password for "Bo" is therefore asked in the middle of the word.
    void typingLetterByLetter() {
        writeUsers({{"Bo", "pw"}, {"Bob", ""}});
        writeMemos({memo("Bob", "", "for Bob"), memo("Bo", "", "for Bo")});
        open();
        click("Command2");
        QLineEdit* edit = combo()->lineEdit();
        // Selecting the text makes the first key replace "All" instead of adding to it.
        edit->selectAll();
        // "B" is nobody; "Bo" is a user with a password; "Bob" has none.
        dialogs().expectPassword("Input Password for 'Bo'", "pw");
        QTest::keyClicks(edit, "Bob");
        QCOMPARE(position(), QString("Memo No.  1 0f  1 For Bob"));
        QCOMPARE(text("Text1"), QString("for Bob"));
        // A name that is no user lists its memos and those to "All", with no question.
        choose("Nobody");
        QCOMPARE(position(), QString("No Memos Yet"));
    }

    // Making and viewing exclude each other, and each button ends the other's mode.
    void makingLeavesViewing() {
        standardFiles();
        open();
        click("Command2");
        choose("Ann");
        click("Command1");
        QCOMPARE(text("Command2"), QString("View Memos"));
        // The recipient goes back to "All" when a memo is begun, so the next save isn't addressed
        // to Ann just because her list was on show.
        QCOMPARE(combo()->currentText(), QString("All"));
        setMemo("to everyone");
        click("Command1");
        QCOMPARE(storedMemos().last().MemoTo.trimmed(), QString("All"));
        // Viewing while making saves the memo first.
        click("Command1");
        choose("Ann");
        setMemo("for Ann");
        click("Command2");
        QCOMPARE(storedMemos().last().MemoTo.trimmed(), QString("Ann"));
        QCOMPARE(text("Command1"), QString("Make New Memo"));
        QCOMPARE(text("Command2"), QString("Stop View"));
        // The file now has seven memos. "All" lists records 1, 4 and 6, so "to everyone" is the
        // third, and the memo to Ann, saved last, isn't listed.
        QCOMPARE(position(), QString("Memo No.  3 0f  3 For All"));
        QCOMPARE(text("Text1"), QString("to everyone"));
    }

    // Activating the window reads the files again while a memo is being made. The memo has to be
    // saved before the recipient goes back to "All", or it would lose the choice of Ann.
    void reloadSavesTheMemoBeingMade() {
        standardFiles();
        open();
        click("Command1");
        choose("Ann");
        setMemo("typed for Ann");
        // Written after open(), so the new user can appear only through the reload. The combo box
        // then has "All" and three names.
        writeUsers({{"Bob", "Secret"}, {"Ann", ""}, {"Cy", ""}});
        w->activated();
        QCOMPARE(storedMemos().size(), 6);
        QCOMPARE(storedMemos().last().MemoTo.trimmed(), QString("Ann"));
        QCOMPARE(text("Command1"), QString("Make New Memo"));
        QCOMPARE(text("Command2"), QString("View Memos"));
        QCOMPARE(combo()->currentText(), QString("All"));
        QCOMPARE(combo()->count(), 4);
        QCOMPARE(position(), QString("Add Memo Mode"));
        // The count of new memos starts again.
        click("Command1");
        QCOMPARE(position(), QString("Adding New Memo Number 1!"));
    }

    void memosInTheFileShowAsTyped() {
        // The recipient, sender and stamp take 25, 25 and 30 bytes, so the text starts at byte 80.
        // The bytes changed below lie in the text, after its 14 typed characters.
        QByteArray raw = memo("All", "<b>bold</b>", "<i>x</i> &amp;", "<u>stamp</u>").toBytes();
        // A zero byte must not end the text: the two characters after it still have to show.
        raw[100] = '\0';
        raw[101] = char(0xe9);
        raw[102] = 'Z';
        // A partial record at the end is left alone.
        writeFile("Memos.dat", raw + QByteArray(17, char(0xff)));
        open();
        click("Command2");
        // One memo, not two: the 17 bytes left over at the end aren't counted as a record.
        QCOMPARE(position(), QString("Memo No.  1 0f  1 For All"));
        QCOMPARE(text("Text2"), QString("<b>bold</b>"));
        QVERIFY(text("Text1").startsWith("<i>x</i> &amp;"));
        QVERIFY(text("Text1").endsWith(QString(QChar(0xe9)) + "Z"));
        // With Qt's automatic format the labels could take the angle brackets as markup and hide
        // them. Plain text shows the characters as stored.
        QCOMPARE(get<QLabel>("Label4")->textFormat(), Qt::PlainText);
        QCOMPARE(get<QLabel>("Label1")->textFormat(), Qt::PlainText);
        QCOMPARE(get<QLabel>("Label6")->textFormat(), Qt::PlainText);
    }

    // -1 in "second" means that no save question is expected, as no memo is being made. Cancel at
    // either question keeps the window open.
    void quit_data() {
        QTest::addColumn<bool>("makingMemo");
        QTest::addColumn<int>("first");  // Answer of the quit question
        QTest::addColumn<int>("second"); // Answer of the save question
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("memos");
        QTest::newRow("cancel") << false << int(Answer::Cancel) << -1 << false << 0;
        QTest::newRow("ok") << false << int(Answer::Ok) << -1 << true << 0;
        QTest::newRow("making, yes") << true << int(Answer::Ok) << int(Answer::Yes) << true << 1;
        QTest::newRow("making, no") << true << int(Answer::Ok) << int(Answer::No) << true << 0;
        QTest::newRow("making, cancel")
            << true << int(Answer::Ok) << int(Answer::Cancel) << false << 0;
    }
    void quit() {
        QFETCH(bool, makingMemo);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, closed);
        QFETCH(int, memos);
        open();
        // Shown first, since the check on isVisible() below would mean nothing for a window that
        // was never shown.
        w->show();
        if (makingMemo) {
            click("Command1");
            setMemo("unsaved");
        }
        dialogs().expectMessage("Do you wish to quit MemoPad", "Quitting MemoPad",
                                Buttons::OkCancel, Answer(first));
        // The save question comes second, after the wish to quit has been confirmed.
        if (second >= 0)
            dialogs().expectMessage("New Memo is being added, do you wish to save it?",
                                    "Adding Memo?", Buttons::YesNoCancel, Answer(second));
        click("Image3");
        QCOMPARE(w->isVisible(), !closed);
        QCOMPARE(storedMemos().size(), memos);
        // An open window holds one handle or more on its data files, two in all, and closing must
        // give them up.
        QCOMPARE(OpenFilesHeld(), closed ? 0 : 2);
        // After Cancel at the save question the memo is still being made and can be finished.
        if (!closed && makingMemo) QCOMPARE(text("Command1"), QString("Finished/Save"));
    }

    // The menu entry asks the same question as the Exit picture.
    void exitMenuQuits() {
        open();
        w->show();
        dialogs().expectMessage("Do you wish to quit MemoPad", "Quitting MemoPad",
                                Buttons::OkCancel, Answer::Ok);
        trigger("exitmnu");
        QVERIFY(!w->isVisible());
    }

    // close() stands for the window frame's own button. No question is expected on this way out,
    // and the memo is dropped, but the files must still be released.
    void closingByTheFrameLosesTheMemo() {
        open();
        w->show();
        click("Command1");
        setMemo("lost");
        QVERIFY(w->close());
        QCOMPARE(storedMemos().size(), 0);
        QCOMPARE(OpenFilesHeld(), 0);
    }

    // The expected text and title come from the same functions that any other caller can use, so
    // this checks the wiring and the icon, not the wording.
    void aboutBox() {
        open();
        dialogs().expectMessage(aboutText(), aboutTitle(), Buttons::Ok, Answer::Ok,
                                Icon::Information);
        trigger("mnuAbout");
    }

private:
    // Sums the handles on the two data files. A total of 0 means that both are released.
    static int OpenFilesHeld() {
        return OpenFiles::handles("Memos.dat") + OpenFiles::handles("Book.dat");
    }
};

// The moc file is included below because the class with Q_OBJECT stands in a source file and not
// in a header.
PENDRAKE_TEST_MAIN(TestNotePad)
#include "tst_notepad.moc"
