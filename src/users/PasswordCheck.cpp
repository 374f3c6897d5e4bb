#include "PasswordCheck.h"

#include "Dialogs.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "UserRecord.h"

namespace pendrake {

QString passwordPromptFor(const QString& name) {
    return QStringLiteral("Input Password for '") + name + QLatin1Char('\'');
}

bool passwordMatches(const QString& typed, const QString& stored) {
    // Compared whole: the users book refuses passwords longer than the field.
    return text::trimBlanks(typed) == text::trimBlanks(stored);
}

Access checkPassword(Dialogs& dialogs, const RecordFile& book, const QString& chosenName,
                     const QString& prompt, PasswordMatch match) {
    const QString name = text::trimBlanks(chosenName);
    if (name == QLatin1String("All")) return Access::NoPrompt;
    QByteArray all;
    if (!book.readAll(all)) {
        // Without the users file nobody's password can be checked: refuse rather than let
        // a protected user's records through.
        dialogs.message(QStringLiteral("The users file could not be read, so the password "
                                       "cannot be checked: ") +
                        book.errorString());
        return Access::Refused;
    }
    const qsizetype n = all.size() / UserRecord::kLength;
    for (qsizetype i = 0; i < n; ++i) {
        const UserRecord user = UserRecord::fromBytes(all.constData() + i * UserRecord::kLength);
        if (text::trimBlanks(user.UserName) != name) continue;
        const QString stored = text::trimBlanks(user.UserPassword);
        if (stored.isEmpty()) {
            if (match == PasswordMatch::FirstRecord) return Access::NoPrompt;
            continue;
        }
        const QString typed = dialogs.input(prompt, kDefaultTitle, QString(), true);
        if (passwordMatches(typed, stored)) return Access::Granted;
        dialogs.message(QStringLiteral("Invalid Password"));
        return Access::Refused;
    }
    return Access::NoPrompt;
}

} // namespace pendrake
