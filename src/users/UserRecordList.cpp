// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserRecordList.h"

#include "Dialogs.h"
#include "TextForms.h"
#include "UserRecord.h"

#include <QCoreApplication>
#include <algorithm>

namespace pendrake {

// Keeps one user's records of a data file as a list of ascending record numbers, with a position
// that browsing, finding and deleting move. list() scans the file through the owner test and
// remembers the file stamp, user and limit the result stands for, so an unchanged request needs no
// scan. A listing limit of -1 means that no list stands. After a removal, followRemoval renumbers
// the list in memory and scans only the records not yet looked at.
UserRecordList::UserRecordList(Dialogs& dialogs, Rules rules)
    : dialogs_(dialogs), rules_(std::move(rules)) {}

void UserRecordList::open() {
    openOrTell(dialogs_, users_, UserRecord::kFileName, UserRecord::kLength,
               QCoreApplication::translate("pendrake::UserRecordList", "The users file"));
    openOrTell(dialogs_, records_, rules_.fileName, rules_.recordLength, rules_.fileWhat);
}

void UserRecordList::close() {
    users_.close();
    records_.close();
}

void UserRecordList::markLoaded() {
    loadedUsers_ = stampOf(UserRecord::kFileName);
    loadedRecords_ = stampOf(rules_.fileName);
}

bool UserRecordList::isStale() const {
    return stampOf(UserRecord::kFileName) != loadedUsers_ ||
           stampOf(rules_.fileName) != loadedRecords_;
}

Access UserRecordList::check(const QString& name, const QString& prompt) {
    // "All" is let through before the file is looked at, so it can be chosen even when the users
    // file is not open.
    if (text::trimBlanks(name) == UserRecord::kAll) return Access::NoPrompt;
    if (!users_.isOpen()) return Access::Refused;
    return checkPassword(dialogs_, users_, name, prompt, rules_.match);
}

// Relies on owner_ having been made for the user being listed. The scan goes forward, so `out` is
// in ascending order, which positionOf and followRemoval need.
bool UserRecordList::scanOwned(qint64 first, qint64 last, std::vector<qint64>& out) {
    out.clear();
    if (last < first) return true; // nothing to look at, in an empty or unopened file too
    return records_.scan(
        [&](qint64 n, const char* r) {
            if (owner_(r)) out.push_back(n);
            return true;
        },
        first, last);
}

bool UserRecordList::list(const QString& user, qint64 count) {
    const qint64 limit = std::min(count, RecordFile::kListLimit);
    // Taken before the scan, so that a write during it makes the next list() read again.
    const FileStamp stamp = stampOf(rules_.fileName);
    if (!listing_.standsFor(stamp, user, limit)) {
        // Marks the old list as void before anything can fail; only made() below lets a list stand
        // again.
        listing_.limit = -1;
        owner_ = rules_.owns(user);
        listing_.user = user;
        if (!scanOwned(1, limit, listing_.numbers)) {
            // The handles went bad (a file replaced under them): open both again, once.
            close();
            open();
            if (!scanOwned(1, limit, listing_.numbers)) {
                listing_.numbers.clear();
                position_ = 0;
                // A file that could not be opened again has been told already.
                if (records_.isOpen())
                    dialogs_.message(rules_.readWhat +
                                     QCoreApplication::translate("pendrake::UserRecordList",
                                                                 " could not be read: ") +
                                     records_.errorString());
                return false;
            }
        }
        listing_.made(stamp, user, limit);
    }
    tellTooMany(count, limit);
    // Also done when the list was reused. An empty list gives 0, which is no position.
    position_ = size();
    return true;
}

// The user and the owner test stay, so a later followRemoval can list that user again.
void UserRecordList::clear() {
    listing_.numbers.clear();
    listing_.limit = -1;
    position_ = 0;
}

void UserRecordList::tellTooMany(qint64 count, qint64 limit) {
    if (count <= limit || toldTooMany_) return;
    toldTooMany_ = true;
    dialogs_.message(rules_.tooMany.arg(count).arg(limit));
}

qint64 UserRecordList::recordAt(qint64 position) const {
    if (position < 1 || position > size()) return 0;
    return listing_.numbers[std::size_t(position - 1)];
}

qint64 UserRecordList::positionOf(qint64 record) const {
    const auto& numbers = listing_.numbers;
    // With 4, 9 and 12 listed, record 9 is at position 2, while 10 lands on 12 and gives 0.
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), record);
    return at != numbers.end() && *at == record ? qint64(at - numbers.begin()) + 1 : 0;
}

