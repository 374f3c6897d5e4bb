// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookLogic.h"

#include "Ansi.h"
#include "TextForms.h"
#include "Version.h"

namespace pendrake::book {

// Supplies the users book's texts, its search, its printed list and the test for a new password.
// Searching and printing both treat the file's bytes as a run of 135-byte records whose field
// places come from UserRecord. The search decodes the run once in its constructor, and next() then
// only slices that text. Both printLines overloads use the same head, user and tail helpers, so
// their layouts agree.
const TrText kHelpTitle{"pendrake::Book",
                        QT_TRANSLATE_NOOP("pendrake::Book", "Users Information Book Help")};

// The macro only marks the text for extraction. The context beside it must equal the one inside
// it, or a later lookup finds no translation.
const TrText kHelpText{
    "pendrake::Book",
    QT_TRANSLATE_NOOP(
        "pendrake::Book",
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
        "Enter the appropriate info.")};

QString positionText(qint64 current, qint64 count) {
    return QCoreApplication::translate("pendrake::BookLogic", "User No. ") + text::number(current) +
           QCoreApplication::translate("pendrake::BookLogic", " 0f ") + text::number(count);
}

namespace {
// Places count from the start of one record, equally in bytes of the file and in characters of the
// decoded text. The password is not among the places searched below.
struct Span {
    int offset, width;
};
// UserName, UserAddress, UserCity, UserCountry, UserPhone.
constexpr Span kSearched[] = {{UserRecord::kNameOffset, UserRecord::kNameWidth},
                              {UserRecord::kAddressOffset, UserRecord::kAddressWidth},
                              {UserRecord::kCityOffset, UserRecord::kCityWidth},
                              {UserRecord::kCountryOffset, UserRecord::kCountryWidth},
                              {UserRecord::kPhoneOffset, UserRecord::kPhoneWidth}};
} // namespace

UserSearch::UserSearch(const QByteArray& records, const QString& text)
    : text_(text), count_(records.size() / UserRecord::kLength) {
    // Only whole records are decoded: 300 bytes give a count of 2 and 270 characters, and the last
    // 30 bytes are ignored. next() can therefore slice any field of records 1 to count_ without
    // leaving the text.
    decoded_ = fromAnsi(records.constData(), count_ * UserRecord::kLength);
}

qint64 UserSearch::next(qint64 after, qint64 last) const {
    last = std::min(last, count_);
    const QStringView all(decoded_);
    // Starting one past `after` keeps the previous match from being found again. With `after` at 2
    // the loop begins at record 3, base is 270, and the city is the 30 characters from 345.
    for (qint64 i = std::max<qint64>(after, 0) + 1; i <= last; ++i) {
        const qsizetype base = (i - 1) * UserRecord::kLength;
        for (const Span& s : kSearched)
            if (all.sliced(base + s.offset, s.width).contains(text_, Qt::CaseInsensitive)) return i;
    }
    return 0;
}

QString foundText(qint64 matches, const QString& answer) {
    return QCoreApplication::translate("pendrake::BookLogic", "Displayed is User Record Number ") +
           text::number(matches) +
           QCoreApplication::translate("pendrake::BookLogic", " containing the Text '") + answer +
           QStringLiteral("'\n\r") +
           QCoreApplication::translate(
               "pendrake::BookLogic", "Would you like to find the next user containing this Text?");
}

namespace {

QStringList printHead() {
    return {QString(),
            QString(),
            QCoreApplication::translate("pendrake::BookLogic", "User Records/Pendrake v%1")
                .arg(QLatin1String(kVersion)),
            QString(),
            QCoreApplication::translate("pendrake::BookLogic", "User Records"),
            QString(),
            QString()};
}

// Each user takes seven lines, the last two blank to part it from the next. The indent is as wide
// as the English labels, 11 characters, so city and country stand under the address.
void addUserLines(const char* record, QStringList& lines) {
    const QString indent(11, QLatin1Char(' '));
    const UserRecord u = UserRecord::fromBytes(record);
    lines << QCoreApplication::translate("pendrake::BookLogic", "User Name: ") + u.UserName
          << QCoreApplication::translate("pendrake::BookLogic", "Address:   ") + u.UserAddress
          << indent + u.UserCity << indent + u.UserCountry
          << QCoreApplication::translate("pendrake::BookLogic", "Telephone: ") + u.UserPhone
          << QString() << QString();
}

QStringList printTail() {
    return {QString(),
            QCoreApplication::translate("pendrake::BookLogic", "Printed with Pendrake v%1")
                .arg(QLatin1String(kVersion))};
}

} // namespace

// The head has seven lines and the tail two, so two users print as 7 + 14 + 2 = 23 lines.
QStringList printLines(const QByteArray& records) {
    QStringList lines = printHead();
    const qsizetype n = records.size() / UserRecord::kLength;
    for (qsizetype i = 0; i < n; ++i)
        addUserLines(records.constData() + i * UserRecord::kLength, lines);
    lines << printTail();
    return lines;
}

RecordLines printLines(const RecordFile& file) {
    return RecordLines(file, printHead(), addUserLines, printTail());
}

std::optional<QString> newPasswordProblem(const QString& trimmed, bool changing) {
    const QString tail =
        changing ? QCoreApplication::translate("pendrake::BookLogic", "Password not changed!")
                 : QCoreApplication::translate("pendrake::BookLogic", "Password not set!");
    // A character that Windows-1252 lacks does not come back the same from the round trip. With
    // this tested first, size() below equals the number of bytes to store: 10 fit the field, 11
    // are refused. An empty password passes both tests.
    if (fromAnsi(toAnsi(trimmed)) != trimmed)
        return QCoreApplication::translate("pendrake::BookLogic",
                                           "Password holds characters that cannot be stored, ") +
               tail;
    if (trimmed.size() > kMaxPasswordLength)
        return QCoreApplication::translate("pendrake::BookLogic",
                                           "Password too long, at most 10 characters, ") +
               tail;
    return std::nullopt;
}

} // namespace pendrake::book
