// The users book's commands.
#include "Book.h"

#include "BookCaptions.h"
#include "BookLogic.h"
#include "HelpBox.h"
#include "Platform.h"
#include "TextForms.h"
#include "UserSort.h"

#include <QLineEdit>
#include <QPushButton>

namespace pendrake {

using namespace book;

void Book::Command2_Click() {
    if (adding()) finishAdding();
    if (Command2->text() == kView)
        startViewing();
    else
        stopViewing();
}

void Book::Command1_Click() {
    if (Command1->text() != kMakeNew) {
        finishAdding();
        return;
    }
    if (userCount >= kMaxUsers) {
        platform().dialogs.message(
            QStringLiteral("The users book is full: it holds at most 32767 users, so no new "
                           "user can be added"));
        return;
    }
    if (viewing()) stopViewing();
    addrec = 1;
    Command1->setText(kFinished);
    buffer.UserPassword = QString(UserRecord::kPasswordWidth, QLatin1Char(' '));
    setBoxes({}, {}, {}, {});
    Label6->setText(kPhonePrompt);
    currentUser = userCount + 1;
    ShowPosition();
    Label8->setText(kAdding);
}

void Book::finishAdding() {
    Command1->setText(kMakeNew);
    SaveNewUser();
    addrec = 0;
    setBoxes({}, {}, {}, {});
    Label6->setText(kBegin);
    Label8->setText(kAddMode);
}

void Book::SaveNewUser() {
    if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
        platform().dialogs.message(
            QStringLiteral("Insufficient information in the present record, it will not be saved"));
        addrec = 0;
        currentUser = userCount;
        ShowUser();
        return;
    }
    const UserRecord user = fromBoxes();
    if (!bookFile.write(currentUser, user.toBytes())) {
        platform().dialogs.message(QStringLiteral("The most recent 'Add' record failed"));
        addrec = 0;
        return;
    }
    buffer = user;
    ++userCount;
    addrec = 0;
    ShowPosition();
}

bool Book::SaveUserChanges() {
    if (userCount == 0) return false;
    if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
        platform().dialogs.message(QStringLiteral(
            "Insufficient information in the present record, it will not be saved/changed"));
        addrec = 0;
        return false;
    }
    while (Label6->text() == kPhonePrompt)
        enterPhoneNumber();
    const UserRecord user = fromBoxes();
    if (!bookFile.write(currentUser, user.toBytes())) {
        platform().dialogs.message(QStringLiteral("The most recent change record failed"));
        return false;
    }
    buffer = user;
    return true;
}

void Book::Update_Click() {
    if (!viewing()) {
        platform().dialogs.message(
            QStringLiteral("Update cancelled, only possible while Viewing User Records"));
        return;
    }
    if (SaveUserChanges())
        platform().dialogs.message(QStringLiteral("User info in this record updated"));
}

bool Book::enterPhoneNumber() {
    for (;;) {
        const QString answer = platform().dialogs.input(QStringLiteral("Enter New Number"));
        if (answer.isEmpty()) {
            platform().dialogs.message(QStringLiteral("No Number!"));
            Label6->setText(kPhonePrompt);
            return false;
        }
        if (text::isPhoneNumber(answer)) {
            Label6->setText(answer);
            return true;
        }
        platform().dialogs.message(QStringLiteral("Not a valid phone number, try again!"));
    }
}

void Book::Label6_Click() {
    enterPhoneNumber();
}

void Book::Delete_Click() {
    if (addrec == 1) {
        addrec = 0;
        currentUser = userCount;
        Command1->setText(kMakeNew);
        setBoxes({}, {}, {}, {});
        Label6->setText(kBegin);
        Label8->setText(kAddMode);
        return;
    }
    if (!viewing()) {
        platform().dialogs.message(
            QStringLiteral("Not adding or viewing records, delete not possible"));
        return;
    }
    if (userCount == 0) {
        platform().dialogs.message(QStringLiteral("No records yet, so no Delete!"),
                                   QStringLiteral("No Records"));
        return;
    }
    if (!bookFile.deleteRecord(currentUser, kBookTemp)) {
        platform().dialogs.message(QStringLiteral("The user could not be deleted: ") +
                                   bookFile.errorString());
        userCount = bookFile.count();
        return;
    }
    userCount = bookFile.count();
    if (currentUser > 1)
        --currentUser;
    else
        currentUser = userCount > 0 ? 1 : 0;
    ShowUser();
    platform().dialogs.message(QStringLiteral("User Deleted"));
}

