// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PasswordCheck.h"

#include "Dialogs.h"
#include "Field.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "UserRecord.h"

namespace pendrake {

// Decides whether a chosen user's records may be opened, asking for a password when the matching
// users-file record holds one. checkPassword finds the record in one scan, then prompts and leaves
// the comparison to passwordMatches.
QString passwordPromptFor(const QString& name) {
    return QCoreApplication::translate("pendrake::PasswordCheck", "Input Password for '") + name +
           QLatin1Char('\'');
}

// Letter case counts. Two blank passwords would match, so checkPassword returns before it gets
// here when the stored one is empty.
bool passwordMatches(const QString& typed, const QString& stored) {
    // Compared whole: the users book refuses passwords longer than the field.
    return text::trimBlanks(typed) == text::trimBlanks(stored);
}

Access checkPassword(Dialogs& dialogs, const RecordFile& book, const QString& chosenName,
                     const QString& prompt, PasswordMatch match) {
    const QString name = text::trimBlanks(chosenName);
    if (name == QLatin1String("All")) return Access::NoPrompt;
    bool found = false;
    UserRecord user;
    const bool read = book.scan([&](qint64, const char* r) {
        // The callback returns true to go on and false to stop. Only the name is decoded until it
        // matches.
        if (text::trimBlanks(field::get(r, 0, UserRecord::kNameWidth)) != name) return true;
        const UserRecord candidate = UserRecord::fromBytes(r);
        // If the first "Ann" has no password and the second has one, FirstWithPassword goes on to
        // the second, while FirstRecord stops at the first and nothing is asked.
        if (text::trimBlanks(candidate.UserPassword).isEmpty() &&
            match == PasswordMatch::FirstWithPassword)
            return true;
        user = candidate;
        found = true;
        return false;
    });
    // Tested before `found`, since a failed scan can leave that false, which would pass for a user
    // who does not exist.
    if (!read) {
        // Without the users file nobody's password can be checked: refuse rather than let
        // a protected user's records through.
        dialogs.message(
            QCoreApplication::translate("pendrake::PasswordCheck",
                                        "The users file could not be read, so the password "
                                        "cannot be checked: ") +
            book.errorString());
        return Access::Refused;
    }
    if (!found) return Access::NoPrompt;
    const QString stored = text::trimBlanks(user.UserPassword);
    if (stored.isEmpty()) return Access::NoPrompt;
    const QString typed = dialogs.input(prompt, kDefaultTitle, QString(), true);
    if (passwordMatches(typed, stored)) return Access::Granted;
    dialogs.message(QCoreApplication::translate("pendrake::PasswordCheck", "Invalid Password"));
    return Access::Refused;
}

} // namespace pendrake
