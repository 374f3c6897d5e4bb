// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLog.h"
#include "CallRecord.h"
#include "Fakes.h"
#include "Grid.h"
#include "HelpBox.h"
#include "PdfText.h"
#include "PhoneLog.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "Twips.h"
#include "UserFiles.h"
#include "UserRecord.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <memory>

using namespace pendrake;

namespace {

// The texts of one call before padding, in the order CallRecord takes them.
struct Call {
    QString user, name, number, time;
};

// Calls written as the dialer writes them: trimmed values through CallRecord::toBytes.
void writeLog(const QList<Call>& calls) {
    // The log is built whole and written once, so it replaces what was there. An empty list gives
    // a log without records.
    QByteArray bytes;
    for (const Call& c : calls)
        bytes += CallRecord{c.user, c.name, c.number, c.time}.toBytes();
    test::writeFile("Log.dat", bytes);
}

// Adds a call through a handle of its own, behind the window's back, the way another window would.
// It returns void because QVERIFY leaves a function with a plain return.
void appendLog(const Call& c) {
    RecordFile log;
    QVERIFY(log.open("Log.dat", CallRecord::kLength));
    QVERIFY(log.append(CallRecord{c.user, c.name, c.number, c.time}.toBytes()));
}

// The last argument also cuts longer texts, so the result has exactly the given width, like a
// stored field.
QString pad(const QString& s, int width) {
    return s.leftJustified(width, u' ', true);
}

// Compared as a whole, so line breaks and spacing count. The menu entry and the help picture both
// have to show it.
const QString kHelp =
    "The big grid here lists all logged phone calls for the User displayed in the 'User Log:' "
    "box.  The current record is darkened.\r\n\r\nTo change 'User' select the desired one from "
    "the drop down list box.\r\nDelete: Deletes the currently selected (darkened in the grid) log "
    "record.\r\nPrint: Prints the log file for the selected user.\r\nFile Menu: Allows user to "
    "print one or all log records.\r\n\r\nUser Log: This allows a choice of users and their "
    "respective phone log files.";

// The tests rely on this order. Ann owns indexes 0 and 3, "All" owns 1 and 4, Bob owns 2. The
// times differ, so deleting one entry removes one record, and the last record belongs to "All", so
// a load that stops short shows at once.
const QList<Call> kCalls = {
    {"Ann", "Dentist", "555-0101", "3/5/96 10:15:22 AM"},
    {"All", "Office", "555-0199", "3/5/96 11:00:00 AM"},
    {"Bob", "Garage", "555-0102", "3/6/96 9:01:05 AM"},
    {"Ann", "Mother", "(01) 555 0103", "3/7/96 8:30:00 PM"},
    {"All", "Taxi", "555-0104", "3/8/96 7:00:00 AM"},
};

} // namespace

// Drives a real window over real files in the fixture's directory, with dialogs, printer and
// clipboard faked. An expected dialog has to be announced before the action that brings it up.
// Grid rows count the header as row 0, so entries start at 1, and an empty row follows the last
// entry.
class TestPhoneLog : public QObject, protected test::WindowFixture<PhoneLog> {
    Q_OBJECT

