// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo window's commands on the memo on show: Find, the three prints, Update,
// Delete, the Edit menu and help; the memo box's limit; failed writes.
#include "NotePadFixture.h"

#include "PdfText.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "Twips.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QToolButton>

#include <functional>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// The two blanks before "Find" are part of the title, and dialogs are matched on it.
const QString kFindTitle = "Memo found,  Find next?";
// Builds the text of the question asked at each memo found. n counts the finds of this search and
// isn't the position in the list: the third find in Mary's list is at position 4 but is asked
// about as number 3. The number gets a blank in front, so "number" is followed by two blanks. The
// break is "\n\r", in that order.
QString question(int n, const QString& search) {
    return "Displayed is Memo number " + QString::number(n).prepend(' ') +
           " containing the Text '" + search +
           "'\n\rWould you like to find the next memo containing this Text?";
}

// A printer that lets a test look at the window while its image is taken.
class WatchingPrinter final : public Printer {
public:
    void print(const QString&) override {}
    void newPage() override {}
    // Keeps the image, then runs the test's hook before returning. The window is then still laid
    // out for printing, which can't be seen once the command has finished.
    void printImage(const QImage& image) override {
        images << image;
        if (onImage) onImage();
    }
    // Reports failure when fail is set, so a test can check what the window does after a print
    // that didn't succeed.
    bool endDoc() override { return !fail; }
    void setDocName(const QString&) override {}
    void abort() override {}
    // May be left empty, and printImage() tests for that.
    std::function<void()> onImage;
    QList<QImage> images;
    bool fail = false;
};

} // namespace

// The tests write five known memos, open the window and usually go to Mary's list. Mary's
// positions and the record numbers differ from the third memo on, so a command that confuses the
// two changes the wrong record and is caught by the checks on the stored file.
class TestNotePadCommands : public NotePadTestCase {
    Q_OBJECT

    // Mary's list: 1, 2, 4, 5 (positions 1..4); "lunch" is in records 1, 2, 3 and 5.
    void standardFiles() {
        // Mary has no password, so choosing her raises no question.
        writeUsers({{"Mary", ""}, {"Bob", "pw"}});
        // Record 4 alone has a stamp in /97, and record 5 alone has an alarm. Searches and alarm
        // tests rely on both.
        writeMemos(
            {memo("All", "Office", "Lunch at noon", "3/1/96 9:00:00 AM"),
             memo("Mary", "Bob", "lunch for Mary", "3/2/96 9:00:00 AM"),
             memo("Bob", "Mary", "For Bob LUNCH", "3/3/96 9:00:00 AM"),
             memo("All", "Office", "Nothing here", "3/4/97 9:00:00 AM"),
             memo("Mary", "Carl", "Lunch again", "3/5/96 9:00:00 AM", "3/6/96", "07:00 AM")});
    }
    // Ends on the last memo of the list: position 4, which is record 5, "Lunch again".
    void viewMary() {
        view();
        choose("Mary");
    }

private slots:
    // --- Find ---

    void findOnlyWhileViewing() {
        // Find is refused both when idle and while a memo is being made, but the second case also
        // saves the memo. The count goes from five to six.
        standardFiles();
        open();
        dialogs().expectMessage("Can only 'Find' while Viewing Memos");
        click("Image6");
        // A memo being made is saved first.
        click("Command1");
        setMemo("saved by Find");
        dialogs().expectMessage("Can only 'Find' while Viewing Memos");
        trigger("mnufind");
        QCOMPARE(storedMemos().size(), 6);
        QCOMPARE(text("Command1"), QString("Make New Memo"));
    }

    void spaceAfterMakeTypesIntoTheNewMemo() {
        standardFiles();
        open();
        // The second Space lands in the first box of the Tab order, From/About, not on
        // the button now saying Finished/Save.
        QCOMPARE(spaceTwiceFrom("Command1"), get("Text2"));
        QCOMPARE(text("Text2"), QString(" "));
        QCOMPARE(text("Command1"), QString("Finished/Save"));
        QCOMPARE(position(), QString("Adding New Memo Number 1!"));
        // Still five: the second Space has not saved a memo.
        QCOMPARE(storedMemos().size(), 5);
    }

    // With an empty file the search text isn't even asked for.
    void findWithNoMemos() {
        open();
        view();
        dialogs().expectMessage("No Memos");
        click("Image6");
    }

