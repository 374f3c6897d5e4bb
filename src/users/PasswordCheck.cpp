#include "PasswordCheck.h"

#include "Dialogs.h"
#include "Field.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "UserRecord.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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
    bool found = false;
    UserRecord user;
    const bool read = book.scan([&](qint64, const char* r) {
        if (text::trimBlanks(field::get(r, 0, UserRecord::kNameWidth)) != name) return true;
        const UserRecord candidate = UserRecord::fromBytes(r);
        if (text::trimBlanks(candidate.UserPassword).isEmpty() &&
            match == PasswordMatch::FirstWithPassword)
            return true;
        user = candidate;
        found = true;
        return false;
    });
    if (!read) {
        // Without the users file nobody's password can be checked: refuse rather than let
        // a protected user's records through.
        dialogs.message(QStringLiteral("The users file could not be read, so the password "
                                       "cannot be checked: ") +
                        book.errorString());
        return Access::Refused;
    }
    if (!found) return Access::NoPrompt;
    const QString stored = text::trimBlanks(user.UserPassword);
    if (stored.isEmpty()) return Access::NoPrompt;
    const QString typed = dialogs.input(prompt, kDefaultTitle, QString(), true);
    if (passwordMatches(typed, stored)) return Access::Granted;
    dialogs.message(QStringLiteral("Invalid Password"));
    return Access::Refused;
}

QByteArray storedUserNames(const RecordFile& book, qint64 most) {
    QByteArray names;
    book.scan(
        [&names](qint64, const char* r) {
            names.append(r, UserRecord::kNameWidth);
            return true;
        },
        1, most);
    return names;
}

QStringList userBoxItems(const QByteArray& storedNames, UserOrder order) {
    QStringList items{UserRecord::kAll};
    items.reserve(storedNames.size() / UserRecord::kNameWidth + 1);
    for (qsizetype at = 0; at + UserRecord::kNameWidth <= storedNames.size();
         at += UserRecord::kNameWidth)
        items << field::get(storedNames.constData() + at, 0, UserRecord::kNameWidth);
    if (order == UserOrder::Sorted) {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(
            items.begin(), items.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    }
    return items;
}

std::optional<QStringList> UserBoxList::changedItems(const RecordFile& book, bool boxEmpty) {
    QByteArray names = storedUserNames(book);
    if (names == listed_ && !boxEmpty) return std::nullopt;
    listed_ = std::move(names);
    return userBoxItems(listed_, order_);
}

void UserBoxList::tellTooMany(const RecordFile& book, Dialogs& dialogs) {
    const qint64 users = book.count();
    if (users <= kMaxListedUsers || told_) return;
    told_ = true;
    dialogs.message(QStringLiteral("Book.dat holds %1 users; the user box lists the first %2.")
                        .arg(users)
                        .arg(kMaxListedUsers));
}

} // namespace pendrake
