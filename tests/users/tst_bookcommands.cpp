// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFixture.h"
#include "PasswordCheck.h"
#include "PdfText.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "RecordFile.h"
#include "TextForms.h"

using namespace pendrake;
using namespace pendrake::test;

namespace {
// The second and fifth users agree in name, address, city and phone, and only the second has a
// password, so a swap of the two or a lost password shows in the byte comparison. "Carl" and
// "carl" differ only in case.
const QList<UserRecord> kUnsorted{
    makeUser("carl", "9 Bay", "Miami", "", "1"), makeUser("Ann", "5 Oak", "Reno", "", "2", "pw"),
    makeUser("Carl", "2 Elm", "Provo", "US", "3"), makeUser("Ann", "1 Elm", "Reno", "", "4"),
    makeUser("Ann", "5 Oak", "Reno", "second", "2")};
// This is the order a sort must give: the Ann at "1 Elm" comes before the two at "5 Oak", which
// keep their relative order, and "Carl" comes before "carl".
const QList<UserRecord> kSorted{kUnsorted[3], kUnsorted[1], kUnsorted[4], kUnsorted[2],
                                kUnsorted[0]};

// The text "smith" occurs in a different field of users 1, 2 and 4, in mixed case, and nowhere in
// user 3. Searches must therefore look beyond the name, ignore case and skip a user in the middle.
// User 3 is also the one with a password.
const QList<UserRecord> kFindable{makeUser("Ann Smith", "1 Main", "Boston", "", "555-1"),
                                  makeUser("Bob", "2 Smithfield Rd", "Denver", "", "555-2"),
                                  makeUser("Cy", "3 Elm", "Austin", "", "555-3", "cypw"),
                                  makeUser("Dee", "4 Pine", "Reno", "SMITHS", "555-4")};

const QString kFoundTitle = QStringLiteral("User found,  Find next?");
// Here n is the running count of hits, not the position in the file: Dee is user 4 but the third
// hit for "smith". The text goes in last, so a percent sign in it cannot be taken for a
// placeholder.
QString found(int n, const QString& text) {
    return QString("Displayed is User Record Number  %1 containing the Text '%2'\n\rWould you "
                   "like to find the next user containing this Text?")
        .arg(n)
        .arg(text);
}
} // namespace

// Drives the user book window through sort, find, password and print, and checks the bytes of
// Book.dat as well as the boxes, captions and position text. A test usually opens a prepared user
// list, queues the dialogs it expects with their answers, then clicks or triggers the command. The
// queue has to be filled first because the dialogs are answered while the command runs. Pictures
// and menu entries are used interchangeably to start the same commands.
class BookCommandsTest : public BookTestCase {
    Q_OBJECT

    void expectSearch(const QString& text) {
        f->dialogs().expectInput("Enter Text for which to search.", text, "Enter Text for search");
    }
    // Users are counted from 1, as on screen, hence n - 1. A user beyond the end gives a default
    // record instead of an out-of-range access. Trimming lets the result be compared with the
    // plain password.
    QString storedPassword(int n) {
        return text::trimBlanks(f->stored().value(n - 1).UserPassword);
    }

    // A script line: "in:prompt=answer" for a hidden password box, "msg:text" or
    // "msg:text|title" for a message box.
    void script(const QStringList& lines) {
        for (const QString& l : lines) {
            if (l.startsWith("in:")) {
                // The first equals sign ends the prompt, so an answer may contain one but a prompt
                // may not. For "in:Enter New Password=" it is at index 21: the prompt is the 18
                // characters from index 3, and the answer is empty.
                const qsizetype eq = l.indexOf('=');
                f->dialogs().expectPassword(l.mid(3, eq - 3), l.mid(eq + 1));
            } else {
                // Anything not starting with "in:" is taken as a message, and its first four
                // characters are dropped unchecked. Without a "|" there is no second part, and the
                // default title is expected.
                const QStringList parts = l.mid(4).split('|');
                f->dialogs().expectMessage(parts[0], parts.value(1, kDefaultTitle));
            }
        }
    }

private slots:
    // --- sort -----------------------------------------------------------------