    // Shown, with its first activation's reload done, for clicks on the grid.
    PhoneLog& openShown() {
        open();
        w->show();
        // Warns and goes on: QVERIFY cannot be used in a function that returns a reference.
        if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
        // The second pass gives a turn to events that were posted while the first one ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return *w;
    }
    Grid* grid() const { return get<Grid>("Grid1"); }
    QComboBox* userBox() const { return get<QComboBox>("Combo1"); }
    // The calls listed: the grid's rows between the header and the empty last row.
    int entryCount() const { return grid()->rows() - 2; }
    // Column `col` of every entry.
    QStringList column(int col) const {
        // Starts at 1 to skip the header. The trimming lets tests compare names without the
        // padding that the cells keep.
        QStringList out;
        for (int r = 1; r <= entryCount(); ++r)
            out << grid()->cellText(r, col).trimmed();
        return out;
    }
    // The model does not count the header, so grid row 2 is model row 1. The click goes to the
    // viewport, whose coordinates visualRect() uses, and the cell has to be in view to be hit.
    void clickCell(int row, int col) {
        Grid* g = grid();
        const QPoint at = g->visualRect(g->model()->index(row - 1, col)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    // Changes the text in one step, so the window sees the finished name. Typing it key by key
    // would also bring up the partial names on the way.
    void choose(const QString& text) { userBox()->setEditText(text); }
    QList<int> selection() const {
        const Grid* g = grid();
        return {g->selStartRow(), g->selStartCol(), g->selEndRow(), g->selEndCol()};
    }
    // The row shown selected as a whole (columns 0 to 4), 0 when none is.
    int selectedRow() const {
        // Takes a selection as a whole row when it starts and ends in the same row and spans
        // columns 0 to 4. Row 0 is the header, so 0 is free to mean none.
        const QList<int> s = selection();
        return s[0] == s[2] && s[1] == 0 && s[3] == 4 ? s[0] : 0;
    }
    // Queues the question that Delete asks. With Answer::Cancel the window is told to go no
    // further.
    void expectDeleteQuestion(Answer answer = Answer::Ok) {
        tp->dialogs.expectMessage("Are you sure you want to Delete the selected record?", "Delete?",
                                  Buttons::OkCancel, answer);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Positions and sizes are in twips, 1/1440 of an inch. The caption is compared for labels and
    // the combo box; for the pictures and the grid it stays empty and is not looked at.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Image3") << "Image3" << QRect(0, 0, 495, 495) << "";
        QTest::newRow("Image1") << "Image1" << QRect(600, 0, 495, 495) << "";
        QTest::newRow("Picture2") << "Picture2" << QRect(5640, 0, 495, 495) << "";
        QTest::newRow("Picture1") << "Picture1" << QRect(6240, 0, 495, 495) << "";
        QTest::newRow("Label2") << "Label2" << QRect(0, 480, 1095, 255) << "Delete    Print";
        QTest::newRow("Label7") << "Label7" << QRect(5640, 480, 1095, 255) << "  Help      Exit";
        QTest::newRow("Label1") << "Label1" << QRect(1560, 120, 975, 375) << "User Log:";
        QTest::newRow("Combo1") << "Combo1" << QRect(2520, 120, 2655, 360) << "All";
        QTest::newRow("Grid1") << "Grid1" << QRect(0, 720, 6735, 2655) << "";
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        openShown(); // captions are fitted as the window is shown
        QCOMPARE(w->windowTitle(), QStringLiteral("Phone Log"));
        QCOMPARE(w->centralWidget()->size(), twipsRect(0, 0, 6750, 3390).size());
        QWidget* c = get(qPrintable(name));
        // Both sides have been through the same conversion to pixels, so rounding cannot make them
        // differ.
        QCOMPARE(c->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        if (auto* l = qobject_cast<QLabel*>(c)) {
            QCOMPARE(l->text(), caption);
            // The text has to fit the label at the font in use, or its end would be cut off on
            // screen.
            QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width());
        }
        if (auto* b = qobject_cast<QComboBox*>(c)) QCOMPARE(b->currentText(), caption);
        // A picture button has no caption, so the accessible name is what tells a screen reader
        // its purpose.
        if (auto* t = qobject_cast<QToolButton*>(c)) QVERIFY(!t->accessibleName().isEmpty());
    }

    // An empty caption marks a separator; menus() derives the expected isSeparator() from it.
    void menus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("pthislog") << "pthislog"
                                  << "&Print Phone Log for this User";
        QTest::newRow("exitmnu") << "exitmnu"
                                 << "E&xit";
        QTest::newRow("mnucopy") << "mnucopy"
                                 << "&Copy";
        QTest::newRow("delmnu") << "delmnu"
                                << "&Delete";
        QTest::newRow("abtmnu") << "abtmnu"
                                << "&About";
        QTest::newRow("bhlpmnu") << "bhlpmnu"
                                 << "&Basic Help";
        QTest::newRow("filehyp") << "filehyp"
                                 << "";
        QTest::newRow("hyp") << "hyp"
                             << "";
    }
    void menus() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        open();
        auto* a = get<QAction>(qPrintable(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->isSeparator(), caption.isEmpty());
        // Joins each top menu's object name and title, so that one comparison covers names, titles
        // and order.
        QStringList menus;
        for (QAction* m : w->menuBar()->actions())
            menus << m->menu()->objectName() + "=" + m->text();
        QCOMPARE(menus, (QStringList{"filemnu=&File", "mnuedit=&Edit", "hlp=&Help"}));
    }

    void gridHeaderWidthsAndEmptyRow() {
        open();
        Grid* g = grid();
        QCOMPARE(g->cols(), 5);
        const QStringList headers{"Index", "Call From (User)", "Call To", "Phone Number", "Date"};
        const QList<int> widths{450, 1600, 1600, 1350, 1350};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(g->cellText(0, c), headers[c]);
            QCOMPARE(g->colWidth(c), widths[c]);
        }
        // Neither file exists beforehand here. Loading creates both, and the grid keeps its two
        // fixed rows.
        QCOMPARE(g->rows(), 2); // header and the empty row, with no calls at all
        QCOMPARE(entryCount(), 0);
        QCOMPARE(selectedRow(), 0);
        QVERIFY(QFile::exists("Log.dat"));
        QVERIFY(QFile::exists("Book.dat"));
    }

    void loadListsOnlyTheCallsOfAll() {
        test::writeUsers({{"Ann", ""}, {"Bob", ""}});
        writeLog(kCalls);
        open();
        // "All" is chosen on load. It is a user name like the others, so Ann's and Bob's calls are
        // left out and two of the five records are listed.
        QCOMPARE(userBox()->currentText(), QStringLiteral("All"));
        // Every record is read: the last one, Taxi, is listed.
        QCOMPARE(column(2), (QStringList{"Office", "Taxi"}));
        // The index counts the listed calls, not the records: Office is the second record in the
        // log but has index 1.
        QCOMPARE(column(0), (QStringList{"1", "2"}));
        // Cells hold the fields as stored, and the empty row stays last.
        Grid* g = grid();
        QCOMPARE(g->cellText(2, 4), pad("3/8/96 7:00:00 AM", 30));
        QCOMPARE(g->cellText(2, 1), pad("All", 25));
        // Header, two calls and the empty row make 4, so row 3 is the empty one.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->cellText(3, 0), QString());
        // The latest call is selected, the whole row.
        QCOMPARE(selectedRow(), 2);
        QCOMPARE(selection(), (QList<int>{2, 0, 2, 4}));
        // The list: "All", then the names as stored.
        QStringList items;
        for (int i = 0; i < userBox()->count(); ++i)
            items << userBox()->itemText(i);
        // Stored names keep their 25 characters in the list, so choosing one gives a padded text,
        // which the choice has to accept like the short form.
        QCOMPARE(items, (QStringList{"All", pad("Ann", 25), pad("Bob", 25)}));
    }

