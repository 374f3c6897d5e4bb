// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a person uses it: the real launcher, the real windows opened through
// the real registry, one after another, sharing the files in one working directory.
#include "AddressRecord.h"
#include "AppFixture.h"
#include "CallRecord.h"
#include "Grid.h"
#include "MemoRecord.h"
#include "PtyModem.h"
#include "QtSerialPort.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserFiles.h"
#include "UserRecord.h"
#include "Windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <functional>

using namespace pendrake;
using namespace pendrake::test;

namespace {

const QString kBackupInUse = "File backup cancelled because one or more of the data files are in "
                             "use.  Close all Pendrake modules, then try again.";

QString pad(const QString& s, int width) {
    return s.leftJustified(width, ' ', true);
}

// Every whole record of a data file, decoded.
UserRecord user(const QString& name, const QString& password = {}) {
    return makeUser(name, "1 " + name + " St", {}, {}, {}, password);
}

AddressRecord address(const QString& name, const QString& phone, const QString& owner) {
    AddressRecord r;
    r.AddrName = name;
    r.AddrPhone = phone;
    r.AddrRate = "0.10";
    r.AddrRatePeriod = "0";
    r.AddrOwner = owner;
    return r;
}

// The scripted boxes, optionally shown for real as well: a real box over a window
// takes the activation from it and gives it back when it closes, as on a desktop.
class ShownDialogs final : public Dialogs {
public:
    explicit ShownDialogs(ScriptedDialogs& script) : script_(script) {}
    bool showForReal = false;
    int tookFocus = 0; // real boxes that became the active window

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        if (showForReal) showAndClose(text, title);
        return script_.message(text, title, buttons, icon);
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override {
        return script_.input(prompt, title, defaultText, hidden);
    }

private:
    void showAndClose(const QString& text, const QString& title) {
        QPointer<QWidget> owner = QApplication::activeWindow();
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &box, [this, &box] {
            if (!box.isActiveWindow()) return; // close it once it really had the focus
            ++tookFocus;
            box.accept();
        });
        closer.start(0);
        box.exec();
        // The window manager hands the focus back to the window under the box.
        if (owner && !owner->isActiveWindow()) owner->activateWindow();
    }
    ScriptedDialogs& script_;
};

// Counts the activations a window is sent.
struct ActivationCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) ++count;
        return false;
    }
};

} // namespace

class TestEndToEnd : public QObject, AppFixture {
    Q_OBJECT

    std::unique_ptr<PtyModem> modem;
    std::unique_ptr<QtSerialPort> serial;
    std::unique_ptr<ShownDialogs> boxes;

    ScriptedDialogs& script() { return tp->dialogs; }