void Book::Sort_Click() {
    if (adding()) finishAdding();
    if (!viewing()) {
        platform().dialogs.message(
            QStringLiteral("Sorting only possible while viewing user records"),
            QStringLiteral("Sorting Cancelled"));
        return;
    }
    if (userCount < 2) return;
    QByteArray all;
    if (!bookFile.readAll(all) || !bookFile.replaceAll(sortUsers(all), kBookTemp)) {
        platform().dialogs.message(QStringLiteral("The users could not be sorted: ") +
                                   bookFile.errorString());
        return;
    }
    userCount = bookFile.count();
    ShowUser();
    platform().dialogs.message(QStringLiteral("Users sorted"));
}

void Book::Find_Click() {
    if (adding()) finishAdding();
    if (!viewing()) startViewing();
    if (userCount == 0) {
        ShowPosition();
        return;
    }
    Dialogs& dialogs = platform().dialogs;
    const QString answer = dialogs.input(QStringLiteral("Enter Text for which to search."),
                                         QStringLiteral("Enter Text for search"));
    if (answer.isEmpty()) return;
    QByteArray all;
    if (!bookFile.readAll(all)) {
        dialogs.message(QStringLiteral("The users could not be read: ") + bookFile.errorString());
        return;
    }
    const UserSearch search(all, answer);
    qint64 matches = 0;
    for (qint64 i = search.next(0, kMaxUsers); i != 0; i = search.next(i, kMaxUsers)) {
        ++matches;
        currentUser = i;
        ShowUser();
        if (dialogs.message(foundText(matches, answer), QStringLiteral("User found,  Find next?"),
                            Buttons::YesNo) == Answer::No)
            return;
    }
    const QString quoted = text::trimBlanks(answer) + QLatin1Char('\'');
    if (matches == 0)
        dialogs.message(QStringLiteral("No users found containing the Text '") + quoted,
                        QStringLiteral("No Matching Users Found."));
    else
        dialogs.message(QStringLiteral("No further users found containing the Text '") + quoted,
                        QStringLiteral("No Further Matching Users Found."));
    readCurrent();
    ShowPosition();
}

void Book::Undo_Click() {
    if (!viewing())
        platform().dialogs.message(QStringLiteral("Only available while viewing records"),
                                   QStringLiteral("No Undo"));
    else
        ShowUser();
}

void Book::Password_Click() {
    Dialogs& dialogs = platform().dialogs;
    const bool onShow = adding() || (viewing() && userCount > 0);
    if (!onShow) {
        dialogs.message(
            QStringLiteral("Not viewing or adding a user, so no user for which to set password!"),
            QStringLiteral("Password Cancelled"));
        return;
    }
    const QString stored = text::trimBlanks(buffer.UserPassword);
    const bool changing = !stored.isEmpty();
    if (changing) {
        const QString existing = dialogs.input(QStringLiteral("Enter Existing Password"),
                                               kDefaultTitle, QString(), true);
        if (text::trimBlanks(existing) != stored) {
            dialogs.message(QStringLiteral("Incorrect Password, Access Denied"),
                            QStringLiteral("Incorrect Password"));
            return;
        }
    }
    const QString first = text::trimBlanks(
        dialogs.input(QStringLiteral("Enter New Password"), kDefaultTitle, QString(), true));
    // The field holds 10 characters and the check compares whole, so a longer
    // password could never be given back: refuse it here.
    if (const auto problem = newPasswordProblem(first, changing)) {
        dialogs.message(*problem);
        return;
    }
    const QString second = text::trimBlanks(dialogs.input(
        QStringLiteral("ReEnter Password to Verify"), kDefaultTitle, QString(), true));
    if (first != second) {
        dialogs.message(changing ? QStringLiteral("Verification Failed, Password not changed!")
                                 : QStringLiteral("Verification Failed, Password not set!"));
        return;
    }
    const QString old = buffer.UserPassword;
    buffer.UserPassword = first;
    if (viewing() && !bookFile.write(currentUser, buffer.toBytes())) {
        buffer.UserPassword = old;
        dialogs.message(QStringLiteral("The most recent change record failed"));
    }
}

void Book::Help_Click() {
    showHelp(platform().dialogs, kHelpText, kHelpTitle);
}

void Book::About_Click() {
    showAbout(platform().dialogs);
}

void Book::Exit_Click() {
    if (adding()) finishAdding();
    bookFile.close();
    close();
}

void Book::Copy_Click() {
    Clipboard& clip = platform().clipboard;
    clip.clear();
    const QString crlf = QStringLiteral("\r\n");
    clip.setText(Text1->text() + crlf + Text2->text() + crlf + Text3->text() + crlf +
                 Text4->text() + crlf + Label6->text());
}

void Book::Print_Click() {
    if (adding()) finishAdding();
    QByteArray all;
    if (!bookFile.readAll(all)) {
        platform().dialogs.message(QStringLiteral("The users could not be read for printing: ") +
                                   bookFile.errorString());
    } else {
        Printer& printer = platform().printer;
        for (const QString& line : printLines(all))
            printer.print(line);
        printer.endDoc();
    }
    bookFile.close();
    load();
}

} // namespace pendrake