    void sort_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("picture") << "Image1";
        QTest::newRow("menu") << "srtmnu";
    }
    void sort() {
        QFETCH(QString, how);
        f->open(kUnsorted);
        writeFile("book.tem", QByteArray(135 * 3, 'L')); // a left-over adds nothing
        // This second handle is opened before the sort and read after it. The sort therefore has
        // to rewrite the same file: if it put a new file in its place, a handle already open could
        // go on showing the old order.
        RecordFile other;
        QVERIFY(other.open("Book.dat", UserRecord::kLength));
        f->view();
        f->scroll()->setValue(2);
        f->dialogs().expectMessage("Users sorted");
        if (how == "srtmnu")
            f->trigger("srtmnu");
        else
            f->click("Image1");
        QCOMPARE(f->file(), recordsOf(kSorted));
        QVERIFY(!QFile::exists("book.tem"));
        // Same position, now the user that sorted into it.
        QCOMPARE(f->box(1)->text(), QString("Ann"));
        QCOMPARE(f->box(2)->text(), QString("5 Oak"));
        QCOMPARE(f->position(), QString("User No.  2 0f  5"));
        QByteArray rec;
        QVERIFY(other.read(1, rec));
        QCOMPARE(rec, kSorted[0].toBytes());
        // The buffer follows too: Update writes the shown user's own password back.
        f->dialogs().expectMessage("User info in this record updated");
        // User 2 after the sort has the password "pw". If the buffer held another user's password,
        // this update would write it into the record and the comparison with the sorted file would
        // fail.
        f->click("Image5");
        QCOMPARE(f->file(), recordsOf(kSorted));
    }

    void sortKeepsTheBytesAfterTheLastRecord() {
        // The array holds four bytes: two control bytes, a blank and an x. The length is given
        // explicitly, and the blank also ends the second hex escape. This tail is no whole record,
        // so it must be neither sorted as a user nor cut off.
        const QByteArray stray("\x01\x02 x", 4);
        writeFile("Book.dat", recordsOf({kUnsorted[0], kUnsorted[1]}) + stray);
        // Opened without a list, so that the window works on the file just written, including its
        // tail.
        f->open();
        f->view();
        f->dialogs().expectMessage("Users sorted");
        f->click("Image1");
        QCOMPARE(f->file(), recordsOf({kUnsorted[1], kUnsorted[0]}) + stray);
    }

    void sortRefusedUnlessViewing_data() {
        QTest::addColumn<bool>("adding");
        QTest::newRow("idle") << false;
        QTest::newRow("adding saves the new user first") << true;
    }
    void sortRefusedUnlessViewing() {
        QFETCH(bool, adding);
        f->open(kUnsorted);
        QList<UserRecord> expected = kUnsorted;
        if (adding) {
            f->click("Command1");
            f->type("Aaron", "");
            // The phone box was not touched, so its prompt text is saved as the phone. Aaron is
            // expected at the end although he would sort to the front, which shows that the user
            // was saved but the sort was refused.
            expected << makeUser("Aaron", "", "", "", kPrompt);
        }
        f->dialogs().expectMessage("Sorting only possible while viewing user records",
                                   "Sorting Cancelled");
        f->click("Image1");
        QCOMPARE(f->file(), recordsOf(expected));
        QCOMPARE(f->command1()->text(), QString("Make New User"));
    }

    void sortOneUserSaysNothing() {
        // With a single user there is nothing to reorder, so no "Users sorted" message is queued
        // and the file must stay as it was.
        f->open({kUnsorted[0]});
        f->view();
        f->click("Image1");
        QCOMPARE(f->file(), recordsOf({kUnsorted[0]}));
    }

    void sortFailureLeavesFile() {
        f->open(kUnsorted);
        // A directory takes the name of the work file. Unlike the left-over file in sort(), it
        // stops the work file from being created, and Book.dat must still hold its old order after
        // that failure.
        QVERIFY(QDir().mkdir("book.tem"));
        f->view();
        f->dialogs().expectMessage(
            "The users could not be sorted: Cannot create book.tem: File exists");
        f->click("Image1");
        QCOMPARE(f->file(), recordsOf(kUnsorted));
    }

    // --- find -----------------------------------------------------------------

    void findThroughAllMatches() {
        f->open(kFindable);
        f->view();
        // Ann, already on show when the search starts, is the first hit. Cy is passed over, so the
        // hits are numbered 1, 2 and 3 for users 1, 2 and 4. The last Yes finds nothing more, and
        // Dee, the last hit, stays on show.
        expectSearch("smith");
        f->dialogs()
            .expectMessage(found(1, "smith"), kFoundTitle, Buttons::YesNo, Answer::Yes)
            .expectMessage(found(2, "smith"), kFoundTitle, Buttons::YesNo, Answer::Yes)
            .expectMessage(found(3, "smith"), kFoundTitle, Buttons::YesNo, Answer::Yes)
            .expectMessage("No further users found containing the Text 'smith'",
                           "No Further Matching Users Found.");
        f->click("Image6");
        QCOMPARE(f->box(1)->text(), QString("Dee"));
        QCOMPARE(f->position(), QString("User No.  4 0f  4"));
    }

    void findStopsOnNo() {
        f->open(kFindable);
        f->view();
        // Upper case finds the same users as "smith" does, while the question repeats the text as
        // it was typed.
        expectSearch("SMITH");
        f->dialogs()
            .expectMessage(found(1, "SMITH"), kFoundTitle, Buttons::YesNo, Answer::Yes)
            .expectMessage(found(2, "SMITH"), kFoundTitle, Buttons::YesNo, Answer::No);
        f->trigger("mnufind");
        QCOMPARE(f->box(1)->text(), QString("Bob"));
        QCOMPARE(f->position(), QString("User No.  2 0f  4"));
        // After No, the scroll bar has to agree with the boxes and the position text, or the next
        // scroll would start from the wrong user.
        QCOMPARE(f->scroll()->value(), 2);
        QCOMPARE(f->w->focusWidget(), f->box(1)); // on the user found
    }

    void spaceAfterMakeTypesIntoTheNewUser() {
        f->open(kFindable);
        // The second Space lands in the name box, not on the button now saying Finished/Save.
        QCOMPARE(f->spaceTwiceFrom("Command1"), f->box(1));
        QCOMPARE(f->box(1)->text(), QString(" "));
        QCOMPARE(f->command1()->text(), QString("Finished/Save"));
        QCOMPARE(f->position(), QString("Adding New Record!"));
        // A second press of the button would have saved a user named by nothing or a blank, so the
        // unchanged count shows that no save took place.
        QCOMPARE(f->stored().size(), kFindable.size());
    }

    void findNothingKeepsUserAndBuffer() {
        f->open(kFindable);
        f->view();
        f->scroll()->setValue(3);
        // The blanks around the text are dropped before searching, as the message with 'nowhere'
        // shows.
        expectSearch("  nowhere ");
        f->dialogs().expectMessage("No users found containing the Text 'nowhere'",
                                   "No Matching Users Found.");
        f->click("Image6");
        QCOMPARE(f->box(1)->text(), QString("Cy"));
        QCOMPARE(f->position(), QString("User No.  3 0f  4"));
        f->dialogs().expectMessage("User info in this record updated");
        // A search goes through other records, so afterwards the buffer must hold Cy again. Update
        // takes the password from that buffer: a leftover from the last record read would replace
        // "cypw".
        f->click("Image5");
        QCOMPARE(f->file(), recordsOf(kFindable)); // Cy's own password written back
    }

    void findFromIdleOrAdding_data() {
        QTest::addColumn<bool>("adding");
        QTest::newRow("idle starts viewing") << false;
        QTest::newRow("adding saves, then views") << true;
    }
    void findFromIdleOrAdding() {
        QFETCH(bool, adding);
        f->open(kFindable);
        if (adding) {
            f->click("Command1");
            f->type("Eve Smith", "");
        }
        // While adding, Eve has to be saved before the search begins, otherwise she could not be
        // found. She is user 5 but hit number 1. From idle nothing matches "eve", and viewing
        // stays on the first user.
        expectSearch("eve");
        if (adding)
            f->dialogs()
                .expectMessage(found(1, "eve"), kFoundTitle, Buttons::YesNo, Answer::Yes)
                .expectMessage("No further users found containing the Text 'eve'",
                               "No Further Matching Users Found.");
        else
            f->dialogs().expectMessage("No users found containing the Text 'eve'",
                                       "No Matching Users Found.");
        f->click("Image6");
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->box(1)->text(), adding ? QString("Eve Smith") : QString("Ann Smith"));
        QCOMPARE(f->stored().size(), adding ? 5 : 4);
    }

    void findCancelled() {
        f->open(kFindable);
        // An empty answer counts as cancelling: no result message follows. Viewing has already
        // begun by then and stays on, showing user 1.
        expectSearch("");
        f->click("Image6");
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->position(), QString("User No.  1 0f  4"));
    }

    void findWithNoUsersAsksNothing() {
        // No search text is expected here, since an empty book has nothing to search. The window
        // still switches to viewing.
        f->open();
        f->click("Image6");
        QCOMPARE(f->command2()->text(), QString("Stop View"));
        QCOMPARE(f->position(), QString("No Users!"));
    }

    // --- passwords ------------------------------------------------------------

    void setPassword_data() {
        QTest::addColumn<int>("user"); // viewed user of kFindable; Cy (3) has "cypw"
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("stored");
        const QString nw = "in:Enter New Password=", re = "in:ReEnter Password to Verify=",
                      ex = "in:Enter Existing Password=";
        // Both answers are trimmed before they are compared, so different blanks around "Secret"
        // do not fail the verification.
        QTest::newRow("new, blanks trimmed")
            << 1 << QStringList{nw + "  Secret ", re + "Secret  "} << "Secret";
        // The comparison is case-sensitive, and after a mismatch the user is still without a
        // password.
        QTest::newRow("new, verification fails")
            << 1
            << QStringList{nw + "Secret", re + "secret",
                           "msg:Verification Failed, Password not set!"}
            << "";
        // The limit applies after trimming: twelve characters are typed, ten remain, and ten is
        // the longest password accepted.
        QTest::newRow("new, ten characters")
            << 1 << QStringList{nw + " 0123456789 ", re + "0123456789"} << "0123456789";
        // Eleven characters are refused right after the first box, so no verification box is
        // scripted.
        QTest::newRow("new, eleven refused")
            << 1
            << QStringList{nw + "0123456789a",
                           "msg:Password too long, at most 10 characters, Password not set!"}
            << "";
        // Six characters are within the length limit, but they cannot be stored. This too is
        // refused before the verification box, instead of saving an altered password.
        QTest::newRow("new, not storable refused")
            << 1
            << QStringList{nw + QString::fromUtf8("секрет"),
                           "msg:Password holds characters that cannot be stored, Password not "
                           "set!"}
            << "";
        // User 3 has a password, so the existing one is asked for first. It must match in case,
        // and a wrong answer ends the command before a new password is requested.
        QTest::newRow("change, wrong existing")
            << 3
            << QStringList{ex + "CYPW", "msg:Incorrect Password, Access Denied|Incorrect Password"}
            << "cypw";
        QTest::newRow("change") << 3 << QStringList{ex + " cypw ", nw + "next", re + "next"}
                                << "next";
        // With an existing password the refusal reads "not changed" instead of "not set", and the
        // old password remains valid.
        QTest::newRow("change, verification fails")
            << 3
            << QStringList{ex + "cypw", nw + "next", re + "nxet",
                           "msg:Verification Failed, Password not changed!"}
            << "cypw";
        QTest::newRow("change, eleven refused")
            << 3
            << QStringList{ex + "cypw", nw + "0123456789ab",
                           "msg:Password too long, at most 10 characters, Password not changed!"}
            << "cypw";
        // Two empty answers match each other, so an empty password is stored, which is how a
        // password is removed.
        QTest::newRow("remove with two empty answers")
            << 3 << QStringList{ex + "cypw", nw + "", re + ""} << "";
    }
    void setPassword() {
        QFETCH(int, user);
        QFETCH(QStringList, boxes);
        QFETCH(QString, stored);
        f->open(kFindable);
        f->view();
        f->scroll()->setValue(user);
        // The name is edited after scrolling, because showing a user fills the boxes. The edit
        // must stay in the box yet not reach the file: setting a password is no substitute for
        // Update.
        f->box(1)->setText("Edited, not saved");
        script(boxes);
        f->click("Image7");
        QCOMPARE(storedPassword(user), stored);
        // Only the password is written: the other fields as last read.
        QList<UserRecord> expected = kFindable;
        expected[user - 1].UserPassword = stored;
        QCOMPARE(f->file(), recordsOf(expected));
        QCOMPARE(f->box(1)->text(), QString("Edited, not saved"));
    }

    // Checks that the password stored by this window is accepted by checkPassword, working through
    // a separate handle on the file. Blanks around the answer are ignored, the blank inside "Open
    // Up" counts, and so does case, so "open up" is refused.
    void passwordSetHereOpensOtherWindows() {
        f->open(kFindable);
        f->view();
        script({"in:Enter New Password=  Open Up ", "in:ReEnter Password to Verify=Open Up"});
        f->trigger("mnupwrd");
        RecordFile book;
        QVERIFY(book.open("Book.dat", UserRecord::kLength));
        const QString prompt = passwordPromptFor("Ann Smith");
        f->dialogs().expectPassword(prompt, " Open Up  ");
        QCOMPARE(checkPassword(f->dialogs(), book, "Ann Smith", prompt, PasswordMatch::FirstRecord),
                 Access::Granted);
        f->dialogs().expectPassword(prompt, "open up").expectMessage("Invalid Password");
        QCOMPARE(checkPassword(f->dialogs(), book, "Ann Smith", prompt, PasswordMatch::FirstRecord),
                 Access::Refused);
    }

    void passwordRefusedWithoutUser_data() {
        QTest::addColumn<QList<UserRecord>>("users");
        QTest::addColumn<bool>("viewing");
        QTest::newRow("idle") << kFindable << false;
        QTest::newRow("viewing no users") << QList<UserRecord>{} << true;
    }
    // Being in viewing mode is not enough: in an empty book there is still no user to receive a
    // password. Both rows get the same refusal, with no password box before it.
    void passwordRefusedWithoutUser() {
        QFETCH(QList<UserRecord>, users);
        QFETCH(bool, viewing);
        f->open(users);
        if (viewing) f->view();
        f->dialogs().expectMessage(
            "Not viewing or adding a user, so no user for which to set password!",
            "Password Cancelled");
        f->click("Image7");
        QCOMPARE(f->file(), recordsOf(users));
    }

    void passwordWhileAdding_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved with the new user") << true;
        QTest::newRow("dropped with the new user") << false;
    }
    void passwordWhileAdding() {
        QFETCH(bool, save);
        f->open(kFindable);
        f->view();
        f->scroll()->setValue(3); // Cy's password must not carry over
        f->click("Command1");
        f->type("Eve", "5 Ash");
        // The script starts with the new password, not the existing one. That can only work if
        // starting a new user cleared Cy's password from the buffer.
        script({"in:Enter New Password=evepw", "in:ReEnter Password to Verify=evepw"});
        f->click("Image7");
        QCOMPARE(f->file(), recordsOf(kFindable)); // kept in the buffer only
        // Finished/Save appends Eve together with her password, while Image3 drops both. In either
        // case the four existing users stay unchanged.
        f->click(save ? "Command1" : "Image3");
        QList<UserRecord> expected = kFindable;
        if (save) expected << makeUser("Eve", "5 Ash", "", "", kPrompt, "evepw");
        QCOMPARE(f->file(), recordsOf(expected));
    }

    void passwordWriteFailureKeepsOldPassword() {
        f->open(kFindable);
        f->view();
        // From here on the window can read the book but not write it, so the password passes
        // verification and fails only when it is saved.
        f->makeHandleReadOnly();
        script({"in:Enter New Password=pw", "in:ReEnter Password to Verify=pw",
                "msg:The most recent change record failed"});
        f->click("Image7");
        QCOMPARE(f->file(), recordsOf(kFindable));
        // Still without a password: no existing one is asked for.
        script({"in:Enter New Password=", "in:ReEnter Password to Verify=x",
                "msg:Verification Failed, Password not set!"});
        f->click("Image7");
    }

    // --- print ----------------------------------------------------------------

    static QStringList expectedPrint(const QList<UserRecord>& users) {
        // Builds seven heading lines, seven per user and two closing ones: 9 lines for an empty
        // book and 37 for the four users of kFindable. An empty country still takes up a line of
        // blanks, so each user has the same height.
        QStringList lines{"", "", "User Records/Pendrake v1.5", "", "User Records", "", ""};
        for (const UserRecord& u : users)
            lines << "User Name: " + padded(u.UserName, 25)
                  << "Address:   " + padded(u.UserAddress, 25)
                  << "           " + padded(u.UserCity, 30)
                  << "           " + padded(u.UserCountry, 20)
                  << "Telephone: " + padded(u.UserPhone, 25) << ""
                  << "";
        return lines << ""
                     << "Printed with Pendrake v1.5";
    }

    void print_data() {
        QTest::addColumn<QList<UserRecord>>("users");
        QTest::addColumn<bool>("viewing");
        QTest::newRow("no users, idle") << QList<UserRecord>{} << false;
        QTest::newRow("users, viewing") << kFindable << true;
    }
    void print() {
        QFETCH(QList<UserRecord>, users);
        QFETCH(bool, viewing);
        f->open(users);
        if (viewing) f->view();
        f->trigger("prntusers");
        QCOMPARE(f->tp->printer.documents.size(), 1);
        QCOMPARE(f->tp->printer.documents[0], expectedPrint(users));
        QCOMPARE(f->tp->printer.docNames, QStringList{"Pendrake \u2013 Users"});
        // Nothing may be left pending: the document has to be finished, not merely filled with
        // lines.
        QVERIFY(f->tp->printer.pending().isEmpty());
        // Back to idle on a freshly opened file.
        QCOMPARE(f->command2()->text(), QString("View User Records"));
        QCOMPARE(f->position(), QString("Add User Mode"));
        QCOMPARE(f->phone(), kBegin);
        // Printing reopens the book, so the earlier handle must be closed. A count of 2 would mean
        // that each print leaves one behind.
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        f->view();
        QCOMPARE(f->scroll()->maximum(), users.isEmpty() ? 0 : int(users.size()));
    }

    void printWhileAddingSavesFirst() {
        f->open(kFindable);
        f->click("Command1");
        f->type("Eve", "5 Ash");
        f->trigger("prntusers");
        // value(0) gives an empty list if nothing was printed, so the comparison fails cleanly
        // instead of reading past the end. Eve is printed last, with the prompt of her untouched
        // phone box as the number.
        QCOMPARE(
            f->tp->printer.documents.value(0),
            expectedPrint(kFindable + QList<UserRecord>{makeUser("Eve", "5 Ash", "", "",
                                                                 "Click here to enter phone")}));
        QCOMPARE(f->command1()->text(), QString("Make New User"));
    }

    void printThatCannotReadTheUsersPrintsNothing() {
        f->open(kFindable);
        // At least one open handle must really have been broken, otherwise the print would succeed
        // and the test would check nothing.
        QVERIFY(test::breakReads("Book.dat") > 0);
        f->dialogs().expectMessage("The users could not be read for printing: Cannot read "
                                   "Book.dat: Bad file descriptor");
        f->trigger("prntusers");
        QVERIFY(f->tp->printer.documents.isEmpty());
        // A failed read must leave neither a finished document nor a started one.
        QVERIFY(f->tp->printer.pending().isEmpty());
        // The file is opened afresh after printing, and reads again.
        f->view();
        QCOMPARE(f->scroll()->maximum(), int(kFindable.size()));
    }

    void printToRealPdf() {
        QtPrinter printer(f->dialogs());
        printer.setPdfOutput(pdfOutputPath("users.pdf"));
        // Puts a real printer in the platform, with its output sent to a PDF file, so the text can
        // be read back from an actual document.
        Platform p = f->tp->platform({.printer = &printer});
        writeFile("Book.dat", recordsOf(kFindable));
        f->openOn(p);
        f->trigger("prntusers");
        // The window uses a printer that is local to this test, while the fixture holding the
        // window outlives it. The window is therefore destroyed first.
        f->w.reset();
        QCOMPARE(printer.pdfFiles(), QStringList{pdfOutputPath("users.pdf")});
        QStringList lines;
        // Extracted text need not keep exact spacing, so runs of blanks are reduced to one and
        // blank lines are dropped. "Address:   1 Main" with its padding becomes "Address: 1 Main",
        // and the city loses its indent.
        for (const QString& l : pdfToText(pdfOutputPath("users.pdf")).split('\n'))
            if (!l.simplified().isEmpty()) lines << l.simplified();
        QStringList expected{"User Records/Pendrake v1.5", "User Records"};
        for (const UserRecord& u : kFindable) {
            expected << "User Name: " + u.UserName << "Address: " + u.UserAddress << u.UserCity;
            // An empty country prints only blanks, which the filter above removes, so no line is
            // expected for it.
            if (!u.UserCountry.isEmpty()) expected << u.UserCountry;
            expected << "Telephone: " + u.UserPhone;
        }
        expected << "Printed with Pendrake v1.5";
        QCOMPARE(lines, expected);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the moc output has to be
// included after the class.
PENDRAKE_TEST_MAIN(BookCommandsTest)
#include "tst_bookcommands.moc"
