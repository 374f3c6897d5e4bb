// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialer window through its real widgets, offscreen, with scripted boxes.
#include "AccessibleText.h"
#include "DialerFixture.h"
#include "DialerList.h"
#include "Fakes.h"
#include "Grid.h"
#include "PdfText.h"
#include "Phonelst.h"
#include "Progress.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "RecordFile.h"
#include "TestMain.h"
#include "TextForms.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using namespace pendrake;
using namespace pendrake::test;
using namespace dialertest;

// Runs the dialer window through its real widgets, found by object name, against data files in the
// form the program keeps them. A test writes the users and Phone.dat first, since open() loads
// them, then chooses a user, clicks, types or triggers menu actions and reads back the grid, the
// boxes and the files. Boxes are scripted: an expectation must be queued before the action that
// brings the box up. The setup, the window `w`, the fakes in `tp` and the file helpers come from
// DialerFixture, which init() and cleanup() start and end for each test.
class PhonelstTest : public QObject, protected DialerFixture {
    Q_OBJECT

    QAction* action(const char* name) { return get<QAction>(name); }

    void show() {
        w->show();
        // A failing QVERIFY here returns from this helper alone; the test that called it goes on,
        // marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents(); // the activation steps run queued
    }
    void clickCell(int row, int col) {
        Grid* g = grid();
        // Grid rows count the header as row 0, while the model starts with the first row under it.
        // Grid row 1 is thus model row 0.
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The grid's entries as "name|owner", trimmed.
    QStringList listed() {
        QStringList out;
        // Starts below the header and stops before the empty row that closes the grid, so neither
        // shows up in the comparison.
        for (int r = 1; r <= entryCount(); ++r)
            out << text::trimBlanks(grid()->cellText(r, 1)) + "|" +
                       text::trimBlanks(grid()->cellText(r, 5));
        return out;
    }
    // Puts the whole name in at once, so the window sees one change and not one for each letter as
    // when typing.
    void choose(const QString& user) { get<QComboBox>("Combo1")->setEditText(user); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void layout() {
        open();
        QCOMPARE(w->objectName(), QString("Phonelst"));
        QCOMPARE(w->windowTitle(), QString("Phone Dialer"));
        QCOMPARE(w->pos(), QPoint(twipsToPixelsX(1530), twipsToPixelsY(1410)));
        QCOMPARE(w->centralWidget()->size(), QSize(twipsToPixelsX(6870), twipsToPixelsY(5370)));
        // Places are left, top, width and height in twips. A widget's geometry is relative to its
        // parent, which is why Option1 and Option2 have such small offsets: they count from the
        // Frame1 box.
        const struct {
            const char* name;
            int l, t, wd, h;
        } places[] = {{"Image5", 0, 0, 480, 480},         {"Image3", 480, 0, 495, 495},
                      {"Picture5", 1080, 0, 495, 495},    {"Picture6", 1560, 0, 495, 495},
                      {"Image2", 2160, 0, 480, 480},      {"Image1", 3000, 0, 495, 495},
                      {"Picture11", 3960, 0, 495, 495},   {"Image4", 4920, 0, 495, 495},
                      {"Picture1", 5640, 0, 495, 495},    {"Image6", 6240, 0, 495, 495},
                      {"Label3", 0, 480, 6870, 255},      {"Combo1", 720, 720, 2655, 360},
                      {"Command2", 3480, 720, 1095, 375}, {"Command3", 4680, 720, 2175, 375},
                      {"Grid1", 0, 1200, 6855, 2415},     {"Text5", 2040, 3960, 2175, 375},
                      {"Text1", 4440, 3960, 2415, 375},   {"Label2", 2040, 4440, 2175, 375},
                      {"Label6", 2040, 4920, 2175, 375},  {"Frame1", 4440, 4440, 1095, 855},
                      {"Option1", 120, 240, 855, 255},    {"Option2", 120, 480, 735, 255},
                      {"Label9", 5760, 4920, 1095, 375},  {"Label11", 0, 720, 735, 375},
                      {"Label14", 1800, 3720, 2535, 255}, {"Label10", 4920, 3720, 1335, 255},
                      {"Label1", 0, 3960, 1935, 375},     {"Label4", 0, 4440, 1935, 375},
                      {"Label5", 0, 4920, 1935, 375},     {"Label7", 5880, 4680, 975, 255},
                      {"Label8", 5520, 4920, 255, 375}};
        for (const auto& p : places)
            QCOMPARE(get<QWidget>(p.name)->geometry(), twipsRect(p.l, p.t, p.wd, p.h));
        // Blanks in these texts count: Label3 is one long string whose spacing puts the words
        // under the pictures, and the leading blanks of the others place their text.
        const QList<QPair<const char*, QString>> captions = {
            {"Label3", "  Dial  HangUp  Start    Stop      Sort       MemoPad      Addresses     "
                       "PhoneLog    Help       Exit"},
            {"Label11", "User:"},
            {"Label14", " Prefix (Area Code) Phone Number"},
            {"Label10", "           Name"},
            {"Label1", "Number to Dial:"},
            {"Label4", "Call Duration:"},
            {"Label2", "  0:00:00"},
            {"Label5", "Call Expense:"},
            {"Label6", "  0.00"},
            {"Label7", "Call rate"},
            {"Label8", " $"},
            {"Label9", "0.10"}};
        for (const auto& [name, shown] : captions)
            QCOMPARE(text(name), shown);
        QCOMPARE(get<QPushButton>("Command2")->text(), QString("User Info."));
        QCOMPARE(get<QPushButton>("Command3")->text(), QString("Addresses/Phone Numbers"));
        QCOMPARE(get<QGroupBox>("Frame1")->title(), QString("Rate Period"));
        // Option1 is the rate by the minute and Option2 the one by the hour, as
        // cellsHoldTheStoredFields() and selectionByKeyboardFillsTheBoxes() show. An empty window
        // starts with the minute.
        QVERIFY(get<QRadioButton>("Option1")->isChecked());
        // A buddy ties the caption to its input field, so that a screen reader can name the field.
        QCOMPARE(get<QLabel>("Label1")->buddy(), get<QWidget>("Text5"));
        QCOMPARE(get<QLabel>("Label11")->buddy(), get<QWidget>("Combo1"));
        QCOMPARE(get<QToolButton>("Image5")->accessibleName(), QString("Dial"));
        QCOMPARE(get<QToolButton>("Image6")->toolTip(), QString("Exit"));
        QTimer* timer = get<QTimer>("Timer1");
        // One tick a second, which is the step in which the call timer and the dial's time-out
        // move on.
        QCOMPARE(timer->interval(), 1000);

        const QList<QPair<const char*, QString>> items = {
            {"prtall", "&Print Phone Records for this User"},
            {"exitmnu", "E&xit"},
            {"mnucopy", "&Copy from Grid"},
            {"pastemnu", "&Paste Number"},
            {"srt", "&Sort Names"},
            {"addchnge", "&Add/Change Addresses/Phone Numbers"},
            {"ccp", "Change Comm &Port Setting"},
            {"cip", "&International Prefix..."},
            {"tone", "Tone"},
            {"pulse", "Pulse"},
            {"mnudial", "Dial"},
            {"hangup", "Cancel Dial/HangUp"},
            {"startmnu", "Start timer"},
            {"Stopmnu", "Stop timer"},
            {"VPLog", "View Phone &Log"},
            {"abt", "&About"},
            {"hel", "&Basic Help"}};
        // In this loop `text` is the expected caption from the list and hides the fixture's text()
        // function.
        for (const auto& [name, text] : items)
            QCOMPARE(action(name)->text(), text);
        // Name and caption are joined into one string, so a single comparison covers the menus,
        // their captions and their order.
        QStringList menus;
        for (QAction* a : w->menuBar()->actions())
            menus << a->menu()->objectName() + "=" + a->text();
        QCOMPARE(menus, QStringList({"filemnu=&File", "mnuedit=&Edit", "con=&Configure",
                                     "phops=&Operations", "helpmnu=&Help"}));
        QCOMPARE(get<QMenu>("torp")->title(), QString("Tone/Pulse Phone Line"));

        Grid* g = grid();
        QCOMPARE(g->cols(), 6);
        QCOMPARE(g->rows(), 2); // header and the empty row
        const int widths[] = {450, 1800, 1675, 550, 525, 1450};
        const QStringList headers = {"Index",   "Name",   "Phone Number",
                                     "Cost($)", "Period", "User Name"};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(g->colWidth(c), widths[c]);
            QCOMPARE(g->cellText(0, c), headers[c]);
        }
    }

    // A user sees the entries owned by "All" and the user's own, in the order of the file. Blanks
    // around the name are ignored but case is not: "ann" matches nobody and leaves the shared
    // entries alone.
    void listsByUser_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("All") << "All" << QStringList{"Shop|All", "Cab|All"};
        QTest::newRow("Ann") << "Ann" << QStringList{"Shop|All", "Bob|Ann", "Cab|All", "Dan|Ann"};
        QTest::newRow("Ann with blanks")
            << "  Ann  " << QStringList{"Shop|All", "Bob|Ann", "Cab|All", "Dan|Ann"};
        QTest::newRow("Eve") << "Eve" << QStringList{"Shop|All", "Eli|Eve", "Cab|All"};
        QTest::newRow("nobody of that name") << "ann" << QStringList{"Shop|All", "Cab|All"};
    }
    void listsByUser() {
        QFETCH(QString, user);
        QFETCH(QStringList, entries);
        writeUsers({{"Ann", ""}, {"Eve", ""}});
        writeFile("Phone.dat",
                  recordsOf({address("Shop", "111", "All"), address("Bob", "222", "Ann"),
                             address("Eli", "333", "Eve"), address("Cab", "444", "All"),
                             address("Dan", "555", "Ann", "6", "1")}));
        open();
        choose(user);
        QCOMPARE(listed(), entries);
        Grid* g = grid();
        // The two extra rows are the header and the empty last row.
        QCOMPARE(g->rows(), entries.size() + 2);
        for (int c = 0; c < 6; ++c)
            QVERIFY(g->cellText(g->rows() - 1, c).isEmpty()); // the empty last row
        // The index counts the rows shown, not the records in the file. For Ann, Cab is number 3
        // although it is the fourth record, because Eli, owned by Eve, is skipped.
        for (int r = 1; r <= entryCount(); ++r)
            QCOMPARE(g->cellText(r, 0), QString::number(r));
        // The last entry is selected, whole row, and in the boxes.
        const int last = int(entries.size());
        QCOMPARE(g->selStartRow(), last);
        QCOMPARE(g->selEndRow(), last);
        QCOMPARE(g->selStartCol(), 0);
        QCOMPARE(g->selEndCol(), 5);
        QCOMPARE(g->row(), last);
        QCOMPARE(text("Text1"), g->cellText(last, 1));
    }

