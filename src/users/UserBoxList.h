// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordFile.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QSignalBlocker>
#include <QStringList>
#include <QStringListModel>

#include <memory>

namespace pendrake {

class Dialogs;

// The UserName fields, as stored, of the first `most` users, read a block at a
// time; a window compares them with what its box lists.
QByteArray storedUserNames(const RecordFile& book, qint64 most = UserRecord::kMaxUsers);

enum class UserOrder {
    AsStored, // "All", then the users in file order
    Sorted,   // as a sorted list shows them: alphabetical ignoring case, "All" among the names
};
// A user box's items: "All" and each stored name at full width.
QStringList userBoxItems(const QByteArray& storedNames, UserOrder order = UserOrder::AsStored);

// The items of the user boxes for one set of stored names in one order. Every box
// showing the same names shares one, so a long users book costs its names once
// however many windows list it; a change of the names makes a new one, and the
// old one goes with the last box that showed it.
struct UserNames {
    QByteArray stored;
    UserOrder order;
    QStringListModel items;
};
std::shared_ptr<UserNames> sharedUserNames(const QByteArray& stored, UserOrder order);

// What a window's user box lists from "Book.dat", kept between loads: the names are
// read again only when the file changed, the items made again only when the names
// did, and a file holding more users than a box lists is told once.
class UserBoxList {
public:
    explicit UserBoxList(UserOrder order = UserOrder::AsStored) : order_(order) {}

    // Box is the window's QComboBox; its edit text is the caller's to set after.
    // The box's own signals stay quiet: filling it is no choice of the person's.
    template <class Box> void fill(Box& box, const RecordFile& book, Dialogs& dialogs) {
        if (changed(book, box.model())) {
            const QSignalBlocker quiet(&box);
            box.setModel(&names_->items);
        }
        tellTooMany(book, dialogs);
    }

    // The names as the box lists them (shared with the other boxes that list the same).
    const QStringListModel* items() const { return names_ ? &names_->items : nullptr; }

private:
    bool changed(const RecordFile& book, const QObject* shownModel);
    void tellTooMany(const RecordFile& book, Dialogs& dialogs);

    UserOrder order_;
    std::shared_ptr<UserNames> names_;
    FileStamp seen_; // "Book.dat" when its names were last read
    bool told_ = false;
};

} // namespace pendrake
