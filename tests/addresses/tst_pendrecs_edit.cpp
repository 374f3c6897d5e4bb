// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window's commands that change records, and Sort, Find, Copy and Print.
#include "RecsFixture.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Label6 holds this prompt until a number is entered, so the text also marks a record that has no
// phone. A save that finds it there has to ask for the number first.
const QString kAskPhone = "Click here to enter phone number";
// Comes up before the phone box when an add is saved without a number. An update in the same state
// goes straight to the phone box.
const QString kNoPhoneYet =
    "No Phone Number for the previously added record, one will now be requested";
const QString kDeleteQ = "Are you sure you wish to delete this address record?";
} // namespace

// Drives the records window through its buttons, menu entries and labels, then checks the screen,
// the boxes shown and the bytes of Phone.dat. Expected boxes are queued on f->dialogs() in the
// order they should appear, and before the click that raises them. Record numbers passed to
// storedRecord() count from 1 in file order, while the window's position counts within the current
// user's list, so the two can differ. Slots ending in _data supply the rows for the test of the
// same name.
class TestPendRecsEdit : public RecsTestCase {
    Q_OBJECT

    void standardFiles() {
        // Ann has no password and Bob has one, so tests can pick Ann without queueing a password
        // box. Records 1 and 3 are shared and record 2 is Ann's: All lists two records and Ann
        // lists three. Both lists end with Shared Two, the record shown when viewing starts.
        writeFile("Book.dat", userBytes("Ann") + userBytes("Bob", "Secret"));
        writeFile("Phone.dat", addrBytes("Shared One", "All", "111") +
                                   addrBytes("Ann's Friend", "Ann", "222") +
                                   addrBytes("Shared Two", "All", "333"));
    }
    // Viewing starts with All selected, so a pick is needed just for another user. No password box
    // is queued here, which suits Ann but not Bob.
    void viewAs(const QString& user) {
        f->click("Command2");
        if (user != "All") f->pick(user);
    }

private slots:
    // Fills every field of a new record with awkward input and checks what reaches the file. Text
    // is trimmed, then padded or cut to the field's width, and the new record lands after the
    // three existing ones as number 4.
    void addStoresTrimmedFields() {
        standardFiles();
        f->open();
        f->pick("Ann"); // Idle: any listed user, no password
        f->click("Command1");
        QCOMPARE(f->line(), QString("Adding New Record!"));
        QCOMPARE(f->text("Label6"), kAskPhone);
        QCOMPARE(f->bar()->value(), 1);
        f->setText("Text1", "  Zoe Zed  ");
        f->setText("Text2", QString::fromUtf8("1 \u03a9mega Way")); // outside Windows-1252
        // Longer than the 30 characters the city field holds, so the last 10 must be dropped
        // without spilling into the next field.
        f->setText("Text3", QString("C").repeated(40));
        f->dialogs().expectInput("Enter New Number", " (555) 123-4567 ", "Phone Number");
        f->clickLabel("Label6");
        // The rate field keeps 9 characters. The value is cut and not rounded: 123.456789 is
        // stored as 123.45678, where rounding would give 123.45679.
        f->dialogs().expectInput("Enter Rate in $ / Minute", "123.456789", "Enter Rate", false,
                                 "0.10");
        f->clickLabel("Label9");
        // Option2 is the per-hour choice and is stored as period 1. Saving has to set the buttons
        // back to Option1 for the next add.
        f->get<QRadioButton>("Option2")->setChecked(true);
        f->click("Command1");
        const AddressRecord r = storedRecord(4);
        QCOMPARE(r.AddrName, QString("Zoe Zed").leftJustified(25));
        QCOMPARE(r.AddrStreet, QString("1 ?mega Way").leftJustified(25));
        QCOMPARE(r.AddrCity, QString("C").repeated(30));
        QCOMPARE(r.AddrPhone, QString("(555) 123-4567").leftJustified(25));
        QCOMPARE(r.AddrRate, QString("123.45678"));
        QCOMPARE(r.AddrRatePeriod, QString("1"));
        // The owner comes from the user picked before the add began; nothing in the entry fields
        // sets it.
        QCOMPARE(r.AddrOwner, QString("Ann").leftJustified(25));
        QCOMPARE(f->line(), QString("Add Address/Phone Number Mode"));
        QCOMPARE(f->text("Command1"), QString("Make New Record"));
        QCOMPARE(f->text("Label6"), QString("Click 'Make...' or 'View..' to Begin"));
        QVERIFY(f->get<QRadioButton>("Option1")->isChecked());
    }

