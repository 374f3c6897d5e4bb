// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo pad's commands on the memo on show: Update, Delete, Find, the prints,
// the Edit menu, help and Quit.
#include "NotePad.h"
#include "TrText.h"

#include "HelpBox.h"
#include "MemoTextBox.h"
#include "Platform.h"
#include "TextForms.h"
#include "Twips.h"
#include "ValueLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>

#include <utility>
#include <vector>

namespace pendrake {

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and yields it untranslated, because this
// constant is built before main() can install a translator. The context is named twice, once for
// TrText and once for the extractor; keep the two alike.
const TrText kHelpText{
    "pendrake::NotePad",
    QT_TRANSLATE_NOOP(
        "pendrake::NotePad",
        "MemoPad: A powerful memo/note system. Displayed user is shown in the 'User/Memo to:' "
        "box.\r\n"
        "Update: Updates changes to the present memo during viewing.\r\n"
        "Delete: Remove the current memo.\r\n"
        "Print: Prints the current memo in text form.\r\n"
        "Find: Search for specified text within the memos.\r\n"
        "Alarm: Attach an alarm to the shown Memo.\r\n"
        "Exit: Quit MemoPad.\r\n"
        "Make New Memo: Set MemoPad to receive a new memo.\r\n"
        "Finished Save: Saved the New Memo from above.\r\n"
        "View Memos: Enter Memo Viewing mode.\r\n"
        "Stop View: Leave Memo Viewing mode.\r\n"
        "User/Memo to: The drop down list is supplied by the presently saved users.\r\n"
        "From/About: Optional additional information for the memo.\r\n"
        "The scroll bar at the bottom moves through the displayed user's memos while viewing.\r\n"
        "Menu Options:\r\n"
        "File: Text and full graphic {Print Memo(Graphic)} printing of memo.\r\n"
        "Edit: Standard edit commands.\r\n"
        "Memos: Menu versions of memo operations.\r\n"
        "More help available in main help or 'MemoPad.txt'.")};

// Runs its step when the scope ends, however it ends.
template <class F> struct OnExit {
    // Held by value, but a lambda that captures by reference still needs its variables to outlive
    // this object, so declare them before it.
    F step;
    // Destructors are noexcept by default: a step that threw here would end the program.
    ~OnExit() { step(); }
};

} // namespace

// --- Update and Delete ---

void NotePad::updateMemo() {
    // Viewing alone is not enough: Update is also refused while a new memo is being entered.
    if (!viewing() || making()) {
        platform().dialogs.message(tr("Update cancelled, only possible while Viewing Memos"));
        return;
    }
    saveMemoChanges();
}

// Writes the boxes' contents over the record on show. The change is built in a copy of memo_,
// which replaces memo_ only after the file has taken it, so a failed write leaves the buffer and
// the alarm keys as they were.
void NotePad::saveMemoChanges() {
    Dialogs& d = platform().dialogs;
    // With no memos at all this ends without a message, unlike the refusals below.
    if (memoCount_ == 0) return;
    // One filled box is enough: a memo with text and no From line is saved, and so is the reverse.
    if (memoBox_->toPlainText().isEmpty() && fromBox_->text().isEmpty()) {
        d.message(tr("Insufficient information in the present record, it will not be saved"));
        return;
    }
    const QString failed = tr("The most recent change record failed");
    // Nothing listed for the chosen name: there is no record to write.
    if (!list_.onRecord()) {
        d.message(failed);
        return;
    }
    // The list position counts within the chosen name's memos; recordAt turns it into the record
    // number in the memo file, which the file and the alarm keys both go by.
    const qint64 n = list_.recordAt(list_.position());
    MemoRecord changed = memo_; // the recipient stays the memo's own
    changed.MemoFrom = text::trimBlanks(fromBox_->text());
    changed.MemoStamp = text::trimBlanks(stampLabel_->text());
    changed.MemoText = text::trimBlanks(memoText());
    changed.MemoAlarmDate = aldate_;
    changed.MemoAlarmTime = altime_;
    // Made once, so the alarm key below is taken from the very bytes that were written.
    const QByteArray bytes = changed.toBytes();
    // The old bytes have to be fetched before the write replaces them. If this read fails the
    // write still goes ahead, only with nothing to put back should it fail too.
    QByteArray before;
    const bool haveBefore = memoFile_.read(n, before);
    if (!memoFile_.write(n, bytes)) {
        // Put back what was there, so no half-written memo stays behind.
        if (haveBefore) memoFile_.write(n, before);
        d.message(failed);
        return;
    }
    // From here on the file holds the new record, so the buffer and its alarm key may follow.
    memo_ = changed;
    alarmKeys_.set(n, memos::alarmKey(bytes.constData()));
    d.message(tr("Memo updated!"), tr("Update Successful"));
    showMemo();
}

