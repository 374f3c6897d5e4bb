#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pendrake {

class Dialogs;
class RecordFile;

// Which users-file record a chosen name is checked against.
enum class PasswordMatch {
    FirstWithPassword, // the first record of that name that has a password
    FirstRecord,       // the first record of that name, with or without one
};

enum class Access {
    Granted,  // the password was given, or the user has none
    Refused,  // "Invalid Password" (or why the users file could not be read) has been shown
    NoPrompt, // no matching record needed a password (no such user, or no password)
};

// The prompt the records window, call log and memo pad use.
QString passwordPromptFor(const QString& name);
inline const QString kDialerPasswordPrompt = QStringLiteral("Enter Password");

// Whether a typed password opens a stored one: both trimmed of blanks, compared exactly.
bool passwordMatches(const QString& typed, const QString& stored);

// Looks the trimmed name up in the users file read through `book` and, when the
// matching record has a password, asks for it in a hidden input box. "All" is
// never checked. The caller decides what a refusal does to its user choice.
Access checkPassword(Dialogs& dialogs, const RecordFile& book, const QString& chosenName,
                     const QString& prompt, PasswordMatch match);

// The most users a user box lists: the users book holds no more.
inline constexpr qint64 kMaxListedUsers = 32767;
// The UserName fields, as stored, of the first `most` users, read a block at a
// time; a window compares them with what its box lists.
QByteArray storedUserNames(const RecordFile& book, qint64 most = kMaxListedUsers);

enum class UserOrder {
    AsStored, // "All", then the users in file order
    Sorted,   // as a sorted list shows them: alphabetical ignoring case, "All" among the names
};
// A user box's items: "All" and each stored name at full width.
QStringList userBoxItems(const QByteArray& storedNames, UserOrder order = UserOrder::AsStored);

// What a window's user box lists from "Book.dat", kept between loads: the items are
// built again only when the stored names changed (a long list is slow to build),
// and a file holding more users than a box lists is told once.
class UserBoxList {
public:
    explicit UserBoxList(UserOrder order = UserOrder::AsStored) : order_(order) {}

    // Box is the window's QComboBox; its edit text is the caller's to set after.
    template <class Box> void fill(Box& box, const RecordFile& book, Dialogs& dialogs) {
        if (const auto items = changedItems(book, box.count() == 0)) {
            box.clear();
            box.addItems(*items);
        }
        tellTooMany(book, dialogs);
    }

private:
    std::optional<QStringList> changedItems(const RecordFile& book, bool boxEmpty);
    void tellTooMany(const RecordFile& book, Dialogs& dialogs);

    UserOrder order_;
    QByteArray listed_;
    bool told_ = false;
};

} // namespace pendrake
