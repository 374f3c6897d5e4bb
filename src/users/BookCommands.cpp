// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The users book's commands.
#include "Book.h"

#include "BookCaptions.h"
#include "BookLogic.h"
#include "HelpBox.h"
#include "Platform.h"
#include "Progress.h"
#include "TextForms.h"
#include "UserSort.h"

#include <QLineEdit>
#include <QPushButton>

namespace pendrake {

using namespace book;

// Carries out the person's commands, each of which first settles the mode: several finish a user
// being added, and those that need a record on show then refuse or start viewing. Records are
// written at number currentUser_, and buffer_ follows the file once a write has succeeded.
// Deleting and sorting take userCount_ from the file again and end in showUser(). In this command
// finishAdding() leaves the window idle, so asking to view while adding saves the user and goes
// straight on to viewing.
void Book::viewOrStopViewing() {
    if (adding()) finishAdding();
    if (!viewing())
        startViewing();
    else
        stopViewing();
}

void Book::makeNewOrSave() {
    if (adding()) {
        finishAdding();
        return;
    }
    // Tested before viewing is stopped, so a refusal leaves the user on show where it was.
    if (userCount_ >= UserRecord::kMaxUsers) {
        platform().dialogs.message(
            tr("The users book is full: it holds at most %1 users, so no new "
               "user can be added")
                .arg(UserRecord::kMaxUsers));
        return;
    }
    if (viewing()) stopViewing();
    // The buffer may still hold the last user read, and fromBoxes() starts from it: without this
    // the new user would take over that user's password.
    buffer_.UserPassword = QString(UserRecord::kPasswordWidth, QLatin1Char(' '));
    setBoxes({}, {}, {}, {});
    phoneLabel_->setText(kPhonePrompt);
    // One past the last record: with 5 users the new one is number 6. It is set after
    // stopViewing(), which puts it back to 0.
    currentUser_ = userCount_ + 1;
    setMode(Mode::Adding);
    showPosition();
}

void Book::finishAdding() {
    // Idle comes first because saveNewUser() calls showPosition(), which would otherwise still
    // take its adding branch.
    setMode(Mode::Idle);
    saveNewUser();
    setBoxes({}, {}, {}, {});
    phoneLabel_->setText(kBegin);
    // saveNewUser() may have put a position on this line, such as that of the user just added, so
    // the idle text is set again last.
    positionLabel_->setText(kAddMode);
}

void Book::saveNewUser() {
    // A name or an address alone is enough to save.
    if (nameBox_->text().isEmpty() && addressBox_->text().isEmpty()) {
        platform().dialogs.message(
            tr("Insufficient information in the present record, it will not be saved"));
        // Gives up the number set aside for the new user: with 5 users, 6 goes back to 5.
        currentUser_ = userCount_;
        showUser();
        return;
    }
    const UserRecord user = fromBoxes();
    if (!bookFile_.write(currentUser_, user.toBytes())) {
        platform().dialogs.message(tr("The most recent 'Add' record failed"));
        return;
    }
    // The buffer and the count move on only after the write has succeeded, so a failed one leaves
    // the count as it was.
    buffer_ = user;
    ++userCount_;
    showPosition();
}

bool Book::saveUserChanges() {
    if (userCount_ == 0) return false;
    if (nameBox_->text().isEmpty() && addressBox_->text().isEmpty()) {
        platform().dialogs.message(
            tr("Insufficient information in the present record, it will not be saved/changed"));
        return false;
    }
    // The prompt still on the label means no number has been entered. askPhoneNumber() puts it
    // back after an empty answer, so the question returns until a valid number is given.
    while (phoneLabel_->text() == kPhonePrompt)
        askPhoneNumber();
    const UserRecord user = fromBoxes();
    if (!bookFile_.write(currentUser_, user.toBytes())) {
        platform().dialogs.message(tr("The most recent change record failed"));
        return false;
    }
    buffer_ = user;
    return true;
}

void Book::updateUser() {
    if (!viewing()) {
        platform().dialogs.message(
            tr("Update cancelled, only possible while Viewing User Records"));
        return;
    }
    if (saveUserChanges()) platform().dialogs.message(tr("User info in this record updated"));
}

bool Book::askPhoneNumber() {
    for (;;) {
        const QString answer = platform().dialogs.input(tr("Enter New Number"));
        if (answer.isEmpty()) {
            platform().dialogs.message(tr("No Number!"));
            phoneLabel_->setText(kPhonePrompt);
            return false;
        }
        if (text::isPhoneNumber(answer)) {
            phoneLabel_->setText(answer);
            return true;
        }
        platform().dialogs.message(tr("Not a valid phone number, try again!"));
    }
}

void Book::enterPhoneNumber() {
    askPhoneNumber();
}

void Book::deleteUser() {
    if (adding()) {
        // A user being added is not in the file yet, so dropping it takes no write.
        currentUser_ = userCount_;
        setMode(Mode::Idle);
        setBoxes({}, {}, {}, {});
        phoneLabel_->setText(kBegin);
        return;
    }
    if (!viewing()) {
        platform().dialogs.message(tr("Not adding or viewing records, delete not possible"));
        return;
    }
    if (userCount_ == 0) {
        platform().dialogs.message(tr("No records yet, so no Delete!"), tr("No Records"));
        return;
    }
    if (!bookFile_.deleteRecord(currentUser_, kBookTemp)) {
        platform().dialogs.message(tr("The user could not be deleted: ") + bookFile_.errorString());
        userCount_ = bookFile_.count();
        return;
    }
    userCount_ = bookFile_.count();
    // Deleting user 3 of 5 shows user 2 of 4. Deleting the first shows the new first one, or none
    // (0) if the book is now empty.
    if (currentUser_ > 1)
        --currentUser_;
    else
        currentUser_ = userCount_ > 0 ? 1 : 0;
    showUser();
    platform().dialogs.message(tr("User Deleted"));
}

void Book::sortUsers() {
    if (adding()) finishAdding();
    if (!viewing()) {
        platform().dialogs.message(tr("Sorting only possible while viewing user records"),
                                   tr("Sorting Cancelled"));
        return;
    }
    if (userCount_ < 2) return;
    QByteArray all;
    // The pendrake:: is needed, as the plain name would find this class's own slot. Nothing is
    // replaced unless the whole file was read.
    if (!bookFile_.readAll(all) || !bookFile_.replaceAll(pendrake::sortUsers(all), kBookTemp)) {
        platform().dialogs.message(tr("The users could not be sorted: ") + bookFile_.errorString());
        return;
    }
    userCount_ = bookFile_.count();
    // currentUser_ keeps its number and not its person, so a different user may now be on show.
    showUser();
    platform().dialogs.message(tr("Users sorted"));
}

void Book::findUser() {
    if (adding()) finishAdding();
    if (!viewing()) startViewing();
    if (userCount_ == 0) {
        showPosition();
        return;
    }
    Dialogs& dialogs = platform().dialogs;
    const QString answer =
        dialogs.input(tr("Enter Text for which to search."), tr("Enter Text for search"));
    if (answer.isEmpty()) return;
    QByteArray all;
    if (!bookFile_.readAll(all)) {
        dialogs.message(tr("The users could not be read: ") + bookFile_.errorString());
        return;
    }
    const UserSearch search(all, answer);
    qint64 matches = 0;
    // next() gives 0 when nothing more matches: with matches at 2 and 7, i goes 2, 7, 0.
    for (qint64 i = search.next(0, UserRecord::kMaxUsers); i != 0;
         i = search.next(i, UserRecord::kMaxUsers)) {
        ++matches;
        currentUser_ = i;
        showUser();
        nameBox_->setFocus(); // on the user found
        if (dialogs.message(foundText(matches, answer), tr("User found,  Find next?"),
                            Buttons::YesNo) == Answer::No)
            return;
    }
    const QString quoted = text::trimBlanks(answer) + QLatin1Char('\'');
    if (matches == 0)
        dialogs.message(tr("No users found containing the Text '") + quoted,
                        tr("No Matching Users Found."));
    else
        dialogs.message(tr("No further users found containing the Text '") + quoted,
                        tr("No Further Matching Users Found."));
    // Unlike showUser(), this refreshes the buffer and the position but leaves the boxes alone.
    readCurrent();
    showPosition();
}

// Undo is a fresh read of the stored record, so it goes back to the last save and not one edit at
// a time.
void Book::undoChanges() {
    if (!viewing())
        platform().dialogs.message(tr("Only available while viewing records"), tr("No Undo"));
    else
        showUser();
}

void Book::setPassword() {
    Dialogs& dialogs = platform().dialogs;
    // The mode decides and not the buffer, which can still hold a user after viewing has stopped.
    const bool onShow = adding() || (viewing() && userCount_ > 0);
    if (!onShow) {
        dialogs.message(tr("Not viewing or adding a user, so no user for which to set password!"),
                        tr("Password Cancelled"));
        return;
    }
    const QString stored = text::trimBlanks(buffer_.UserPassword);
    // A password field of blanks trims to nothing and counts as no password, so a new user is not
    // asked for an existing one.
    const bool changing = !stored.isEmpty();
    if (changing) {
        const QString existing =
            dialogs.input(tr("Enter Existing Password"), kDefaultTitle, QString(), true);
        if (text::trimBlanks(existing) != stored) {
            dialogs.message(tr("Incorrect Password, Access Denied"), tr("Incorrect Password"));
            return;
        }
    }
    const QString first =
        text::trimBlanks(dialogs.input(tr("Enter New Password"), kDefaultTitle, QString(), true));
    // The field holds 10 characters and the check compares whole, so a longer
    // password could never be given back: refuse it here.
    if (const auto problem = newPasswordProblem(first, changing)) {
        dialogs.message(*problem);
        return;
    }
    const QString second = text::trimBlanks(
        dialogs.input(tr("ReEnter Password to Verify"), kDefaultTitle, QString(), true));
    if (first != second) {
        dialogs.message(changing ? tr("Verification Failed, Password not changed!")
                                 : tr("Verification Failed, Password not set!"));
        return;
    }
    const QString old = buffer_.UserPassword;
    buffer_.UserPassword = first;
    // While adding there is no record to write yet: the password waits in the buffer until
    // fromBoxes() carries it into the save. While viewing, the buffer is written without the
    // boxes, so unsaved typing does not go with it.
    if (viewing() && !bookFile_.write(currentUser_, buffer_.toBytes())) {
        buffer_.UserPassword = old;
        dialogs.message(tr("The most recent change record failed"));
    }
}

void Book::help() {
    showHelp(platform().dialogs, kHelpText, kHelpTitle);
}

void Book::about() {
    showAbout(platform().dialogs);
}

void Book::quit() {
    // Saving needs the file open, so this comes before the close.
    if (adding()) finishAdding();
    bookFile_.close();
    close();
}

// Copies what the window shows, saved or not, as five lines with no line end after the last.
void Book::copyAddress() {
    Clipboard& clip = platform().clipboard;
    clip.clear();
    const QString crlf = QStringLiteral("\r\n");
    clip.setText(nameBox_->text() + crlf + addressBox_->text() + crlf + cityBox_->text() + crlf +
                 countryBox_->text() + crlf + phoneLabel_->text());
}

void Book::printUsers() {
    if (adding()) finishAdding();
    // The lines are read through a reference to bookFile_ as they are printed, so the file must
    // stay open until printDocument() returns.
    RecordLines lines = printLines(bookFile_);
    printDocument(this, platform(), tr("Pendrake \u2013 Users"), lines,
                  tr("The users could not be read for printing: "));
    bookFile_.close();
    // Reopens and recounts the file and leaves the window idle, so viewing starts again from the
    // first user.
    load();
}

} // namespace pendrake