    template <class T = QWidget> T* control(const char* window, const char* name) {
        QWidget* w = registry->find(window);
        T* c = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!c) qWarning("no control %s in %s", name, window);
        return c;
    }
    QString text(const char* window, const char* name) {
        QWidget* c = control(window, name);
        if (auto* line = qobject_cast<QLineEdit*>(c)) return line->text();
        if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->text();
        return QStringLiteral("<no text control>");
    }
    void type(const char* window, const char* name, const QString& t) {
        control<QLineEdit>(window, name)->setText(t);
    }
    // A click with the mouse, as on a button, a picture or a clickable label; on an
    // option, where it takes clicks (its circle and caption, not the room beyond).
    void click(const char* window, const char* name) {
        QWidget* c = control(window, name);
        QPoint at = c->rect().center();
        if (auto* option = qobject_cast<QRadioButton*>(c)) {
            QStyleOptionButton o;
            o.initFrom(option);
            o.text = option->text();
            at = c->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &o, c).center();
        }
        QTest::mouseClick(c, Qt::LeftButton, {}, at);
    }
    // Waits until the window has the focus and its activation steps have run (queued).
    void settle(QWidget* w) {
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
    }
    // A closed window leaves no active window offscreen; a desktop gives the focus back
    // to the window it was over.
    void focusBack(QWidget* w) {
        if (!w->isActiveWindow()) w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Clicks a launcher button and waits for the window it opens.
    QWidget* launch(const char* button, const char* window) {
        QTest::mouseClick(control<QPushButton>("PendMain", button), Qt::LeftButton);
        QWidget* w = registry->find(window);
        settle(w);
        return w;
    }
    // Picks a user from the user box's list: opens the list, moves to the name and
    // presses Enter, as from the keyboard.
    void pick(const char* window, const QString& name) {
        QComboBox* box = control<QComboBox>(window, "Combo1");
        int at = -1;
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).trimmed() == name) at = i;
        QVERIFY2(at >= 0, qPrintable("no " + name + " in the user box of " + window));
        box->showPopup();
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        list->setCurrentIndex(list->model()->index(at, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }
    QStringList userBoxItems(const char* window) {
        QComboBox* box = control<QComboBox>(window, "Combo1");
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // The grid's entries (row 1 up to the empty last row), cells joined by "|", trimmed.
    QStringList gridEntries(const char* window) {
        Grid* g = control<Grid>(window, "Grid1");
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->cols(); ++c)
                cells << g->cellText(r, c).trimmed();
            if (cells.join(QString()).isEmpty()) continue;
            out << cells.join('|');
        }
        return out;
    }
    void clickGridRow(const char* window, int row) {
        Grid* g = control<Grid>(window, "Grid1");
        const QRect r = g->visualRect(g->model()->index(row - 1, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Runs `steps` inside the modal window `name` once it is shown and active (the
    // command that opened it waits meanwhile), then lets the caller's command go on.
    void whileModal(const char* name, std::function<void()> steps) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, name, steps] {
            QWidget* w = registry->find(name);
            if (!w || !w->isActiveWindow()) return;
            poll->deleteLater();
            poll->stop();
            QCoreApplication::processEvents(); // its own activation steps
            steps();
        });
        poll->start(0);
    }

    // In the users book: a new user with an address, a number and, if given, a password.
    void addUserInBook(const QString& name, const QString& phone, const QString& password) {
        QCOMPARE(text("Book", "Command1"), QString("Make New User"));
        click("Book", "Command1");
        QCOMPARE(text("Book", "Command1"), QString("Finished/Save"));
        type("Book", "Text1", name);
        type("Book", "Text2", "1 " + name + " St");
        script().expectInput("Enter New Number", phone);
        click("Book", "Label6");
        if (!password.isEmpty()) {
            script().expectPassword("Enter New Password", password);
            script().expectPassword("ReEnter Password to Verify", password);
            click("Book", "Image7");
        }
        click("Book", "Command1"); // Finished/Save
        QCOMPARE(text("Book", "Command1"), QString("Make New User"));
    }

private slots:
    void init() {
        start();
        modem = std::make_unique<PtyModem>();
        QVERIFY(modem->isValid());
        tp->settings.write("Pendrake", "Ports", "1", modem->slaveName());
        serial = std::make_unique<QtSerialPort>(tp->settings);
        boxes = std::make_unique<ShownDialogs>(tp->dialogs);
        platform = std::make_unique<Platform>(tp->platform(
            {.dialogs = boxes.get(), .serial = serial.get(), .windows = registry.get()}));
        registerWindows(*registry, *platform);
        registry->open("PendMain");
        settle(registry->find("PendMain"));
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        // Windows go before the services they use.
        registry.reset();
        flushDeletes();
        platform.reset();
        serial.reset();
        modem.reset();
        boxes.reset();
        finish();
    }

    // A user with a password, a record for them, a call to it, and the call in the log.
    void roadOfOneCall() {
        // The users book: Ann, with a password.
        launch("Command7", "Book");
        addUserInBook("Ann", "555-0000", "secret");
        const auto users = stored<UserRecord>("Book.dat");
        QCOMPARE(users.size(), 1);
        QCOMPARE(users[0].UserName.trimmed(), QString("Ann"));
        QCOMPARE(users[0].UserPassword, pad("secret", UserRecord::kPasswordWidth));

        // The records window: Ann's list asks her password; a new record for her.
        launch("Command3", "PendRecs");
        QCOMPARE(userBoxItems("PendRecs"), (QStringList{"All", pad("Ann", 25)}));
        click("PendRecs", "Command2"); // View
        script().expectPassword("Input Password for 'Ann'", "secret");
        pick("PendRecs", "Ann");
        QCOMPARE(text("PendRecs", "Label8"), QString("No Records for Ann !"));
        click("PendRecs", "Command1"); // Make New Record: viewing stops, back at "All"
        QCOMPARE(text("PendRecs", "Label8"), QString("Adding New Record!"));
        pick("PendRecs", "Ann"); // while adding: no password, the record will be hers
        type("PendRecs", "Text1", "Dr Who");
        type("PendRecs", "Text2", "Police Box");
        script().expectInput("Enter New Number", "555-1234", "Phone Number");
        click("PendRecs", "Label6");
        control<QRadioButton>("PendRecs", "Option2")->click(); // per hour
        script().expectInput("Enter Rate in $ / Hour", "6", "Enter Rate", false, "0.10");
        click("PendRecs", "Label9");
        click("PendRecs", "Command1"); // Finished/Save
        const auto records = stored<AddressRecord>("Phone.dat");
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].AddrOwner.trimmed(), QString("Ann"));
        QCOMPARE(records[0].AddrPhone.trimmed(), QString("555-1234"));
        QCOMPARE(records[0].AddrRate.trimmed(), QString("6"));
        QCOMPARE(records[0].AddrRatePeriod, QString("1"));

        // The dialer: Ann's list behind "Enter Password"; the row into the boxes.
        launch("Command1", "Phonelst");
        QCOMPARE(gridEntries("Phonelst"), QStringList{}); // "All" has no records
        script().expectPassword("Enter Password", "secret");
        pick("Phonelst", "Ann");
        QCOMPARE(gridEntries("Phonelst"), QStringList{"1|Dr Who|555-1234|6|Hour|Ann"});
        clickGridRow("Phonelst", 1);
        QCOMPARE(text("Phonelst", "Text1").trimmed(), QString("Dr Who"));
        QCOMPARE(text("Phonelst", "Text5").trimmed(), QString("555-1234"));
        QCOMPARE(text("Phonelst", "Label9").trimmed(), QString("6"));
        QVERIFY(control<QRadioButton>("Phonelst", "Option2")->isChecked());

        // The dial, through the pseudo-terminal; the modem says OK.
        modem->answer("ATD", {"\r\nOK\r\n"});
        script().expectMessage("Please pick up the phone and Click OK");
        click("Phonelst", "Image5");
        QTRY_COMPARE(modem->received(), QByteArray("ATDT555-1234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        QCOMPARE(tp->beeper.beeps, 1);
        const auto calls = stored<CallRecord>("Log.dat");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].CallUser.trimmed(), QString("Ann"));
        QCOMPARE(calls[0].CallName.trimmed(), QString("Dr Who"));
        QCOMPARE(calls[0].CallNumber.trimmed(), QString("555-1234"));
        QCOMPARE(calls[0].CallTime.trimmed(), QString("3/5/96 10:15:22 AM"));

        // The phone log: the call under Ann, behind her password, and not under "All".
        launch("Command6", "PhoneLog");
        QCOMPARE(control<QComboBox>("PhoneLog", "Combo1")->currentText(), QString("All"));
        QCOMPARE(gridEntries("PhoneLog"), QStringList{});
        script().expectPassword("Input Password for 'Ann'", "secret");
        pick("PhoneLog", "Ann");
        QCOMPARE(gridEntries("PhoneLog"), QStringList{"1|Ann|Dr Who|555-1234|3/5/96 10:15:22 AM"});
        pick("PhoneLog", "All");
        QCOMPARE(gridEntries("PhoneLog"), QStringList{});
    }

    // A wrong password in one window hides the user's list there only; the next window
    // asks again.
    void wrongPasswordInOneWindowOnly() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann", "secret")}));
        writeFile("Phone.dat", recordsOf<AddressRecord>({address("Shared", "555-1", "All"),
                                                         address("Hers", "555-2", "Ann")}));
        launch("Command1", "Phonelst");
        script().expectPassword("Enter Password", "SECRET");
        script().expectMessage("Invalid Password");
        pick("Phonelst", "Ann");
        QCOMPARE(control<QComboBox>("Phonelst", "Combo1")->currentText(), QString("All"));
        QCOMPARE(gridEntries("Phonelst"), QStringList{"1|Shared|555-1|0.10|Minute|All"});

        launch("Command3", "PendRecs");
        click("PendRecs", "Command2"); // View
        script().expectPassword("Input Password for 'Ann'", "secret");
        pick("PendRecs", "Ann");
        QCOMPARE(text("PendRecs", "Text1"), QString("Hers"));
        QCOMPARE(text("PendRecs", "Label8"), QString("Record No.  2 0f  2 For Ann"));
    }

    // Coming back from the users book reloads the records window; a box over it does not.
    void recordsWindowReloadsOnlyWhenAnotherWindowWasActive() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann"), user("Bob", "pw")}));
        writeFile("Phone.dat", recordsOf<AddressRecord>({address("Shared", "555-1", "All"),
                                                         address("Hers", "555-2", "Ann")}));
        QWidget* recs = launch("Command3", "PendRecs");
        click("PendRecs", "Command2"); // View
        pick("PendRecs", "Ann");
        QCOMPARE(text("PendRecs", "Label8"), QString("Record No.  2 0f  2 For Ann"));

        // Undo shows a box; when it closes the window is active again, still viewing Ann.
        ActivationCount activations;
        recs->installEventFilter(&activations);
        boxes->showForReal = true;
        type("PendRecs", "Text1", "typed over");
        script().expectMessage("Any changes to the present record are now undone!",
                               "Undo successful");
        click("PendRecs", "Image4");
        boxes->showForReal = false;
        QCOMPARE(boxes->tookFocus, 1);
        QTRY_COMPARE(activations.count, 1);
        QCoreApplication::processEvents();
        recs->removeEventFilter(&activations);
        QCOMPARE(text("PendRecs", "Command2"), QString("Stop View"));
        QCOMPARE(control<QComboBox>("PendRecs", "Combo1")->currentText(), pad("Ann", 25));
        QCOMPARE(text("PendRecs", "Text1"), QString("Hers"));
        QCOMPARE(text("PendRecs", "Label8"), QString("Record No.  2 0f  2 For Ann"));

        // The users book gets a new user while the records window waits behind it.
        launch("Command7", "Book");
        addUserInBook("Cy", "555-3333", QString());
        QCOMPARE(stored<UserRecord>("Book.dat").size(), 3);

        // Back to the records window, as by a click on it: idle, "All", Cy listed.
        recs->activateWindow();
        settle(recs);
        QCOMPARE(text("PendRecs", "Command2"), QString("View Address/Phone Records"));
        QCOMPARE(text("PendRecs", "Command1"), QString("Make New Record"));
        QCOMPARE(control<QComboBox>("PendRecs", "Combo1")->currentText(), QString("All"));
        QCOMPARE(text("PendRecs", "Label8"), QString("Add Address Mode"));
        QCOMPARE(text("PendRecs", "Text1"), QString());
        QCOMPARE(userBoxItems("PendRecs"),
                 (QStringList{"All", pad("Ann", 25), pad("Bob", 25), pad("Cy", 25)}));
        // The new user can be chosen at once: no password, the shared record only.
        click("PendRecs", "Command2");
        pick("PendRecs", "Cy");
        QCOMPARE(text("PendRecs", "Text1"), QString("Shared"));
        QCOMPARE(text("PendRecs", "Label8"), QString("Record No.  1 0f  1 For All"));
    }

    // The dialer reloads when it comes back to the front: a record added meanwhile in
    // the records window is listed, and a user's list needs the password again.
    void dialerSeesRecordsAddedElsewhere() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann", "secret")}));
        writeFile("Phone.dat", recordsOf<AddressRecord>({address("Shared", "555-1", "All")}));
        QWidget* dialer = launch("Command1", "Phonelst");
        script().expectPassword("Enter Password", "secret");
        pick("Phonelst", "Ann");
        QCOMPARE(gridEntries("Phonelst"), QStringList{"1|Shared|555-1|0.10|Minute|All"});

        // The dialer's own button opens the records window; a shared record is added.
        click("Phonelst", "Command3");
        settle(registry->find("PendRecs"));
        click("PendRecs", "Command1"); // Make New Record, for "All"
        type("PendRecs", "Text1", "Pizza");
        script().expectInput("Enter New Number", "555-9", "Phone Number");
        click("PendRecs", "Label6");
        click("PendRecs", "Command1"); // Finished/Save

        registry->open("Phonelst"); // back to the front, as from the launcher
        settle(dialer);
        QCOMPARE(registry->created("Phonelst"), 1);
        QCOMPARE(control<QComboBox>("Phonelst", "Combo1")->currentText(), QString("All"));
        QCOMPARE(gridEntries("Phonelst"),
                 (QStringList{"1|Shared|555-1|0.10|Minute|All", "2|Pizza|555-9|0.10|Minute|All"}));
        // The last entry is in the boxes.
        QCOMPARE(text("Phonelst", "Text1").trimmed(), QString("Pizza"));
    }

    // The envelope window over the records window: it gets the user's and the record's
    // addresses, prints, and closing it sends the records window back to idle.
    void envelopeFromTheRecordsWindow() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann")}));
        AddressRecord hers = address("Hers", "555-2", "Ann");
        hers.AddrStreet = "2 Her Rd";
        writeFile("Phone.dat", recordsOf<AddressRecord>({hers}));
        QWidget* recs = launch("Command3", "PendRecs");
        click("PendRecs", "Command2"); // View
        pick("PendRecs", "Ann");
        QCOMPARE(text("PendRecs", "Text1"), QString("Hers"));

        QStringList shown;
        whileModal("Envelope", [&] {
            for (const char* box : {"Text1", "Text2", "Text5", "Text6"})
                shown << text("Envelope", box);
            script().expectMessage("Printing 1 envelope/s.\r\nMake sure envelopes are inserted in "
                                   "printer and then push 'OK' or push 'Cancel' to quit.",
                                   "Print?", Buttons::OkCancel, Answer::Ok);
            click("Envelope", "Command1"); // Print
            click("Envelope", "Command2"); // Cancel closes it
        });
        click("PendRecs", "Image1"); // returns once the envelope window has closed
        QCOMPARE(shown, (QStringList{"Ann", "1 Ann St", "Hers", "2 Her Rd"}));
        QCOMPARE(registry->find("Envelope"), nullptr);
        QCOMPARE(tp->printer.documents.size(), 1);
        QCOMPARE(tp->printer.documents[0].first(), QString("\r\n\r\nAnn"));
        QVERIFY(tp->printer.documents[0].contains("\r\n\r\n\t\t\t\t\tHers"));

        focusBack(recs);
        QTRY_COMPARE(text("PendRecs", "Command2"), QString("View Address/Phone Records"));
        QCOMPARE(control<QComboBox>("PendRecs", "Combo1")->currentText(), QString("All"));
        QCOMPARE(text("PendRecs", "Label8"), QString("Add Address Mode"));
    }

    // A record being typed when the envelope window opens is saved when the records
    // window comes back, for the user it was typed for, before the reload puts "All"
    // into the user box.
    void envelopeDuringAnAddSavesTheRecord() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann")}));
        QWidget* recs = launch("Command3", "PendRecs");
        click("PendRecs", "Command1"); // Make New Record
        pick("PendRecs", "Ann");
        type("PendRecs", "Text1", "Plumber");
        script().expectInput("Enter New Number", "555-7", "Phone Number");
        click("PendRecs", "Label6");
        whileModal("Envelope", [&] { click("Envelope", "Command2"); });
        click("PendRecs", "Image1");
        focusBack(recs);
        QTRY_COMPARE(text("PendRecs", "Command1"), QString("Make New Record"));
        const auto records = stored<AddressRecord>("Phone.dat");
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].AddrName.trimmed(), QString("Plumber"));
        QCOMPARE(records[0].AddrPhone.trimmed(), QString("555-7"));
        QCOMPARE(records[0].AddrOwner.trimmed(), QString("Ann"));
        QCOMPARE(control<QComboBox>("PendRecs", "Combo1")->currentText(), QString("All"));
        QCOMPARE(text("PendRecs", "Command2"), QString("View Address/Phone Records"));
    }

    // Backup refuses files a window holds; once the windows are closed, backup and
    // restore copy the files whole.
    void backupAndRestoreAroundOpenWindows() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann")}));
        writeFile("Phone.dat", recordsOf<AddressRecord>({address("Shared", "555-1", "All")}));
        CallRecord call;
        call.CallUser = "Ann";
        call.CallName = "Shared";
        call.CallNumber = "555-1";
        call.CallTime = "3/1/96 9:00:00 AM";
        writeFile("Log.dat", call.toBytes());
        writeFile("Memos.dat", QByteArray(1080, 'm'));
        const QStringList data{"Memos.dat", "Phone.dat", "Book.dat", "Log.dat"};
        const QStringList bak{"Memos.bak", "Phone.bak", "Book.bak", "Log.bak"};
        for (const QString& b : bak)
            writeFile(b, "old backup");
        QAction* backup = control<QAction>("PendMain", "backmnu");
        QAction* restore = control<QAction>("PendMain", "restoremnu");

        // The records window holds Book.dat and Phone.dat, the phone log Log.dat and Book.dat.
        QWidget* recs = launch("Command3", "PendRecs");
        QWidget* log = launch("Command6", "PhoneLog");
        script().expectMessage(kBackupInUse, "Backup Cancelled");
        backup->trigger();
        // Refused before any copy: the backups stay one generation.
        for (const QString& b : bak)
            QCOMPARE(readFile(b), QByteArray("old backup"));

        // Its Exit releases the records window's files; the phone log still holds two.
        recs->activateWindow();
        settle(recs);
        click("PendRecs", "Picture1");
        flushDeletes();
        QCOMPARE(registry->find("PendRecs"), nullptr);
        script().expectMessage(kBackupInUse, "Backup Cancelled");
        backup->trigger();
        for (const QString& b : bak)
            QCOMPARE(readFile(b), QByteArray("old backup"));

        // Closing the phone log by its frame releases the rest.
        QVERIFY(log->close());
        flushDeletes();
        for (const QString& d : data)
            QVERIFY2(!OpenFiles::isOpen(d), qPrintable(d));
        script().expectMessage("BackUp Successful", "BackUp Complete");
        backup->trigger();
        QMap<QString, QByteArray> saved;
        for (int i = 0; i < data.size(); ++i) {
            QCOMPARE(readFile(bak[i]), readFile(data[i]));
            saved[data[i]] = readFile(data[i]);
        }

        // A change after the backup, made in the users book and closed with it.
        launch("Command7", "Book");
        addUserInBook("Bob", "555-2222", QString());
        click("Book", "Picture1"); // Exit
        flushDeletes();
        QCOMPARE(stored<UserRecord>("Book.dat").size(), 2);

        script().expectMessage("Restore Successful", "Restore Complete");
        restore->trigger();
        for (const QString& d : data)
            QCOMPARE(readFile(d), saved[d]);
        // The restored users book is what the windows now read.
        launch("Command3", "PendRecs");
        QCOMPARE(userBoxItems("PendRecs"), (QStringList{"All", pad("Ann", 25)}));
    }

    // The memo pad holds Memos.dat: backup and restore refuse while it is open, and
    // work once its Quit has closed it.
    void backupAndRestoreAroundTheMemoPad() {
        for (const char* f :
             {"Book.dat", "Phone.dat", "Log.dat", "Memos.bak", "Phone.bak", "Book.bak", "Log.bak"})
            writeFile(f, QByteArray());
        QAction* backup = control<QAction>("PendMain", "backmnu");
        QAction* restore = control<QAction>("PendMain", "restoremnu");
        QWidget* memos = launch("Command2", "NotePad");
        QVERIFY(OpenFiles::isOpen("Memos.dat"));
        script().expectMessage(kBackupInUse, "Backup Cancelled");
        backup->trigger();
        script().expectMessage("File restore cancelled because one or more of the data files are "
                               "in use.  Close all Pendrake modules, then try again.",
                               "Restore Cancelled");
        restore->trigger();
        memos->activateWindow();
        settle(memos);
        script().expectMessage("Do you wish to quit MemoPad", "Quitting MemoPad", Buttons::OkCancel,
                               Answer::Ok);
        click("NotePad", "Image3");
        flushDeletes();
        QCOMPARE(registry->find("NotePad"), nullptr);
        script().expectMessage("BackUp Successful", "BackUp Complete");
        backup->trigger();
        QVERIFY(QFile::exists("Memos.bak"));
        script().expectMessage("Restore Successful", "Restore Complete");
        restore->trigger();
    }

    // In a fresh data directory each window, opened once, makes its files, so that
    // Back Up then finds all four.
    void backupInAFreshDirectoryAfterEachWindowOpenedOnce() {
        const std::pair<const char*, const char*> modules[] = {{"Command7", "Book"},
                                                               {"Command3", "PendRecs"},
                                                               {"Command1", "Phonelst"},
                                                               {"Command6", "PhoneLog"},
                                                               {"Command2", "NotePad"}};
        for (const auto& [button, window] : modules) {
            QWidget* w = launch(button, window);
            QVERIFY(w->close());
            flushDeletes();
            focusBack(registry->find("PendMain"));
        }
        for (const char* f : {"Book.dat", "Phone.dat", "Log.dat", "Memos.dat"})
            QVERIFY2(QFile::exists(f), f);
        script().expectMessage("BackUp Successful", "BackUp Complete");
        control<QAction>("PendMain", "backmnu")->trigger();
    }

    // A box over the memo pad does not reload it; coming back from another window
    // does: the memo being made is saved for the recipient it was typed for, and users
    // added meanwhile are in the list.
    void memoPadReloadsOnlyWhenAnotherWindowWasActive() {
        writeFile("Book.dat", recordsOf<UserRecord>({user("Ann")}));
        QWidget* memos = launch("Command2", "NotePad");
        click("NotePad", "Command1");
        control<QComboBox>("NotePad", "Combo1")->setEditText(pad("Ann", 25));
        control<QPlainTextEdit>("NotePad", "Text1")->setPlainText("for Ann");
        boxes->showForReal = true;
        script().expectMessage("Update cancelled, only possible while Viewing Memos");
        click("NotePad", "Image2");
        boxes->showForReal = false;
        QCOMPARE(boxes->tookFocus, 1);
        QTRY_VERIFY(memos->isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(text("NotePad", "Command1"), QString("Finished/Save"));
        QVERIFY(!QFile::exists("Memos.dat") || readFile("Memos.dat").isEmpty());

        launch("Command7", "Book");
        addUserInBook("Cy", "555-3333", QString());
        memos->activateWindow();
        settle(memos);
        QCOMPARE(text("NotePad", "Command1"), QString("Make New Memo"));
        QCOMPARE(text("NotePad", "Label1"), QString("Add Memo Mode"));
        const auto saved = stored<MemoRecord>("Memos.dat");
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].MemoTo.trimmed(), QString("Ann"));
        QCOMPARE(saved[0].MemoText.trimmed(), QString("for Ann"));
        QCOMPARE(userBoxItems("NotePad"), (QStringList{"All", pad("Ann", 25), pad("Cy", 25)}));
    }

    // The Alarm command over the memo on show: the dialog opens modal with the memo's
    // alarm, OK writes the new one with "Memo updated!", and only after that does coming
    // back to the memo pad reload it into Input mode.
    void alarmDialogOverTheMemoOnShow() {
        MemoRecord m;
        m.MemoTo = "All";
        m.MemoFrom = "Office";
        m.MemoText = "Call the plumber";
        m.MemoAlarmDate = "1/2/97";
        m.MemoAlarmTime = "05:30 PM";
        writeFile("Memos.dat", m.toBytes());
        tp->clock.set(QDateTime(QDate(1996, 12, 24), QTime(8, 15, 30)));
        QWidget* memos = launch("Command2", "NotePad");
        click("NotePad", "Command2"); // View Memos
        QStringList seen;
        whileModal("Alarm", [&] {
            QWidget* dialog = registry->find("Alarm");
            seen << (dialog->isModal() ? "modal" : "modeless") + QString(" ") +
                        text("Alarm", "Label2")
                 << text("Alarm", "Text1") + "|" + text("Alarm", "Text2");
            type("Alarm", "Text1", "7:00 AM");
            click("Alarm", "Option2"); // Everyday
            click("Alarm", "Image2");  // OK
        });
        script().expectMessage("Memo updated!", "Update Successful").whileOpen([&] {
            seen << "update while " + text("NotePad", "Command2");
        });
        click("NotePad", "Image7"); // Alarm: returns once the dialog has closed
        seen << "after the command: " + text("NotePad", "Label6");
        QCOMPARE(seen,
                 (QStringList{"modal  Now: 12/24/96 8:15:30 AM", "05:30 PM|1/2/97",
                              "update while Stop View", "after the command: Alarm:   07:00 AM"}));
        QCOMPARE(registry->find("Alarm"), nullptr);
        const MemoRecord stored = MemoRecord::fromBytes(readFile("Memos.dat").left(1080));
        QCOMPARE(stored.MemoAlarmTime.trimmed(), QString("07:00 AM"));
        QCOMPARE(stored.MemoAlarmDate.trimmed(), QString());
        // Back at the memo pad, its reload runs: Input mode.
        focusBack(memos);
        QTRY_COMPARE(text("NotePad", "Command2"), QString("View Memos"));
        QCOMPARE(text("NotePad", "Label6"), QString("Alarm Not Set"));
    }

    // An alarm that rings while the person works in another window brings the memo pad
    // to the front and posts a desktop notification naming only the recipient.
    void alarmRingsOverAnotherWindow() {
        MemoRecord m;
        m.MemoTo = "All";
        m.MemoFrom = "Office";
        m.MemoText = "Call the plumber";
        m.MemoAlarmTime = "07:00 AM";
        writeFile("Memos.dat", m.toBytes());
        QWidget* memos = launch("Command2", "NotePad");
        QWidget* dialer = launch("Command1", "Phonelst");
        QVERIFY(!memos->isActiveWindow());
        tp->clock.set(QDateTime(QDate(1996, 12, 24), QTime(7, 0, 12)));
        QStringList seen;
        script().expectMessage("There is an Alarm Memo for All!", "Incoming Alarm Memo!");
        script()
            .expectMessage("The Alarm Memo is displayed, Click OK when done viewing",
                           "Alarm Memo Displayed!")
            .whileOpen([&] {
                seen << control<QPlainTextEdit>("NotePad", "Text1")->toPlainText();
                QTRY_VERIFY(memos->isActiveWindow());
            });
        QMetaObject::invokeMethod(memos->findChild<QTimer*>("Timer1"), "timeout");
        QCOMPARE(seen, QStringList{"Call the plumber"});
        QCOMPARE(tp->notifier.posted,
                 QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for All!"});
        QCOMPARE(tp->beeper.beeps, 1);
        QVERIFY(dialer->isVisible());
    }

    // The dialer's memo picture opens the memo pad, which lists the memos to "All".
    void memoPadFromTheDialer() {
        MemoRecord m;
        m.MemoTo = "All";
        m.MemoFrom = "Office";
        m.MemoText = "Call the plumber";
        writeFile("Memos.dat", m.toBytes());
        launch("Command1", "Phonelst");
        click("Phonelst", "Image1");
        QWidget* memos = registry->find("NotePad");
        settle(memos);
        click("NotePad", "Command2");
        QCOMPARE(text("NotePad", "Label1"), QString("Memo No.  1 0f  1 For All"));
        QCOMPARE(control<QPlainTextEdit>("NotePad", "Text1")->toPlainText(),
                 QString("Call the plumber"));
    }

    // Ending the program while a dial waits on the line: the wait ends, the modem is
    // hung up, every window and file is closed, nothing is logged.
    void closingTheLauncherDuringADial() {
        QSignalSpy ended(registry.get(), &WindowRegistry::programEnded);
        QPointer<QWidget> main = registry->find("PendMain");
        QPointer<QWidget> dialer = launch("Command1", "Phonelst");
        QPointer<QWidget> recs = launch("Command3", "PendRecs");
        dialer->activateWindow();
        settle(dialer);
        type("Phonelst", "Text5", "5551234");
        bool closedDuringWait = false;
        modem->afterCommand("ATD", 100, [&] {
            closedDuringWait = serial->isOpen();
            main->close();
        });
        // Should the wait not end by itself, hang up so that the test fails, not hangs.
        bool rescued = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [&] {
            if (!dialer) return;
            rescued = true;
            dialer->findChild<QAction*>("hangup")->trigger();
        });
        rescue.start(10000);
        click("Phonelst", "Image5");
        QTRY_VERIFY_WITH_TIMEOUT(dialer.isNull(), 15000);
        rescue.stop();
        QVERIFY(closedDuringWait);
        QVERIFY(!rescued);
        QCOMPARE(ended.count(), 1);
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        flushDeletes();
        QVERIFY(dialer.isNull());
        QVERIFY(recs.isNull());
        QVERIFY(main.isNull());
        for (const char* f : {"Book.dat", "Phone.dat", "Log.dat"})
            QVERIFY2(!OpenFiles::isOpen(f), f);
        QVERIFY(stored<CallRecord>("Log.dat").isEmpty());
        // Nothing opens once the program has ended.
        registry->open("Phonelst");
        QCOMPARE(registry->find("Phonelst"), nullptr);
    }
};

PENDRAKE_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
