// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window: layout, opening, modes, choosing a user, the list and its
// position line, scrolling, and the small commands.
#include "RecsFixture.h"

#include "AccessibleText.h"
#include "AddressText.h"
#include "EnvelopeAddresses.h"
#include "HelpBox.h"
#include "Twips.h"
#include "ValueLabel.h"

#include <QMenuBar>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// The scripted boxes, each running the pending events while it is open, as a real
// box's own event loop does.
class LoopingDialogs : public Dialogs {
public:
    // Keeps a reference to the script and owns nothing, so the script has to outlive this object.
    explicit LoopingDialogs(Dialogs& script) : script_(script) {}
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        // Pending events run before the scripted answer is fetched, while the caller is still
        // waiting inside this call. A handler that can be entered twice then asks for a box of its
        // own, which the script does not expect.
        QCoreApplication::processEvents();
        return script_.message(text, title, buttons, icon);
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override {
        QCoreApplication::processEvents();
        return script_.input(prompt, title, defaultText, hidden);
    }

private:
    // Not owned; both overrides pass their arguments on to it unchanged.
    Dialogs& script_;
};
} // namespace

// A folder that cannot be written into, whoever we are: for root a read-only
// tmpfs mounted over it (where mounting is allowed), else plain permissions.
class ReadOnlyFolder {
public:
    // The path is made absolute at once because the test later makes this folder the current one,
    // and the destructor must still find it from wherever the process then stands.
    explicit ReadOnlyFolder(const QString& name) : path_(QDir::current().absoluteFilePath(name)) {
        QDir().mkdir(name);
        const QByteArray p = QFile::encodeName(path_);
        // Permission bits do not stop root from writing, hence the mount. mounted_ and ok_ get the
        // same result here; on the other branch mounted_ stays false, which tells the destructor
        // what to undo.
        if (::geteuid() == 0)
            mounted_ = ok_ = ::mount("tmpfs", p.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        else
            ok_ = ::chmod(p.constData(), 0500) == 0;
    }
    // Undoes whichever step the constructor took. MNT_DETACH unhooks the mount even while
    // something still uses it. Mode 0700 gives write access back, so the folder can be removed
    // later; this branch also runs when the mount was refused.
    ~ReadOnlyFolder() {
        const QByteArray p = QFile::encodeName(path_);
        if (mounted_)
            ::umount2(p.constData(), MNT_DETACH);
        else
            ::chmod(p.constData(), 0700);
    }
    // False when neither way worked, for example as root in a container that forbids mounting; the
    // test then skips instead of failing.
    bool ok() const { return ok_; }

private:
    QString path_;
    // ok_ says whether the folder is read-only, mounted_ whether there is a mount to take down
    // again.
    bool ok_ = false, mounted_ = false;
};

// A new fixture is made before each test. Tests put their files in place before f->open(), so that
// the window finds them; a file changed afterwards is picked up through activated().
class TestPendRecs : public RecsTestCase {
    Q_OBJECT

