// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFixture.h"
#include "HelpBox.h"
#include "RecordFile.h"
#include "Twips.h"

#include <QFrame>
#include <QMenu>
#include <QMenuBar>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Drives a users book window over a Book.dat in a temporary directory and checks what it shows,
// which boxes it raises and which bytes it leaves in the file. Each test runs between the
// inherited init() and cleanup(), so it starts on a fresh fixture, and a scripted box that never
// came fails it in cleanup(). Boxes are scripted before the click that raises them, because they
// are answered while that click is still running. The window is idle, viewing or adding;
// expectIdle() and expectShowing() check the first two. kThree is the usual starting file, in
// which Bob has no country and no password.
const QList<UserRecord> kThree{makeUser("Ann", "1 Main St", "Boston MA", "USA", "555-0101", "pw1"),
                               makeUser("Bob", "2 Oak Ave", "Denver CO", "", "555-0202"),
                               makeUser("Cy", "3 Elm Rd", "Austin TX", "Texas", "555-0303", "pw3")};
} // namespace

// Holds no state of its own: the tests work on the inherited f, which init() builds anew for each
// data row, so changes to Book.dat never carry over from one row to the next.
class BookTest : public BookTestCase {
    Q_OBJECT

    void expectIdle() {
        // This is more than a look at the window: it also scripts a box and presses Delete, so it
        // belongs only where that click does no harm. A failing QCOMPARE in here ends only this
        // helper, and the calling test goes on with its next line.
        QCOMPARE(f->command1()->text(), QString("Make New User"));
        QCOMPARE(f->command2()->text(), QString("View User Records"));
        QCOMPARE(f->boxes(), (QStringList{"", "", "", "", kBegin}));
        QCOMPARE(f->position(), QString("Add User Mode"));
        // Not adding (addrec 0): Delete says so instead of dropping a new user.
        f->dialogs().expectMessage("Not adding or viewing records, delete not possible");
        // Were the window still adding, this click would raise no box and the scripted message
        // would stay pending until cleanup() reports it. Were it viewing, a different message
        // would come and count as a mismatch.
        f->click("Image3");
        QCOMPARE(f->scroll()->minimum(), 1);
        QCOMPARE(f->scroll()->maximum(), 1);
        QCOMPARE(f->scroll()->value(), 1);
    }
    // n counts from 1, as the scroll bar does, so kThree[1] goes with n = 2 and reads "User No.  2
    // 0f  3". count must lie between 1 and 32767: an empty book has the range 0 to 0, and a larger
    // one has a maximum below its count. u must have no outer blanks, as the window trims what it
    // shows.
    void expectShowing(int n, int count, const UserRecord& u) {
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->boxes(),
                 (QStringList{u.UserName, u.UserAddress, u.UserCity, u.UserCountry, u.UserPhone}));
        QCOMPARE(f->position(), QString("User No.  %1 0f  %2").arg(n).arg(count));
        QCOMPARE(f->scroll()->minimum(), 1);
        QCOMPARE(f->scroll()->maximum(), count);
        QCOMPARE(f->scroll()->value(), n);
    }