    void userChoice_data() {
        QTest::addColumn<QString>("chosen");
        // Null and empty differ here: a null string means that no prompt may come, an empty one
        // that the prompt comes and is cancelled.
        QTest::addColumn<QString>("answer"); // password typed; null: no prompt expected
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no password") << "Bob" << QString() << false << QStringList{"Garage"};
        QTest::newRow("chosen from the list, as stored")
            << pad("Bob", 25) << QString() << false << QStringList{"Garage"};
        QTest::newRow("right password") << "Ann"
                                        << "Secret" << false << QStringList{"Dentist", "Mother"};
        QTest::newRow("right password with blanks")
            << "Ann"
            << "  Secret " << false << QStringList{"Dentist", "Mother"};
        QTest::newRow("wrong case refused") << "Ann"
                                            << "secret" << true << QStringList{"Office", "Taxi"};
        QTest::newRow("cancelled refused") << "Ann"
                                           << "" << true << QStringList{"Office", "Taxi"};
        // A name missing from the users file is not refused. It stays in the box and lists
        // nothing.
        QTest::newRow("no such user") << "Zed" << QString() << false << QStringList{};
        QTest::newRow("user without calls") << "Cy" << QString() << false << QStringList{};
    }
    void userChoice() {
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QFETCH(QStringList, listed);
        test::writeUsers({{"Ann", "Secret"}, {"Bob", ""}, {"Cy", ""}});
        writeLog(kCalls);
        open();
        // Ann is the one user with a password in this file, so the name in the prompt is fixed.
        if (!answer.isNull()) tp->dialogs.expectPassword("Input Password for 'Ann'", answer);
        if (refused) tp->dialogs.expectMessage("Invalid Password");
        choose(chosen);
        QCOMPARE(column(2), listed);
        // After a refusal the box goes back to "All" and its calls are listed again. Otherwise the
        // text stays as chosen, padding included.
        QCOMPARE(userBox()->currentText(), refused ? QStringLiteral("All") : chosen);
        // The latest call is selected after each fill, so the selected row equals the number of
        // entries. An empty list has no such row to compare.
        if (!listed.isEmpty()) {
            QCOMPARE(selectedRow(), listed.size());
            QCOMPARE(selection(), (QList<int>{int(listed.size()), 0, int(listed.size()), 4}));
        }
    }

    void firstRecordOfANameDecides() {
        // The first "Ann" has no password, so the second one's is never asked.
        test::writeUsers({{"Ann", ""}, {"Ann", "Secret"}});
        writeLog(kCalls);
        open();
        // No prompt is announced, so a question for the second Ann's password would count as an
        // unexpected dialog.
        choose("Ann");
        QCOMPARE(column(2), (QStringList{"Dentist", "Mother"}));
    }

    void unreadableUsersFileListsNoUsersCalls() {
        writeLog(kCalls);
        QVERIFY(QDir().mkdir("Book.dat")); // cannot be opened as a file
        tp->dialogs.expectMessage("The users file could not be opened: Cannot open Book.dat: Is a "
                                  "directory");
        open();
        // Settles the message from loading first, so that the choice below is shown to bring no
        // second one.
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        choose("Ann");
        // Unlike an unknown name in a readable file, the choice does not stand: with no users file
        // there is no telling whether Ann has a password.
        QCOMPARE(userBox()->currentText(), QStringLiteral("All"));
        QCOMPARE(column(2), (QStringList{"Office", "Taxi"}));
    }

    void latestCallIsScrolledIntoView() {
        QList<Call> calls;
        // Far more calls than the grid can show at once, so the last one is out of view unless the
        // window scrolls to it.
        for (int i = 0; i < 300; ++i)
            calls << Call{"All", QString("N%1").arg(i), "5", QString("t%1").arg(i)};
        writeLog(calls);
        openShown();
        Grid* g = grid();
        QCOMPARE(selectedRow(), 300);
        // Grid row 300 is model row 299. Being partly in view is enough, since the lowest row may
        // be cut by the edge.
        QVERIFY(g->viewport()->rect().intersects(g->visualRect(g->model()->index(299, 0))));
    }

    void typingAsksAsSoonAsTheNameMatches() {
        test::writeUsers({{"Ann", "Secret"}, {"Anna", ""}});
        writeLog(kCalls);
        openShown();
        QLineEdit* edit = userBox()->lineEdit();
        // The box holds "All"; with it selected, the first key replaces it and the text becomes
        // "A".
        edit->selectAll();
        QTest::keyClicks(edit, "An");
        QCOMPARE(userBox()->currentText(), QStringLiteral("An"));
        QCOMPARE(entryCount(), 0);
        // The prompt appears while the key press is being handled, so it has to be announced
        // before the third letter. "An" asked nothing because it is no user's name.
        tp->dialogs.expectPassword("Input Password for 'Ann'", "Secret");
        QTest::keyClicks(edit, "n");
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        QCOMPARE(column(2), (QStringList{"Dentist", "Mother"}));
        // One more letter leaves Ann for another user, and Ann's calls must not stay listed.
        QTest::keyClicks(edit, "a"); // "Anna" has no password and no calls
        QCOMPARE(entryCount(), 0);
    }