    // Ann has no password, Bob has "Secret"; records 1..5 in file order.
    void standardFiles() {
        // Many expected numbers below rest on these owners. Records 1 and 4 are shared, 2 and 5
        // are Ann's and 3 is Bob's, so All sees 2 records, Ann 4 (1, 2, 4, 5) and Bob 3 (1, 3, 4).
        writeFile("Book.dat", userBytes("Ann", {}, "1 Ann St", "Annville", "Annland") +
                                  userBytes("Bob", "Secret", "2 Bob Rd", "Bobtown"));
        writeFile("Phone.dat", addrBytes("Shared One", "All", "111") +
                                   addrBytes("Ann's Friend", "Ann", "222", "Friend St") +
                                   addrBytes("Bob's Pal", "Bob", "333") +
                                   addrBytes("Shared Two", "All", "444", "", "1.5", "1") +
                                   addrBytes("Ann's Aunt", "Ann", "555", "Aunt Ave", "0.10", "0",
                                             "Auntie City", "Auntland"));
    }

private slots:
    // These are the captions before anything is clicked; Command2, for one, changes to "Stop View"
    // while records are viewed.
    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Command1") << "Command1"
                                  << "Make New Record";
        QTest::newRow("Command2") << "Command2"
                                  << "View Address/Phone Records";
        QTest::newRow("Command3") << "Command3"
                                  << "Change User Info";
        QTest::newRow("Label11") << "Label11"
                                 << "User:";
        QTest::newRow("Label1") << "Label1"
                                << "Name:";
        QTest::newRow("Label2") << "Label2"
                                << "Address:";
        QTest::newRow("Label3") << "Label3"
                                << "City/State/Zip:";
        QTest::newRow("Label4") << "Label4"
                                << "Country/Other:";
        QTest::newRow("Label5") << "Label5"
                                << "Telephone:";
        QTest::newRow("Label7") << "Label7"
                                << "Call rate";
        QTest::newRow("Label9") << "Label9"
                                << "0.10";
        QTest::newRow("Option1") << "Option1"
                                 << "Minute";
        QTest::newRow("Option2") << "Option2"
                                 << "Hour";
        // The two literals join into one caption. The comparison is exact, so the runs of blanks
        // between the words count as much as the words.
        QTest::newRow("Label10")
            << "Label10"
            << "Update  Delete     Sort       Find     Undo     Envelope        "
               "Help      Exit";
    }
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        f->build();
        QCOMPARE(f->text(qPrintable(name)), caption);
    }

    // Positions in twips; the option buttons' are inside their frame.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // The option buttons count from their frame's corner: with Frame1 at (0, 4080), Option1 at
        // (120, 240) stands at (120, 4320) in the window's own twips.
        const QList<std::pair<const char*, QRect>> rows{
            {"Image7", {0, 0, 495, 495}},         {"Image3", {600, 0, 495, 495}},
            {"Image5", {1200, 0, 480, 480}},      {"Image6", {1800, 0, 495, 495}},
            {"Image4", {2400, 0, 495, 495}},      {"Image1", {3120, 0, 495, 495}},
            {"Picture2", {3960, 0, 495, 495}},    {"Picture1", {4560, 0, 495, 495}},
            {"Label10", {0, 480, 5055, 255}},     {"Command1", {0, 720, 1935, 495}},
            {"Command2", {2040, 720, 3015, 495}}, {"Label11", {0, 1440, 615, 375}},
            {"Combo1", {720, 1440, 2415, 360}},   {"Command3", {3240, 1440, 1815, 375}},
            {"Label1", {0, 2040, 1575, 375}},     {"Text1", {1800, 2040, 3255, 375}},
            {"Label2", {0, 2400, 1575, 375}},     {"Text2", {1800, 2400, 3255, 375}},
            {"Label3", {0, 2760, 1575, 375}},     {"Text3", {1800, 2760, 3255, 375}},
            {"Label4", {0, 3120, 1575, 375}},     {"Text4", {1800, 3120, 3255, 375}},
            {"Label5", {0, 3600, 1575, 375}},     {"Label6", {1800, 3600, 3255, 375}},
            {"Frame1", {0, 4080, 975, 735}},      {"Option1", {120, 240, 855, 195}},
            {"Option2", {120, 480, 735, 195}},    {"Label7", {960, 4080, 855, 375}},
            {"Label9", {960, 4440, 855, 375}},    {"Label8", {1920, 4080, 3135, 375}},
            {"HScroll1", {1920, 4440, 3135, 375}}};
        for (const auto& [name, r] : rows)
            QTest::newRow(name) << QString(name) << r;
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        f->open();
        // The QRect merely carries four numbers from the table. Its x, y, width and height are
        // handed over separately, and twipsRect() makes the pixel rectangle from them.
        QCOMPARE(f->get(qPrintable(name))->geometry(),
                 twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void layoutAndMenus() {
        PendRecs& w = f->open();
        QCOMPARE(w.objectName(), QString("PendRecs"));
        QCOMPARE(w.windowTitle(), QString("Addresses/Phone Records"));
        // The width is that of the full-width rows: the scroll bar, for example, starts at 1920
        // and is 3135 wide, which ends at 5055.
        QCOMPARE(w.centralWidget()->size(), QSize(twipsToPixelsX(5055), twipsToPixelsY(4845)));
        QCOMPARE(f->get("Command2")->geometry(), twipsRect(2040, 720, 3015, 495));
        // The buddy ties a label to its field, so a screen reader can name the field by it.
        QCOMPARE(f->get<QLabel>("Label1")->buddy(), f->get("Text1"));
        QCOMPARE(f->get<QLabel>("Label11")->buddy(), f->get("Combo1"));
        for (const char* p :
             {"Image7", "Image3", "Image5", "Image6", "Image4", "Image1", "Picture2", "Picture1"})
            QVERIFY2(!f->get<QAbstractButton>(p)->icon().isNull(), p);
        QCOMPARE(f->get<QAbstractButton>("Image3")->accessibleName(), QString("Delete"));
        QStringList menus;
        // Flattens the menu bar into one list, each menu followed by its own entries, so a single
        // comparison covers names, texts, access keys and order. A separator has no text of its
        // own and is written as its name and a dash.
        for (QAction* top : w.menuBar()->actions()) {
            menus << top->menu()->objectName() + "=" + top->text();
            for (QAction* a : top->menu()->actions())
                menus << (a->isSeparator() ? a->objectName() + "=-"
                                           : a->objectName() + "=" + a->text());
        }
        QCOMPARE(menus, QStringList({"filemnu=&File", "prtthis=&Print This User's Records",
                                     "prtenv=Print an Envelope", "impvcards=&Import vCards...",
                                     "expvcards=Expor&t vCards...", "hyp=-", "exitmnu=E&xit",
                                     "mnuedit=E&dit", "mnucopy=&Copy Address", "findmnu=F&ind",
                                     "recs=&Records", "addmnu=&Add", "delmnu=&Delete",
                                     "undomnu=&Undo", "srtmnu=&Sort", "hlpmnu1=&Help",
                                     "abtmnu=&About", "helphyp=-", "bhelpmnu=&Basic Help"}));
    }

    // With neither file there beforehand, opening creates both. Viewing still works with nothing
    // to show: the line names the user and the scroll bar is left with the single position 0.
    void opensIdleWithEmptyFiles() {
        f->open();
        QVERIFY(QFile::exists("Phone.dat"));
        QVERIFY(QFile::exists("Book.dat"));
        QCOMPARE(f->combo()->count(), 1);
        QCOMPARE(f->combo()->currentText(), QString("All"));
        QCOMPARE(f->line(), QString("Add Address Mode"));
        QCOMPARE(f->text("Label6"), QString("Click 'Make...' or 'View..' to Begin"));
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        f->click("Command2");
        QCOMPARE(f->text("Command2"), QString("Stop View"));
        QCOMPARE(f->text("Label6"), QString("No Address/Phone Records"));
        QCOMPARE(f->text("Text1"), QString());
        QCOMPARE(f->line(), QString("No Records for All !"));
        QCOMPARE(f->bar()->minimum(), 0);
        QCOMPARE(f->bar()->maximum(), 0);
    }

    // The setup number picks the case in the switch below; the messages are those expected while
    // the window opens.
    void unopenableFilesAreReported_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QStringList>("messages");
        const QString users = "The users file could not be opened: Cannot open Book.dat: ";
        const QString records =
            "The address/phone records could not be opened: Cannot open Phone.dat: ";
        // The reason comes from strerror(), so the test does not depend on how the system words
        // it.
        QTest::newRow("users file a folder") << 0 << QStringList{users + strerror(EISDIR)};
        QTest::newRow("records file a folder") << 1 << QStringList{records + strerror(EISDIR)};
        QTest::newRow("records file a link to itself")
            << 2 << QStringList{records + strerror(ELOOP)};
        // Root may write into any folder but not onto a read-only file system.
        const QString why = strerror(::geteuid() == 0 ? EROFS : EACCES);
        // Neither file can be created here, so two boxes are expected, the one for the users
        // first.
        QTest::newRow("read-only folder") << 3 << QStringList{users + why, records + why};
    }
    void unopenableFilesAreReported() {
        QFETCH(int, setup);
        QFETCH(QStringList, messages);
        standardFiles();
        // Declared outside the switch so that the folder stays read-only until the test ends; it
        // remains null for the other setups.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        switch (setup) {
        case 0:
            // A folder takes the file's place under the same name, so the name exists but cannot
            // be opened as a file for writing.
            QVERIFY(QFile::remove("Book.dat") && QDir().mkdir("Book.dat"));
            break;
        case 1:
            QVERIFY(QFile::remove("Phone.dat") && QDir().mkdir("Phone.dat"));
            break;
        case 2:
            // A link that points to itself can never be resolved, which makes opening fail with
            // ELOOP.
            QVERIFY(QFile::remove("Phone.dat") && ::symlink("Phone.dat", "Phone.dat") == 0);
            break;
        default:
            readOnly = std::make_unique<ReadOnlyFolder>("ro");
            if (!readOnly->ok()) QSKIP("a read-only file system needs root and a tmpfs mount");
            // The standard files stay behind in the parent folder. The window finds an empty
            // folder and has to create its files, which is the step that fails.
            QDir::setCurrent("ro");
            break;
        }
        for (const QString& m : messages)
            f->dialogs().expectMessage(m);
        f->open();
        // Checked before the click below, so the boxes are known to have come from opening the
        // window and not from viewing.
        PENDRAKE_VERIFY_DIALOGS(f->dialogs());
        // The window stays usable on what it could open.
        f->click("Command2");
        QCOMPARE(f->text("Command2"), QString("Stop View"));
        QCOMPARE(f->combo()->itemText(0), QString("All"));
        // Losing the users file leaves only "All" in the box, but the address records are still
        // there and viewing starts at the last shared one. In the other setups it is the records
        // that are missing.
        if (setup == 0) {
            QCOMPARE(f->combo()->count(), 1);
            QCOMPARE(f->text("Text1"), QString("Shared Two"));
        } else {
            QCOMPARE(f->text("Label6"), QString("No Address/Phone Records"));
        }
        f->w.reset();
        // Leaves the folder before readOnly is destroyed at the end of the test, and brings the
        // process back to the directory it started in.
        if (readOnly) QDir::setCurrent("..");
    }

    // The stored names keep their trailing blanks up to the width of the name field, while "All"
    // does not come from the file and has none.
    void userBoxListsNamesAtFullWidth() {
        standardFiles();
        f->open();
        QCOMPARE(f->combo()->count(), 3);
        QCOMPARE(f->combo()->itemText(0), QString("All"));
        QCOMPARE(f->combo()->itemText(1), f->pad("Ann"));
        QCOMPARE(f->combo()->itemText(2), f->pad("Bob"));
    }

    void viewStartsAtLastSharedRecord() {
        standardFiles();
        f->open();
        f->combo()->setEditText("Ann"); // Idle: only the text changes
        QCOMPARE(f->line(), QString("Add Address Mode"));
        f->click("Command2");
        QCOMPARE(f->combo()->currentText(), QString("All"));
        // All owns records 1 and 4, so the last one is position 2 of 2: the line counts places in
        // the user's list, not in the file. The literal holds the digit zero in "0f" and two
        // blanks before each number.
        QCOMPARE(f->line(), QString("Record No.  2 0f  2 For All"));
        QCOMPARE(f->text("Text1"), QString("Shared Two"));
        QCOMPARE(f->text("Label6"), QString("444"));
        QCOMPARE(f->text("Label9"), QString("1.5"));
        // Shared Two is stored with period "1", which selects the Hour button.
        QVERIFY(f->get<QRadioButton>("Option2")->isChecked());
        // The scroll bar's values are the list positions themselves, counted from 1.
        QCOMPARE(f->bar()->minimum(), 1);
        QCOMPARE(f->bar()->maximum(), 2);
        QCOMPARE(f->bar()->value(), 2);
    }

    // The phone and rate labels say what they are, and a screen reader hears the value
    // on show as their description, kept current.
    void valueLabelsAreReadWithTheirValue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("atLast");  // Shared Two, shown when viewing starts
        QTest::addColumn<QString>("atFirst"); // Shared One
        QTest::newRow("Label6") << "Label6"
                                << "Telephone"
                                << "444"
                                << "111";
        QTest::newRow("Label9") << "Label9"
                                << "Call rate"
                                << "1.5"
                                << "0.10";
    }
    void valueLabelsAreReadWithTheirValue() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QFETCH(QString, atLast);
        QFETCH(QString, atFirst);
        standardFiles();
        f->open();
        QLabel* label = f->get<QLabel>(qPrintable(name));
        f->click("Command2");
        QCOMPARE(accessibleText(label, QAccessible::Name), spoken);
        QCOMPARE(accessibleText(label, QAccessible::Description), atLast);
        // Moves from Shared Two to Shared One, which has another phone and another rate, so a
        // description that was not refreshed would show up in either row.
        f->bar()->setValue(1);
        QCOMPARE(label->text(), atFirst);
        QCOMPARE(accessibleText(label, QAccessible::Name), spoken);
        QCOMPARE(accessibleText(label, QAccessible::Description), atFirst);
    }

    // The position line names the owner of the record on show, not the chosen user. That is why
    // Bob, once let in, still reads "For All": his list is records 1, 3 and 4, and the last of
    // them is shared.
    void choosingAUser_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("answer"); // empty: no prompt expected; "-": cancelled
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lineText");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("no password") << "Ann"
                                     << ""
                                     << "Ann's Aunt"
                                     << "Record No.  4 0f  4 For Ann"
                                     << "Ann";
        QTest::newRow("right password") << "Bob"
                                        << "Secret"
                                        << "Shared Two"
                                        << "Record No.  3 0f  3 For All"
                                        << "Bob";
        // Blanks around the typed password do not count, so "  Secret " opens Bob's list just as
        // "Secret" does.
        QTest::newRow("password with blanks") << "Bob"
                                              << "  Secret "
                                              << "Shared Two"
                                              << "Record No.  3 0f  3 For All"
                                              << "Bob";
        // Case does count. After a refusal the box falls back to All, and with it the list of two
        // shared records.
        QTest::newRow("wrong case") << "Bob"
                                    << "secret"
                                    << "Shared Two"
                                    << "Record No.  2 0f  2 For All"
                                    << "All";
        // Cancelling is treated like a wrong password: the same "Invalid Password" box comes, and
        // the user is All again.
        QTest::newRow("cancelled") << "Bob"
                                   << "-"
                                   << "Shared Two"
                                   << "Record No.  2 0f  2 For All"
                                   << "All";
    }
    void choosingAUser() {
        QFETCH(QString, user);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, lineText);
        QFETCH(QString, boxText);
        standardFiles();
        f->open();
        f->click("Command2");
        if (!answer.isEmpty()) {
            // Must be scripted before pick(), as the prompt opens inside that call. A null string
            // stands for a cancelled box.
            f->dialogs().expectPassword("Input Password for '" + user + "'",
                                        answer == "-" ? QString() : answer);
            // A final box text of "All" marks the rows in which the password is refused, and these
            // expect a second box.
            if (boxText == "All") f->dialogs().expectMessage("Invalid Password");
        }
        f->pick(user);
        QCOMPARE(f->text("Text1"), shown);
        QCOMPARE(f->line(), lineText);
        // Trimmed because an item picked from the list carries the padding of the stored name.
        QCOMPARE(f->combo()->currentText().trimmed(), boxText);
    }

    // pick() changes the index and then emits activated(), so one choice can reach the window as
    // two signals. With events running while the prompt is open, the second could raise another
    // prompt; a single one is scripted, so that would fail.
    void pickingAUserAsksOnceWhileTheBoxIsOpen() {
        standardFiles();
        LoopingDialogs looping(f->dialogs());
        PlatformFakes& tp = *f->tp;
        // The platform is replaced before open(), so that the window is made with the wrapping
        // dialogs from the start.
        f->platform = std::make_unique<Platform>(tp.platform({.dialogs = &looping}));
        f->open();
        f->click("Command2");
        f->dialogs().expectPassword("Input Password for 'Bob'", "Secret");
        f->pick("Bob");
        QCOMPARE(f->line(), QString("Record No.  3 0f  3 For All"));
        // The same item picked again is a new choice: asked again.
        f->dialogs().expectPassword("Input Password for 'Bob'", "Secret");
        f->pick("Bob");
        QCOMPARE(f->combo()->currentText().trimmed(), QString("Bob"));
    }

    void userListInFileOrder() {
        standardFiles();
        f->open();
        f->click("Command2");
        f->pick("Ann");
        QStringList seen;
        // Steps through all positions of Ann's list. Position 3 is record 4 of the file, since
        // Bob's record 3 is left out and the order of the file is otherwise kept.
        for (int v = 1; v <= f->bar()->maximum(); ++v) {
            f->bar()->setValue(v);
            seen << f->text("Text1") + "|" + f->line();
        }
        QCOMPARE(seen, QStringList({"Shared One|Record No.  1 0f  4 For All",
                                    "Ann's Friend|Record No.  2 0f  4 For Ann",
                                    "Shared Two|Record No.  3 0f  4 For All",
                                    "Ann's Aunt|Record No.  4 0f  4 For Ann"}));
        // The loop ended on Ann's Aunt, the standard record that has a city and a country.
        QCOMPARE(f->text("Text3"), QString("Auntie City"));
        QCOMPARE(f->text("Text4"), QString("Auntland"));
    }

    void typingANameLetterByLetter() {
        standardFiles();
        // Adds a sixth record whose owner is "Bo", a name that has no entry in Book.dat, to show
        // that owner text counts even without a user.
        writeFile("Phone.dat", readFile("Phone.dat") + addrBytes("Partial", "Bo", "999"));
        f->open();
        f->click("Command2");
        QLineEdit* edit = f->combo()->lineEdit();
        // Selecting the text first makes the first key replace "All" instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "B");
        // No record belongs to "B", so the list is the two shared records.
        QCOMPARE(f->line(), QString("Record No.  2 0f  2 For All"));
        QTest::keyClicks(edit, "o");
        QCOMPARE(f->line(), QString("Record No.  3 0f  3 For Bo")); // exactly that owner text
        // The full name is the first text to match a user with a password, so the prompt comes
        // with this last letter. Bob's list then replaces Bo's; both have three entries, but the
        // last one is now Shared Two.
        f->dialogs().expectPassword("Input Password for 'Bob'", "Secret");
        QTest::keyClicks(edit, "b");
        QCOMPARE(f->line(), QString("Record No.  3 0f  3 For All"));
        QCOMPARE(f->combo()->currentText(), QString("Bob"));
    }

    // Three users share the name. The first has no password and is passed over, "one" is accepted,
    // and neither a second prompt nor "two" comes into it.
    void nameAskedOnceForDuplicates() {
        // The first record of the name that has a password decides.
        writeFile("Book.dat", userBytes("Cy") + userBytes("Cy", "one") + userBytes("Cy", "two"));
        writeFile("Phone.dat", addrBytes("Cy's", "Cy"));
        f->open();
        f->click("Command2");
        f->dialogs().expectPassword("Input Password for 'Cy'", "one");
        f->pick("Cy");
        QCOMPARE(f->text("Text1"), QString("Cy's"));
    }

    void scrollingIdleSnapsBack() {
        standardFiles();
        f->open();
        QCOMPARE(f->bar()->maximum(), 0);
        // A range left by any step still moves nothing outside Viewing.
        f->bar()->setRange(0, 9);
        f->bar()->setValue(5);
        // The range collapses to the single position 1, not to the 0 to 0 the window opened with,
        // and no record is loaded into the boxes.
        QCOMPARE(f->bar()->minimum(), 1);
        QCOMPARE(f->bar()->maximum(), 1);
        QCOMPARE(f->bar()->value(), 1);
        QCOMPARE(f->text("Text1"), QString());
    }

    void keyboardReachesTheListAndThePictures() {
        standardFiles();
        PendRecs& w = f->open();
        w.show();
        // Keyboard focus needs a window that is really on the screen, so the test waits for it
        // before sending keys.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f->click("Command2"); // All: position 2 of 2
        // Tab after the rate label: the scroll bar, then the pictures in their row.
        QStringList chain;
        QWidget* next = f->get("Label9");
        // Nine stops: the scroll bar and the eight pictures. The inner loop passes over widgets
        // that take no focus, as the Tab key does.
        for (int i = 0; i < 9; ++i) {
            next = next->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            chain << next->objectName();
        }
        QCOMPARE(chain, QStringList({"HScroll1", "Image7", "Image3", "Image5", "Image6", "Image4",
                                     "Image1", "Picture2", "Picture1"}));
        QWidget* bar = f->bar();
        bar->setFocus();
        // The bar has to react to the key as it would to the mouse, going from position 2 to 1 and
        // loading that record.
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(f->line(), QString("Record No.  1 0f  2 For All"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(f->line(), QString("Record No.  2 0f  2 For All"));
        // Update has no menu item: its picture answers the keyboard.
        f->dialogs().expectMessage("Update successful", "Record updated");
        // Space presses the picture that has the focus, and the update box scripted above has to
        // come from it.
        QTest::keyClick(f->get("Image7"), Qt::Key_Space);
    }

    void labelsShowStoredTextAsIs() {
        // With automatic text detection QLabel would take these values for rich text and hide the
        // tags.
        writeFile("Phone.dat", addrBytes("X", "All", "<b>1</b>", "", "<i>2</i>"));
        f->open();
        f->click("Command2");
        // Markup from the file or the user box is shown as written.
        for (const char* name : {"Label6", "Label8", "Label9"})
            QCOMPARE(f->get<QLabel>(name)->textFormat(), Qt::PlainText);
        QCOMPARE(f->text("Label6"), QString("<b>1</b>"));
    }

    // A record line longer than its label (a 25-character user's) ends in an ellipsis
    // with the whole line as its tooltip.
    void aLongRecordLineEndsInAnEllipsis() {
        // Exactly 25 characters, the full width of the name field, so the list item has no padding
        // and the expected line can be put together from the plain name.
        const QString name = QStringLiteral("Alexandra Montgomery-Wyat");
        writeFile("Book.dat", userBytes(name));
        writeFile("Phone.dat", addrBytes("Friend", name) + addrBytes("Other", name));
        f->open();
        f->click("Command2");
        f->pick(name);
        const auto* line = f->get<ValueLabel>("Label8");
        // text() still returns the whole line; shownText() is the shortened form, so code that
        // reads the label is not affected by its width.
        QCOMPARE(line->text(), "Record No.  2 0f  2 For " + name);
        QVERIFY2(line->shownText().endsWith(QChar(0x2026)), qPrintable(line->shownText()));
        QCOMPARE(line->toolTip(), line->text());
    }

    void scrollingWithTheArrow() {
        standardFiles();
        f->open();
        f->click("Command2");
        // Sends the step through the slider's own action, as a click on the arrow does, instead of
        // setting the value directly.
        f->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub); // the left arrow
        QCOMPARE(f->text("Text1"), QString("Shared One"));
        QCOMPARE(f->line(), QString("Record No.  1 0f  2 For All"));
    }

    void stopViewEmptiesTheBoxes() {
        standardFiles();
        f->open();
        f->click("Command2");
        // The same button ends viewing: the second click brings back its caption, the hint in
        // Label6 and the 0 to 0 scroll range.
        f->click("Command2");
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        QCOMPARE(f->text("Text1"), QString());
        QCOMPARE(f->text("Label6"), QString("Click 'Make...' or 'View..' to Begin"));
        QCOMPARE(f->line(), QString("Add Address Mode"));
        QCOMPARE(f->text("Label9"), QString("1.5")); // the rate keeps what it showed
        QCOMPARE(f->bar()->maximum(), 0);
    }

    void ownerlessRecordsStayUntouched() {
        standardFiles();
        writeFile("Phone.dat", readFile("Phone.dat") + addrBytes("Orphan", "Gone"));
        const QByteArray before = readFile("Phone.dat");
        f->open();
        f->click("Command2");
        f->pick("Ann");
        // Still four: the added record belongs to "Gone", so it is in neither Ann's own records
        // nor the shared ones.
        QCOMPARE(f->bar()->maximum(), 4);
        f->dialogs().expectMessage("Are you sure you wish to delete this address record?",
                                   "Delete?", Buttons::YesNo, Answer::Yes);
        f->dialogs().expectMessage("Address/Phone Record deleted");
        f->trigger("delmnu");
        const QByteArray after = readFile("Phone.dat");
        // Ann's Aunt, the record on show, is taken out and the file gets one record shorter. The
        // orphan behind it moves up, and its bytes must arrive unchanged as the new last record.
        QCOMPARE(after.size(), before.size() - AddressRecord::kLength);
        QCOMPARE(after.right(AddressRecord::kLength), before.right(AddressRecord::kLength));
    }

    // All is not an entry of the users file, so there is no address to send from and the list is
    // empty, not a set of blank lines.
    void envelopeWithAllHasNoReturnAddress() {
        standardFiles();
        f->open();
        f->click("Command2");
        f->click("Image1");
        QCOMPARE(f->tp->windows.opened, QStringList({"Envelope"}));
        const auto sent = f->tp->windows.values.value(0).value<EnvelopeAddresses>();
        QCOMPARE(sent.returnAddress, QStringList());
        // value() returns an empty string for a position that is not there, so a list that is too
        // short fails the comparison instead of stopping the test.
        QCOMPARE(sent.mailingAddress.value(0), QString("Shared Two"));
        QCOMPARE(sent.mailingAddress.value(1), QString(""));
    }

    // The return address is found by the padded name that the list supplies. "Ann" typed without
    // the blanks does not match it, and the return lines are then empty.
    void envelopeReturnAddress_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("picked from the list") << true << QString("Ann").leftJustified(25);
        QTest::newRow("typed without blanks") << false << QString();
    }
    void envelopeReturnAddress() {
        QFETCH(bool, picked);
        QFETCH(QString, firstLine);
        standardFiles();
        f->open();
        if (picked)
            f->pick("Ann");
        else
            f->combo()->setEditText("Ann");
        // Nothing is being viewed here, so the mailing address comes from whatever the boxes hold,
        // and its blanks are expected to survive.
        f->setText("Text1", "  Typed Name ");
        f->trigger("prtenv");
        QCOMPARE(f->tp->windows.opened, QStringList({"Envelope"}));
        const auto sent = f->tp->windows.values.value(0).value<EnvelopeAddresses>();
        QCOMPARE(sent.returnAddress.value(0), firstLine);
        // The return lines keep the stored widths: 25 for the address, 30 for the city and 20 for
        // the country.
        QCOMPARE(sent.returnAddress.value(1),
                 picked ? QString("1 Ann St").leftJustified(25) : QString());
        QCOMPARE(sent.returnAddress.value(2),
                 picked ? QString("Annville").leftJustified(30) : QString());
        QCOMPARE(sent.returnAddress.value(3),
                 picked ? QString("Annland").leftJustified(20) : QString());
        QCOMPARE(sent.mailingAddress.value(0), QString("  Typed Name "));
    }

    void changeUserInfoOpensTheBook() {
        f->open();
        f->click("Command3");
        QCOMPARE(f->tp->windows.opened, QStringList({"Book"}));
    }

    void activationReloadsAndSavesAnAdd() {
        standardFiles();
        PendRecs& w = f->open();
        f->click("Command1");
        f->setText("Text1", "New One");
        // The add has a name but no phone, so saving it first gives this notice and then asks for
        // a number.
        f->dialogs().expectMessage(
            "No Phone Number for the previously added record, one will now be requested");
        f->dialogs().expectInput("Enter New Number", "123", "Phone Number");
        // The new user is written while the window is open, so the box can learn of Cleo only when
        // it is filled again.
        writeFile("Book.dat", readFile("Book.dat") + userBytes("Cleo"));
        // Saves the add, reads the users again and goes back to the idle state in one call. The
        // record lands as number 6, behind the five standard ones.
        w.activated();
        QCOMPARE(storedRecord(6).AddrName.trimmed(), QString("New One"));
        QCOMPARE(storedRecord(6).AddrOwner.trimmed(), QString("All"));
        QCOMPARE(f->combo()->count(), 4);
        QCOMPARE(f->combo()->itemText(3), f->pad("Cleo"));
        QCOMPARE(f->text("Command1"), QString("Make New Record"));
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        QCOMPARE(f->line(), QString("Add Address Mode"));
    }

    void activationSavesAnAddForTheUserItWasTypedFor() {
        standardFiles();
        PendRecs& w = f->open();
        f->pick("Bob"); // idle: no password asked
        f->click("Command1");
        f->setText("Text1", "Bob's Plumber");
        f->dialogs().expectInput("Enter New Number", "555-7", "Phone Number");
        // Clicking the phone label asks for the number beforehand, so activation has nothing left
        // to ask and no notice is scripted.
        f->clickLabel("Label6");
        w.activated();
        QCOMPARE(storedRecord(6).AddrName.trimmed(), QString("Bob's Plumber"));
        // Activation also puts the box back to All. The owner must be taken from it before that,
        // or Bob's record would be saved as a shared one.
        QCOMPARE(storedRecord(6).AddrOwner.trimmed(), QString("Bob"));
        QCOMPARE(f->combo()->currentText(), QString("All"));
        QCOMPARE(f->text("Command1"), QString("Make New Record"));
    }

    void userBoxStandsWhileBookIsUnchanged() {
        standardFiles();
        PendRecs& w = f->open();
        // Filling the box again would remove its rows, so a count of zero shows that an unchanged
        // file leaves the list alone.
        QSignalSpy removed(f->combo()->model(), &QAbstractItemModel::rowsRemoved);
        w.activated();
        QCOMPARE(removed.count(), 0);
        QCOMPARE(f->combo()->count(), 3);
        QCOMPARE(f->combo()->currentText(), QString("All"));
        // Changed in place, same size: still seen.
        QByteArray book = readFile("Book.dat");
        // Overwrites the first three bytes, the start of Ann's name, and keeps the length, so
        // comparing file sizes alone would miss the change.
        book.replace(0, 3, "Amy");
        writeFile("Book.dat", book);
        w.activated();
        QCOMPARE(f->combo()->itemText(1), f->pad("Amy"));
    }

    void activationThroughTheTracker() {
        standardFiles();
        PendRecs& w = f->open();
        f->click("Command2");
        f->pick("Ann");
        // Another window of the program was active, then this one again.
        ModuleWindow other(*f->platform, "Book");
        // The tracker has to see another window in between, so that the return to this one counts
        // as an activation.
        f->tp->activation.windowActivated(&other);
        f->tp->activation.windowActivated(&w);
        QCOMPARE(f->text("Command2"), QString("Stop View")); // queued, not yet run
        // Runs the queued reload. It ends the viewing and sets the user back to All, which the
        // lines below look for.
        QCoreApplication::processEvents();
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        QCOMPARE(f->combo()->currentText(), QString("All"));
    }

    void helpAndAbout() {
        f->open();
        f->dialogs().expectMessage(addressHelpText(), "Pendrake Address Book Help", Buttons::Ok,
                                   Answer::Ok, Icon::Information);
        f->click("Picture2");
        QVERIFY(addressHelpText().startsWith(
            "Update: Update changes to the presently viewed record.\r\nDelete: "));
        QVERIFY(addressHelpText().contains("gefore changing.\r\nEnvelope: Starts the envelope "
                                           "printer.  Present"));
        QVERIFY(addressHelpText().endsWith(
            "supplies information for the other program modules (Phone Dialer, etc.)."));
        // Twelve breaks make thirteen lines, as the text does not end with one.
        QCOMPARE(addressHelpText().count("\r\n"), 12);
        f->dialogs().expectMessage(aboutText(), aboutTitle(), Buttons::Ok, Answer::Ok,
                                   Icon::Information);
        f->trigger("abtmnu");
    }

    void exitSavesAnAddAndClosesFiles() {
        standardFiles();
        PendRecs& w = f->open();
        w.show();
        QVERIFY(OpenFiles::isOpen("Phone.dat"));
        f->click("Command1");
        f->setText("Text2", "Street only");
        // Giving the number through the label lets the exit save the record without a box of its
        // own.
        f->dialogs().expectInput("Enter New Number", "777", "Phone Number");
        f->clickLabel("Label6");
        QCOMPARE(f->text("Label6"), QString("777"));
        f->click("Picture1");
        QVERIFY(!w.isVisible());
        // Leaving by the picture must close both files as well as hide the window.
        QVERIFY(!OpenFiles::isOpen("Phone.dat"));
        QVERIFY(!OpenFiles::isOpen("Book.dat"));
        // A street and a phone are enough for the add to be kept; the name was left empty.
        QCOMPARE(storedRecord(6).AddrStreet.trimmed(), QString("Street only"));
        QCOMPARE(storedRecord(6).AddrPhone.trimmed(), QString("777"));
    }

    void closingByTheFrameDropsTheAdd() {
        standardFiles();
        PendRecs& w = f->open();
        w.show();
        f->click("Command1");
        f->setText("Text1", "Lost");
        // No box is scripted although the add has no phone: closing by the frame neither saves nor
        // asks, unlike the exit picture, and the file keeps its five records.
        w.close();
        QVERIFY(!OpenFiles::isOpen("Phone.dat"));
        QCOMPARE(storedNames().size(), 5);
    }
};

PENDRAKE_TEST_MAIN(TestPendRecs)
#include "tst_pendrecs.moc"
