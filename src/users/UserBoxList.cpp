// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserBoxList.h"

#include "Dialogs.h"
#include "Field.h"
#include "UserRecord.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace pendrake {

// Builds the item lists of the user boxes from the names in the users file and shares them between
// boxes. UserBoxList::changed first compares file stamps, then the stored name bytes, and only
// when both differ asks sharedUserNames for a list. Names travel as raw 25-byte fields joined
// without separators, so one byte comparison tells whether any of them changed.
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
    // A trailing part of a name is skipped: 60 bytes give the names at 0 and 25.
    for (qsizetype at = 0; at + UserRecord::kNameWidth <= storedNames.size();
         at += UserRecord::kNameWidth)
        items << field::get(storedNames.constData() + at, 0, UserRecord::kNameWidth);
    if (order == UserOrder::Sorted) {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // "All" is sorted with the rest, so it need not stay first. The stable sort keeps names
        // that compare equal, such as "ann" and "Ann", in file order.
        std::stable_sort(
            items.begin(), items.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    }
    return items;
}

std::shared_ptr<UserNames> sharedUserNames(const QByteArray& stored, UserOrder order) {
    // The latest names in each order; older ones live on only in the boxes still showing them.
    static std::weak_ptr<UserNames> latest[2];
    std::weak_ptr<UserNames>& slot = latest[order == UserOrder::Sorted ? 1 : 0];
    // lock() yields nothing once the last box has let go of the list, and a new one is then made.
    if (auto names = slot.lock(); names && names->stored == stored) return names;
    auto names = std::make_shared<UserNames>();
    names->stored = stored;
    names->order = order;
    names->items.setStringList(userBoxItems(stored, order));
    slot = names;
    return names;
}

bool UserBoxList::changed(const RecordFile& book, const QObject* shownModel) {
    const bool shown = names_ && shownModel == &names_->items;
    const FileStamp now = stampOf(book.name());
    if (shown && book.isOpen() && now.size >= 0 && now == seen_) return false;
    // The stamp was taken before the names are read, so a write in between shows as a change at
    // the next call.
    seen_ = now;
    const QByteArray stored = storedUserNames(book);
    // An edit to a phone number, say, changes the stamp but not the names, and the box keeps its
    // model.
    if (shown && stored == names_->stored) return false;
    names_ = sharedUserNames(stored, order_);
    return true;
}

void UserBoxList::tellTooMany(const RecordFile& book, Dialogs& dialogs) {
    const qint64 users = book.count();
    if (users <= UserRecord::kMaxUsers || told_) return;
    told_ = true;
    dialogs.message(
        QCoreApplication::translate("pendrake::UserBoxList",
                                    "Book.dat holds %1 users; the user box lists the first %2.")
            .arg(users)
            .arg(UserRecord::kMaxUsers));
}

} // namespace pendrake