    // Saving loops until it has a valid number. An empty answer gives "No Number!" and then the
    // full request again, while a malformed one repeats just the input box. The add can't be saved
    // without a phone along the way.
    void saveAsksForThePhoneUntilGiven() {
        standardFiles();
        f->open();
        viewAs("All");
        f->trigger("addmnu"); // stops viewing first
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        // The check for a name or address looks at the untrimmed text, so three blanks pass it.
        // Trimming comes later, which is why the stored name is 25 blanks.
        f->setText("Text1", "   "); // blanks count as a name
        f->dialogs()
            .expectMessage(kNoPhoneYet)
            .expectInput("Enter New Number", "", "Phone Number")
            .expectMessage("No Number!")
            .expectMessage(kNoPhoneYet)
            .expectInput("Enter New Number", "555-CALL", "Phone Number")
            .expectMessage("Not a valid phone number, try again!")
            .expectInput("Enter New Number", "5551234", "Phone Number");
        f->click("Command1");
        QCOMPARE(storedNames().size(), 4);
        QCOMPARE(storedRecord(4).AddrName, QString(25, ' '));
        QCOMPARE(storedRecord(4).AddrPhone.trimmed(), QString("5551234"));
        QCOMPARE(storedRecord(4).AddrOwner.trimmed(), QString("All"));
    }

    // A city alone isn't enough to save; a name or street is needed. The check runs before the
    // phone request, so no phone box is queued although no number was given. The draft is dropped
    // and the window leaves adding mode.
    void saveWithoutNameOrAddressWritesNothing() {
        standardFiles();
        f->open();
        f->click("Command1");
        f->setText("Text3", "Only a city");
        f->dialogs().expectMessage(
            "Insufficient information in the present record, it will not be saved");
        f->click("Command1");
        QCOMPARE(storedNames().size(), 3);
        QCOMPARE(f->line(), QString("Add Address/Phone Number Mode"));
    }

    // An append that fails must leave Phone.dat byte for byte as it was, with no partial record at
    // its end, and must still end the add.
    void failedAppendLeavesTheFile() {
        standardFiles();
        f->open();
        f->click("Command1");
        f->setText("Text1", "Too Big");
        // Setting the label directly stands for an entered number, so the save goes straight to
        // the append without asking for one.
        f->get<QLabel>("Label6")->setText("123");
        const QByteArray before = readFile("Phone.dat");
        // The file may not grow: the append fails as on a full disk.
        struct rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write returns an error instead and the program's own failure path
        // runs.
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // The limit equals the present size, so the first byte added is already too many. Just the
        // soft limit is lowered, because an unprivileged process can't raise a hard limit again.
        small.rlim_cur = rlim_t(before.size());
        setrlimit(RLIMIT_FSIZE, &small);
        f->dialogs().expectMessage("The most recent 'Add' record failed");
        f->click("Command1");
        // Limit and handler are put back before the comparisons, because a failing QCOMPARE
        // returns from the function at once and would leave later tests unable to write larger
        // files.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(readFile("Phone.dat"), before);
        QCOMPARE(f->line(), QString("Add Address/Phone Number Mode"));
    }