    // A cancelled input comes back as an empty text, and blanks are empty once trimmed. Both end
    // the command.
    void findAsksNothingForAnEmptyText_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << "";
        QTest::newRow("blanks") << "   ";
    }
    void findAsksNothingForAnEmptyText() {
        QFETCH(QString, answer);
        standardFiles();
        open();
        viewMary();
        dialogs().expectInput("Enter Text for which to search.", answer, "Enter Text for search");
        click("Image6");
        // No search has run: the memo on show is the one from before, and no message follows.
        QCOMPARE(position(), QString("Memo No.  4 0f  4 For Mary"));
    }

    // The list has "lunch" at positions 1, 2 and 4. Yes at the first goes on to the second, and No
    // there ends the search with that memo on show.
    void findNextThenNo() {
        standardFiles();
        open();
        viewMary();
        // The search text is trimmed, and the questions below quote it without its blanks.
        dialogs().expectInput("Enter Text for which to search.", " lunch ",
                              "Enter Text for search");
        dialogs().expectMessage(question(1, "lunch"), kFindTitle, Buttons::YesNo, Answer::Yes);
        dialogs().expectMessage(question(2, "lunch"), kFindTitle, Buttons::YesNo, Answer::No);
        click("Image6");
        // The search starts at position 1, whatever was on show.
        QCOMPARE(position(), QString("Memo No.  2 0f  4 For Mary"));
        QCOMPARE(text("Text1"), QString("lunch for Mary"));
        QCOMPARE(bar()->value(), 2);
        QCOMPARE(w->focusWidget(), get("Text2")); // on the memo found
        // Update acts on the memo on show.
        setMemo("changed");
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image2");
        // Record 2, the memo found, has changed. Record 5, which was on show before the search,
        // must not have.
        QCOMPARE(storedMemos()[1].MemoText.trimmed(), QString("changed"));
        QCOMPARE(storedMemos()[4].MemoText.trimmed(), QString("Lunch again"));
    }

    // Case is ignored in the search, but the questions and the closing message quote the text as
    // typed.
    void findToTheEnd() {
        standardFiles();
        open();
        viewMary();
        dialogs().expectInput("Enter Text for which to search.", "LUNCH", "Enter Text for search");
        // Three finds, at positions 1, 2 and 4. Yes at the third finds nothing more and brings the
        // closing message.
        for (int i = 1; i <= 3; ++i)
            dialogs().expectMessage(question(i, "LUNCH"), kFindTitle, Buttons::YesNo, Answer::Yes);
        dialogs().expectMessage("No further memos found containing the Text 'LUNCH'",
                                "No Further Memos Found.");
        trigger("mnufind");
        // The last memo found stays on show after the message.
        QCOMPARE(position(), QString("Memo No.  4 0f  4 For Mary"));
        // The memo on show is the one Update writes, with its own recipient.
        setFrom("Carl again");
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image2");
        // Index 4 is record 5, at position 4 of Mary's list. Had the position been used as the
        // record number, record 4 would have been changed, which the check on "Office" would show.
        QCOMPARE(storedMemos()[4].MemoFrom.trimmed(), QString("Carl again"));
        QCOMPARE(storedMemos()[4].MemoTo.trimmed(), QString("Mary"));
        QCOMPARE(storedMemos()[3].MemoFrom.trimmed(), QString("Office"));
    }

    // Each row gives the position lines of the memos expected to be found, in order. An empty list
    // stands for a search without a find.
    void findSearchesOnlyTheList_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("positions"); // position lines of the memos found
        // "All" lists records 1 and 4, and only the first has "lunch". The other memos with the
        // word are not in this list.
        QTest::newRow("All: only memos to All")
            << "All"
            << "lunch" << QStringList{"Memo No.  1 0f  2 For All"};
        // The stamp is searched too: "/97" is in none of the texts.
        QTest::newRow("the year in the stamp")
            << "Mary"
            << "/97" << QStringList{"Memo No.  3 0f  4 For Mary (To All)"};
        // Position 4 has "Mary" in no field but its recipient. Record 3 was written by Mary for
        // Bob, so it isn't in her list and isn't found.
        QTest::newRow("the recipient")
            << "Mary"
            << "mary" << QStringList{"Memo No.  2 0f  4 For Mary", "Memo No.  4 0f  4 For Mary"};
        QTest::newRow("nothing") << "Mary"
                                 << "zebra" << QStringList{};
    }
    void findSearchesOnlyTheList() {
        QFETCH(QString, user);
        QFETCH(QString, search);
        QFETCH(QStringList, positions);
        standardFiles();
        open();
        view();
        choose(user);
        dialogs().expectInput("Enter Text for which to search.", search, "Enter Text for search");
        // The questions are queued in the order of the finds, each answered with Yes, so the
        // search always runs to the end of the list.
        for (int i = 0; i < positions.size(); ++i)
            dialogs().expectMessage(question(i + 1, search), kFindTitle, Buttons::YesNo,
                                    Answer::Yes);
        // The closing message depends on whether there was a find at all: "No records" for none,
        // "No further memos" after one or more.
        if (positions.isEmpty())
            dialogs().expectMessage("No records found containing the Text '" + search + "'",
                                    "No Records Found.");
        else
            dialogs().expectMessage("No further memos found containing the Text '" + search + "'",
                                    "No Further Memos Found.");
        const QString before = position();
        click("Image6");
        // Without a find the position line must be the one from before the search. Otherwise it is
        // that of the last find.
        if (positions.isEmpty())
            QCOMPARE(position(), before);
        else
            QCOMPARE(position(), positions.last());
    }

    // --- printing ---

    void printTextLayout() {
        standardFiles();
        open();
        viewMary();
        // Eighty characters without a blank can't be broken between words. The line is cut after
        // 75 with a hyphen added, and the other 5 go on the next.
        const QString body = "Dear Mary,\n" + QString(80, 'x');
        setMemo(body);
        trigger("prtmnu");
        QCOMPARE(tp->printer.documents.size(), 1);
        QCOMPARE(tp->printer.docNames, QStringList{"Pendrake \u2013 Memos"});
        // The whole document line by line, empty lines included. The stamp has 17 characters and
        // is printed at its stored width of 30, hence the 13 blanks. The text comes from the box
        // as just typed, though no Update has stored it.
        QCOMPARE(
            tp->printer.documents[0],
            (QStringList{"", "", "Message to: Mary", "",
                         "Date/Time:  3/5/96 9:00:00 AM" + QString(13, ' '), "", "From/About: Carl",
                         "", "Dear Mary,", QString(75, 'x') + "-", QString(5, 'x'), "",
                         "Memo No.  4 0f  4 For Mary", "", "Printed with Pendrake v1.5"}));
        // The breaks and the hyphen belong to the printout. The text in the box must stay as it
        // was.
        QCOMPARE(text("Text1"), body);
    }

    // Anything that isn't a usable count prints nothing and brings no message: zero, a negative
    // number, a word, a number too large or a cancelled question. "2.5" gives two copies, not
    // three.
    void printCopies_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("documents");
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("rounded") << "2.5" << 2;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("a word") << "three" << 0;
        QTest::newRow("too many") << "40000" << 0;
        QTest::newRow("cancelled") << "" << 0;
    }
    void printCopies() {
        QFETCH(QString, answer);
        QFETCH(int, documents);
        standardFiles();
        open();
        viewMary();
        // "1" is the answer offered to begin with.
        dialogs().expectInput("How many copies do you want to print?", answer, "Print", false, "1");
        click("Image5");
        QCOMPARE(tp->printer.documents.size(), documents);
        // The copies are separate documents, each complete with its last line, and all equal to
        // the first.
        for (const QStringList& d : tp->printer.documents) {
            QCOMPARE(d, tp->printer.documents.first());
            QCOMPARE(d.last(), QString("Printed with Pendrake v1.5"));
            QVERIFY(d.contains("Lunch again"));
        }
    }

    // Three copies are asked for and the printer fails at the end of a document. The test expects
    // a single document on record and no dialog besides the question.
    void failingPrinterIsPassedOverInCopies() {
        standardFiles();
        open();
        viewMary();
        tp->printer.failEnd = true;
        dialogs().expectInput("How many copies do you want to print?", "3", "Print", false, "1");
        click("Image5");
        QCOMPARE(tp->printer.documents.size(), 1);
    }

    // Both rows expect the same of the window: it must be put back whether the print succeeds or
    // fails.
    void graphicPrint_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("printed") << false;
        QTest::newRow("printer fails") << true;
    }
    void graphicPrint() {
        QFETCH(bool, fails);
        standardFiles();
        WatchingPrinter printer;
        printer.fail = fails;
        // The test's platform with only the printer exchanged. The values are given by position,
        // so they have to keep the order of the members.
        Platform real = tp->platform();
        Platform withPrinter{real.dialogs, real.clock,     real.settings,
                             printer,      real.clipboard, real.beeper,
                             real.serial,  real.windows,   real.activation};
        // Built by hand and not with open(), because the window has to get this platform. load()
        // must follow before the window is used.
        w = std::make_unique<NotePad>(withPrinter);
        w->load();
        w->show();
        viewMary();
        // The controls that have no place on the printed memo. The next list has those that stay.
        const char* hidden[] = {"Image1",   "Image2",   "Image3",  "Image4", "Image5",
                                "Image6",   "Image7",   "Label2",  "Label1", "Label6",
                                "Command1", "Command2", "HScroll1"};
        const char* all[] = {"Label3", "Combo1", "Label5", "Label4", "Text2", "Text1"};
        // Position and size of each direct child before printing, by object name, to compare with
        // afterwards.
        QMap<QString, QRect> before;
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before[c->objectName()] = c->geometry();
        bool checked = false;
        // Runs inside the print command. A failed check only returns from this function and not
        // from the test, so checked stays false and the check after the trigger stops the test as
        // well.
        printer.onImage = [&] {
            for (const char* n : hidden)
                QVERIFY2(get(n)->isHidden(), n);
            for (const char* n : all)
                QVERIFY2(!get(n)->isHidden(), n);
            // The controls that stay move up by 840 twips, into the room of the hidden buttons:
            // Label3 goes from 1320 to 480.
            QCOMPARE(get("Label3")->y(), twipsToPixelsY(480));
            QCOMPARE(get("Combo1")->y(), twipsToPixelsY(480));
            QCOMPARE(get("Label5")->y(), twipsToPixelsY(840));
            QCOMPARE(get("Text2")->y(), twipsToPixelsY(840));
            QCOMPARE(get("Label4")->y(), twipsToPixelsY(1200));
            // The memo box moves up by the same 840, from 2280 to 1440, and grows from 3855 by
            // 2535 to 4095 by 3870.
            QCOMPARE(get("Text1")->geometry(), twipsRect(360, 1440, 4095, 3870));
            checked = true;
        };
        trigger("mnuprintg");
        QVERIFY(checked);
        QCOMPARE(printer.images.size(), 1);
        // The picture covers the whole central widget, without the menu bar.
        QCOMPARE(printer.images[0].size(), w->centralWidget()->size());
        // Hiding, moving and resizing must all be undone, for each child.
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QCOMPARE(c->geometry(), before[c->objectName()]);
            QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
        }
    }

    // Prints through the real QtPrinter into a PDF and reads the words back, which tests the way
    // from the window to the page where the other tests stop at a list of lines.
    void printedMemoReadsBackFromAPdf() {
        standardFiles();
        QtPrinter printer(tp->dialogs);
        const QString pdf = pdfOutputPath("memo.pdf");
        printer.setPdfOutput(pdf);
        Platform real = tp->platform();
        Platform withPrinter{real.dialogs, real.clock,     real.settings,
                             printer,      real.clipboard, real.beeper,
                             real.serial,  real.windows,   real.activation};
        w = std::make_unique<NotePad>(withPrinter);
        w->load();
        viewMary();
        // The first line is too long for the page and is broken between words, after "far away" at
        // 66 characters. No hyphen is added, unlike the run without blanks in printTextLayout().
        const QString words = "The quick brown fox jumps over the lazy dog and then runs far away "
                              "into the woods\nSecond line";
        setMemo(words);
        trigger("prtmnu");
        QCOMPARE(printer.pdfFiles(), QStringList{pdf});
        const QString text = pdfToText(pdf);
        QStringList lines;
        // Empty lines are dropped and runs of blanks shrink to one, since spacing doesn't come
        // back from a PDF reliably. "Memo No.  4 0f  4" is therefore expected with single blanks.
        for (const QString& l : text.split('\n'))
            if (!l.trimmed().isEmpty()) lines << l.simplified();
        QCOMPARE(lines, (QStringList{"Message to: Mary", "Date/Time: 3/5/96 9:00:00 AM",
                                     "From/About: Carl",
                                     "The quick brown fox jumps over the lazy dog and then runs "
                                     "far away",
                                     "into the woods", "Second line", "Memo No. 4 0f 4 For Mary",
                                     "Printed with Pendrake v1.5"}));
    }

    // --- Update ---

    void updateOnlyWhileViewing() {
        // Update is refused when idle and while a memo is being made. Unlike Find, it doesn't save
        // that memo first, so five remain.
        standardFiles();
        open();
        const QString refused = "Update cancelled, only possible while Viewing Memos";
        dialogs().expectMessage(refused);
        click("Image2");
        click("Command1");
        setMemo("being made");
        dialogs().expectMessage(refused);
        click("Image2");
        QCOMPARE(storedMemos().size(), 5);
    }

    void updateRewritesTheMemoOnShow() {
        standardFiles();
        open();
        viewMary();
        // Position 2 is record 2, which lies in bytes 1080 to 2159 of the file.
        bar()->setValue(2);
        // Taken before both updates, to show afterwards that neither touched another record.
        const QByteArray before = readFile("Memos.dat");
        // The alarm set first (the Alarm command updates too), then the boxes.
        dialogAnswers({"07:00 AM", "12/24/96"});
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image7");
        setFrom("  New from ");
        setMemo("short\nnow  ");
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image2");
        const MemoRecord m = storedMemos()[1];
        QCOMPARE(m.MemoTo, QString("Mary").leftJustified(25));
        // Sender and text are trimmed and then filled up to their field width, just as when a new
        // memo is saved.
        QCOMPARE(m.MemoFrom, QString("New from").leftJustified(25));
        // An update keeps the stamp of the day the memo was made.
        QCOMPARE(m.MemoStamp, QString("3/2/96 9:00:00 AM").leftJustified(30));
        QCOMPARE(m.MemoText, QString("short\r\nnow").leftJustified(940));
        QCOMPARE(m.MemoAlarmDate.trimmed(), QString("12/24/96"));
        QCOMPARE(m.MemoAlarmTime.trimmed(), QString("07:00 AM"));
        // Only that record changed.
        const QByteArray after = readFile("Memos.dat");
        // The record is written in its place: the file keeps its length, and the bytes before 1080
        // and from 2160 on are the same.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(1080), before.left(1080));
        QCOMPARE(after.mid(2160), before.mid(2160));
        // The box shows the text as stored, without the blanks typed at its end.
        QCOMPARE(text("Text1"), QString("short\nnow"));
        QCOMPARE(text("Label6"), QString("Alarm: 12/24/96  07:00 AM"));
        // The alarm rings at its minute, with the memo as changed.
        expectRing("Mary");
        expectShown();
        // Record 5 has the same alarm time on another date, so one ring is expected here and not
        // two.
        tickAt(QDateTime(QDate(1996, 12, 24), QTime(7, 0)));
        QCOMPARE(position(), QString("Memo No.  2 0f  4 For Mary"));
        QCOMPARE(text("Text1"), QString("short\nnow"));
    }

    // Position 3 is record 4, a memo to "All". Writing the displayed user into it would take it
    // away from the others, so its recipient must stay.
    void updateOfAMemoToAllKeepsItsRecipient() {
        standardFiles();
        open();
        viewMary();
        bar()->setValue(3);
        setMemo("edited by Mary");
        dialogs().expectMessage("Memo updated!", "Update Successful");
        click("Image2");
        QCOMPARE(storedMemos()[3].MemoTo.trimmed(), QString("All"));
        QCOMPARE(position(), QString("Memo No.  3 0f  4 For Mary (To All)"));
    }

    void updateRefusals() {
        writeMemos({memo("Bob", "", "only for Bob")});
        open();
        view();
        // Nothing is listed for "All": there is no memo to write.
        QCOMPARE(position(), QString("No Memos Yet"));
        // The box holds the text "No Memos to this user!", so the check for an empty memo passes,
        // and it is the write that fails for want of a record.
        dialogs().expectMessage("The most recent change record failed");
        click("Image2");
        // With both boxes empty the other message comes, so emptiness is checked before the record
        // is looked for.
        setMemo("");
        dialogs().expectMessage(
            "Insufficient information in the present record, it will not be saved");
        click("Image2");
        QCOMPARE(storedMemos()[0].MemoText.trimmed(), QString("only for Bob"));
    }

    // The file has no memos at all, which is another case than an empty list: no message is
    // expected and nothing is written.
    void updateWithNoMemosSaysNothing() {
        open();
        view();
        setMemo("x");
        click("Image2");
        QCOMPARE(storedMemos().size(), 0);
    }

    // --- Delete ---

    void deleteRefusals() {
        // Outside viewing, Delete is refused at once. While viewing, the question comes first, and
        // only after Yes does the window say that there is nothing to delete.
        open();
        dialogs().expectMessage("Can't delete unless Viewing Memos");
        click("Image1");
        view();
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::Yes);
        dialogs().expectMessage("No Memos yet, so no Delete!", "No Memos");
        trigger("mnudelete");
    }

    // Delete while a memo is being made discards it. There is no question, the message is the one
    // for an empty memo although both boxes were filled, and the window returns to idle.
    void deleteWhileMakingDropsTheMemo() {
        standardFiles();
        open();
        click("Command1");
        setFrom("from");
        setMemo("never saved");
        dialogs().expectMessage(
            "Insufficient information in the present Memo, it will not be saved");
        click("Image1");
        QCOMPARE(storedMemos().size(), 5);
        QCOMPARE(text("Command1"), QString("Make New Memo"));
    }

    // With No the file keeps its five memos.
    void deleteAnsweredNo() {
        standardFiles();
        open();
        viewMary();
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::No);
        click("Image1");
        QCOMPARE(storedMemos().size(), 5);
    }

    // After a delete the memo before it is shown, or the new first one if the first was deleted. 0
    // in "shownAfter" means that none is left.
    void deleteShowsTheMemoBefore_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("third of five") << 5 << 3 << 2;
        QTest::newRow("first of five") << 5 << 1 << 1;
        QTest::newRow("last of five") << 5 << 5 << 4;
        QTest::newRow("the only one") << 1 << 1 << 0;
    }
    void deleteShowsTheMemoBefore() {
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(int, shownAfter);
        QList<MemoRecord> memos;
        // Each memo has an alarm at the hour of its own number and no date. Later the hour that
        // rings tells which memo it belongs to.
        for (int i = 1; i <= count; ++i)
            memos << memo("All", "", QString("memo %1").arg(i), "x", "",
                          QString("%1:00 AM").arg(i, 2, 10, QChar('0')));
        writeMemos(memos);
        // A leftover of three records must neither get into the new file nor be there afterwards.
        writeFile("memo.tem", QByteArray(1080 * 3, 'L')); // left over from an earlier run
        open();
        view();
        bar()->setValue(at);
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::Yes);
        click("Image1");
        QList<MemoRecord> left = storedMemos();
        QCOMPARE(left.size(), count - 1);
        QVERIFY(!QFile::exists("memo.tem"));
        // The file must really shrink, with no unused record at its end.
        QCOMPARE(QFileInfo("Memos.dat").size(), qint64(1080 * (count - 1)));
        for (int i = 0; i < left.size(); ++i) {
            // Finds the old number of the memo now at index i. With the third deleted, index 1 is
            // still memo 2, and index 2 is memo 4, because the later ones moved up by one.
            const int was = i + 1 < at ? i + 1 : i + 2;
            QCOMPARE(left[i].MemoText.trimmed(), QString("memo %1").arg(was));
        }
        if (shownAfter == 0) {
            QCOMPARE(position(), QString("No Memos Yet"));
            QCOMPARE(text("Text1"), QString("No Memos to this user!"));
        } else {
            // Numbers are filled up to two characters, which gives "Memo No.  2 0f  4" for the
            // first row.
            QCOMPARE(position(),
                     QString("Memo No. %1 0f %2 For All").arg(shownAfter, 2).arg(count - 1, 2));
            // The same shift for the position on show. With the first of five deleted, position 1
            // now holds memo 2.
            const int was = shownAfter < at ? shownAfter : shownAfter + 1;
            QCOMPARE(text("Text1"), QString("memo %1").arg(was));
        }
        // The alarms follow the new record numbers: each memo left rings at its own
        // hour, showing itself, and the deleted one rings no more.
        for (int was = 1; was <= count; ++was) {
            // No ring is queued for the deleted memo's hour, so an alarm left behind would raise a
            // dialog that nobody expects.
            if (was != at) {
                expectRing("All");
                expectShown();
            }
            tickAt(QDateTime(QDate(1996, 12, 24), QTime(was, 0)));
            // Checked after each hour, so a missing or extra ring is reported at the memo it
            // belongs to.
            PENDRAKE_VERIFY_DIALOGS(dialogs());
            if (was != at) QCOMPARE(text("Text1"), QString("memo %1").arg(was));
        }
        // One beep for each memo left and none for the deleted one.
        QCOMPARE(tp->beeper.beeps, count - 1);
    }

    // Whoever views "All" may delete its memos with the usual question. A single user is asked
    // again, as the memo was left to others too.
    void deleteAMemoToAll_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<bool>("deleted");
        QTest::newRow("viewing Mary, OK") << "Mary" << int(Answer::Ok) << true;
        QTest::newRow("viewing Mary, Cancel") << "Mary" << int(Answer::Cancel) << false;
        QTest::newRow("viewing All") << "All" << -1 << true;
    }
    void deleteAMemoToAll() {
        QFETCH(QString, user);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        standardFiles();
        open();
        view();
        choose(user);
        // Record 4, the second memo to All: position 3 of Mary's, 2 of All's.
        bar()->setValue(user == "All" ? 2 : 3);
        // Makes sure that record 4 is on show before it is deleted, since its position differs
        // between the two lists.
        QCOMPARE(text("Text1"), QString("Nothing here"));
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::Yes);
        // The second question follows Yes to the first, and its answers are OK and Cancel.
        if (answer >= 0)
            dialogs().expectMessage(
                "This memo was left to 'All' users, not 'Mary', delete it anyway?",
                "Not Your Memo, Delete Anyway?", Buttons::OkCancel, Answer(answer));
        click("Image1");
        QCOMPARE(storedMemos().size(), deleted ? 4 : 5);
        // Record 5 has moved up into the place of the deleted record 4.
        if (deleted) QCOMPARE(storedMemos()[3].MemoText.trimmed(), QString("Lunch again"));
    }

    void deleteLeavesOtherHandlesUsable() {
        standardFiles();
        RecordFile other;
        // Opened before the window, so this handle is in use while the window deletes a memo.
        QVERIFY(other.open("Memos.dat", MemoRecord::kLength));
        open();
        viewMary();
        bar()->setValue(2);
        dialogs().expectMessage("Are you sure you wish to delete this memo?", "Delete?",
                                Buttons::YesNo, Answer::Yes);
        click("Image1");
        // The other handle has to see the shortened file, with four records and not five.
        QCOMPARE(other.count(), 4);
        QByteArray r;
        // Records are numbered from 1. Number 2 was deleted, so the former record 3 is read in its
        // place.
        QVERIFY(other.read(2, r));
        QCOMPARE(MemoRecord::fromBytes(r).MemoText.trimmed(), QString("For Bob LUNCH"));
    }

    // --- the Edit menu ---

    void copy_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        // The whole memo as copied: recipient, sender and text, with "\r\n" between the lines and
        // also inside the text.
        const QString three = "Memo to: Mary\r\nMemo From/About: Carl\r\nLunch again\r\nat one";
        // With nothing selected the whole memo is copied, headings included. Selecting the full
        // text, 18 characters, gives the same.
        QTest::newRow("nothing selected") << 0 << 0 << three;
        QTest::newRow("everything selected") << 0 << 18 << three;
        QTest::newRow("a word") << 6 << 5 << "again";
        // Eight characters in the box, where the break counts as one. On the clipboard they are
        // nine, because the break becomes "\r\n".
        QTest::newRow("across the line break") << 6 << 8 << "again\r\nat";
    }
    // The text is changed in the box and not updated, so the copy must come from the box and not
    // from the file.
    void copy() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        standardFiles();
        open();
        viewMary();
        setMemo("Lunch again\nat one");
        select(start, length);
        trigger("mnucopy");
        QCOMPARE(tp->clipboard.text(), copied);
    }

    // Both commands work on the selection in the memo box, here while a memo is being made.
    void cutAndPaste() {
        open();
        click("Command1");
        setMemo("one two three");
        tp->clipboard.setText("kept");
        // Selects "two " with its blank.
        select(4, 4);
        trigger("mnucut");
        QCOMPARE(text("Text1"), QString("one three"));
        // Cut removes the text without putting it on the clipboard, which still holds what was
        // there.
        QCOMPARE(tp->clipboard.text(), QString("kept"));
        // Paste replaces the selected "one", and "\r\n" from the clipboard becomes a single line
        // break in the box.
        select(0, 3);
        tp->clipboard.setText("line\r\nbreak");
        trigger("mnupaste");
        QCOMPARE(text("Text1"), QString("line\nbreak three"));
        QTextCursor c = memoBox()->textCursor();
        // Moves to the end without a selection, where paste just inserts.
        c.movePosition(QTextCursor::End);
        memoBox()->setTextCursor(c);
        tp->clipboard.setText("!");
        trigger("mnupaste");
        QCOMPARE(text("Text1"), QString("line\nbreak three!"));
    }

    // --- the memo box's limit ---

    void memoBoxHoldsAThousandCharacters() {
        open();
        click("Command1");
        // Two short of the limit of 1000, so of the three keys typed next "b" and "c" fit and "d"
        // is dropped.
        setMemo(QString(998, 'a'));
        memoBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(memoBox(), "bcd");
        QCOMPARE(text("Text1"), QString(998, 'a') + "bc");
        // A line break counts two, as the file stores it: none fits now.
        QTest::keyClick(memoBox(), Qt::Key_Return);
        QCOMPARE(text("Text1").size(), 1000);
        // Pasting keeps what fits; replacing a selection frees its room.
        tp->clipboard.setText(QString(50, 'p'));
        // Ten characters are freed, so ten of the 50 on the clipboard go in: 10 + 988 + 2 makes
        // 1000 again.
        select(0, 10);
        trigger("mnupaste");
        QCOMPARE(text("Text1"), QString(10, 'p') + QString(988, 'a') + "bc");
        // The box's own paste (Ctrl+V, the context menu) keeps to the limit too.
        setMemo(QString());
        // The system clipboard, which Qt's own paste reads. The menu command takes its text from
        // the platform's clipboard instead.
        QGuiApplication::clipboard()->setText(QString(1200, 'q'));
        memoBox()->paste();
        QCOMPARE(text("Text1"), QString(1000, 'q'));
        // Saved, the text keeps its first 940 characters.
        click("Command1");
        // The box takes more than the record's text field holds, so the last 60 of the 1000
        // characters are not stored.
        QCOMPARE(storedMemos()[0].MemoText, QString(940, 'q'));
    }

    // The file holds one byte for each character. Those the character set lacks become "?", one
    // for one, so the fields after them keep their places.
    void charactersOutsideTheCharacterSetAreStoredAsQuestionMarks() {
        open();
        makeMemo("All", "\u4e2d\u6587", "caf\u00e9 \u2603 \u20ac");
        const QByteArray raw = readFile("Memos.dat");
        // Byte 25 is where the sender starts, after the recipient's 25 characters. Two characters
        // give two question marks and then the padding.
        QCOMPARE(raw.mid(25, 5), QByteArray("??   "));
        // Byte 80 is the start of the text. The accented letter and the euro sign have a byte of
        // their own, e9 and 80, while the snowman has none.
        QCOMPARE(raw.mid(80, 8), QByteArray("caf\xe9 ? \x80"));
    }

    // --- failed writes ---

    void failedAppendKeepsTheFile() {
        standardFiles();
        open();
        const QByteArray before = readFile("Memos.dat");
        // Both memos with an alarm: the one not written must not ring.
        const auto makeWithAlarm = [this](const QString& body, const QString& time) {
            // Makes a memo with an alarm from start to end. The alarm is set before the save, so
            // it has to be kept with the memo being made. No "Memo updated!" is expected for it,
            // unlike while viewing.
            click("Command1");
            choose("Mary");
            setFrom("from");
            setMemo(body);
            // The time alone, without a date.
            dialogAnswers({time, ""});
            click("Image7");
            click("Command1");
        };
        {
            // The five records take 5400 bytes, so the file may grow to 5900, while a sixth record
            // needs 6480. The write thus fails partway through. The limit ends with this block,
            // and the next save can succeed.
            const FileSizeLimit limit(rlim_t(before.size() + 500));
            dialogs().expectMessage("The most recent 'Add' record failed");
            makeWithAlarm("does not fit", "08:00 AM");
        }
        // No part of the failed record may stay: a remainder would put the records after it out of
        // step.
        QCOMPARE(readFile("Memos.dat"), before);
        tickAt(QDateTime(QDate(1996, 12, 24), QTime(8, 0)));
        // The alarm must not be taken on for a memo that isn't in the file.
        QCOMPARE(tp->beeper.beeps, 0);
        // The next memo goes where the failed one would have.
        makeWithAlarm("fits now", "09:00 AM");
        // Six memos, with the new one at index 5, so the failed save has left no gap in the
        // numbering.
        QCOMPARE(storedMemos().size(), 6);
        QCOMPARE(storedMemos()[5].MemoAlarmTime.trimmed(), QString("09:00 AM"));
        expectRing("Mary");
        expectShown();
        tickAt(QDateTime(QDate(1996, 12, 24), QTime(9, 0)));
        // Mary's list is now records 1, 2, 4, 5 and 6, and the ring shows the new memo as its
        // fifth.
        QCOMPARE(position(), QString("Memo No.  5 0f  5 For Mary"));
        QCOMPARE(text("Text1"), QString("fits now"));
        view();
        // Going to another user and back makes the list anew, and it has to agree with what the
        // ring showed.
        choose("All");
        choose("Mary");
        QCOMPARE(position(), QString("Memo No.  5 0f  5 For Mary"));
        QCOMPARE(text("Text1"), QString("fits now"));
    }

    // --- help ---

    void help_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Image4") << false;
        QTest::newRow("bhlpmnu") << true;
    }
    void help() {
        QFETCH(bool, byMenu);
        open();
        // One entry for each line of the message. Literals that follow each other without a comma
        // are joined by the compiler, so a long line takes two rows here.
        const QStringList lines{
            "MemoPad: A powerful memo/note system. Displayed user is shown in the 'User/Memo "
            "to:' box.",
            "Update: Updates changes to the present memo during viewing.",
            "Delete: Remove the current memo.",
            "Print: Prints the current memo in text form.",
            "Find: Search for specified text within the memos.",
            "Alarm: Attach an alarm to the shown Memo.",
            "Exit: Quit MemoPad.",
            "Make New Memo: Set MemoPad to receive a new memo.",
            "Finished Save: Saved the New Memo from above.",
            "View Memos: Enter Memo Viewing mode.",
            "Stop View: Leave Memo Viewing mode.",
            "User/Memo to: The drop down list is supplied by the presently saved users.",
            "From/About: Optional additional information for the memo.",
            "The scroll bar at the bottom moves through the displayed user's memos while "
            "viewing.",
            "Menu Options:",
            "File: Text and full graphic {Print Memo(Graphic)} printing of memo.",
            "Edit: Standard edit commands.",
            "Memos: Menu versions of memo operations.",
            "More help available in main help or 'MemoPad.txt'."};
        // The whole help is a single message, with its lines joined by "\r\n".
        dialogs().expectMessage(lines.join("\r\n"), "MemoPad Help", Buttons::Ok, Answer::Ok,
                                Icon::Information);
        if (byMenu)
            trigger("bhlpmnu");
        else
            click("Image4");
    }
};

// As Q_OBJECT is used in a source file, the moc output has to be included after the class.
PENDRAKE_TEST_MAIN(TestNotePadCommands)
#include "tst_notepad_commands.moc"
