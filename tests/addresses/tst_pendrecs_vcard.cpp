// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vCard import and export through the records window.
#include "Progress.h"
#include "RecordFile.h"
#include "RecsFixture.h"
#include "VCard.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// The title of the import's file box and of its messages. The dialog expectations are matched with
// it, so it has to equal the window's own wording.
const QString kImport = "Import vCards";
const QString kExport = "Export vCards";
// What Label6 shows for a record that has no number yet.
const QString kAskPhone = "Click here to enter phone number";

// Three cards that between them cause each line of the import's result message. The first is
// complete, with a rate. The second has no number and only an N line to take its name from. The
// third has a name of 36 characters for a field of 25 and a number with "+".
const QByteArray kCards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl Card\r\nTEL:555 0301\r\n"
    "ADR:;;3 Card St;Leeds;;LS1 1AA;UK\r\nX-PENDRAKE-RATE:1.5;hour\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Numberless;Nina\r\nEMAIL:n@example.org\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A Name Far Too Long For Its Field\r\n"
    "TEL;VALUE=uri:tel:+1-555-0302\r\nEND:VCARD\r\n";
} // namespace

// A test writes its data files, opens the window, queues in order the dialogs it expects and then
// triggers the menu command. What counts afterwards is the bytes of the files and what the window
// shows. The expectations come first because the command opens its dialogs before trigger()
// returns.
class TestPendRecsVCard : public RecsTestCase {
    Q_OBJECT

    void standardFiles() {
        // Ann has no password and Bob has one, so a test that works as Bob has to queue a password
        // dialog as well.
        writeFile("Book.dat", userBytes("Ann") + userBytes("Bob", "Secret"));
        // The order matters to the tests: record 1 is shared, 2 and 4 are Ann's and 3 is Bob's.
        // Ann's records are not neighbours, so a command that takes a plain run of records would
        // be noticed.
        writeFile("Phone.dat", addrBytes("Shared One", "All", "111") +
                                   addrBytes("Ann's Friend", "Ann", "(555) 222", "2 Elm St", "0.25",
                                             "1", "Springfield", "USA") +
                                   addrBytes("Bob's Friend", "Bob", "333") +
                                   addrBytes("Ann's Other", "Ann", "444"));
    }
    // Starts the view and then chooses the user. "All" is what the window shows without a choice.
    // For a user with a password the dialog must be queued before this call, as pick() brings it
    // up.
    void viewAs(const QString& user) {
        f->click("Command2");
        if (user != "All") f->pick(user);
    }
    // The full path, as a file box returns it. The messages are expected to show just the file
    // name.
    QString out(const QString& name) const { return QDir(f->dir->path()).filePath(name); }

private slots:
    // Takes the letter after the first "&" of each item's text and passes over items without one,
    // such as separators.
    void menuItemsHaveTheirOwnAccessKeys() {
        PendRecs& w = f->open();
        QMenu* file = w.menuBar()->actions().constFirst()->menu();
        QStringList keys;
        for (QAction* a : file->actions()) {
            const qsizetype amp = a->text().indexOf('&');
            if (amp >= 0) keys << a->text().mid(amp + 1, 1).toLower();
        }
        // The exact list, so two items sharing a letter fail here, and so does a new item with a
        // key or a changed order. With a shared letter Qt moves between the items instead of
        // triggering one.
        QCOMPARE(keys, QStringList({"p", "i", "t", "x"}));
    }

    // Only records owned by Ann are exported: 2 of the 4 in the file. The shared record is left
    // out, although a user's view includes it.
    void exportWritesTheUsersOwnRecords() {
        standardFiles();
        f->open();
        viewAs("Ann");
        // The name offered is made from the user, "Ann.vcf". The message must name the file chosen
        // instead, "ann.vcf".
        f->dialogs()
            .expectSaveFile(kExport, "Ann.vcf", out("ann.vcf"))
            .expectMessage("2 Address/Phone Records of 'Ann' exported to 'ann.vcf'.", kExport);
        f->trigger("expvcards");
        const vcard::ReadResult r = vcard::read(readFile("ann.vcf"));
        QCOMPARE(r.contacts.size(), std::size_t(2));
        QCOMPARE(r.contacts[0].name, QString("Ann's Friend"));
        QCOMPARE(r.contacts[0].city, QString("Springfield"));
        QCOMPARE(r.contacts[0].rate, QString("0.25"));
        // "1" stands for a rate by the hour and "0" for one by the minute; the card carries the
        // word.
        QCOMPARE(r.contacts[0].ratePeriod, QString("1"));
        QCOMPARE(r.contacts[1].name, QString("Ann's Other"));
        // Still viewing the same record.
        QCOMPARE(f->text("Command2"), QString("Stop View"));
        QCOMPARE(f->text("Text1"), QString("Ann's Other"));
    }