// While a new memo is being made, Delete discards that one. Otherwise it needs viewing mode and
// removes the memo on show after one question, or two when the memo is addressed to another name
// than the chosen one.
void NotePad::deleteMemo() {
    Dialogs& d = platform().dialogs;
    if (making()) {
        // Both boxes empty: finishing the memo drops it, with its message.
        memoBox_->clear();
        fromBox_->clear();
        makeMemo();
        return;
    }
    if (!viewing()) {
        d.message(tr("Can't delete unless Viewing Memos"));
        return;
    }
    // This question comes before the count is looked at, so it is asked even when there are no
    // memos.
    if (d.message(tr("Are you sure you wish to delete this memo?"), tr("Delete?"),
                  Buttons::YesNo) != Answer::Yes)
        return;
    if (memoCount_ == 0) {
        d.message(tr("No Memos yet, so no Delete!"), tr("No Memos"));
        return;
    }
    if (!list_.onRecord()) return;
    const QString shown = text::trimBlanks(recipientBox_->currentText());
    // Both names are trimmed, so blanks around one of them do not bring up the second question.
    if (text::trimBlanks(memo_.MemoTo) != shown) {
        if (d.message(tr("This memo was left to 'All' users, not '") + shown +
                          tr("', delete it anyway?"),
                      tr("Not Your Memo, Delete Anyway?"), Buttons::OkCancel) != Answer::Ok)
            return;
    }
    // The list follows the delete, standing on the memo before the one deleted.
    const qint64 at = list_.position();
    // The outcome is kept and reported only further down: the file must be open again and the
    // count and alarm keys fresh after a failed delete just as after a good one.
    const bool deleted = list_.deleteCurrent(memos::kMemoTemp);
    // The delete can leave the memo file closed, and the count below is read from it.
    if (!memoFile_.isOpen())
        openOrTell(d, memoFile_, MemoRecord::kFileName, MemoRecord::kLength, tr("The memo file"));
    // Read back from the file instead of counted down by one, so it is right whether or not the
    // record went.
    memoCount_ = memoFile_.count();
    refreshAlarmKeys();
    if (!deleted) {
        d.message(tr("The memo could not be deleted: ") + memoFile_.errorString());
        // After a failure the list is built anew and put back where it stood. The position is held
        // to the list's size: if it was 5 and the new list has 3 entries, it becomes 3.
        fillViewList();
        list_.setPosition(std::min(at, list_.size()));
    }
    showMemo();
}

// --- Find ---

void NotePad::findMemo() {
    Dialogs& d = platform().dialogs;
    // A new memo under way is finished first, and the viewing test comes after it, so that it sees
    // the mode this leaves behind.
    if (making()) makeMemo();
    if (!viewing()) {
        d.message(tr("Can only 'Find' while Viewing Memos"));
        return;
    }
    if (memoCount_ == 0) {
        d.message(tr("No Memos"));
        return;
    }
    // Blanks alone trim to nothing, which ends the command quietly at the next test.
    const QString search = text::trimBlanks(
        d.input(tr("Enter Text for which to search."), tr("Enter Text for search")));
    if (search.isEmpty()) return;
    // The listed memos are in file order: one pass through the file reads them all.
    const UserRecordList::Found found = list_.findNext(search, [&](qint64 count) {
        showMemo();
        fromBox_->setFocus(); // on the memo found
        const QString question = tr("Displayed is Memo number ") + text::number(count) +
                                 tr(" containing the Text '") + search +
                                 tr("'\n\rWould you like to find the next memo "
                                    "containing this Text?");
        // Only No stops the search; another answer goes on to the next match. A stop leaves that
        // match on show and skips the closing messages below.
        return d.message(question, tr("Memo found,  Find next?"), Buttons::YesNo) != Answer::No;
    });
    // The memo buffer holds the memo on show: showMemo read it last.
    if (found.stopped) return;
    // Tells a search without a single match from one that ran out of further matches.
    if (found.count == 0)
        d.message(tr("No records found containing the Text '") + search + QLatin1Char('\''),
                  tr("No Records Found."));
    else
        d.message(tr("No further memos found containing the Text '") + search + QLatin1Char('\''),
                  tr("No Further Memos Found."));
}

// --- printing ---

bool NotePad::printDocument() {
    // The text comes from the controls and not from memo_, so edits not yet saved are printed too.
    // The result is that of endDoc, which speaks for the whole document.
    Printer& printer = platform().printer;
    printer.setDocName(tr("Pendrake \u2013 Memos"));
    const QStringList pieces =
        memos::printPieces(recipientBox_->currentText(), stampLabel_->text(), fromBox_->text(),
                           memoText(), positionLabel_->text());
    for (const QString& piece : pieces)
        printer.print(piece);
    return printer.endDoc();
}

void NotePad::printMemoText() {
    // A printer that fails has already said why; the window stays as it was.
    printDocument();
}