private slots:
    // --- layout -----------------------------------------------------------

    void geometry_data() {
        // Qt Test calls a data function before init(), so f holds no fixture here and only the
        // table can be filled. The rectangles are x, y, width and height: Text1 ends at 1680 +
        // 3255 = 4935, the right edge of Label10 and the width that window() expects.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const QList<std::pair<const char*, QRect>> rows{
            {"Image5", {0, 0, 495, 495}},         {"Image3", {600, 0, 495, 495}},
            {"Image1", {1200, 0, 480, 480}},      {"Image6", {1800, 0, 495, 495}},
            {"Image4", {2400, 0, 495, 495}},      {"Image7", {3000, 0, 495, 495}},
            {"Picture2", {3960, 0, 495, 495}},    {"Picture1", {4440, 0, 495, 495}},
            {"Label10", {0, 480, 4935, 255}},     {"Command1", {0, 720, 2055, 495}},
            {"Command2", {2160, 720, 2775, 495}}, {"Label1", {0, 1440, 1575, 375}},
            {"Text1", {1680, 1440, 3255, 375}},   {"Label2", {0, 1800, 1575, 375}},
            {"Text2", {1680, 1800, 3255, 375}},   {"Label3", {0, 2160, 1575, 375}},
            {"Text3", {1680, 2160, 3255, 375}},   {"Label4", {0, 2520, 1575, 375}},
            {"Text4", {1680, 2520, 3255, 375}},   {"Label5", {0, 3000, 1575, 375}},
            {"Label6", {1680, 3000, 3255, 375}},  {"Label8", {1680, 3480, 3255, 255}},
            {"HScroll1", {1680, 3720, 3255, 375}}};
        for (const auto& [name, r] : rows)
            QTest::newRow(name) << QString(name) << r;
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        f->open();
        QWidget* w = f->w->findChild<QWidget*>(name);
        QVERIFY(w);
        // The row's QRect merely carries four numbers in twips and becomes pixels here. geometry()
        // is relative to the parent widget, so moving a control into a container of its own would
        // change the result even if it looked unmoved.
        QCOMPARE(w->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QVERIFY(w->isVisible());
    }

    void window() {
        f->open();
        QCOMPARE(f->w->objectName(), QString("Book"));
        QCOMPARE(f->w->windowTitle(), QString("Users Information Book"));
        // The lowest control in geometry_data() ends at 3720 + 375 = 4095 twips, which leaves 45
        // above the bottom edge at 4140.
        QCOMPARE(f->w->centralWidget()->size(), QSize(twipsToPixelsX(4935), twipsToPixelsY(4140)));
        auto* line = f->get<QFrame>("Line1");
        QCOMPARE(line->frameShape(), QFrame::HLine);
        // A QFrame::HLine is drawn halfway down its frame, so the middle is compared and not the
        // top. One pixel of slack covers the integer halving.
        QVERIFY(qAbs(line->y() + line->height() / 2 - twipsToPixelsY(1320)) <= 1);
        QCOMPARE(line->width(), twipsToPixelsX(4920));
        QCOMPARE(f->label("Label10")->text(),
                 QString("Update  Delete    Sort       Find      Undo  Password          Help    "
                         "Exit"));
        QCOMPARE(f->label("Label1")->text(), QString("User Name:"));
        QCOMPARE(f->label("Label2")->text(), QString("Address:"));
        QCOMPARE(f->label("Label3")->text(), QString("City/State/Zip:"));
        QCOMPARE(f->label("Label4")->text(), QString("Country/Other:"));
        QCOMPARE(f->label("Label5")->text(), QString("Phone Number:"));
        // The temporary QByteArray lives until the end of the full expression, so the pointer from
        // constData() is good for the whole lookup.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(f->label(QByteArray("Label" + QByteArray::number(i)).constData())->buddy(),
                     f->box(i));
        // The phone number has no edit box: Label6 takes the focus itself and so can be a buddy.
        QCOMPARE(f->label("Label5")->buddy(), f->label("Label6"));
        // White in the default light scheme: the text boxes' own colour.
        QCOMPARE(f->label("Label6")->palette().color(f->label("Label6")->backgroundRole()),
                 QColor(Qt::white));
    }

    void captionsAreNotClipped_data() {
        // An empty caption stands for the text the label shows after loading. The other rows name
        // captions that belong to various modes, so each can be measured without bringing the
        // window into that mode.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label10") << "Label10" << QString();
        for (const char* c : {"Make New User", "Finished/Save"})
            QTest::newRow(c) << "Command1" << QString(c);
        for (const char* c : {"View User Records", "Stop View"})
            QTest::newRow(c) << "Command2" << QString(c);
        for (const char* c :
             {"Click 'Make...' or 'View..' to Begin", "Click here to enter phone number"})
            QTest::newRow(c) << "Label6" << QString(c);
        // Five digits on both sides, as the scroll bar ends at 32767.
        QTest::newRow("Label8") << "Label8"
                                << "User No.  32767 0f  32767";
        QTest::newRow("Label3") << "Label3" << QString();
        QTest::newRow("Label4") << "Label4" << QString();
    }
    void captionsAreNotClipped() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        f->open();
        QWidget* w = f->w->findChild<QWidget*>(name);
        QVERIFY(w);
        // Only a QLabel supplies its own text. For another widget an empty caption would measure
        // an empty string and pass, so a button row must name its caption.
        const QString shown = !caption.isEmpty()         ? caption
                              : qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                         : QString();
        // A push button gives up 8 pixels and a label none: a button 100 pixels wide leaves 92 for
        // its caption.
        const int room = qobject_cast<QPushButton*>(w) ? w->width() - 8 : w->width();
        QVERIFY2(w->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
    }

    void toolPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::newRow("Image5") << "Image5"
                                << "Update";
        QTest::newRow("Image3") << "Image3"
                                << "Delete";
        QTest::newRow("Image1") << "Image1"
                                << "Sort";
        QTest::newRow("Image6") << "Image6"
                                << "Find";
        QTest::newRow("Image4") << "Image4"
                                << "Undo";
        QTest::newRow("Image7") << "Image7"
                                << "Password";
        QTest::newRow("Picture2") << "Picture2"
                                  << "Help";
        QTest::newRow("Picture1") << "Picture1"
                                  << "Exit";
    }
    void toolPictures() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        f->open();
        auto* b = f->w->findChild<QToolButton*>(name);
        QVERIFY(b);
        // The buttons are found by picture, so the word has to be where a screen reader and a
        // hovering mouse look for it.
        QCOMPARE(b->accessibleName(), word);
        QCOMPARE(b->toolTip(), word);
        QVERIFY(!b->icon().isNull());
        // This tests a flag, so Qt::StrongFocus, which includes Tab focus, passes as well.
        QVERIFY(b->focusPolicy() & Qt::TabFocus);
    }

    void menus() {
        f->open();
        // The menus are flattened into one list, so that a single comparison covers order, names
        // and captions. A menu becomes "name=title", its entries are indented by two blanks, and a
        // separator ends in "-", as in "  hyp-".
        QStringList got;
        for (QAction* top : f->w->menuBar()->actions()) {
            QMenu* m = top->menu();
            QVERIFY(m);
            got << m->objectName() + "=" + m->title();
            for (QAction* a : m->actions())
                got << "  " + a->objectName() + (a->isSeparator() ? QString("-") : "=" + a->text());
        }
        const QStringList expected{"mnufile=&File",
                                   "  prntusers=Print Users' Records",
                                   "  fhyp-",
                                   "  exitmnu=E&xit",
                                   "editmnu=&Edit",
                                   "  mnucopy=&Copy Address",
                                   "  mnufind=F&ind",
                                   "recmnu=&Records",
                                   "  mnuadd=&Add",
                                   "  mnudelete=&Delete",
                                   "  srtmnu=&Sort",
                                   "  mnundo=&Undo Present Record Changes",
                                   "  mnupwrd=Set &Password",
                                   "mnuhlp=&Help",
                                   "  mnuabout=&About",
                                   "  hyp-",
                                   "  bhelp=&Basic Help"};
        QCOMPARE(got, expected);
    }

    void tabOrder() {
        f->open();
        f->command1()->setFocus();
        // Focus arrives only once the window is active, which the window system may bring about
        // later, so the test waits before it sends keys.
        QTRY_VERIFY(f->command1()->hasFocus());
        QStringList order{f->command1()->objectName()};
        // Fifteen Tabs give sixteen names, the starting one included. The focus widget is asked
        // for anew each time, because the next Tab must go to the control that the last one
        // reached.
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"Command1", "Command2", "Text1", "Text2", "Text3", "Text4",
                                     "Label6", "HScroll1", "Image5", "Image3", "Image1", "Image6",
                                     "Image4", "Image7", "Picture2", "Picture1"}));
    }

    void scrollBarWorksFromKeyboard() {
        // From user 1, the keys Right, Right, Left, Home and End must lead to 2, 3, 2, 1 and 3.
        // Home and End jump to the limits of the bar, so they also depend on its range being 1 to
        // 3.
        f->open(kThree);
        f->view();
        f->scroll()->setFocus();
        QTRY_VERIFY(f->scroll()->hasFocus());
        QTest::keyClick(f->scroll(), Qt::Key_Right);
        expectShowing(2, 3, kThree[1]);
        QTest::keyClick(f->scroll(), Qt::Key_Right);
        expectShowing(3, 3, kThree[2]);
        QTest::keyClick(f->scroll(), Qt::Key_Left);
        expectShowing(2, 3, kThree[1]);
        QTest::keyClick(f->scroll(), Qt::Key_Home);
        expectShowing(1, 3, kThree[0]);
        QTest::keyClick(f->scroll(), Qt::Key_End);
        expectShowing(3, 3, kThree[2]);
    }

    // --- load and modes -----------------------------------------------------

    void loadOnMissingFileCreatesItAndViewShowsNoUsers() {
        // open() without a list writes no file, whereas open() with an empty list would create
        // one. This check makes sure that the file found below comes from the window.
        QVERIFY(!QFile::exists("Book.dat"));
        f->open();
        QVERIFY(QFile::exists("Book.dat"));
        QCOMPARE(QFileInfo("Book.dat").size(), 0);
        expectIdle();
        f->view();
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->phone(), QString("No Users"));
        QCOMPARE(f->position(), QString("No Users!"));
        // An empty book has the range 0 to 0 while viewing, not the 1 to 1 of the idle window.
        QCOMPARE(f->scroll()->minimum(), 0);
        QCOMPARE(f->scroll()->maximum(), 0);
    }

    void unopenableFileIsReported() {
        // A directory of this name makes opening for writing fail whatever the permissions, even
        // for root. The message comes during load, so it is scripted before open().
        QVERIFY(QDir().mkdir("Book.dat"));
        f->dialogs().expectMessage(
            "The users file could not be opened: Cannot open Book.dat: Is a directory");
        f->open();
        expectIdle();
        // The window stays usable and says when a save cannot be made.
        f->click("Command1");
        f->type("Ann", "");
        f->dialogs().expectMessage("The most recent 'Add' record failed");
        f->click("Command1");
        expectIdle();
    }

    void viewScrollAndStop() {
        f->open(kThree);
        expectIdle();
        f->view();
        expectShowing(1, 3, kThree[0]);
        // A single step is what the bar's arrow does and setValue() is a change made by the
        // program; both must bring up the record.
        f->scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        expectShowing(2, 3, kThree[1]);
        f->scroll()->setValue(3);
        expectShowing(3, 3, kThree[2]);
        f->view(); // Stop View
        expectIdle();
        // Not viewing: the scroll bar springs back.
        f->scroll()->setValue(1);
        expectIdle();
    }

    void trailingPartialRecordIsIgnored() {
        // The 50 extra bytes are shorter than a record, so the count must come from whole records
        // only and stay at 3.
        writeFile("Book.dat", recordsOf(kThree) + QByteArray(50, 'x'));
        f->open();
        f->view();
        expectShowing(1, 3, kThree[0]);
    }

    void fieldsAreShownTrimmed() {
        // Written by another tool: blanks before the values too.
        f->open({makeUser("   Dee", "  4 Pine", " Reno", "  NV", "  555 ")});
        f->view();
        QCOMPARE(f->boxes(), (QStringList{"Dee", "4 Pine", "Reno", "NV", "555"}));
    }

    // --- adding -------------------------------------------------------------

    void addUser_data() {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<bool>("fromViewing");
        QTest::newRow("button, from idle") << false << false;
        QTest::newRow("menu, from viewing") << true << true;
    }
    void addUser() {
        QFETCH(bool, viaMenu);
        QFETCH(bool, fromViewing);
        f->open(kThree);
        // This runs twice, and the second run relies on Delete having left the window idle: view()
        // toggles, so on a window still viewing it would stop the view instead of starting it.
        const auto begin = [&] {
            if (fromViewing) f->view();
            if (viaMenu)
                f->trigger("mnuadd");
            else
                f->click("Command1");
        };
        begin();
        QCOMPARE(f->command1()->text(), QString("Finished/Save"));
        QCOMPARE(f->command2()->text(), QString("View User Records"));
        // Adding (addrec 1): Delete drops the new user without a word; then begin again.
        f->click("Image3");
        QCOMPARE(f->command1()->text(), QString("Make New User"));
        QCOMPARE(f->file(), recordsOf(kThree));
        begin();
        QCOMPARE(f->boxes(), (QStringList{"", "", "", "", kPrompt}));
        QCOMPARE(f->position(), QString("Adding New Record!"));
        // The maximum drops to 1 while adding, although the file holds three users.
        QCOMPARE(f->scroll()->maximum(), 1);
        // The outer blanks must be gone from the stored record, and a country of a single blank
        // must come out like an empty one.
        f->type("  Dee Dee ", " 4 Pine ", "Reno NV", " ");
        f->dialogs().expectInput("Enter New Number", "(555) 123-4567");
        f->click("Label6");
        QCOMPARE(f->phone(), QString("(555) 123-4567"));
        f->click("Command1");
        expectIdle();
        // The new record goes to the end and the old ones keep their bytes, so the whole file is
        // compared and not just its count.
        const QByteArray expected =
            recordsOf(kThree) +
            makeUser("Dee Dee", "4 Pine", "Reno NV", "", "(555) 123-4567").toBytes();
        QCOMPARE(f->file(), expected);
        f->view();
        // setValue() is limited to the bar's range, so reaching 4 shows that the range has grown
        // with the new user.
        f->scroll()->setValue(4);
        QCOMPARE(f->position(), QString("User No.  4 0f  4"));
    }

    void addWithoutPhoneStoresPromptCutToField() {
        f->open();
        f->click("Command1");
        f->type("Eve", "");
        f->click("Command1");
        QCOMPARE(f->stored().size(), 1);
        // An untouched label still shows kPrompt, and that text is saved as the number. Its 32
        // characters are cut to the field's 25, which drops " number".
        QCOMPARE(f->stored()[0].UserPhone, QString("Click here to enter phone"));
        QCOMPARE(f->stored()[0].UserPassword, QString(10, ' '));
    }

    void viewWhileAddingFinishesAddingFirst_data() {
        // A name without an address is enough to save, which gives 4 users. With both empty the
        // new user is refused and 3 remain.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::newRow("saved, then viewing from the first") << "Dee" << 4;
        QTest::newRow("refused, then viewing") << "" << 3;
    }
    void viewWhileAddingFinishesAddingFirst() {
        QFETCH(QString, name);
        QFETCH(int, count);
        f->open(kThree);
        f->click("Command1");
        f->type(name, "");
        if (name.isEmpty())
            f->dialogs().expectMessage(
                "Insufficient information in the present record, it will not be saved");
        // This one click does two things: it ends adding, with a save or a refusal, and then
        // starts viewing at the first user. The refusal does not keep the window in adding mode.
        f->view();
        QCOMPARE(f->command1()->text(), QString("Make New User"));
        expectShowing(1, count, kThree[0]);
        QCOMPARE(f->stored().size(), count);
        if (!name.isEmpty()) {
            f->scroll()->setValue(4);
            QCOMPARE(f->box(1)->text(), name);
        }
        // No longer adding (addrec 0): Delete removes the user on show.
        f->dialogs().expectMessage("User Deleted");
        // By now user 4 is on show in the saved case and user 1 in the refused one, so only the
        // count is compared.
        f->click("Image3");
        QCOMPARE(f->stored().size(), count - 1);
    }

    void addLongAndForeignText() {
        f->open();
        f->click("Command1");
        // The name is cut from 30 letters to 25 and the city from 40 to 30. The ß survives, while
        // the two Japanese characters become one "?" each, so the address is 9 characters followed
        // by 16 blanks.
        f->type(QString(30, 'N'), QString::fromUtf8("Straße 日本"), QString(40, 'c'), "x");
        f->click("Command1");
        // value(0) returns a default record when nothing was stored, so a failed save shows up as
        // a mismatch and not as an index out of range.
        const UserRecord u = f->stored().value(0);
        QCOMPARE(u.UserName, QString(25, 'N'));
        QCOMPARE(u.UserAddress, padded(QString::fromUtf8("Straße ??"), 25));
        QCOMPARE(u.UserCity, QString(30, 'c'));
    }

    void addRefusedWithoutNameAndAddress_data() {
        QTest::addColumn<QList<UserRecord>>("users");
        QTest::newRow("empty file") << QList<UserRecord>{};
        QTest::newRow("three users") << kThree;
    }
    void addRefusedWithoutNameAndAddress() {
        QFETCH(QList<UserRecord>, users);
        f->open(users);
        f->click("Command1");
        // City and country are filled in and the user is still refused, as they do not make up for
        // an empty name and address.
        f->type("", "", "City only", "Country");
        f->dialogs().expectMessage(
            "Insufficient information in the present record, it will not be saved");
        f->click("Command1");
        expectIdle();
        QCOMPARE(f->file(), recordsOf(users));
    }

    void blanksAreNotEmpty() {
        // The empty test comes before trimming: a name of blanks is saved as an empty name.
        f->open();
        f->click("Command1");
        f->type("   ", "");
        f->click("Command1");
        QCOMPARE(f->stored().size(), 1);
        QCOMPARE(f->stored()[0].UserName, QString(25, ' '));
    }

    void addFailsOnUnwritableFile() {
        f->open(kThree);
        // This must come after open(), as it replaces the descriptor the window already holds.
        // f->file() opens Book.dat by itself, so the comparison below still reads the real
        // contents.
        f->makeHandleReadOnly();
        f->click("Command1");
        f->type("New", "Addr");
        f->dialogs().expectMessage("The most recent 'Add' record failed");
        f->click("Command1");
        expectIdle();
        QCOMPARE(f->file(), recordsOf(kThree));
        // The count did not grow.
        f->view();
        expectShowing(1, 3, kThree[0]);
    }

    void bookFullRefusesNewUser() {
        // More users than the scroll bar's 16 bits: browse the first 32767, add none.
        QByteArray all;
        const int n = 32767 + 3;
        all.reserve(qsizetype(n) * UserRecord::kLength);
        for (int i = 1; i <= n; ++i)
            all += makeUser(QString("User %1").arg(i)).toBytes();
        writeFile("Book.dat", all);
        f->open();
        f->view();
        // The bar stops at 32767 while the position text gives the full count, 32770, so the last
        // three users are in the file but cannot be scrolled to.
        QCOMPARE(f->scroll()->maximum(), 32767);
        QCOMPARE(f->position(), QString("User No.  1 0f  32770"));
        f->scroll()->setValue(32767);
        QCOMPARE(f->box(1)->text(), QString("User 32767"));
        QCOMPARE(f->position(), QString("User No.  32767 0f  32770"));
        // The bar is already at its end, so asking for the maximum again must not move on to user
        // 32768.
        f->scroll()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(f->box(1)->text(), QString("User 32767"));
        f->dialogs().expectMessage(
            "The users book is full: it holds at most 32767 users, so no new user can be added");
        f->click("Command1");
        // The refusal comes before adding starts: both captions stay as they were, the window goes
        // on viewing and the file keeps its size.
        QCOMPARE(f->command1()->text(), QString("Make New User"));
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->file().size(), qsizetype(n) * UserRecord::kLength);
        // Find reaches only the users that can be shown.
        f->dialogs()
            .expectInput("Enter Text for which to search.", "User 32769", "Enter Text for search")
            .expectMessage("No users found containing the Text 'User 32769'",
                           "No Matching Users Found.");
        // User 32769 is in the file but beyond the last one that can be shown, so the search has
        // to miss it and stay on the current user.
        f->trigger("mnufind");
        QCOMPARE(f->box(1)->text(), QString("User 32767"));
    }

    // --- phone number -------------------------------------------------------

    void phoneEntry_data() {
        // messages[i] is the reply to answers[i]. A row with one message fewer than answers ends
        // in an accepted number; a row with as many ends in a cancel, which leaves kPrompt in the
        // label.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("label");
        QTest::newRow("digits") << QStringList{"5551234"} << QStringList{} << "5551234";
        QTest::newRow("full stop, then good")
            << QStringList{"555.1234", "555 1234"}
            << QStringList{"Not a valid phone number, try again!"} << "555 1234";
        QTest::newRow("letter, then cancel")
            << QStringList{"555-CALL", ""}
            << QStringList{"Not a valid phone number, try again!", "No Number!"} << kPrompt;
        QTest::newRow("cancel") << QStringList{""} << QStringList{"No Number!"} << kPrompt;
    }
    void phoneEntry() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, messages);
        QFETCH(QString, label);
        f->open(kThree);
        f->view(); // in any mode
        // The script must follow the order in which the boxes come: a prompt, then the complaint
        // about its answer, if any. A refused number brings the next prompt within the same click,
        // while an empty answer ends the entry.
        for (int i = 0; i < answers.size(); ++i) {
            f->dialogs().expectInput("Enter New Number", answers[i]);
            if (i < messages.size()) f->dialogs().expectMessage(messages[i]);
        }
        f->click("Label6");
        // In the rows that end in a cancel, Ann's 555-0101 gives way to kPrompt: cancelling does
        // not bring the old number back.
        QCOMPARE(f->phone(), label);
        QCOMPARE(f->file(), recordsOf(kThree)); // nothing written until saved
    }

    void phoneLabelWorksFromKeyboard() {
        f->open();
        f->label("Label6")->setFocus();
        f->dialogs().expectInput("Enter New Number", "12");
        // The key is sent straight to the label, and the input box is answered before keyClick()
        // returns, so the script has to be ready by then.
        QTest::keyClick(f->label("Label6"), Qt::Key_Space);
        QCOMPARE(f->phone(), QString("12"));
    }

    // --- update ---------------------------------------------------------------

    void updateWritesBoxesAndKeepsPassword() {
        f->open(kThree);
        f->view();
        f->scroll()->setValue(3);
        f->type(" Cyrus ", "3 Elm Road", "Austin", "");
        f->dialogs()
            .expectInput("Enter New Number", "555 9")
            .expectMessage("User info in this record updated");
        f->click("Label6");
        f->click("Image5");
        QList<UserRecord> expected = kThree;
        // The password has no box in the window, so "pw3" must be carried over from the stored
        // record while the other fields change. The outer blanks of " Cyrus " are dropped, as on
        // adding.
        expected[2] = makeUser("Cyrus", "3 Elm Road", "Austin", "", "555 9", "pw3");
        QCOMPARE(f->file(), recordsOf(expected));
        QCOMPARE(f->position(), QString("User No.  3 0f  3"));
    }

    void updateAsksForPhoneWhileLabelIsPrompt() {
        f->open(kThree);
        f->view();
        // The first pair belongs to the click on the label, the rest to the one Update. Update
        // finds the prompt in the label and asks; the cancel leaves the prompt there, so it asks
        // again; "x" is refused and asked for once more; "777" is accepted and the record is
        // written.
        f->dialogs()
            .expectInput("Enter New Number", "")
            .expectMessage("No Number!")
            .expectInput("Enter New Number", "")
            .expectMessage("No Number!")
            .expectInput("Enter New Number", "x")
            .expectMessage("Not a valid phone number, try again!")
            .expectInput("Enter New Number", "777")
            .expectMessage("User info in this record updated");
        f->click("Label6"); // cancelled: the label shows the prompt
        f->click("Image5");
        QCOMPARE(f->stored()[0].UserPhone, padded("777", 25));
    }

    void updateRefused_data() {
        QTest::addColumn<bool>("adding");
        QTest::newRow("idle") << false;
        QTest::newRow("adding keeps typed data") << true;
    }
    void updateRefused() {
        QFETCH(bool, adding);
        f->open(kThree);
        if (adding) {
            f->click("Command1");
            f->type("Typed", "Here");
        }
        f->dialogs().expectMessage("Update cancelled, only possible while Viewing User Records");
        f->click("Image5");
        // A refused update must not disturb an unfinished new user: the typed name stays and the
        // button still offers to save.
        if (adding) {
            QCOMPARE(f->box(1)->text(), QString("Typed"));
            QCOMPARE(f->command1()->text(), QString("Finished/Save"));
        }
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void updateWithoutNameAndAddress() {
        f->open(kThree);
        f->view();
        // This empties city and country too, by the defaults of type(). The label still holds
        // Ann's number, which does not count as enough to save.
        f->type("", "");
        f->dialogs().expectMessage(
            "Insufficient information in the present record, it will not be saved/changed");
        f->click("Image5");
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void updateWithNoUsersSaysNothing() {
        f->open();
        f->view();
        // No box is scripted, so one raised here would be recorded as a mismatch and fail the test
        // in cleanup().
        f->click("Image5");
        QCOMPARE(f->file(), QByteArray());
    }

    void updateFailsOnUnwritableFile() {
        f->open(kThree);
        f->view();
        // Without a changed box, a write that got through would leave the same bytes and go
        // unnoticed.
        f->box(2)->setText("Changed");
        f->makeHandleReadOnly();
        f->dialogs().expectMessage("The most recent change record failed");
        f->click("Image5");
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    // --- delete ---------------------------------------------------------------

    void deleteUser_data() {
        // The user shown next is the one before the deleted one, but at least the first: 1 gives
        // 1, 2 gives 1 and 3 gives 2.
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("first shows the new first") << 1 << 1;
        QTest::newRow("middle shows the one before") << 2 << 1;
        QTest::newRow("last shows the new last") << 3 << 2;
    }
    void deleteUser() {
        QFETCH(int, at);
        QFETCH(int, shownAfter);
        f->open(kThree);
        f->view();
        f->scroll()->setValue(at);
        f->dialogs().expectMessage("User Deleted");
        f->click("Image3");
        // With the deleted user taken out, the list has the new numbering: after deleting 3,
        // rest[1] is Bob, shown as 2 of 2.
        QList<UserRecord> rest = kThree;
        rest.removeAt(at - 1);
        QCOMPARE(f->file(), recordsOf(rest));
        expectShowing(shownAfter, 2, rest[shownAfter - 1]);
        // Deleting goes through this temporary file, which must not be left behind.
        QVERIFY(!QFile::exists("book.tem"));
    }

    void deleteOnlyUser() {
        f->open({kThree[0]});
        f->view();
        f->dialogs().expectMessage("User Deleted");
        f->trigger("mnudelete");
        QCOMPARE(QFileInfo("Book.dat").size(), 0);
        QCOMPARE(f->phone(), QString("No Users"));
        QCOMPARE(f->position(), QString("No Users!"));
        QCOMPARE(f->boxes().mid(0, 4), (QStringList{"", "", "", ""}));
        // The window is still viewing, so a second Delete gets its own answer and not the one
        // given when idle.
        f->dialogs().expectMessage("No records yet, so no Delete!", "No Records");
        f->trigger("mnudelete");
    }

    void deleteWhileAddingDropsTheNewUser_data() {
        QTest::addColumn<bool>("fromViewing");
        QTest::newRow("from idle") << false;
        QTest::newRow("from viewing") << true;
    }
    void deleteWhileAddingDropsTheNewUser() {
        QFETCH(bool, fromViewing);
        f->open(kThree);
        if (fromViewing) f->view();
        f->click("Command1");
        f->type("Dropped", "Nowhere");
        f->click("Image3"); // no message
        // Both rows end idle: the window does not go back to viewing, even when adding began from
        // there.
        expectIdle();
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void deleteWhenIdle() {
        f->open(kThree);
        f->dialogs().expectMessage("Not adding or viewing records, delete not possible");
        f->click("Image3");
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void deleteKeepsOtherHandlesUsable() {
        f->open(kThree);
        RecordFile other;
        // This second handle is opened before the deletion and must see its result, so Book.dat
        // has to be rewritten in place. Renaming book.tem over it would leave this handle on the
        // old file with its 3 records.
        QVERIFY(other.open("Book.dat", UserRecord::kLength));
        f->view();
        f->dialogs().expectMessage("User Deleted");
        f->click("Image3");
        QCOMPARE(other.count(), 2);
        QByteArray rec;
        // Records are numbered from 1, so this reads Bob, who has moved up into Ann's place.
        QVERIFY(other.read(1, rec));
        QCOMPARE(rec, kThree[1].toBytes());
    }

    void deleteFailureLeavesFile() {
        f->open(kThree);
        QVERIFY(QDir().mkdir("book.tem")); // the temporary file cannot be made
        f->view();
        f->dialogs().expectMessage(
            "The user could not be deleted: Cannot create book.tem: File exists");
        f->click("Image3");
        QCOMPARE(f->file(), recordsOf(kThree));
        expectShowing(1, 3, kThree[0]);
    }

    // --- undo, copy, help, about ----------------------------------------------

    void undo() {
        f->open(kThree);
        f->dialogs().expectMessage("Only available while viewing records", "No Undo");
        f->click("Image4");
        f->view();
        f->scroll()->setValue(2);
        f->type("Changed", "Changed", "Changed", "Changed");
        f->dialogs().expectInput("Enter New Number", "999");
        f->click("Label6");
        // Undo must also restore the phone label, which was changed through its own input box and
        // not by typing.
        f->trigger("mnundo");
        expectShowing(2, 3, kThree[1]);
    }

    void undoWhileAddingKeepsTypedUser() {
        f->open(kThree);
        f->click("Command1");
        f->type("Typed", "Here");
        f->dialogs().expectMessage("Only available while viewing records", "No Undo");
        f->trigger("mnundo");
        QCOMPARE(f->command1()->text(), QString("Finished/Save"));
        QCOMPARE(f->boxes(), (QStringList{"Typed", "Here", "", "", kPrompt}));
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void copyAddress() {
        f->open(kThree);
        f->view();
        f->box(3)->setText(" Edited "); // as it stands in the box
        f->trigger("mnucopy");
        // Five fields are joined by four line ends, with none after the phone number. The edited
        // city keeps its outer blanks here, unlike on saving, which trims them.
        QCOMPARE(f->tp->clipboard.text(),
                 QString("Ann\r\n1 Main St\r\n Edited \r\nUSA\r\n555-0101"));
        f->view();
        f->trigger("mnucopy"); // in any mode
        // With the four boxes empty only the line ends remain, followed by whatever the phone
        // label says.
        QCOMPARE(f->tp->clipboard.text(), "\r\n\r\n\r\n\r\n" + kBegin);
    }

    void help_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("picture") << "Picture2";
        QTest::newRow("menu") << "bhelp";
    }
    void help() {
        QFETCH(QString, how);
        f->open();
        const QString text =
            "This information is used to supply user names for the Phone Dialer user, Memopad "
            "user, Address Book User. For envelope printing the address here is printed as the "
            "return address.\r\nUpdate: Updates info for a saved record.\r\nDelete: Removes a "
            "user and all associated records.\r\nSort: Alphabetize all users by name & if "
            "necessary address.\r\nUndo: Undoes changes made to the current record.\r\nFind: "
            "Finds a desired text string within the records.\r\nPassword: Allows a user to "
            "enter a unique password. This password will then be required to access their "
            "other records within the other program modules.\r\nFile Menu, Print: Prints all "
            "user records.\r\n\r\nThe scroll bar at the bottom allows navigation through "
            "records.  It works like a cassette deck, forward arrow goes to next record, "
            "etc.The information boxes are self explanatory. Enter the appropriate info.";
        f->dialogs().expectMessage(text, "Users Information Book Help", Buttons::Ok, Answer::Ok,
                                   Icon::Information);
        // A menu entry is a QAction, not a widget with an area to click, so it is triggered, while
        // the picture gets a real mouse click.
        if (how == "bhelp")
            f->trigger("bhelp");
        else
            f->click("Picture2");
    }

    void about() {
        f->open();
        f->dialogs().expectMessage("Pendrake v1.5\r\nThis program is an easy to use phone "
                                   "dialer, address and note database.",
                                   "About the Pendrake Program", Buttons::Ok, Answer::Ok,
                                   Icon::Information);
        f->trigger("mnuabout");
    }

    // --- exit -----------------------------------------------------------------

    void exitWhileAddingSaves_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("picture") << "Picture1";
        QTest::newRow("menu") << "exitmnu";
    }
    void exitWhileAddingSaves() {
        QFETCH(QString, how);
        f->open(kThree);
        // One handle while the window is open and none once it has closed: both ways out must
        // release the file as well as save the user.
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        f->click("Command1");
        f->type("Last", "");
        if (how == "exitmnu")
            f->trigger("exitmnu");
        else
            f->click("Picture1");
        // The fixture still owns the window after it has closed, so it can be asked for its state.
        QVERIFY(!f->w->isVisible());
        QCOMPARE(OpenFiles::handles("Book.dat"), 0);
        QCOMPARE(f->stored().size(), 4);
        QCOMPARE(f->stored()[3].UserName, padded("Last", 25));
    }

    void exitWhileAddingRefusesEmptyUser() {
        f->open(kThree);
        f->click("Command1");
        f->dialogs().expectMessage(
            "Insufficient information in the present record, it will not be saved");
        f->click("Picture1");
        // The refusal does not keep the window open: it closes and the unfinished user is lost.
        QVERIFY(!f->w->isVisible());
        QCOMPARE(f->file(), recordsOf(kThree));
    }

    void closingByFrameDoesNotSave() {
        f->open(kThree);
        f->click("Command1");
        f->type("Unsaved", "Typed");
        // close() acts like the close button of the frame. It drops the new user without raising a
        // box, in contrast to the exit commands, which try to save.
        QVERIFY(f->w->close());
        QCOMPARE(OpenFiles::handles("Book.dat"), 0);
        QCOMPARE(f->file(), recordsOf(kThree));
        // Shown again, it loads afresh and idle.
        f->w->load();
        expectIdle();
        // Exactly one handle: loading again must reopen the file without leaving a second one
        // behind.
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
    }
};

// The generated main() pins locale and test paths before any window is built. As BookTest declares
// Q_OBJECT in a .cpp file, tst_book.moc has to be included here, after the class, or linking
// fails.
PENDRAKE_TEST_MAIN(BookTest)
#include "tst_book.moc"