    void dialerWrittenCallsBelongToTheirUserOnly() {
        test::writeUsers({{"Ann", ""}, {"Bob", ""}});
        // As the dialer logs them: trimmed texts, a long name cut to its field.
        writeLog({{"Ann", "Abcdefghijklmnopqrstuvwxyz1234", "555 0101", "3/5/96 10:15:22 AM"},
                  {"All", "Shared Line", "555 0102", "3/5/96 10:20:00 AM"},
                  {"Bob", "Garage", "555 0103", "3/5/96 10:25:00 AM"}});
        // Three records of 105 bytes. The long name was cut to its field and did not move the
        // records after it.
        QCOMPARE(QFileInfo("Log.dat").size(), 315);
        open();
        QCOMPARE(column(2), (QStringList{"Shared Line"}));
        // Ann's list has her one call, with the name ending at its 25th character.
        choose("Ann");
        QCOMPARE(column(2), (QStringList{"Abcdefghijklmnopqrstuvwxy"}));
        QCOMPARE(column(3), (QStringList{"555 0101"}));
        QCOMPARE(column(4), (QStringList{"3/5/96 10:15:22 AM"}));
        choose("Bob");
        QCOMPARE(column(2), (QStringList{"Garage"}));
    }

    void partialTrailingRecordIsIgnored_data() {
        QTest::addColumn<int>("calls"); // whole calls before the piece
        QTest::newRow("after two calls") << 2;
        QTest::newRow("alone") << 0;
    }
    void partialTrailingRecordIsIgnored() {
        QFETCH(int, calls);
        // With 2 the log starts with Dentist of Ann and Office of "All", so Office is the one call
        // listed.
        writeLog(kCalls.mid(0, calls));
        {
            // The block closes the file before the window opens, so the 40 bytes have reached the
            // disk by then.
            QFile f("Log.dat");
            QVERIFY(f.open(QIODevice::Append));
            f.write(QByteArray(40, 'x'));
        }
        open();
        // The 40 bytes are less than a record of 105 and give no entry of their own.
        QCOMPARE(column(2), calls ? QStringList{"Office"} : QStringList{});
        // Not counted as a call: alone, it leaves Delete nothing to delete.
        if (!calls) {
            tp->dialogs.expectMessage("No records yet", "No records!");
            trigger("delmnu");
        }
    }

    void activationReloads() {
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        open();
        choose("Ann");
        QCOMPARE(entryCount(), 2);
        // Logged and added while open: seen only after the next activation.
        appendLog({"All", "Late", "555", "3/9/96 1:00:00 PM"});
        test::writeUsers({{"Ann", ""}, {"Dee", ""}});
        // Choosing a user filters the records counted at the last load, so the sixth one and the
        // new user stay unseen.
        choose("All");
        QCOMPARE(column(2), (QStringList{"Office", "Taxi"}));
        // Leaves "All" first, so that the return to it below is the work of the activation.
        choose("Ann");
        w->activated();
        QCOMPARE(userBox()->currentText(), QStringLiteral("All"));
        // The sixth call is counted now.
        QCOMPARE(column(2), (QStringList{"Office", "Taxi", "Late"}));
        // "All", Ann and Dee: the list is built anew and not added to.
        QCOMPARE(userBox()->count(), 3);
        QCOMPARE(userBox()->itemText(2), pad("Dee", 25));
        // Reloading while "All" is chosen still refills the grid.
        w->activated();
        // The text is "All" before and after this reload, so the fill cannot depend on the text
        // changing.
        QCOMPARE(entryCount(), 3);
        QCOMPARE(grid()->rows(), 5);
    }

    void passwordAskedAgainAfterActivation() {
        test::writeUsers({{"Ann", "pw"}});
        writeLog(kCalls);
        open();
        tp->dialogs.expectPassword("Input Password for 'Ann'", "pw");
        choose("Ann");
        // The reload goes back to "All". An accepted password holds for that one choice and is not
        // remembered.
        w->activated();
        tp->dialogs.expectPassword("Input Password for 'Ann'", "pw");
        choose("Ann");
        QCOMPARE(entryCount(), 2);
    }