    void cellsHoldTheStoredFields() {
        writeUsers({{"Ann", ""}});
        // The last two arguments are the rate and the period, where "1" shows as Hour and "0" as
        // Minute.
        writeFile("Phone.dat", recordsOf({address("Dan", "(555) 123-4567", "Ann", "6", "1"),
                                          address("Shop", "111", "All", "0.25", "0")}));
        open();
        choose("Ann");
        Grid* g = grid();
        // Cells keep the padding of the stored fields, 25 characters for the texts and 9 for the
        // rate. Comparisons must pad the expected value or trim the cell.
        QCOMPARE(g->cellText(1, 1), pad("Dan", 25));
        QCOMPARE(g->cellText(1, 2), pad("(555) 123-4567", 25));
        QCOMPARE(g->cellText(1, 3), pad("6", 9));
        QCOMPARE(g->cellText(1, 4), QString("Hour"));
        QCOMPARE(g->cellText(1, 5), pad("Ann", 25));
        QCOMPARE(g->cellText(2, 4), QString("Minute"));
        // Last entry in the boxes, the grid's current cell left on its period.
        QCOMPARE(text("Text1"), pad("Shop", 25));
        QCOMPARE(text("Text5"), pad("111", 25));
        QCOMPARE(text("Label9"), pad("0.25", 9));
        QVERIFY(get<QRadioButton>("Option1")->isChecked());
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 4);
        // The list holds "All" and then the users from the file, so one user gives two items.
        QCOMPARE(get<QComboBox>("Combo1")->count(), 2);
        QCOMPARE(get<QComboBox>("Combo1")->itemText(1), pad("Ann", 25));
    }

    // The answer is compared without its outer blanks but with its case. An empty answer stands
    // for Cancel.
    void passwordWhileTyping_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("granted");
        QTest::newRow("right") << "Secret" << true;
        QTest::newRow("right with blanks") << "  Secret " << true;
        QTest::newRow("wrong case") << "secret" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void passwordWhileTyping() {
        QFETCH(QString, answer);
        QFETCH(bool, granted);
        // Ann is the start of Annabel. While "Annabel" is being typed the box passes through
        // "Ann", which is a user without a password, and must not ask there.
        writeUsers({{"Ann", ""}, {"Annabel", "Secret"}});
        writeFile("Phone.dat",
                  recordsOf({address("Shop", "111", "All"), address("Bob", "222", "Annabel")}));
        open();
        QComboBox* combo = get<QComboBox>("Combo1");
        // With the old text selected, the first key replaces "All" instead of adding to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "Anna"); // no prompt before the name matches
        QVERIFY(!tp->dialogs.pending());
        QVERIFY(tp->dialogs.shown().isEmpty());
        // The prompt appears during the last keystroke, so the answer has to be queued before
        // those letters are typed.
        tp->dialogs.expectPassword("Enter Password", answer);
        // Cancelling the prompt is treated like a wrong password and brings the same message.
        if (!granted) tp->dialogs.expectMessage("Invalid Password");
        QTest::keyClicks(combo->lineEdit(), "bel");
        // After a refusal the box goes back to "All", so the list and the name shown still belong
        // together.
        QCOMPARE(combo->currentText(), granted ? QString("Annabel") : QString("All"));
        QCOMPARE(listed(),
                 granted ? QStringList({"Shop|All", "Bob|Annabel"}) : QStringList({"Shop|All"}));
    }

    void choosingFromTheList() {
        writeUsers({{"Ann", ""}, {"Eve", "pw"}});
        writeFile("Phone.dat",
                  recordsOf({address("Bob", "222", "Ann"), address("Eli", "3", "Eve")}));
        open();
        QComboBox* combo = get<QComboBox>("Combo1");
        QCOMPARE(combo->itemText(0), QString("All"));
        // Picking an item takes another path through the combo box than typing does, yet has to
        // end in the same list and the same password check.
        combo->setCurrentIndex(1);
        QCOMPARE(listed(), QStringList({"Bob|Ann"}));
        tp->dialogs.expectPassword("Enter Password", "pw");
        combo->setCurrentIndex(2);
        QCOMPARE(listed(), QStringList({"Eli|Eve"}));
        combo->setCurrentIndex(0);
        // Neither record belongs to "All", so going back there empties the list, and no password
        // is needed for it.
        QCOMPARE(listed(), QStringList());
        QCOMPARE(grid()->rows(), 2); // header and the empty row only
    }

    void passwordOfAnyRecordOfThatName() {
        // The first record of the name without a password does not open the user.
        writeUsers({{"Ann", ""}, {"Ann", "pw"}});
        writeFile("Phone.dat", recordsOf({address("Bob", "222", "Ann")}));
        open();
        // The second Ann has a password, so it is asked for even though the first one has none.
        // Otherwise a record of the same name without a password would open the protected entries.
        tp->dialogs.expectPassword("Enter Password", "pw");
        choose("Ann");
        QCOMPARE(listed(), QStringList({"Bob|Ann"}));
    }

    void rateLabelIsReadWithTheRateOnShow() {
        writeFile("Phone.dat", recordsOf({address("Cab", "555", "All", "0.25"),
                                          address("Bus", "556", "All", "1.75")}));
        open();
        auto* rate = get<QLabel>("Label9");
        // The label's text is a bare number. Its accessible name is therefore the caption "Call
        // rate" and its description holds the number.
        QCOMPARE(accessibleText(rate, QAccessible::Name), QString("Call rate"));
        QCOMPARE(accessibleText(rate, QAccessible::Description), rate->text());
        show();
        // Both rows are clicked to show that the description follows the rate when it changes and
        // is not fixed when the window opens.
        for (int row : {1, 2}) {
            clickCell(row, 1);
            QCOMPARE(text::trimBlanks(rate->text()), QString(row == 1 ? "0.25" : "1.75"));
            QCOMPARE(accessibleText(rate, QAccessible::Name), QString("Call rate"));
            QCOMPARE(accessibleText(rate, QAccessible::Description), rate->text());
        }
    }

    // A click on the empty row moves to the last entry: with two entries, from row 3 back to row
    // 2. With a single entry the selection stays on the empty row.
    void clickOnTheEmptyLastRow_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("selected");
        QTest::newRow("two entries") << 2 << 2;
        QTest::newRow("three entries") << 3 << 3;
        QTest::newRow("one entry") << 1 << 2; // the empty row itself
    }
    void clickOnTheEmptyLastRow() {
        QFETCH(int, entries);
        QFETCH(int, selected);
        QList<AddressRecord> records;
        for (int i = 1; i <= entries; ++i)
            records << address(QString("Name%1").arg(i), QString("55%1").arg(i), "All");
        writeFile("Phone.dat", recordsOf(records));
        open();
        show();
        // Row 1 is selected first, so that the jump to the last entry can be told from a selection
        // that never moved.
        clickCell(1, 2);
        QCOMPARE(grid()->row(), 1);
        QCOMPARE(text("Text1"), pad("Name1", 25));
        clickCell(entries + 1, 1);
        QCOMPARE(grid()->row(), selected);
        QCOMPARE(grid()->selStartRow(), selected);
        QCOMPARE(grid()->selEndCol(), 5);
        // On the empty row there is nothing to show, so the boxes are cleared. The empty period
        // cell does not count as Minute, so Option2 ends up checked.
        if (selected > entries) {
            QCOMPARE(text("Text1"), QString());
            QCOMPARE(text("Text5"), QString());
            QCOMPARE(text("Label9"), QString());
            QVERIFY(get<QRadioButton>("Option2")->isChecked());
        } else {
            QCOMPARE(text("Text1"), pad(QString("Name%1").arg(entries), 25));
        }
    }

    void selectionByKeyboardFillsTheBoxes() {
        writeFile("Phone.dat",
                  recordsOf({address("A", "1", "All", "6", "1"), address("B", "2", "All")}));
        open();
        show();
        grid()->setFocus();
        // Opening selects the last entry, here row 2, so one step up reaches row 1. Moving by key
        // has to fill the boxes just as a click does.
        QTest::keyClick(grid(), Qt::Key_Up);
        QCOMPARE(grid()->row(), 1);
        QCOMPARE(text("Text5"), pad("1", 25));
        QVERIFY(get<QRadioButton>("Option2")->isChecked());
    }

    void copyAndPaste() {
        writeFile("Phone.dat", recordsOf({address("A", "1", "All", "6", "1")}));
        open();
        // Copy takes the text of the one current cell, not of the row that is shown as selected.
        action("mnucopy")->trigger();
        QCOMPARE(tp->clipboard.text(), QString("Hour")); // the period cell the boxes leave current
        tp->clipboard.setText("555-9876");
        // Paste replaces the whole content of the number box, which held the number of the
        // selected entry.
        action("pastemnu")->trigger();
        QCOMPARE(text("Text5"), QString("555-9876"));
    }

    void sortByTheDialersKey() {
        writeUsers({{"Ann", ""}});
        // The records stand in reverse of the expected order. Capital "Smith" comes before
        // "smith", as case counts. Among the equal names and numbers, 0.10 comes before 0.20, and
        // with equal rates the period "0" comes before "1".
        const QList<AddressRecord> records = {
            address("smith", "2", "Ann"), address("Smith", "9", "Eve"),
            address("Smith", "1", "All", "0.20"), address("Smith", "1", "All", "0.10", "1"),
            address("Smith", "1", "All", "0.10", "0")};
        writeFile("Phone.dat", recordsOf(records));
        open();
        choose("Ann");
        tp->dialogs.expectMessage("Sort completed", "Sort Successful");
        action("srt")->trigger();
        // The sort works on the whole file and not on the user's view: Eve's record is moved too,
        // though Ann's list does not show it.
        QCOMPARE(readFile("Phone.dat"),
                 recordsOf({records[4], records[3], records[2], records[1], records[0]}));
        QCOMPARE(listed(), QStringList({"Smith|All", "Smith|All", "Smith|All", "smith|Ann"}));
        // The temporary file used for the rewrite must not be left behind after a successful sort.
        QVERIFY(!QFile::exists("phone.tem"));
    }

    void sortThatCannotWriteSaysSo() {
        // A directory where the temporary file goes: the file cannot be replaced.
        const QByteArray records = recordsOf({address("b", "1", "All"), address("a", "2", "All")});
        writeFile("Phone.dat", records);
        // The directory has another one inside, so it is not empty and a plain removal cannot
        // clear it out of the way.
        QVERIFY(QDir().mkpath("phone.tem/keep"));
        open();
        tp->dialogs.expectMessage(
            "The records could not be sorted: Cannot create phone.tem: File exists", "Sort Failed");
        action("srt")->trigger();
        // A failed sort must leave the data file as it was, byte for byte, and the list must still
        // show the old order.
        QCOMPARE(readFile("Phone.dat"), records);
        QCOMPARE(listed(), QStringList({"b|All", "a|All"}));
    }

    void sortKeepsRecordsAddedSinceLoading() {
        const QList<AddressRecord> records = {address("b", "1", "All"), address("a", "2", "All"),
                                              address("0 added later", "3", "All")};
        writeFile("Phone.dat", recordsOf(records.mid(0, 2)));
        open();
        // The file grows while the window is open, as when another window adds an address. The
        // window has loaded just the first two records at this point.
        writeFile("Phone.dat", recordsOf(records));
        tp->dialogs.expectMessage("Sort completed", "Sort Successful");
        action("srt")->trigger();
        // The third record stays at the end although its name, starting with "0", would sort
        // first. The loaded records are put in order, and what was added since is carried over
        // unsorted instead of being lost.
        QCOMPARE(readFile("Phone.dat"), recordsOf({records[1], records[0], records[2]}));
    }

    void sortKeepsTheBytesAfterTheLastRecord() {
        // Four bytes are less than a record, so they cannot be read as one. They have to be
        // written back behind the sorted records.
        const QByteArray stray("\x01\x02 x", 4);
        const QList<AddressRecord> records = {address("b", "1", "All"), address("a", "2", "All")};
        writeFile("Phone.dat", recordsOf(records) + stray);
        open();
        tp->dialogs.expectMessage("Sort completed", "Sort Successful");
        action("srt")->trigger();
        QCOMPARE(readFile("Phone.dat"), recordsOf({records[1], records[0]}) + stray);
    }

    void exitClosesOnlyItsOwnHandles() {
        RecordFile other;
        // This handle stands for another window that has the same file open while the dialer
        // works.
        QVERIFY(other.open("Phone.dat", AddressRecord::kLength));
        open();
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        // Two handles: the one opened above and the window's own. Just opening the window does not
        // open Log.dat.
        QCOMPARE(OpenFiles::handles("Phone.dat"), 2);
        QVERIFY(!OpenFiles::isOpen("Log.dat"));
        action("exitmnu")->trigger();
        QCOMPARE(OpenFiles::handles("Book.dat"), 0);
        // Leaving gives back the window's handle alone. Closing the file by its name would also
        // take it away from the other holder.
        QCOMPARE(OpenFiles::handles("Phone.dat"), 1);
        QVERIFY(other.isOpen());
    }

    void sortOfOneRecordDoesNothing() {
        const QByteArray one = recordsOf({address("b", "1", "All")});
        writeFile("Phone.dat", one);
        open();
        // The sort starts from the picture button here, where the other tests use the menu.
        get<QToolButton>("Image2")->click();
        QCOMPARE(readFile("Phone.dat"), one);
        // With fewer than two records there is nothing to put in order, so not even the "Sort
        // completed" box appears.
        QVERIFY(tp->dialogs.shown().isEmpty());
    }

    void printForAUser() {
        writeUsers({{"Ann", ""}});
        QList<AddressRecord> records;
        // Odd numbers belong to Ann and even ones to "All", so all twelve must be printed for her.
        // The twelfth has the period "1", to show an hourly rate.
        for (int i = 1; i <= 12; ++i)
            records << address(QString("N%1").arg(i), QString("%1").arg(i), i % 2 ? "Ann" : "All",
                               "0.10", i == 12 ? "1" : "0");
        // Owned by another user, this record must not be printed. The line count below would be
        // one too high if it were.
        records << address("Other", "0", "Eve");
        writeFile("Phone.dat", recordsOf(records));
        open();
        choose("Ann");
        action("prtall")->trigger();
        QCOMPARE(tp->printer.documents.size(), 1);
        const QStringList lines = tp->printer.documents[0];
        // Three heading parts, twelve records and the closing line. Record N therefore stands at
        // index N + 2: N1 at 3, N10 at 12 and N12 at 14.
        QCOMPARE(lines.size(), 3 + 12 + 1);
        QCOMPARE(lines[0], QString("\r\n\r\n\t\tPhone Records/Pendrake v1.5"));
        QCOMPARE(lines[1], QString("\t\t\t     All Phone Records for Ann\r\n\r\n"));
        QCOMPARE(lines[2], QString("Index Name\t\t       Phone Number\t\t Rate      /Period\r\n"));
        QCOMPARE(lines[3],
                 "   1  " + pad("N1", 25) + pad("1", 25) + " $" + pad("0.10", 9) + "/Minute");
        QCOMPARE(lines[11],
                 "   9  " + pad("N9", 25) + pad("9", 25) + " $" + pad("0.10", 9) + "/Minute");
        // The index is set to the right in four places, so "10" takes one blank less than "9" and
        // the columns after it stay in line.
        QCOMPARE(lines[12],
                 "  10  " + pad("N10", 25) + pad("10", 25) + " $" + pad("0.10", 9) + "/Minute");
        QCOMPARE(lines[14],
                 "  12  " + pad("N12", 25) + pad("12", 25) + " $" + pad("0.10", 9) + "/Hour");
        QCOMPARE(lines[15], QString("\r\n\r\nPrinted with Pendrake v1.5\r\n"));
        QCOMPARE(tp->printer.docNames, QStringList{"Pendrake \u2013 Dialer"});
    }

    void printerFailingMidJobEndsIt() {
        writeFile("Phone.dat", recordsOf({address("b", "1", "All"), address("a", "2", "All")}));
        open();
        // Set after open(), so the list loads as usual and the failure strikes in the print.
        tp->printer.failing = true;
        action("prtall")->trigger();
        // The line that failed, then the end of the job; the printer has said why.
        QCOMPARE(tp->printer.documents.size(), 1);
        // The job must stop at the first line that fails instead of sending the remaining ones to
        // a printer that cannot take them.
        QCOMPARE(tp->printer.documents[0].size(), 1);
        QCOMPARE(tp->printer.aborted, 0);
    }

    void printThatCannotReadTheRecordsPrintsNothing() {
        writeFile("Phone.dat", recordsOf({address("b", "1", "All"), address("a", "2", "All")}));
        open();
        // The list is already loaded, so the error can come just from the print reading the file
        // again. The count above zero confirms that there were open handles to break.
        QVERIFY(test::breakReads("Phone.dat") > 0);
        tp->dialogs.expectMessage(
            "The phone records could not be read: Cannot read Phone.dat: Bad file descriptor");
        action("prtall")->trigger();
        QVERIFY(tp->printer.documents.isEmpty());
        // Besides no finished document there must be no job begun and left open.
        QVERIFY(tp->printer.pending().isEmpty());
    }

    // A long print shows its progress, window-modal, and Cancel drops the job
    // without a word; the records are read a block at a time meanwhile.
    void longPrintShowsProgressAndCancels() {
        QList<AddressRecord> records;
        // Three blocks of records make the print pause between blocks, so that there is a moment
        // when the progress is neither at its start nor at its end.
        for (int i = 0; i < 3 * int(RecordLines::kBlock); ++i)
            records << address(QString("N%1").arg(i), QString::number(i), "All");
        writeFile("Phone.dat", recordsOf(records));
        open();
        const int delay = Progress::showDelayMs();
        // The progress box normally waits before it appears. Without that delay it is there at the
        // first pause, however fast the machine is.
        Progress::setShowDelayMs(0);
        QString label;
        Qt::WindowModality modality = Qt::NonModal;
        bool ownWindow = false;
        // Queued before the print starts, because trigger() returns after the print is over. The
        // shot fires when the print lets events run between blocks, and looks at the box then.
        QTimer::singleShot(0, w.get(), [&] {
            auto* progress = w->findChild<QProgressDialog*>("progress");
            QVERIFY(progress);
            label = progress->labelText();
            modality = progress->windowModality();
            ownWindow = progress->parentWidget() == w.get();
            QVERIFY(progress->isVisible());
            QVERIFY(progress->value() > 0 && progress->value() < progress->maximum());
            // Clicks the box's push button, which is Cancel, from within the running print.
            progress->findChild<QPushButton*>()->click();
        });
        action("prtall")->trigger();
        // The delay is shared by the whole program, so it is put back before the checks below,
        // since a failing one returns from the test at once.
        Progress::setShowDelayMs(delay);
        QCOMPARE(label, QString("Printing\u2026 page 1"));
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(ownWindow);
        QVERIFY(tp->printer.documents.isEmpty());
        // Cancel must abort the job: no document is finished, none is left pending, and the abort
        // happens once.
        QCOMPARE(tp->printer.aborted, 1);
        QVERIFY(tp->printer.pending().isEmpty());
        QVERIFY(!w->findChild<QProgressDialog*>("progress"));
    }

    void printToARealPdf() {
        writeUsers({{"Ann", ""}});
        writeFile("Phone.dat", recordsOf({address("Doctor Smith", "(555) 123-4567", "Ann", "0.35"),
                                          address("Cab Company", "555-8000", "All", "6", "1"),
                                          address("Hidden", "999", "Eve")}));
        QtPrinter printer(tp->dialogs);
        const QString pdf = pdfOutputPath("phones.pdf");
        printer.setPdfOutput(pdf);
        // The window is opened on a platform that has all the usual fakes except the printer, so
        // this must be set before open().
        platform = std::make_unique<Platform>(tp->platform({.printer = &printer}));
        open();
        choose("Ann");
        action("prtall")->trigger();
        // The window works with a printer that is local to this test, so it has to go before the
        // test returns.
        w.reset();
        const QStringList lines = pdfToText(pdf).split('\n');
        // Finds the first line with the word and reduces its runs of blanks to one. The spacing
        // that comes out of a PDF depends on where the text was placed, so it is left out of the
        // comparison.
        auto lineWith = [&](const QString& word) {
            for (const QString& l : lines)
                if (l.contains(word)) return l.simplified();
            return QString();
        };
        QCOMPARE(lineWith("Phone Records/"), QString("Phone Records/Pendrake v1.5"));
        QCOMPARE(lineWith("All Phone Records for"), QString("All Phone Records for Ann"));
        QCOMPARE(lineWith("Index"), QString("Index Name Phone Number Rate /Period"));
        QCOMPARE(lineWith("Doctor"), QString("1 Doctor Smith (555) 123-4567 $0.35 /Minute"));
        QCOMPARE(lineWith("Cab"), QString("2 Cab Company 555-8000 $6 /Hour"));
        QCOMPARE(lineWith("Printed with"), QString("Printed with Pendrake v1.5"));
        // Eve's record must not get into Ann's print; lineWith() gives an empty string when no
        // line has the word.
        QVERIFY(lineWith("Hidden").isEmpty());
    }

    void helpAndAbout() {
        open();
        tp->dialogs.expectMessage(dialer::helpText(), "Phone Dialer Help", Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        get<QToolButton>("Picture1")->click();
        tp->dialogs.expectMessage(dialer::helpText(), "Phone Dialer Help", Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        action("hel")->trigger();
        tp->dialogs.expectMessage("Pendrake v1.5\r\nThis program is an easy to use phone dialer, "
                                  "address and note database.",
                                  "About the Pendrake Program", Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        action("abt")->trigger();
    }

    void helpTextIsExact() {
        const QString t = dialer::helpText();
        QVERIFY(t.startsWith("The big grid here lists all stored names and phone numbers. Click on "
                             "a record to select it. The current record is darkened.\r\n\r\nDial: "
                             "Select a number from the grid or enter it in the 'Number to Dial' "
                             "box, push 'Dial', and pick up your phone.\r\nHang Up: "));
        QVERIFY(t.contains("\r\nStart: Starts/restarts the timer and rate calculator.These "
                           "automatically start on dialing.\r\nStop: "));
        QVERIFY(t.endsWith("grid.\r\nThese boxes are used for the phone log info."));
        // The middle of the text is not spelled out above, so counting its line breaks catches a
        // line that was added or dropped.
        QCOMPARE(t.count("\r\n"), 8);
    }

    void opensTheNeighbours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("Command2") << "Command2"
                                  << "Book";
        QTest::newRow("Command3") << "Command3"
                                  << "PendRecs";
        QTest::newRow("Picture11") << "Picture11"
                                   << "PendRecs";
        QTest::newRow("addchnge") << "addchnge"
                                  << "PendRecs";
        QTest::newRow("Image4") << "Image4"
                                << "PhoneLog";
        QTest::newRow("Image1") << "Image1"
                                << "NotePad";
        QTest::newRow("VPLog") << "VPLog"
                               << "PhoneLog";
    }
    void opensTheNeighbours() {
        QFETCH(QString, control);
        QFETCH(QString, window);
        open();
        // The names in the table belong partly to buttons and partly to menu actions, so a button
        // is looked for first and an action otherwise.
        if (auto* b = w->findChild<QAbstractButton*>(control))
            b->click();
        else
            w->findChild<QAction*>(control)->trigger();
        // Comparing the whole list shows that one click opens one window and no other.
        QCOMPARE(tp->windows.opened, QStringList{window});
    }

    void memoPadPictureFromTheKeyboard() {
        open();
        QToolButton* memoPad = get<QToolButton>("Image1");
        QVERIFY(memoPad->focusPolicy() & Qt::TabFocus); // it has no menu item
        memoPad->setFocus();
        QTest::keyClick(memoPad, Qt::Key_Space);
        QCOMPARE(tp->windows.opened, QStringList{"NotePad"});
    }

    void activationReloads() {
        writeUsers({{"Ann", ""}});
        writeFile("Phone.dat", recordsOf({address("Bob", "222", "Ann")}));
        open();
        choose("Ann");
        QCOMPARE(listed(), QStringList({"Bob|Ann"}));
        writeUsers({{"Ann", ""}, {"Zed", ""}});
        writeFile("Phone.dat",
                  recordsOf({address("Bob", "222", "Ann"), address("Cab", "1", "All")}));
        // This stands for the title that a running call timer leaves behind, so that the reset can
        // be seen.
        w->setWindowTitle("Timer:0:00:05, Cost:$0.01, Phone Dialer");
        // The activation is called directly, as an offscreen window gets no dependable focus
        // changes.
        w->activated();
        // Coming back goes to "All" and does not keep the user chosen before, so Bob, who is
        // Ann's, is no longer listed. The three items are "All", Ann and the new Zed.
        QCOMPARE(get<QComboBox>("Combo1")->currentText(), QString("All"));
        QCOMPARE(get<QComboBox>("Combo1")->count(), 3);
        QCOMPARE(listed(), QStringList({"Cab|All"}));
        QCOMPARE(w->windowTitle(), QString("Phone Dialer"));
    }

    // A phone link's number, handed over as the window opens, stands in the number box
    // over the last entry's through the load and the first activation.
    void handedNumberStandsInTheBox_data() {
        QTest::addColumn<bool>("changedBeforeShowing");
        QTest::newRow("as loaded") << false;
        QTest::newRow("Phone.dat changed before the first showing") << true;
    }
    void handedNumberStandsInTheBox() {
        QFETCH(bool, changedBeforeShowing);
        writeFile("Phone.dat", recordsOf({address("Ann", "555-0000", "All")}));
        open(QString("555-0123"));
        QCOMPARE(text("Text5"), QString("555-0123"));
        // The handed number replaces just the number; the name box still shows the last entry.
        QCOMPARE(text("Text1"), pad("Ann", 25));
        if (changedBeforeShowing)
            writeFile("Phone.dat",
                      recordsOf({address("Ann", "555-0000", "All"), address("Bob", "1", "All")}));
        show();
        // The count proves that the first activation has read the changed file again. Without it,
        // a handed number that still stands would show nothing about surviving a reload.
        QCOMPARE(entryCount(), changedBeforeShowing ? 2 : 1);
        QCOMPARE(text("Text5"), QString("555-0123"));
        // Back from another window later, the reload shows the last entry as ever.
        w->activated();
        // The handed number is good for the opening alone. From the next activation on the box
        // follows the last entry, which is Bob's "1" if the file was changed.
        QCOMPARE(text("Text5"), pad(changedBeforeShowing ? "1" : "555-0000", 25));
    }

    void toneAndPulseMenu() {
        open();
        QVERIFY(action("tone")->isChecked());
        QVERIFY(!action("pulse")->isChecked());
        tp->dialogs.expectMessage("This program is already set for Tone Dialing!");
        action("tone")->trigger();
        QVERIFY(action("tone")->isChecked()); // a checkable item must not untick itself
        tp->dialogs.expectMessage("Do you wish to set your Modem for Pulse Dialing?", kDefaultTitle,
                                  Buttons::OkCancel, Answer::Cancel);
        // Clicking a checkable item ticks it before the question is asked, so after Cancel the
        // window has to set both ticks back to the method in force.
        action("pulse")->trigger();
        QVERIFY(action("tone")->isChecked());
        QVERIFY(!action("pulse")->isChecked());
        tp->dialogs.expectMessage("Do you wish to set your Modem for Pulse Dialing?", kDefaultTitle,
                                  Buttons::OkCancel, Answer::Ok);
        action("pulse")->trigger();
        QVERIFY(!action("tone")->isChecked());
        QVERIFY(action("pulse")->isChecked());
        QCOMPARE(tp->settings.read("Pendrake", "StartUp", "T/P", QString()), QString("P"));
        // The next run starts with Pulse checked.
        w.reset();
        open();
        QVERIFY(action("pulse")->isChecked());
        QVERIFY(!action("tone")->isChecked());
        // Starting the program must leave the stored method as it was.
        QCOMPARE(tp->settings.read("Pendrake", "StartUp", "T/P", QString()), QString("P"));
    }

    void storedMethodOtherThanTIsPulse() {
        // Just the capital "T" means tone, so this lower-case letter is read as pulse.
        tp->settings.write("Pendrake", "StartUp", "T/P", "t");
        open();
        QVERIFY(action("pulse")->isChecked());
        QVERIFY(!action("tone")->isChecked());
    }

    void changePortFromTheMenu() {
        open();
        // The prompt has no list of ports here, unlike the one from QtSerialPort, because the
        // fixture's port is the null one.
        tp->dialogs.expectInput("The present communication port is 1   Enter the new/correct port "
                                "number to which your modem is attached (an integer, usually "
                                "from 1 to 4).",
                                "2.7", "Set Comm Port", false, "1");
        tp->dialogs.expectMessage("Comm Port Setting Updated", "Port Updated");
        action("ccp")->trigger();
        QCOMPARE(tp->settings.read("Pendrake", "StartUp", "CPort", QString()), QString("2"));
        // The fraction is cut off, and the new number must reach the port itself as well as the
        // settings.
        QCOMPARE(tp->nullSerial.portNumber(), 2);
    }

    // Blanks around the digits are dropped before storing. Anything but digits is refused with a
    // message, and Cancel, given by the empty answer, says nothing. An empty `stored` means that
    // the setting stays unwritten.
    void changeIntlPrefixFromTheMenu_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a new prefix") << " 011 "
                                      << "International Prefix Setting Updated"
                                      << "Prefix Updated"
                                      << "011";
        QTest::newRow("not digits") << "+"
                                    << "Invalid prefix International Prefix not changed"
                                    << "Bad International Prefix"
                                    << "";
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << ""
                                   << "";
    }
    void changeIntlPrefixFromTheMenu() {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        open();
        // The item follows the port's in the Configure menu.
        const QList<QAction*> configure =
            qobject_cast<QWidget*>(action("ccp")->parent())->actions();
        QCOMPARE(configure.indexOf(action("cip")), configure.indexOf(action("ccp")) + 1);
        // Nothing is stored yet, so the prompt shows 00 as the present prefix and offers it as the
        // answer.
        tp->dialogs.expectInput("The present international prefix is 00   Enter the digits your "
                                "telephone line dials before a country code, in place of the "
                                "\"+\" of an international number (00 in most countries, 011 in "
                                "North America).",
                                answer, "Set International Prefix", false, "00");
        if (!message.isEmpty()) tp->dialogs.expectMessage(message, title);
        action("cip")->trigger();
        QTEST(tp->settings.read("Pendrake", "StartUp", "IntlPrefix", QString()), "stored");
    }

    // An empty box and one with just blanks are told apart, with different messages and titles. A
    // dot, plus, star, letter or tab makes the number invalid, and each of those rows is named by
    // the number it tries.
    void numberChecksBeforeDialing_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << ""
                               << "No number selected or entered in the 'Number to Dial' box"
                               << "No Number!";
        QTest::newRow("blanks") << "   "
                                << "No phone number, try again!" << kDefaultTitle;
        for (const char* bad : {"555.1234", "555+1234", "*70", "555-CALL", "555\t1234"})
            QTest::newRow(bad) << QString(bad) << "Not a valid phone number, try again!"
                               << kDefaultTitle;
    }
    void numberChecksBeforeDialing() {
        QFETCH(QString, number);
        QFETCH(QString, message);
        QFETCH(QString, title);
        open();
        get<QLineEdit>("Text5")->setText(number);
        tp->dialogs.expectMessage(message, title);
        get<QToolButton>("Image5")->click();
        // A refused number must leave the Dial button usable, so that the user can correct the
        // text and try again.
        QVERIFY(get<QToolButton>("Image5")->isEnabled());
        QCOMPARE(text("Text5"), number); // the box keeps its text
        // A number refused before dialling is not a call, so the phone log must not even be
        // created.
        QVERIFY(!QFile::exists("Log.dat"));
    }

    void unavailablePortThroughTheWindow() {
        open(); // the null port refuses every open
        get<QLineEdit>("Text5")->setText("555-1234");
        tp->dialogs.expectMessage(
            "COMM Port is not available. Change the Communications Port to another port.");
        action("mnudial")->trigger();
        QCOMPARE(text("Text5"), QString("555-1234"));
        // The button is usable again at once after the refusal, although the dial itself stays
        // pending until its time-out.
        QVERIFY(get<QToolButton>("Image5")->isEnabled());
        // No call timer runs; the refused dial's time-out comes and changes nothing visible.
        const qsizetype boxes = tp->dialogs.shown().size();
        // The steps add up to 19, 20 and 21 seconds, which is just before, at and just after the
        // time-out of the refused dial. At none of them may the duration, the cost, the title or
        // the number change, or another box appear.
        for (qint64 secs : {19, 1, 1}) {
            tickAfter(secs);
            QCOMPARE(text("Label2"), QString("  0:00:00"));
            QCOMPARE(text("Label6"), QString("  0.00"));
            QCOMPARE(w->windowTitle(), QString("Phone Dialer"));
            QCOMPARE(text("Text5"), QString("555-1234"));
            QVERIFY(get<QToolButton>("Image5")->isEnabled());
            QCOMPARE(tp->dialogs.shown().size(), boxes);
        }
    }
};

PENDRAKE_TEST_MAIN(PhonelstTest)
#include "tst_phonelst.moc"