bool UserRecordList::readCurrent(QByteArray& bytes) const {
    const qint64 n = recordAt(position_);
    return n > 0 && records_.read(n, bytes);
}

bool UserRecordList::deleteCurrent(const QString& tempName) {
    const qint64 n = recordAt(position_);
    if (n == 0 || !records_.deleteRecord(n, tempName)) return false;
    // Saved first because followRemoval may fall back to list(), which moves the position. From 3
    // of 5 it goes to 2; from 1 of 1 it goes to 0.
    const qint64 before = position_;
    followRemoval({n});
    position_ = std::min(before > 1 ? before - 1 : 1, size());
    return true;
}

void UserRecordList::followRemoval(const std::vector<qint64>& removed) {
    const qint64 listedUpTo = listing_.limit;
    if (listedUpTo < 0) {
        // Nothing stood: the list is made afresh.
        list(listing_.user, records_.count());
        return;
    }
    std::vector<qint64> kept;
    kept.reserve(listing_.numbers.size());
    std::size_t below = 0;
    // `below` counts the removed records before n, which is how far n moves down. With 2, 5, 7 and
    // 9 listed and 3 and 5 removed, 2 stays, 5 drops out, and 7 and 9 become 5 and 7. A number
    // given twice in `removed` would be counted twice.
    for (qint64 n : listing_.numbers) {
        while (below < removed.size() && removed[below] < n)
            ++below;
        if (below < removed.size() && removed[below] == n) continue;
        kept.push_back(n - qint64(below));
    }
    // Records logged since the list was made follow the ones it held.
    const qint64 removedListed =
        std::lower_bound(removed.begin(), removed.end(), listedUpTo + 1) - removed.begin();
    const qint64 limit = std::min(records_.count(), RecordFile::kListLimit);
    std::vector<qint64> since;
    // Had 10 records been looked at and 2 of them removed, the scan starts at 9. This also takes
    // in records that slid below the list limit. If it fails, list() starts over and can reopen
    // the files.
    if (!scanOwned(listedUpTo - removedListed + 1, limit, since)) {
        listing_.limit = -1;
        list(listing_.user, records_.count());
        return;
    }
    kept.insert(kept.end(), since.begin(), since.end());
    listing_.numbers = std::move(kept);
    // The new stamp lets the next list() for this user and limit use the result without a scan.
    listing_.made(stampOf(rules_.fileName), listing_.user, limit);
}

UserRecordList::Found UserRecordList::findNext(const QString& text,
                                               const std::function<bool(qint64 found)>& visit) {
    Found found;
    // A copy: what visit() shows may make the list again.
    const std::vector<qint64> numbers = listing_.numbers;
    if (numbers.empty()) return found;
    std::size_t next = 0; // the next position to look at, from 0
    records_.scan(
        [&](qint64 n, const char* r) {
            while (next < numbers.size() && numbers[next] < n)
                ++next; // no longer in the file
            if (next >= numbers.size()) return false;
            if (numbers[next] != n) return true;
            // Moved on before the test, so `next` is now this record's position counted from 1.
            // The position is set before visit() runs, so visit() can read the record on show.
            ++next;
            if (!rules_.contains(r, text)) return true;
            ++found.count;
            position_ = qint64(next);
            found.stopped = !visit(found.count);
            return !found.stopped;
        },
        numbers.front(), numbers.back());
    return found;
}

} // namespace pendrake