void NotePad::printMemoCopies() {
    // Each copy goes out as a document of its own, through printDocument.
    const QString answer = platform().dialogs.input(tr("How many copies do you want to print?"),
                                                    tr("Print"), QStringLiteral("1"));
    if (answer.isEmpty()) return;
    // Not a number gives 0; 0 or fewer print nothing.
    const double value = text::readsAsNumber(answer) ? text::numberValue(answer) : 0;
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0 and prints
    // nothing. The range test has to come before the conversion to int in the loop; written as a
    // negation, it turns away NaN as well.
    const double copies = text::roundHalfEven(value);
    // A count the window's whole numbers cannot hold is no count either.
    if (!(copies >= 1) || copies > 32767) return;
    for (int i = 0; i < int(copies); ++i)
        if (!printDocument()) return; // a failing printer is passed over
}

// Prints a grab of the window's own area. The buttons are really hidden and the memo's fields
// really moved up for it, and the guard undoes both on return.
void NotePad::printMemoGraphic() {
    QWidget* const hidden[] = {deletePicture_, updatePicture_, exitPicture_,  helpPicture_,
                               printPicture_,  findPicture_,   alarmPicture_, pictureCaptions_,
                               positionLabel_, alarmLabel_,    makeButton_,   viewButton_,
                               memoBar_};
    QWidget* const moved[] = {recipientCaption_, recipientBox_, fromCaption_,
                              fromBox_,          stampLabel_,   memoBox_};
    // isHidden() gives each control's own setting, where isVisible() would also depend on its
    // parents. A control that was hidden before thus stays hidden afterwards.
    std::vector<bool> wasShown;
    for (QWidget* w : hidden)
        wasShown.push_back(!w->isHidden());
    // Whole rectangles are kept, not just positions, because the memo box changes its size too.
    // Entries match `moved` by index.
    std::vector<QRect> wasAt;
    for (QWidget* w : moved)
        wasAt.push_back(w->geometry());
    // Every control goes back where it was, whatever the printer does.
    const OnExit restore{[&] {
        for (std::size_t i = 0; i < std::size(moved); ++i)
            moved[i]->setGeometry(wasAt[i]);
        for (std::size_t i = 0; i < std::size(hidden); ++i)
            hidden[i]->setVisible(wasShown[i]);
    }};
    for (QWidget* w : hidden)
        w->hide();
    // Only the height on the form changes. The tops are in twips, 1440 to the inch, so 480 is a
    // third of an inch; a caption and its box share one value to stay on one row.
    const auto moveTo = [](QWidget* w, int top) { w->move(w->x(), twipsToPixelsY(top)); };
    moveTo(recipientCaption_, 480);
    moveTo(recipientBox_, 480);
    moveTo(fromCaption_, 840);
    moveTo(fromBox_, 840);
    moveTo(stampLabel_, 1200);
    memoBox_->setGeometry(twipsRect(360, 1440, 4095, 3870));
    Printer& printer = platform().printer;
    printer.setDocName(tr("Pendrake \u2013 Memo Picture"));
    // grab() paints the widgets at once into a pixmap, so the new layout is caught without
    // returning to the event loop.
    printer.printImage(area()->grab().toImage());
    printer.endDoc();
}

// --- the Edit menu ---

void NotePad::cutFromMemo() {
    memoBox_->textCursor().removeSelectedText();
}

void NotePad::copyMemo() {
    // QTextCursor separates paragraphs with U+2029 instead of a newline, so these are turned into
    // newlines before the text is converted.
    const QString selected = memos::toStoredText(
        memoBox_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    const QString text =
        memos::copyText(selected, memoText(), recipientBox_->currentText(), fromBox_->text());
    Clipboard& clip = platform().clipboard;
    clip.clear();
    clip.setText(text);
}

void NotePad::pasteToMemo() {
    memoBox_->insertLimited(platform().clipboard.text());
}

// --- help and leaving ---

void NotePad::help() {
    showHelp(platform().dialogs, kHelpText, tr("MemoPad Help"));
}

void NotePad::about() {
    showAbout(platform().dialogs);
}

void NotePad::quit() {
    Dialogs& d = platform().dialogs;
    if (d.message(tr("Do you wish to quit MemoPad"), tr("Quitting MemoPad"), Buttons::OkCancel) !=
        Answer::Ok)
        return;
    // Asked only after the wish to quit is confirmed. Cancel keeps the window and the new memo,
    // Yes finishes the memo through makeMemo, and No goes on without it.
    if (making()) {
        const Answer a = d.message(tr("New Memo is being added, do you wish to save it?"),
                                   tr("Adding Memo?"), Buttons::YesNoCancel);
        if (a == Answer::Cancel) return;
        if (a == Answer::Yes) makeMemo();
    }
    // Comes after makeMemo, which may still need the files to save the new memo.
    closeFiles();
    close();
}

} // namespace pendrake