    // Digits, blanks, parentheses and hyphens are accepted; a dot, a letter or a plus sign is not.
    // Length isn't checked on entry: 40 digits pass and are shown in full, although the stored
    // field holds 25.
    void phoneEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("formatted") << "(555) 123-4567" << true;
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("long") << QString("1").repeated(40) << true;
        QTest::newRow("dot") << "555.1234" << false;
        QTest::newRow("letters") << "555-CALL" << false;
        QTest::newRow("plus") << "+1 555" << false;
    }
    void phoneEntry() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        standardFiles();
        f->open();
        viewAs("All");
        // The box offers the number of the record on screen, here 333 from Shared Two. After a
        // rejected entry it offers 333 again and not the rejected text.
        f->dialogs().expectInput("Enter New Number", typed, "Phone Number", false, "333");
        if (!valid)
            f->dialogs()
                .expectMessage("Not a valid phone number, try again!")
                .expectInput("Enter New Number", "", "Phone Number", false, "333")
                .expectMessage("No Number!");
        f->clickLabel("Label6");
        // Cancelling after a bad entry clears the number: the label goes back to the prompt and
        // doesn't return to 333, although the file still holds it.
        QCOMPARE(f->text("Label6"), valid ? typed : kAskPhone);
        QCOMPARE(storedRecord(3).AddrPhone.trimmed(), QString("333")); // only Update writes
    }

    // Outside viewing and adding there is no record to give a number to, so the click must open no
    // box. None is queued.
    void phoneLabelIdleDoesNothing() {
        f->open();
        f->clickLabel("Label6");
    }

    // A rate that isn't a number brings the same box back, while an empty answer closes it without
    // a message and leaves the rate alone. That differs from the phone box, where an empty answer
    // drops the number.
    void rateEntry_data() {
        QTest::addColumn<bool>("hour");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kept as typed") << false << QStringList{"1.5"} << "1.5";
        QTest::newRow("letters asked again") << true << QStringList{"abc", "0.2"} << "0.2";
        QTest::newRow("cancel keeps the rate") << false << QStringList{""} << "333.00";
    }
    void rateEntry() {
        QFETCH(bool, hour);
        QFETCH(QStringList, answers);
        QFETCH(QString, shown);
        // The stored rate of 333.00 differs from the 0.10 the box offers, so the cancel row can
        // tell a kept rate from an offered one that was taken by mistake.
        writeFile("Phone.dat", addrBytes("X", "All", "1", "", "333.00", hour ? "1" : "0"));
        f->open();
        viewAs("All");
        // The wording follows the record's period: 1 asks for a rate per hour, 0 for a rate per
        // minute.
        const QString prompt = hour ? "Enter Rate in $ / Hour" : "Enter Rate in $ / Minute";
        for (const QString& a : answers) {
            f->dialogs().expectInput(prompt, a, "Enter Rate", false, "0.10");
            if (a == "abc") f->dialogs().expectMessage("Invalid rate given, try again!");
        }
        f->clickLabel("Label9");
        QCOMPARE(f->text("Label9"), shown);
    }

    // An update writes the current user as owner. When Ann edits a record shared by All, it
    // becomes hers and drops out of the other users' lists. The record is rewritten in place, so
    // the count and order in the file stay the same.
    void updateMovesASharedRecordToTheUser() {
        standardFiles();
        f->open();
        viewAs("Ann"); // list: 1, 2, 3; shows Shared Two
        f->setText("Text1", " Changed ");
        f->dialogs().expectMessage("Update successful", "Record updated");
        f->click("Image7");
        const AddressRecord r = storedRecord(3);
        QCOMPARE(r.AddrName, QString("Changed").leftJustified(25));
        QCOMPARE(r.AddrOwner, QString("Ann").leftJustified(25));
        QCOMPARE(storedNames(), QStringList({"Shared One", "Ann's Friend", "Changed"}));
    }

    // Owner text typed into the combo box is stored as typed, even for a name not in Book.dat. Its
    // leading blank is kept, unlike the blanks around a name, which are trimmed.
    void updateWithTypedOwnerAndCancelledPhone() {
        standardFiles();
        f->open();
        viewAs("All");
        f->combo()->setEditText(" Stranger"); // lists nothing of its own
        f->dialogs().expectInput("Enter New Number", "", "Phone Number", false, "333");
        f->dialogs().expectMessage("No Number!");
        f->clickLabel("Label6");
        // The cancelled entry left the record without a number, so the update asks for one itself.
        // This time the box offers no default, since 333 is gone from the screen.
        f->dialogs().expectInput("Enter New Number", "999", "Phone Number");
        f->dialogs().expectMessage("Update successful", "Record updated");
        f->click("Image7");
        QCOMPARE(storedRecord(3).AddrOwner, QString(" Stranger").leftJustified(25));
        QCOMPARE(storedRecord(3).AddrPhone.trimmed(), QString("999"));
    }

    // Updating needs a record being viewed. In adding mode the refusal must also leave the draft
    // open, which the unchanged Finished/Save caption shows.
    void updateRefused_data() {
        QTest::addColumn<bool>("addingMode");
        QTest::newRow("idle") << false;
        QTest::newRow("adding") << true;
    }
    void updateRefused() {
        QFETCH(bool, addingMode);
        standardFiles();
        f->open();
        if (addingMode) f->click("Command1");
        f->dialogs().expectMessage(
            "Update cancelled, only possible while Viewing Address/Phone Records");
        f->click("Image7");
        QCOMPARE(f->text("Command1"), addingMode ? QString("Finished/Save") : "Make New Record");
    }

    // A second RecordFile removes record 3 while the window still shows it. Two records remain, so
    // a write at position 3 would extend the file; the update has to fail instead.
    void updateOfARecordGoneFromTheFile() {
        standardFiles();
        f->open();
        viewAs("All"); // shows record 3
        RecordFile other;
        QVERIFY(other.open("Phone.dat", AddressRecord::kLength));
        QVERIFY(other.deleteRecord(3, "other.tem"));
        const QByteArray before = readFile("Phone.dat");
        f->dialogs().expectMessage("The most recent change record failed");
        f->click("Image7");
        QCOMPARE(readFile("Phone.dat"), before); // not appended in its place
    }

    // The file holds one record, but it belongs to Ann and All's list is empty. An update must not
    // fall back to a record number and overwrite hers.
    void updateWithAnEmptyList() {
        standardFiles();
        f->open();
        writeFile("Phone.dat", addrBytes("Only", "Ann"));
        // Phone.dat was replaced behind the window's back; activation is what makes it take in the
        // new contents.
        f->w->activated();
        viewAs("All"); // no shared records now
        QCOMPARE(f->line(), QString("No Records for All !"));
        f->setText("Text1", "typed");
        // Gives the update a number, so it gets past the phone request and reaches the part that
        // needs a list entry.
        f->get<QLabel>("Label6")->setText("1");
        const QByteArray before = readFile("Phone.dat");
        f->dialogs().expectMessage("The most recent change record failed");
        f->click("Image7");
        QCOMPARE(readFile("Phone.dat"), before);
    }

    // What undo does depends on the mode. Viewing reloads the stored record, idle has nothing to
    // undo, and adding asks before it throws the draft away. None of these may write to the file.
    void undo_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("viewing") << "viewing";
        QTest::newRow("idle") << "idle";
        QTest::newRow("adding, no") << "adding-no";
        QTest::newRow("adding, yes") << "adding-yes";
    }
    void undo() {
        QFETCH(QString, mode);
        standardFiles();
        f->open();
        if (mode == "viewing") {
            viewAs("All");
            f->setText("Text1", "edited");
            // Changes the rate and period on screen without the rate box, so undo has more than
            // the name to restore.
            f->get<QLabel>("Label9")->setText("9");
            f->get<QRadioButton>("Option2")->setChecked(true);
            f->dialogs().expectMessage("Any changes to the present record are now undone!",
                                       "Undo successful");
        } else if (mode == "idle") {
            f->dialogs().expectMessage("Can not undo, no current record!", "No Undo");
        } else {
            viewAs("All");
            f->click("Command1");
            f->setText("Text1", "draft");
            f->dialogs().expectMessage("Do you want to cancel the 'Add'", "Undo Add?",
                                       Buttons::YesNo,
                                       mode == "adding-yes" ? Answer::Yes : Answer::No);
        }
        f->trigger("undomnu");
        if (mode == "viewing") {
            QCOMPARE(f->text("Text1"), QString("Shared Two"));
            QCOMPARE(f->text("Label9"), QString("0.10"));
            QVERIFY(f->get<QRadioButton>("Option1")->isChecked());
        } else if (mode == "adding-no") {
            // Answering No keeps both the typed text and adding mode, so the user can carry on
            // with the draft.
            QCOMPARE(f->text("Text1"), QString("draft"));
            QCOMPARE(f->text("Command1"), QString("Finished/Save"));
        } else if (mode == "adding-yes") {
            QCOMPARE(f->text("Text1"), QString());
            QCOMPARE(f->text("Command1"), QString("Make New Record"));
            QCOMPARE(f->line(), QString("Add Address/Phone Number Mode"));
        }
        QCOMPARE(storedNames().size(), 3);
    }

    // After a delete the window shows the record before the deleted one, or the new first record
    // if the first was deleted. Of One, Two, Three, deleting 3 shows Two at position 2, deleting 2
    // shows One at 1, and deleting 1 shows Two at 1.
    void deletePosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lineText");
        QTest::newRow("first of three") << 1 << "Two"
                                        << "Record No.  1 0f  2 For All";
        QTest::newRow("middle of three") << 2 << "One"
                                         << "Record No.  1 0f  2 For All";
        QTest::newRow("last of three") << 3 << "Two"
                                       << "Record No.  2 0f  2 For All";
    }
    void deletePosition() {
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QString, lineText);
        writeFile("Phone.dat",
                  addrBytes("One", "All") + addrBytes("Two", "All") + addrBytes("Three", "All"));
        f->open();
        viewAs("All");
        f->bar()->setValue(position);
        f->dialogs().expectMessage(kDeleteQ, "Delete?", Buttons::YesNo, Answer::Yes);
        f->dialogs().expectMessage("Address/Phone Record deleted");
        f->click("Image3");
        QCOMPARE(f->text("Text1"), shown);
        QCOMPARE(f->line(), lineText);
        QCOMPARE(storedNames().size(), 2);
        // The delete works through phone.tem, which must be gone once the new Phone.dat is in
        // place.
        QVERIFY(!QFile::exists("phone.tem"));
    }

    void deleteTheOnlyRecord() {
        writeFile("Phone.dat", addrBytes("One", "All"));
        // A leftover temporary file with two records of its own. Were the delete to append to it,
        // Left and Over would turn up in Phone.dat; the size of 0 shows they don't.
        writeFile("phone.tem", addrBytes("Left", "All") + addrBytes("Over", "All"));
        f->open();
        viewAs("All");
        f->dialogs().expectMessage(kDeleteQ, "Delete?", Buttons::YesNo, Answer::Yes);
        f->dialogs().expectMessage("Address/Phone Record deleted");
        f->click("Image3");
        QCOMPARE(QFileInfo("Phone.dat").size(), 0);
        QCOMPARE(f->text("Label6"), QString("No Address/Phone Records"));
        QCOMPARE(f->line(), QString("No Records for All !"));
        // With the list empty the delete stops at a plain message and doesn't ask for
        // confirmation.
        f->dialogs().expectMessage("No Address/Phone Records yet, so no Delete!", "No Memos");
        f->click("Image3");
    }

    // A shared record deleted from a user's own list needs a second confirmation, since it
    // vanishes for everyone. Under All the first question is enough. A value of 2 in left means
    // the delete went through, 3 that it was called off.
    void deleteSharedFromAUsersList_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<int>("left");
        QTest::newRow("user, ok") << "Ann" << int(Answer::Ok) << 2;
        QTest::newRow("user, cancel") << "Ann" << int(Answer::Cancel) << 3;
        QTest::newRow("All asks nothing more") << "All" << -1 << 2;
    }
    void deleteSharedFromAUsersList() {
        QFETCH(QString, user);
        QFETCH(int, answer);
        QFETCH(int, left);
        standardFiles();
        f->open();
        viewAs(user); // shows Shared Two
        f->dialogs().expectMessage(kDeleteQ, "Delete?", Buttons::YesNo, Answer::Yes);
        if (answer >= 0)
            f->dialogs().expectMessage(
                "This record was entered for 'All' users, not 'Ann', delete it anyway?",
                "Not Your Address/Phone Record, Delete Anyway?", Buttons::OkCancel, Answer(answer));
        if (left == 2) f->dialogs().expectMessage("Address/Phone Record deleted");
        f->click("Image3");
        QCOMPARE(storedNames().size(), left);
    }

    void deleteAnsweredNo() {
        standardFiles();
        f->open();
        viewAs("All");
        f->dialogs().expectMessage(kDeleteQ, "Delete?", Buttons::YesNo, Answer::No);
        f->trigger("delmnu");
        QCOMPARE(storedNames().size(), 3);
    }

    // Idle, the delete button just reports that there is nothing to delete. While adding, it
    // discards the draft at once, where undo would ask first.
    void deleteInOtherModes() {
        standardFiles();
        f->open();
        f->dialogs().expectMessage("Not viewing a record or adding so delete is cancelled");
        f->click("Image3");
        f->click("Command1");
        f->setText("Text1", "draft");
        f->click("Image3"); // cancels the add without a question
        QCOMPARE(f->text("Command1"), QString("Make New Record"));
        QCOMPARE(f->line(), QString("Add Address/Phone Number Mode"));
        QCOMPARE(storedNames().size(), 3);
    }

    void failedDeleteKeepsTheFile() {
        standardFiles();
        f->open();
        viewAs("All");
        // A directory with the temporary file's name can't be opened for writing, so the delete
        // fails before Phone.dat is touched.
        QVERIFY(QDir().mkdir("phone.tem")); // the temporary file cannot be made
        const QByteArray before = readFile("Phone.dat");
        f->dialogs().expectMessage(kDeleteQ, "Delete?", Buttons::YesNo, Answer::Yes);
        f->click("Image3");
        const QStringList shown = f->dialogs().shown();
        // The end of the message depends on the system, so the box can't be queued with its exact
        // text. Its fixed start is compared instead.
        QVERIFY(shown.last().startsWith(
            "message|The Address/Phone Record could not be deleted, nothing was changed.\r\n"));
        f->dialogs().takeFailures(); // the box carries the system's reason
        QCOMPARE(readFile("Phone.dat"), before);
        QCOMPARE(f->text("Text1"), QString("Shared Two"));
    }

    // Sorting covers the whole file, including records the current user can't see, such as the one
    // owned by Gone. Comparison is case-sensitive, with capitals first, so smith ends up after
    // Smithers.
    void sortOrdersTheWholeFile() {
        writeFile("Book.dat", userBytes("Ann"));
        writeFile("Phone.dat", addrBytes("smith", "All") + addrBytes("Smithers", "Ann") +
                                   addrBytes("Smith", "Gone", "2") +
                                   addrBytes("Smith", "All", "1") + addrBytes("Adams", "Ann"));
        f->open();
        viewAs("Ann");
        f->dialogs().expectMessage("Sort completed");
        f->click("Image5");
        QCOMPARE(storedNames(), QStringList({"Adams", "Smith", "Smith", "Smithers", "smith"}));
        // The two Smiths come out in the reverse of their order in the file, so equal names aren't
        // simply left as they were; the rest of the record decides.
        QCOMPARE(storedRecord(2).AddrOwner.trimmed(), QString("All"));
        QCOMPARE(storedRecord(3).AddrOwner.trimmed(), QString("Gone"));
        QCOMPARE(f->text("Text1"), QString("smith"));
        // Ann's list has four of the five records, and the sort leaves her on its last one. The
        // line names that record's owner, All, and not the user whose list it is.
        QCOMPARE(f->line(), QString("Record No.  4 0f  4 For All"));
        QVERIFY(!QFile::exists("phone.tem"));
    }

    // Bytes at the end that don't make up a full record are no part of the sort. They must stay at
    // the end unchanged and not be counted as a record.
    void sortKeepsTheBytesAfterTheLastRecord() {
        const QByteArray stray("\x01\x02 x", 4);
        writeFile("Phone.dat", addrBytes("b", "All") + addrBytes("a", "All") + stray);
        f->open();
        viewAs("All");
        f->dialogs().expectMessage("Sort completed");
        f->click("Image5");
        QCOMPARE(readFile("Phone.dat"), addrBytes("a", "All") + addrBytes("b", "All") + stray);
        QCOMPARE(f->line(), QString("Record No.  2 0f  2 For All"));
    }

    void sortWithFewRecordsOrIdle() {
        writeFile("Phone.dat", addrBytes("b", "All"));
        f->open();
        f->dialogs().expectMessage("Only sort while viewing records");
        f->trigger("srtmnu");
        viewAs("All");
        f->trigger("srtmnu"); // one record: nothing, no message
        // Leaves viewing and starts an add, so that the sort button is next pressed with a draft
        // open.
        f->click("Command2");
        f->click("Command1");
        f->setText("Text1", "a");
        f->get<QLabel>("Label6")->setText("1");
        f->dialogs().expectMessage("Only sort while viewing records");
        f->click("Image5"); // saves the add, then refuses
        // The order b, a shows that the draft was appended and no sort followed.
        QCOMPARE(storedNames(), QStringList({"b", "a"}));
    }

    // The search ignores case and covers just the current list. The text appears in Pat's street,
    // in ELMER's name and in Kim's city; the record owned by Elm is not in All's list and must be
    // skipped.
    void findWalksTheMatches() {
        writeFile("Phone.dat", addrBytes("Pat", "All", "1", "Elm St") +
                                   addrBytes("Other", "All", "2") + addrBytes("ELMER", "All", "3") +
                                   addrBytes("elm", "Elm", "4") +
                                   addrBytes("Kim", "All", "5", "", "0.10", "0", "Elmira"));
        f->open();
        viewAs("All");
        auto found = [&](int n, Answer a) {
            f->dialogs().expectMessage("Displayed is Address Record Number  " + QString::number(n) +
                                           " containing the Text 'elm'\n\rWould you like to find "
                                           "the next address containing this Text?",
                                       "Address found,  Find next?", Buttons::YesNo, a);
        };
        f->dialogs().expectInput("Enter Text for which to search.", "elm", "Enter Text for search");
        found(1, Answer::Yes);
        found(2, Answer::Yes);
        found(3, Answer::Yes); // counts matches, not positions: Kim is at 4
        f->dialogs().expectMessage("No further addresses found containing the Text 'elm'",
                                   "No Further Addresses Found.");
        f->click("Image6");
        QCOMPARE(f->text("Text1"), QString("Kim"));
        QCOMPARE(f->line(), QString("Record No.  4 0f  4 For All"));

        // A new search begins at the top of the list, although Kim, the last record, is on screen.
        // Answering No stops on the match and leaves it displayed.
        f->dialogs().expectInput("Enter Text for which to search.", "elm", "Enter Text for search");
        found(1, Answer::No);
        f->trigger("findmnu");
        QCOMPARE(f->text("Text1"), QString("Pat"));
        QCOMPARE(f->line(), QString("Record No.  1 0f  4 For All"));
        QCOMPARE(f->w->focusWidget(), f->get("Text1")); // on the record found
    }

    void spaceAfterMakeTypesIntoTheNewRecord() {
        writeFile("Phone.dat", addrBytes("Pat", "All", "1"));
        f->open();
        // The second Space lands in the name box, not on the button now saying Finished/Save.
        QCOMPARE(f->spaceTwiceFrom("Command1"), f->get("Text1"));
        QCOMPARE(f->text("Text1"), QString(" "));
        QCOMPARE(f->text("Command1"), QString("Finished/Save"));
        QCOMPARE(f->line(), QString("Adding New Record!"));
        QCOMPARE(storedNames(), QStringList{"Pat"});
    }

    // Fields are searched at their padded width, so "Pat " with a blank matches the name Pat. The
    // owner is left out: the one record is Ann's, yet searching for Ann finds nothing.
    void findEdges_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("matches");
        QTest::newRow("owner is not searched") << "Ann" << 0;
        QTest::newRow("trailing blank meets the padding") << "Pat " << 1;
        QTest::newRow("rate is searched") << "0.77" << 1;
        QTest::newRow("period is not searched") << "0.770" << 0;
        QTest::newRow("nothing") << "zzz " << 0;
    }
    void findEdges() {
        QFETCH(QString, search);
        QFETCH(int, matches);
        writeFile("Book.dat", userBytes("Ann"));
        writeFile("Phone.dat", addrBytes("Pat", "Ann", "1", "", "0.77", "0"));
        f->open();
        viewAs("Ann");
        f->dialogs().expectInput("Enter Text for which to search.", search,
                                 "Enter Text for search");
        if (matches)
            f->dialogs().expectMessage("Displayed is Address Record Number  1 containing the "
                                       "Text '" +
                                           search +
                                           "'\n\rWould you like to find the next "
                                           "address containing this Text?",
                                       "Address found,  Find next?", Buttons::YesNo, Answer::Yes);
        // The question after a match quotes the text as typed, while the closing message quotes it
        // trimmed. For "Pat " the first says 'Pat ' and the second 'Pat'.
        const QString trimmed = search.trimmed();
        if (matches)
            f->dialogs().expectMessage("No further addresses found containing the Text '" +
                                           trimmed + "'",
                                       "No Further Addresses Found.");
        else
            f->dialogs().expectMessage("No addresses found containing the Text '" + trimmed + "'",
                                       "No Address Records Found.");
        f->click("Image6");
    }

    // Idle, Find refuses with a message. With an empty list it does nothing at all, and an empty
    // search text ends it without a message.
    void findRefusedOrSilent() {
        f->open();
        f->dialogs().expectMessage("Only Find while viewing records");
        f->click("Image6");
        viewAs("All");
        f->click("Image6"); // empty file: no question at all
        writeFile("Phone.dat", addrBytes("A", "All"));
        f->w->activated();
        viewAs("All");
        f->dialogs().expectInput("Enter Text for which to search.", "", "Enter Text for search");
        f->click("Image6");
    }

    // Copies five lines from the screen: name, street, city, country and phone. Empty fields keep
    // their line, so the phone is the fifth line whatever is filled in.
    void copyAddress() {
        standardFiles();
        f->open();
        f->trigger("mnucopy");
        QCOMPARE(f->tp->clipboard.text(),
                 QString("\r\n\r\n\r\n\r\nClick 'Make...' or 'View..' to Begin"));
        viewAs("All");
        // This city isn't saved, so its presence on the clipboard shows that the copy is taken
        // from the screen and not from the file.
        f->setText("Text3", "City");
        f->trigger("mnucopy");
        QCOMPARE(f->tp->clipboard.text(), QString("Shared Two\r\n\r\nCity\r\n\r\n333"));
    }

    // Prints what the chosen user would see, own and shared records together in file order. From
    // idle, a user with a password has to give it first, and a wrong one prints nothing.
    void printUsersRecords_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("viewingMode");
        QTest::addColumn<QString>("password"); // "": none asked
        QTest::addColumn<QStringList>("names");
        QTest::newRow("All, idle")
            << "All" << false << "" << QStringList{"Shared One", "Shared Two"};
        QTest::newRow("Ann, viewing")
            << "Ann" << true << "" << QStringList{"Shared One", "Ann's Friend", "Shared Two"};
        QTest::newRow("Bob, idle, right password")
            << "Bob" << false << "Secret" << QStringList{"Shared One", "Shared Two"};
        QTest::newRow("Bob, idle, wrong password") << "Bob" << false << "nope" << QStringList{};
    }
    void printUsersRecords() {
        QFETCH(QString, user);
        QFETCH(bool, viewingMode);
        QFETCH(QString, password);
        QFETCH(QStringList, names);
        standardFiles();
        f->open();
        if (viewingMode)
            viewAs(user);
        else if (user != "All")
            f->pick(user);
        if (!password.isEmpty())
            f->dialogs().expectPassword("Input Password for '" + user + "'", password);
        if (password == "nope") f->dialogs().expectMessage("Invalid Password");
        f->trigger("prtthis");
        if (names.isEmpty()) {
            QVERIFY(f->tp->printer.documents.isEmpty());
        } else {
            QCOMPARE(f->tp->printer.documents.size(), 1);
            const QStringList doc = f->tp->printer.documents.first();
            QCOMPARE(doc.first(), QString("\r\n\r\nAddress/Phone Records/Pendrake v1.5"));
            // A picked user's name is printed padded, while All is printed as it is.
            QCOMPARE(doc[1],
                     "\r\n\r\nRecords for: " + (user == "All" ? user : f->pad(user)) + "\r\n\r\n");
            QCOMPARE(doc.last(), QString("Printed with Pendrake(R) v1.5"));
            QCOMPARE(f->tp->printer.docNames, QStringList{"Pendrake \u2013 Address Records"});
            // Two heading items, five for each record and one closing line. Ann's three records
            // give 3 + 5 * 3 = 18 items, with the names at 2, 7 and 12.
            QCOMPARE(doc.size(), 3 + 5 * names.size());
            for (int i = 0; i < names.size(); ++i)
                QCOMPARE(doc[2 + 5 * i], "Name:      " + names[i].leftJustified(25));
        }
        // Checked for all rows, even the refused one: printing ends any viewing and sets the user
        // back to All.
        QCOMPARE(f->text("Command2"), QString("View Address/Phone Records"));
        QCOMPARE(f->combo()->currentText(), QString("All"));
    }

    // The reads start to fail after the window has opened the file. Printing must report the
    // reason and hand nothing to the printer, neither a finished document nor a pending one.
    void printThatCannotReadTheRecordsPrintsNothing() {
        standardFiles();
        f->open();
        QVERIFY(test::breakReads("Phone.dat") > 0);
        f->dialogs().expectMessage("The Address/Phone Records could not be read.\r\nCannot read "
                                   "Phone.dat: Bad file descriptor");
        f->trigger("prtthis");
        QVERIFY(f->tp->printer.documents.isEmpty());
        QVERIFY(f->tp->printer.pending().isEmpty());
    }

    // Labels fill an 11-character column. City and country have no label, so 11 blanks line them
    // up under the street. Values keep their stored widths of 25, 25, 30, 20 and 25, and the last
    // item ends with the gap before the next record.
    void printedRecordLayout() {
        writeFile("Phone.dat", addrBytes("Nm", "All", "(1) 2", "St", "0.10", "0", "Cty", "Ctry"));
        f->open();
        f->trigger("prtthis");
        const QStringList doc = f->tp->printer.documents.value(0);
        QCOMPARE(doc.mid(2, 5),
                 QStringList({"Name:      " + QString("Nm").leftJustified(25),
                              "Address:   " + QString("St").leftJustified(25),
                              QString(11, ' ') + QString("Cty").leftJustified(30),
                              QString(11, ' ') + QString("Ctry").leftJustified(20),
                              "Telephone: " + QString("(1) 2").leftJustified(25) + "\r\n\r\n"}));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below, after the class is complete. Without it the program would not link.
PENDRAKE_TEST_MAIN(TestPendRecsEdit)
#include "tst_pendrecs_edit.moc"