    void clickSelectsTheWholeRow_data() {
        QTest::addColumn<int>("entries"); // calls of "All" listed
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("selected");
        QTest::newRow("an entry") << 3 << 2 << 3 << 2;
        QTest::newRow("first entry") << 3 << 1 << 0 << 1;
        QTest::newRow("empty row with entries above selects the last") << 3 << 4 << 2 << 3;
        // A single entry is the exception: the click is not moved up, and the empty row 2 stays
        // selected. deleteRefusals() uses this to get an empty current cell.
        QTest::newRow("empty row under a single entry stays") << 1 << 2 << 2 << 2;
    }
    void clickSelectsTheWholeRow() {
        QFETCH(int, entries);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, selected);
        QList<Call> calls;
        // The names and times are numbered from 1 like the rows, and the calls belong to "All", so
        // they are listed right after loading.
        for (int i = 0; i < entries; ++i)
            calls << Call{"All", QString("N%1").arg(i + 1), "5", QString("t%1").arg(i + 1)};
        writeLog(calls);
        openShown();
        // The column clicked does not matter to the result: the selection runs from 0 to 4 in each
        // case.
        clickCell(row, col);
        QCOMPARE(selectedRow(), selected);
        QCOMPARE(selection(), (QList<int>{selected, 0, selected, 4}));
    }

    void keysSelectTheWholeRow() {
        writeLog(kCalls);
        openShown();
        // The click also gives the grid the keyboard focus and makes row 2 current, so that Up
        // leads to row 1.
        clickCell(2, 1);
        QTest::keyClick(grid(), Qt::Key_Up);
        QCOMPARE(selectedRow(), 1);
        QCOMPARE(selection(), (QList<int>{1, 0, 1, 4}));
    }

    // The copied text is the five cells of the current row joined without separators. The index
    // has no padding, the other cells keep theirs.
    void copy_data() {
        QTest::addColumn<int>("clickRow"); // 0: no click
        QTest::addColumn<QString>("copied");
        const QString office = "1" + pad("All", 25) + pad("Office", 25) + pad("555-0199", 25) +
                               pad("3/5/96 11:00:00 AM", 30);
        const QString taxi = "2" + pad("All", 25) + pad("Taxi", 25) + pad("555-0104", 25) +
                             pad("3/8/96 7:00:00 AM", 30);
        // The current cell and the selection are separate: loading selects the latest call but
        // leaves the current cell on the header, and Copy follows the current cell.
        QTest::newRow("right after loading: the header row")
            << 0 << "IndexCall From (User)Call ToPhone NumberDate";
        QTest::newRow("a clicked entry") << 1 << office;
        // Two calls are listed, so row 3 is the empty row; the click on it moves to row 2, which
        // is Taxi.
        QTest::newRow("the empty row moves up to the last entry") << 3 << taxi;
    }
    void copy() {
        QFETCH(int, clickRow);
        QFETCH(QString, copied);
        writeLog(kCalls);
        openShown();
        if (clickRow) clickCell(clickRow, 2);
        trigger("mnucopy");
        QCOMPARE(tp->clipboard.text(), copied);
        // Copy walks through the row and leaves the current cell in the last column, 4.
        QCOMPARE(grid()->col(), 4);
    }

    void copyFromTheEmptyRowMovesTheSelectionUp() {
        writeLog(kCalls);
        openShown();
        clickCell(3, 1);                       // the empty row, moved up to row 2 by the click
        QTest::keyClick(grid(), Qt::Key_Down); // and down onto it again by a key
        QCOMPARE(grid()->row(), 3);
        QCOMPARE(selectedRow(), 3);
        // A key can rest on the empty row where a click cannot. Copy moves up to the last entry
        // before reading, so it does not copy blanks.
        trigger("mnucopy");
        QCOMPARE(selectedRow(), 2);
        QCOMPARE(grid()->row(), 2);
        QVERIFY(tp->clipboard.text().startsWith("2All"));
    }

    void deleteRemovesEveryCallOfThatTime() {
        test::writeUsers({{"Ann", ""}});
        QList<Call> calls = kCalls;
        // Shares its time with Mother but belongs to Bob, so it is not in Ann's list and yet goes
        // with her call.
        calls << Call{"Bob", "Twin", "555-9", "3/7/96 8:30:00 PM"};
        writeLog(calls);
        open();
        choose("Ann");
        QCOMPARE(selectedRow(), 2); // Mother, 3/7/96 8:30:00 PM
        expectDeleteQuestion();
        trigger("delmnu");
        QCOMPARE(column(2), (QStringList{"Dentist"}));
        QVERIFY(!QFile::exists("Log.new"));
        QByteArray expected;
        // Index 3 is Mother. Twin, appended after these five, is missing as well, which leaves
        // four records.
        for (int i : {0, 1, 2, 4})
            expected += CallRecord{kCalls[i].user, kCalls[i].name, kCalls[i].number, kCalls[i].time}
                            .toBytes();
        QCOMPARE(test::readFile("Log.dat"), expected);
        // The log is open again after it was rewritten, and the users file still has its one
        // handle, so the delete does not add another.
        QVERIFY(OpenFiles::isOpen("Log.dat"));
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
    }

    void deleteListsWhatAFreshFillWould() {
        // Calls logged meanwhile are counted by the delete's reopening and listed
        // after it; the list moves up over the calls that went.
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        open();
        choose("Ann");
        // Ann's late call is in the file but not yet in the grid, so Mother is still the entry
        // selected and deleted.
        appendLog({"Ann", "Late", "555-7", "3/9/96 1:00:00 PM"});
        appendLog({"Bob", "Other", "555-8", "3/9/96 2:00:00 PM"});
        QCOMPARE(selectedRow(), 2); // Mother
        expectDeleteQuestion();
        trigger("delmnu");
        // Kept as texts, because the grid is filled again below and the cells would then be gone.
        const QStringList afterDelete{column(0).join('|'), column(2).join('|'),
                                      column(4).join('|')};
        QCOMPARE(column(2), (QStringList{"Dentist", "Late"}));
        // What reading the file afresh lists.
        choose("All");
        // Going by way of "All" makes the text change, which is what starts a fill; setting "Ann"
        // over "Ann" would do nothing.
        choose("Ann");
        QCOMPARE((QStringList{column(0).join('|'), column(2).join('|'), column(4).join('|')}),
                 afterDelete);
        // The list is Dentist and Late, so its last entry is again row 2, one row holding a
        // different call than before the delete.
        QCOMPARE(selectedRow(), 2);
    }

    void aCallChangedUnderTheGridShowsEmpty() {
        // Another handle rewrites the listed call as someone else's: the grid does not show it.
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        open();
        choose("Ann");
        RecordFile other;
        QVERIFY(other.open("Log.dat", CallRecord::kLength));
        // Record 1 is Dentist, Ann's first entry. Replacing it changes the file while the grid's
        // list of entries stays the same.
        QVERIFY(other.write(1, CallRecord{"Bob", "Secret", "555-0", "x"}.toBytes()));
        QCOMPARE(grid()->cellText(2, 2).trimmed(), QString("Mother"));
        // The index belongs to the list and still shows. The other cells are read from the record,
        // which is now Bob's, so they stay empty and his call is not shown to Ann.
        QCOMPARE(grid()->cellText(1, 0), QString("1"));
        QCOMPARE(grid()->cellText(1, 2), QString());
    }

    // A call logged without a date is a real entry: Delete removes every call whose
    // date is blank, whichever user logged it.
    void deleteOfAnEntryWithABlankDate_data() {
        QTest::addColumn<int>("row"); // the entry selected, 0 for the latest
        QTest::newRow("the latest, selected by the fill") << 0;
        QTest::newRow("clicked") << 1;
    }
    void deleteOfAnEntryWithABlankDate() {
        QFETCH(int, row);
        test::writeUsers({{"Ann", ""}});
        // Three calls have no date, one of them Bob's. Ann's list has Dentist, Mother and Undated
        // in rows 1 to 3.
        const QList<Call> calls = {{"Ann", "Dentist", "555-0101", ""},
                                   {"Bob", "Garage", "555-0102", ""},
                                   {"Ann", "Mother", "555-0103", "3/7/96 8:30:00 PM"},
                                   {"Ann", "Undated", "555-0104", ""}};
        writeLog(calls);
        // A mouse click needs a shown window. The other row tests the selection that the fill
        // itself made.
        if (row) {
            openShown();
            choose("Ann");
            clickCell(row, 2);
        } else {
            open();
            choose("Ann");
        }
        QCOMPARE(selectedRow(), row ? row : 3);
        expectDeleteQuestion();
        trigger("delmnu");
        // Both ways remove the same three records. The blank date is used as a key like another,
        // and one dated call is left.
        QCOMPARE(test::readFile("Log.dat"),
                 (CallRecord{"Ann", "Mother", "555-0103", "3/7/96 8:30:00 PM"}.toBytes()));
        QCOMPARE(column(2), (QStringList{"Mother"}));
    }

    void deleteByThePicture() {
        // The log holds Office alone, which belongs to "All" and is therefore listed and selected
        // after loading.
        writeLog(kCalls.mid(1, 1));
        open();
        expectDeleteQuestion();
        // The picture asks the same question and deletes the same way as the menu entry.
        click("Image3");
        QCOMPARE(test::readFile("Log.dat").size(), 0); // the only record gone, 0 bytes left
        QCOMPARE(entryCount(), 0);
        QCOMPARE(grid()->rows(), 2);
        // Counted afresh: the log is empty now.
        tp->dialogs.expectMessage("No records yet", "No records!");
        // An empty log is answered at once, without the question, so no question is announced
        // here.
        click("Image3");
    }

    void deleteRefusals_data() {
        // A keyword that deleteRefusals() turns into a log and a state of the grid. In each case
        // the log must stay as it was.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("asked");        // whether the question comes
        QTest::addColumn<QStringList>("boxes"); // text|title, after the question when asked
        QTest::newRow("empty log") << "empty" << false << QStringList{"No records yet|No records!"};
        QTest::newRow("cancelled") << "cancel" << true << QStringList{};
        // This message and the next differ by cause: here the current cell is empty, below no
        // listed call is selected.
        QTest::newRow("current cell empty")
            << "emptyCell" << true << QStringList{"No record selected|No record!"};
        QTest::newRow("nothing ever listed, the header's date is no key")
            << "neverListed" << true << QStringList{"No Log Record Selected!|No Log Selected"};
        QTest::newRow("selected row gone after a fill without calls")
            << "rowGone" << true << QStringList{"No Log Record Selected!|No Log Selected"};
        QTest::newRow("the empty row left selected by a fill without calls, current cell on the "
                      "header")
            << "emptyRow" << true << QStringList{"No Log Record Selected!|No Log Selected"};
    }
    void deleteRefusals() {
        QFETCH(QString, setup);
        QFETCH(bool, asked);
        QFETCH(QStringList, boxes);
        test::writeUsers({{"Zed", ""}});
        // "cancel", "rowGone" and "emptyRow" end up in the last branch with the full log, and
        // "empty" writes nothing.
        if (setup == "emptyCell")
            writeLog(kCalls.mid(1, 1)); // one call of "All"
        else if (setup == "neverListed")
            writeLog({kCalls[0], kCalls[2]}); // none of "All"
        else if (setup != "empty")
            writeLog(kCalls);
        const QByteArray before = test::readFile("Log.dat");
        if (setup == "emptyCell") {
            openShown();
            // Under a single entry the click stays on the empty row, which makes the current cell
            // an empty one.
            clickCell(2, 3); // the empty row under the single entry
            QCOMPARE(selectedRow(), 2);
        } else {
            open();
        }
        if (setup == "neverListed") QCOMPARE(selectedRow(), 0);
        if (setup == "rowGone") {
            QCOMPARE(selectedRow(), 2);
            choose("Zed"); // no calls: row 2, the one selected last, is gone
            QCOMPARE(grid()->rows(), 2);
        }
        if (setup == "emptyRow") {
            choose("Bob"); // his single call, in row 1
            QCOMPARE(selectedRow(), 1);
            choose("Zed"); // no calls: row 1, the one selected last, is now the empty row
            QCOMPARE(entryCount(), 0);
            // The current cell still has text, that of the header, so the check for an empty cell
            // does not apply and the selected row has to be found unfit by itself.
            QVERIFY(!grid()->text().isEmpty());
        }
        // Dialogs are announced in the order they come: the question first, then the refusal.
        if (asked) expectDeleteQuestion(setup == "cancel" ? Answer::Cancel : Answer::Ok);
        // Each entry holds text and title with a bar between; section 0 is the text and section 1
        // the title.
        for (const QString& b : boxes)
            tp->dialogs.expectMessage(b.section('|', 0, 0), b.section('|', 1, 1));
        trigger("delmnu");
        // Compared byte for byte, since a rewrite that dropped nothing would pass a check of the
        // size alone.
        QCOMPARE(test::readFile("Log.dat"), before);
        QVERIFY(!QFile::exists("Log.new"));
    }

    void deleteThatCannotWriteKeepsTheLog() {
        writeLog(kCalls);
        open();
        const QByteArray before = test::readFile("Log.dat");
        QVERIFY(QDir().mkdir("Log.new")); // the temporary file cannot be made
        expectDeleteQuestion();
        // A delete that fails gives the same message as one without a selection. The log and the
        // list stay as they were.
        tp->dialogs.expectMessage("No Log Record Selected!", "No Log Selected");
        trigger("delmnu");
        QCOMPARE(test::readFile("Log.dat"), before);
        QCOMPARE(column(2), (QStringList{"Office", "Taxi"}));
        QCOMPARE(OpenFiles::handles("Log.dat"), 1); // open again for the next try
        // The next try, with the way clear, removes the selected call.
        QVERIFY(QDir().rmdir("Log.new"));
        expectDeleteQuestion();
        trigger("delmnu");
        // Taxi, the selected call, is the fifth and last record, so the first four, 420 bytes,
        // remain.
        QCOMPARE(test::readFile("Log.dat"), before.left(4 * CallRecord::kLength));
        QCOMPARE(column(2), (QStringList{"Office"}));
    }

    void printOneCopy() {
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        open();
        // Chosen in its padded form, as the list offers it; the heading below still reads "Ann"
        // without blanks.
        choose(pad("Ann", 25));
        trigger("pthislog");
        QCOMPARE(tp->printer.documents.size(), 1);
        // The menu entry prints one document without asking for copies, and its first line has no
        // leading line breaks. The calls follow in log order, date first, with their full field
        // widths under the column names.
        const QStringList expected{
            "Phone Log/Pendrake v1.5",
            "\r\n\r\n\r\n\t\t\tPhone Log for Ann\r\n",
            "Date                          Call To                  Number\r\n\r\n",
            pad("3/5/96 10:15:22 AM", 30) + pad("Dentist", 25) + pad("555-0101", 25),
            pad("3/7/96 8:30:00 PM", 30) + pad("Mother", 25) + pad("(01) 555 0103", 25),
            "\r\n\r\nPrinted with Pendrake v1.5"};
        QCOMPARE(tp->printer.documents[0], expected);
        QCOMPARE(tp->printer.docNames, QStringList{"Pendrake \u2013 Phone Log"});
    }

    void printThatCannotReadTheLogPrintsNothing() {
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        open();
        choose(pad("Ann", 25));
        // Broken after the choice, so the list was still read properly. The result must be above
        // zero, or no open handle was hit and the test would prove nothing.
        QVERIFY(test::breakReads("Log.dat") > 0);
        tp->dialogs.expectMessage(
            "The phone log could not be read: Cannot read Log.dat: Bad file descriptor");
        trigger("pthislog");
        // Neither a finished document nor pending text is left: the calls have to be read before
        // anything goes to the printer.
        QVERIFY(tp->printer.documents.isEmpty());
        QVERIFY(tp->printer.pending().isEmpty());
    }

    void printWithCopies_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("2") << "2" << 2 << false;
        QTest::newRow("1") << "1" << 1 << false;
        QTest::newRow("0 prints nothing") << "0" << 0 << false;
        QTest::newRow("negative prints nothing") << "-3" << 0 << false;
        // Halves go to the even number, so both 2.5 and 1.5 give two copies.
        QTest::newRow("2.5 goes to the even 2") << "2.5" << 2 << false;
        QTest::newRow("1.5 goes to the even 2") << "1.5" << 2 << false;
        QTest::newRow("not a number") << "x" << 0 << true;
        // The number has to fit 16 signed bits, -32768 to 32767; one step beyond at either end is
        // invalid. Zero and negative numbers within the range are valid but print nothing.
        QTest::newRow("too many") << "32768" << 0 << true;
        QTest::newRow("too few") << "-32769" << 0 << true;
        // An empty answer is the cancelled prompt. It ends without the message that a text such as
        // "x" gets.
        QTest::newRow("cancelled") << "" << 0 << false;
    }
    void printWithCopies() {
        QFETCH(QString, answer);
        QFETCH(int, documents);
        QFETCH(bool, invalid);
        writeLog(kCalls);
        open();
        tp->dialogs.expectInput("How Many copies do you want to print", answer, "Print", false,
                                "1");
        // Announced after the input prompt, because the message follows from its answer.
        if (invalid) tp->dialogs.expectMessage("Invalid setting, try again");
        click("Image1");
        QCOMPARE(tp->printer.documents.size(), documents);
        // Every copy is a document of its own. Four fixed lines and the two calls of "All" make
        // six.
        for (const QStringList& doc : tp->printer.documents) {
            QCOMPARE(doc.first(), QStringLiteral("\r\n\r\nPhone Log/Pendrake v1.5"));
            QCOMPARE(doc[1], QStringLiteral("\r\n\r\n\r\n\t\t\tPhone Log for All\r\n"));
            QCOMPARE(doc.size(), 6);
        }
    }

    void printFailureStopsTheCopies() {
        writeLog(kCalls);
        open();
        // Makes ending a document fail. The first copy is already on record by then, and the two
        // others must not be started.
        tp->printer.failEnd = true;
        tp->dialogs.expectInput("How Many copies do you want to print", "3", "Print", false, "1");
        // A printer failure is reported with the same message as a bad number.
        tp->dialogs.expectMessage("Invalid setting, try again");
        click("Image1");
        QCOMPARE(tp->printer.documents.size(), 1);
    }

    void printedLogReadsBackFromAPdf() {
        test::writeUsers({{"Ann", ""}});
        writeLog(kCalls);
        // A real printer writing to a PDF takes the place of the fake one, so the text goes
        // through actual page layout.
        QtPrinter printer(tp->dialogs);
        const QString pdf = test::pdfOutputPath("log.pdf");
        printer.setPdfOutput(pdf);
        Platform real = tp->platform();
        // Takes the fixture's services and swaps the printer alone. The values are matched by
        // position, so they must keep the order in which Platform declares them.
        Platform withPrinter{real.dialogs, real.clock,     real.settings,
                             printer,      real.clipboard, real.beeper,
                             real.serial,  real.windows,   real.activation};
        // Built and loaded by hand, because open() would use the platform with the fake printer.
        w = std::make_unique<PhoneLog>(withPrinter);
        w->load();
        choose("Ann");
        trigger("pthislog");
        QCOMPARE(printer.pdfFiles(), QStringList{pdf});
        const QString text = test::pdfToText(pdf);
        QVERIFY2(text.contains("Phone Log/Pendrake v1.5"), qPrintable(text));
        QVERIFY(text.contains("Phone Log for Ann"));
        QVERIFY(text.contains("Call To"));
        QVERIFY(text.contains("Printed with Pendrake v1.5"));
        const QStringList lines = text.split('\n');
        // Finds the first line holding the text and reduces runs of blanks to one, since the
        // padding need not survive the way through a PDF. A missing line gives an empty string,
        // which fails the comparison.
        auto lineWith = [&](const QString& part) {
            for (const QString& l : lines)
                if (l.contains(part)) return l.simplified();
            return QString();
        };
        QCOMPARE(lineWith("Dentist"), QStringLiteral("3/5/96 10:15:22 AM Dentist 555-0101"));
        QCOMPARE(lineWith("Mother"), QStringLiteral("3/7/96 8:30:00 PM Mother (01) 555 0103"));
        // Garage is Bob's and Office belongs to "All", so neither may appear in Ann's log.
        QVERIFY(!text.contains("Garage"));
        QVERIFY(!text.contains("Office"));
        w.reset(); // before the printer it was given
    }

    void helpAndAbout() {
        open();
        // Each message is announced just before its action. The menu entry and the picture have to
        // show the same help.
        tp->dialogs.expectMessage(kHelp, "Phone Log Help", Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        trigger("bhlpmnu");
        tp->dialogs.expectMessage(kHelp, "Phone Log Help", Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        click("Picture2");
        tp->dialogs.expectMessage(aboutText(), aboutTitle(), Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        trigger("abtmnu");
    }

    // The numbers pick the way out: the menu entry, the exit picture, or closing the window
    // itself.
    void exitClosesItsOwnHandles_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("menu") << 0;
        QTest::newRow("picture") << 1;
        QTest::newRow("frame") << 2;
    }
    void exitClosesItsOwnHandles() {
        QFETCH(int, how);
        RecordFile other; // another window's handle stays
        QVERIFY(other.open("Book.dat", UserRecord::kLength));
        openShown();
        QCOMPARE(OpenFiles::handles("Log.dat"), 1);
        // One handle is the window's and one is "other", so the count tells whether closing takes
        // just its own.
        QCOMPARE(OpenFiles::handles("Book.dat"), 2);
        if (how == 0)
            trigger("exitmnu");
        else if (how == 1)
            click("Picture1");
        else
            w->close();
        QVERIFY(!w->isVisible());
        // The window closes its handles when it is closed, not when it is destroyed: the fixture
        // still holds it here.
        QCOMPARE(OpenFiles::handles("Log.dat"), 0);
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        QVERIFY(other.isOpen());
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit, after the class.
PENDRAKE_TEST_MAIN(TestPhoneLog)
#include "tst_phonelog.moc"