    // Many blocks of records, written as they are read; Cancel in the progress box
    // leaves no file of cards and says nothing more.
    void exportOfManyRecordsAndItsCancel_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("done") << false;
        QTest::newRow("cancelled") << true;
    }
    // Both rows run the same export. The progress box is made to appear at once in the cancelled
    // row and is held back for a minute in the other.
    void exportOfManyRecordsAndItsCancel() {
        QFETCH(bool, cancel);
        writeFile("Book.dat", userBytes("Ann"));
        QByteArray all;
        // Every third record is Ann's, from N0 to N19998, which makes 19998 / 3 + 1 = 6667 of the
        // 20000.
        for (int i = 0; i < 20000; ++i)
            all += addrBytes(QString("N%1").arg(i), i % 3 ? "All" : "Ann", QString::number(i));
        writeFile("Phone.dat", all);
        // An older file under the chosen name shows whether a cancelled export leaves the target
        // as it was.
        writeFile("ann.vcf", "before");
        f->open();
        viewAs("Ann");
        f->dialogs().expectSaveFile(kExport, "Ann.vcf", out("ann.vcf"));
        if (!cancel)
            f->dialogs().expectMessage("6667 Address/Phone Records of 'Ann' exported to 'ann.vcf'.",
                                       kExport);
        // The delay is a setting shared by the whole program, so it is put back after the export
        // for the tests that follow.
        const int delay = Progress::showDelayMs();
        Progress::setShowDelayMs(cancel ? 0 : 60000);
        QString label;
        // The timer fires as soon as the event loop runs, which is inside the export started
        // below. The lambda may use the locals by reference because trigger() does not return
        // before the export has ended.
        if (cancel)
            QTimer::singleShot(0, f->w.get(), [&] {
                auto* progress = f->w->findChild<QProgressDialog*>("progress");
                // A failed QVERIFY here leaves just the lambda, not the test; the comparison of
                // the label below then fails as well.
                QVERIFY(progress);
                label = progress->labelText();
                progress->findChild<QPushButton*>()->click();
            });
        f->trigger("expvcards");
        Progress::setShowDelayMs(delay);
        if (cancel) {
            // The count is of Ann's records found so far. 2731 is 8190 / 3 + 1, the number of
            // multiples of three among the first 8192 records, so the box was caught part of the
            // way through the file.
            QCOMPARE(label, QString("Exporting vCards\u2026 2731 records"));
            QCOMPARE(readFile("ann.vcf"), QByteArray("before"));
            // filter() matches part of a name, so a temporary file called "ann.vcf" plus a suffix
            // would be counted too. One match means that nothing was left beside the target.
            QCOMPARE(QDir().entryList(QDir::Files).filter("ann.vcf").size(), 1);
            return;
        }
        const vcard::ReadResult r = vcard::read(readFile("ann.vcf"));
        QCOMPARE(r.contacts.size(), std::size_t(6667));
        QCOMPARE(r.contacts.front().name, QString("N0"));
        QCOMPARE(r.contacts.back().name, QString("N19998"));
    }

    // No file box is queued, so the failure has to be reported before a file name is asked for.
    void exportThatCannotReadSaysSo() {
        standardFiles();
        f->open();
        viewAs("Ann");
        // Done after the view has loaded its records, so that the export is the first to meet the
        // failure. The count shows that there was an open handle to break.
        QVERIFY(breakReads("Phone.dat") > 0);
        f->dialogs().expectMessage("The Address/Phone Records could not be read.\r\nCannot read "
                                   "Phone.dat: Bad file descriptor",
                                   kExport);
        f->trigger("expvcards");
        QVERIFY(!QFile::exists("Ann.vcf"));
    }

    // A record half entered when the export starts is stored first and then exported with the
    // others, 2 + 1 = 3.
    void exportWhileAddingSavesTheRecordFirst() {
        standardFiles();
        f->open();
        f->pick("Ann");
        f->click("Command1");
        f->setText("Text1", "New One");
        // The input box belongs to the click on Label6 below, the other two to the export. They
        // are queued together because the order is what is checked.
        f->dialogs()
            .expectInput("Enter New Number", "555", "Phone Number")
            .expectSaveFile(kExport, "Ann.vcf", out("ann.vcf"))
            .expectMessage("3 Address/Phone Records of 'Ann' exported to 'ann.vcf'.", kExport);
        f->clickLabel("Label6");
        f->trigger("expvcards");
        // Four records from standardFiles() and the new one, which is appended and therefore comes
        // last in the export too.
        QCOMPARE(storedNames().size(), 5);
        QCOMPARE(vcard::read(readFile("ann.vcf")).contacts.back().name, QString("New One"));
        QCOMPARE(f->text("Command1"), QString("Make New Record"));
    }

    // An empty target means that the refusal comes before any file box, and "-" that the box is
    // cancelled. An empty message means that nothing is said, and one ending in ": " gives just
    // the beginning of the text.
    void exportRefusals_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // The password differs from Bob's "Secret" in the case of one letter.
        QTest::newRow("wrong password") << "Bob"
                                        << "secret"
                                        << ""
                                        << "Invalid Password";
        QTest::newRow("no records") << "Cid"
                                    << ""
                                    << ""
                                    << "No Address/Phone Records for 'Cid', "
                                       "nothing to export.";
        QTest::newRow("file box cancelled") << "All"
                                            << ""
                                            << "-"
                                            << "";
        // Writing cards over the open data file would destroy the records, so this name is refused
        // although the file could be written.
        QTest::newRow("a data file in use")
            << "All"
            << ""
            << "Phone.dat"
            << "'Phone.dat' is a data file in use by Pendrake; the vCards were not written.";
        QTest::newRow("unwritable") << "All"
                                    << ""
                                    << "no/such/folder/x.vcf"
                                    << "The vCards could not be written to 'x.vcf': ";
    }
    void exportRefusals() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, target);
        QFETCH(QString, message);
        standardFiles();
        // Replaces the Book.dat of standardFiles() with one that also has Cid, a user without
        // records.
        writeFile("Book.dat", userBytes("Ann") + userBytes("Bob", "Secret") + userBytes("Cid"));
        const QByteArray before = readFile("Phone.dat");
        f->open();
        f->pick(user); // Idle: the password is asked by the command
        if (!password.isEmpty()) f->dialogs().expectPassword("Input Password for 'Bob'", password);
        if (!target.isEmpty())
            f->dialogs().expectSaveFile(kExport, user + ".vcf",
                                        target == "-" ? QString() : out(target));
        // The rest of the message depends on the system, so it cannot be queued as a whole. The
        // text shown is looked up afterwards, checked by its beginning and cleared with reset().
        if (message.endsWith(": ")) {
            // The system's reason follows.
            f->trigger("expvcards");
            const QStringList shown = f->dialogs().shown();
            QVERIFY(shown.last().startsWith("message|" + message));
            f->dialogs().reset();
        } else {
            if (!message.isEmpty())
                f->dialogs().expectMessage(message,
                                           message == "Invalid Password" ? kDefaultTitle : kExport);
            f->trigger("expvcards");
        }
        // Holds for all the rows, above all for the one that chose Phone.dat as its target.
        QCOMPARE(readFile("Phone.dat"), before);
        QCOMPARE(QDir().entryList({"*.vcf"}, QDir::Files), QStringList());
    }

    void importAppendsForTheUserShown() {
        standardFiles();
        writeFile("cards.vcf", kCards);
        // The prefix that replaces a leading "+": "+1-555-0302" is stored as "0111-555-0302".
        f->platform->settings.write("Pendrake", "StartUp", "IntlPrefix", "011");
        f->open();
        f->dialogs().expectPassword("Input Password for 'Bob'", "Secret");
        viewAs("Bob");
        f->dialogs()
            .expectOpenFile(kImport, out("cards.vcf"))
            .expectMessage("3 Address/Phone Records added for 'Bob'.\r\n"
                           "In 1 of them a name, address or number was too long and has been "
                           "cut.\r\n"
                           "1 card had no phone number; Update asks for one.",
                           kImport);
        f->trigger("impvcards");
        // The new records follow the old ones in the order of the cards. The second card's name is
        // put together from N as given name, then family name; the third is cut after 25
        // characters.
        QCOMPARE(storedNames(),
                 QStringList({"Shared One", "Ann's Friend", "Bob's Friend", "Ann's Other",
                              "Carl Card", "Nina Numberless", "A Name Far Too Long For I"}));
        // Records are counted from 1, so 5 is the first one behind the four that were there.
        const AddressRecord carl = storedRecord(5);
        QCOMPARE(carl.AddrOwner, QString("Bob").leftJustified(25));
        QCOMPARE(carl.AddrPhone.trimmed(), QString("555 0301"));
        // The record has one field for the city, so the postal code of the card is put behind the
        // town.
        QCOMPARE(carl.AddrCity.trimmed(), QString("Leeds LS1 1AA"));
        QCOMPARE(carl.AddrRate.trimmed(), QString("1.5"));
        QCOMPARE(carl.AddrRatePeriod, QString("1"));
        // The "+" of the number is dialed as the international prefix.
        QCOMPARE(storedRecord(7).AddrPhone.trimmed(), QString("0111-555-0302"));
        QVERIFY(!QFile::exists("phone.tem"));

        // The list is reloaded, at its new last record; the one without a number asks for it.
        QCOMPARE(f->line(), QString("Record No.  5 0f  5 For Bob"));
        // Position 4 in Bob's list is record 6 of the file, since the two records of Ann are not
        // in the list.
        f->bar()->setValue(4);
        QCOMPARE(f->text("Text1"), QString("Nina Numberless"));
        QCOMPARE(f->text("Label6"), kAskPhone);
        f->dialogs()
            .expectInput("Enter New Number", "555 0303", "Phone Number")
            .expectMessage("Update successful", "Record updated");
        // Update asks for the missing number before it writes, so the input box is queued ahead of
        // the message.
        f->click("Image7");
        QCOMPARE(storedRecord(6).AddrPhone.trimmed(), QString("555 0303"));
    }

    // The added records go through the temporary file phone.tem. If that cannot be made, Phone.dat
    // must keep its old bytes.
    void importIsAllOrNothing() {
        standardFiles();
        writeFile("cards.vcf", kCards);
        const QByteArray before = readFile("Phone.dat");
        // A folder with something in it where the temporary file goes cannot be replaced.
        QVERIFY(QDir().mkpath("phone.tem/inside"));
        f->open();
        f->dialogs().expectOpenFile(kImport, out("cards.vcf"));
        f->trigger("impvcards");
        // Only the beginning is compared, as the system's own reason follows "Cannot".
        QVERIFY(f->dialogs().shown().last().startsWith(
            "message|The vCards could not be added; the Address/Phone Records were not "
            "changed.\r\nCannot "));
        f->dialogs().reset();
        QCOMPARE(readFile("Phone.dat"), before);
        // The window goes on with the file as it was.
        viewAs("All");
        QCOMPARE(f->line(), QString("Record No.  1 0f  1 For All"));
    }

    // While the copy is written the event loop runs: Cancel leaves the file as it
    // was, a change made meanwhile by another handle is never written over, and
    // a second import waits for the first.
    void importWhileTheEventLoopRuns_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("record written by another handle") << "write";
        QTest::newRow("file replaced by another handle") << "replace";
        QTest::newRow("second import") << "import";
    }
    // The timer acts in the middle of the import, in one of four ways, while the progress box is
    // open. Except for the second import, the file must end with exactly the bytes in `expected`.
    void importWhileTheEventLoopRuns() {
        QFETCH(QString, meanwhile);
        standardFiles();
        writeFile("cards.vcf", kCards);
        f->open();
        f->dialogs().expectOpenFile(kImport, out("cards.vcf"));
        const QString changed = "The Address/Phone Records were changed while the vCards were "
                                "being added; nothing was added. Import the vCards again.";
        if (meanwhile == "write" || meanwhile == "replace")
            f->dialogs().expectMessage(changed, kImport);
        // The inner import is refused without a file box of its own, so its message comes first.
        // The outer one then finishes and reports as usual.
        if (meanwhile == "import")
            f->dialogs()
                .expectMessage("Other vCards are being imported. Import again when that is done.",
                               kImport)
                .expectMessage("3 Address/Phone Records added for 'All'.\r\n"
                               "In 1 of them a name, address or number was too long and has "
                               "been cut.\r\n"
                               "1 card had no phone number; Update asks for one.",
                               kImport);
        const int delay = Progress::showDelayMs();
        Progress::setShowDelayMs(0);
        QByteArray expected = readFile("Phone.dat");
        bool shown = false;
        QTimer::singleShot(0, f->w.get(), [&] {
            auto* progress = f->w->findChild<QProgressDialog*>("progress");
            shown = progress != nullptr;
            // A handle of its own on the same file, as another window or program would have.
            RecordFile other;
            QVERIFY(other.open("Phone.dat", AddressRecord::kLength));
            const QByteArray record = addrBytes("Written Meanwhile", "Bob", "999");
            if (meanwhile == "cancel") {
                progress->findChild<QPushButton*>()->click();
            } else if (meanwhile == "write") {
                // Record 2 fills the bytes from kLength up to 2 * kLength, which is the range
                // replaced in `expected`.
                QVERIFY(other.write(2, record));
                expected.replace(AddressRecord::kLength, AddressRecord::kLength, record);
            } else if (meanwhile == "replace") {
                // The first byte of a record is the first letter of its name, so this drops "Bob's
                // Friend" alone. It uses a temporary file of another name than the import's
                // phone.tem.
                QVERIFY(other.keepOnly([](const char* r) { return r[0] != 'B'; }, "other.tem"));
                expected = addrBytes("Shared One", "All", "111") +
                           addrBytes("Ann's Friend", "Ann", "(555) 222", "2 Elm St", "0.25", "1",
                                     "Springfield", "USA") +
                           addrBytes("Ann's Other", "Ann", "444");
                QCOMPARE(readFile("Phone.dat"), expected);
            } else {
                f->trigger("impvcards");
            }
        });
        f->trigger("impvcards");
        Progress::setShowDelayMs(delay);
        // Without this check the test could pass even if the timer had fired when no import was
        // running.
        QVERIFY(shown);
        QVERIFY(!QFile::exists("phone.tem"));
        QVERIFY(f->w->findChild<QProgressDialog*>("progress") == nullptr);
        if (meanwhile == "import") {
            // Four old records and three new: the import went through once, not twice.
            QCOMPARE(storedNames().size(), 7);
            return;
        }
        QCOMPARE(readFile("Phone.dat"), expected);
        // The window goes on with the file as it is.
        viewAs("All");
        QCOMPARE(f->line(), QString("Record No.  1 0f  1 For All"));
    }

    // A large file is read while the event loop runs, in the progress dialog with
    // Cancel: Cancel while reading leaves the file as it was and says nothing; read
    // to the end, the same records are added as the reader makes of the file.
    void importOfALargeFileAndItsCancel_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("done") << false;
        QTest::newRow("cancelled while reading") << true;
    }
    void importOfALargeFileAndItsCancel() {
        QFETCH(bool, cancel);
        standardFiles();
        QByteArray cards;
        // At least 4 MB of cards, enough for the progress box to be open while the file is still
        // being read.
        for (int i = 0; cards.size() < (4 << 20); ++i) {
            const QByteArray n = QByteArray::number(i);
            cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + n + "\r\nTEL:555 " + n +
                     "\r\nADR:;;" + n + " High St;York;;;UK\r\nEND:VCARD\r\n";
        }
        writeFile("many.vcf", cards);
        const QByteArray before = readFile("Phone.dat");
        vcard::Records expected;
        // The result wanted is made by the reader itself, called directly on the same bytes. The
        // window's import, done in pieces, has to give the same records and the same message.
        const vcard::ReadResult read =
            vcard::readRecords(cards.constData(), cards.size(), "All", expected);
        f->open();
        f->dialogs().expectOpenFile(kImport, out("many.vcf"));
        if (!cancel)
            f->dialogs().expectMessage(vcard::importMessage(read, expected, "All"), kImport);
        const int delay = Progress::showDelayMs();
        Progress::setShowDelayMs(0);
        QString label;
        QTimer::singleShot(0, f->w.get(), [&] {
            auto* progress = f->w->findChild<QProgressDialog*>("progress");
            QVERIFY(progress);
            label = progress->labelText();
            if (cancel) progress->findChild<QPushButton*>()->click();
        });
        f->trigger("impvcards");
        Progress::setShowDelayMs(delay);
        // Shows that the timer fired while the cards were being read and not later, while records
        // were being written.
        QCOMPARE(label, QString("Reading vCards\u2026"));
        QVERIFY(f->w->findChild<QProgressDialog*>("progress") == nullptr);
        QVERIFY(!QFile::exists("phone.tem"));
        QCOMPARE(readFile("Phone.dat"), cancel ? before : before + expected.bytes);
    }

    // Empty contents mean that no file is written: either it is missing or, with an empty name as
    // well, the file box is cancelled.
    void importRefusals_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a vCard") << QByteArray("Name,Phone\r\nAda,555\r\n") << "list.csv"
                                     << "'list.csv' holds no vCards; nothing was added.";
        QTest::newRow("missing") << QByteArray() << "gone.vcf"
                                 << "'gone.vcf' is not a file that can be read.";
        // A card cut off still counts as a card, so the answer is a result with 0 records and not
        // "holds no vCards".
        QTest::newRow("only a card cut off")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Half") << "half.vcf"
            << "0 Address/Phone Records added for 'All'.\r\n1 card without END:VCARD left out.";
        QTest::newRow("file box cancelled") << QByteArray() << ""
                                            << "";
    }
    void importRefusals() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, file);
        QFETCH(QString, message);
        standardFiles();
        if (!contents.isEmpty()) writeFile(file, contents);
        const QByteArray before = readFile("Phone.dat");
        f->open();
        f->dialogs().expectOpenFile(kImport, file.isEmpty() ? QString() : out(file));
        if (!message.isEmpty()) f->dialogs().expectMessage(message, kImport);
        f->trigger("impvcards");
        QCOMPARE(readFile("Phone.dat"), before);
    }

    void roundTripIntoAnotherUser() {
        standardFiles();
        f->open();
        viewAs("Ann");
        f->dialogs()
            .expectSaveFile(kExport, "Ann.vcf", out("Ann.vcf"))
            .expectMessage("2 Address/Phone Records of 'Ann' exported to 'Ann.vcf'.", kExport);
        f->trigger("expvcards");
        // Queued before pick(), which asks for Bob's password at once.
        f->dialogs().expectPassword("Input Password for 'Bob'", "Secret");
        f->pick("Bob");
        f->dialogs()
            .expectOpenFile(kImport, out("Ann.vcf"))
            .expectMessage("2 Address/Phone Records added for 'Bob'.", kImport);
        f->trigger("impvcards");
        const QByteArray all = readFile("Phone.dat");
        QCOMPARE(all.size(), 6 * AddressRecord::kLength);
        // The bytes of record n, counted from 1, up to its owner field: everything that must
        // survive the way through a card.
        auto withoutOwner = [&all](qint64 n) {
            return all.mid((n - 1) * AddressRecord::kLength, AddressRecord::kOwnerOffset);
        };
        // Ann's records 2 and 4 come back as 5 and 6. Comparing bytes also covers the padding of
        // the fields.
        QCOMPARE(withoutOwner(5), withoutOwner(2));
        QCOMPARE(withoutOwner(6), withoutOwner(4));
        QCOMPARE(storedRecord(5).AddrOwner.trimmed(), QString("Bob"));
        QCOMPARE(storedRecord(6).AddrOwner.trimmed(), QString("Bob"));
    }
};

// The class is declared in this source file, so the .moc file made from it has to be included here
// for Q_OBJECT to link.
PENDRAKE_TEST_MAIN(TestPendRecsVCard)
#include "tst_pendrecs_vcard.moc"
