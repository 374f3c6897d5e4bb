#include "BookLogic.h"

#include "Ansi.h"
#include "TextForms.h"
#include "Version.h"

namespace pendrake::book {

const QString kHelpTitle = QStringLiteral("Users Information Book Help");

const QString kHelpText = QStringLiteral(
    "This information is used to supply user names for the Phone Dialer user, Memopad user, "
    "Address Book User. For envelope printing the address here is printed as the return "
    "address.\r\n"
    "Update: Updates info for a saved record.\r\n"
    "Delete: Removes a user and all associated records.\r\n"
    "Sort: Alphabetize all users by name & if necessary address.\r\n"
    "Undo: Undoes changes made to the current record.\r\n"
    "Find: Finds a desired text string within the records.\r\n"
    "Password: Allows a user to enter a unique password. This password will then be required "
    "to access their other records within the other program modules.\r\n"
    "File Menu, Print: Prints all user records.\r\n"
    "\r\n"
    "The scroll bar at the bottom allows navigation through records.  It works like a cassette "
    "deck, forward arrow goes to next record, etc.The information boxes are self explanatory. "
    "Enter the appropriate info.");

QString positionText(qint64 current, qint64 count) {
    return QStringLiteral("User No. ") + text::number(current) + QStringLiteral(" 0f ") +
           text::number(count);
}

namespace {
struct Span {
    int offset, width;
};
// UserName, UserAddress, UserCity, UserCountry, UserPhone.
constexpr Span kSearched[] = {{0, 25}, {50, 25}, {75, 30}, {105, 20}, {25, 25}};
} // namespace

UserSearch::UserSearch(const QByteArray& records, const QString& text)
    : text_(text), count_(records.size() / UserRecord::kLength) {
    decoded_ = fromAnsi(records.constData(), count_ * UserRecord::kLength);
}

qint64 UserSearch::next(qint64 after, qint64 last) const {
    last = std::min(last, count_);
    const QStringView all(decoded_);
    for (qint64 i = std::max<qint64>(after, 0) + 1; i <= last; ++i) {
        const qsizetype base = (i - 1) * UserRecord::kLength;
        for (const Span& s : kSearched)
            if (all.sliced(base + s.offset, s.width).contains(text_, Qt::CaseInsensitive)) return i;
    }
    return 0;
}

QString foundText(qint64 matches, const QString& answer) {
    return QStringLiteral("Displayed is User Record Number ") + text::number(matches) +
           QStringLiteral(" containing the Text '") + answer + QStringLiteral("'\n\r") +
           QStringLiteral("Would you like to find the next user containing this Text?");
}

QStringList printLines(const QByteArray& records) {
    QStringList lines{QString(),
                      QString(),
                      QStringLiteral("User Records/Pendrake v" PENDRAKE_VERSION),
                      QString(),
                      QStringLiteral("User Records"),
                      QString(),
                      QString()};
    const qsizetype n = records.size() / UserRecord::kLength;
    const QString indent(11, QLatin1Char(' '));
    for (qsizetype i = 0; i < n; ++i) {
        const UserRecord u = UserRecord::fromBytes(records.constData() + i * UserRecord::kLength);
        lines << QStringLiteral("User Name: ") + u.UserName
              << QStringLiteral("Address:   ") + u.UserAddress << indent + u.UserCity
              << indent + u.UserCountry << QStringLiteral("Telephone: ") + u.UserPhone << QString()
              << QString();
    }
    lines << QString() << QStringLiteral("Printed with Pendrake v" PENDRAKE_VERSION);
    return lines;
}

std::optional<QString> newPasswordProblem(const QString& trimmed, bool changing) {
    const QString tail =
        changing ? QStringLiteral("Password not changed!") : QStringLiteral("Password not set!");
    if (fromAnsi(toAnsi(trimmed)) != trimmed)
        return QStringLiteral("Password holds characters that cannot be stored, ") + tail;
    if (trimmed.size() > kMaxPasswordLength)
        return QStringLiteral("Password too long, at most 10 characters, ") + tail;
    return std::nullopt;
}

} // namespace pendrake::book
