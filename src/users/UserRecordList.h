// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PasswordCheck.h"
#include "RecordFile.h"

#include <QString>

#include <functional>
#include <vector>

namespace pendrake {

class Dialogs;

// Whether a record belongs to one user's list; made once for each user listed.
using OwnerTest = std::function<bool(const char* record)>;
using Ownership = std::function<OwnerTest(const QString& user)>;

// One user's records of a data file as a window browses them: the data file and
// "Book.dat" open beside it, the user chosen through the password check, the
// numbers of the records the user owns (at most RecordFile::kListLimit of the file
// looked at), the position on show, and the finds and deletes that move it.
// Positions count from 1; 0 is none.
class UserRecordList {
public:
    // What each window lists, and the words it tells its failures in.
    struct Rules {
        QString fileName;
        int recordLength = 0;
        QString fileWhat; // "<fileWhat> could not be opened: <reason>"
        QString readWhat; // "<readWhat> could not be read: <reason>"
        QString tooMany;  // %1 the records in the file, %2 the most looked at
        PasswordMatch match = PasswordMatch::FirstWithPassword;
        Ownership owns; // which records a user's list holds
        std::function<bool(const char* record, const QString& text)> contains; // for Find
    };

    UserRecordList(Dialogs& dialogs, Rules rules);

    // --- the files ---
    // Opens the users file and the data file; each that cannot be opened is told,
    // once, and then counts no records.
    void open();
    void close();
    RecordFile& records() { return records_; }
    const RecordFile& records() const { return records_; }
    RecordFile& users() { return users_; }
    const RecordFile& users() const { return users_; }
    // The files as they are now are the ones the window was loaded from, until either changes.
    void markLoaded();
    bool isStale() const;

    // --- the user ---
    // The password check for choosing `name` (never asked for "All"). Without a users
    // file (its failure told when it was opened) nobody's password can be checked:
    // refused without a further word.
    Access check(const QString& name, const QString& prompt);

    // --- the list ---
    // Lists the records of `user` among the first `count` (those the window counted,
    // at most RecordFile::kListLimit); an unchanged file gives the same list without
    // being read. A file that cannot be read is opened again, once; still unreadable
    // it is told (unless opening it again failed, which is told as such) and the list
    // is empty (false). A file holding more records than a
    // list looks at is told once. The position goes to the last record listed.
    bool list(const QString& user, qint64 count);
    // Lists nothing, until the next list().
    void clear();
    const RecordListing& listing() const { return listing_; }
    qint64 size() const { return qint64(listing_.numbers.size()); }
    // The record number at a position; 0 when the position lists nothing.
    qint64 recordAt(qint64 position) const;
    // The position of a record number in the list; 0 when it is not listed.
    qint64 positionOf(qint64 record) const;
    // Whether a record read since the list was made still belongs to its user.
    bool owns(const char* record) const { return owner_ && owner_(record); }

    // --- the position ---
    qint64 position() const { return position_; }
    // Any number: a window may stand on a position that lists nothing.
    void setPosition(qint64 position) { position_ = position; }
    bool onRecord() const { return position_ >= 1 && position_ <= size(); }
    // Reads the record on show; false when there is none or it cannot be read.
    bool readCurrent(QByteArray& bytes) const;

    // --- changes ---
    // Deletes the record on show through the temporary file. The list follows without
    // reading the file again and the position moves to the record before (the first
    // when it was the first; none when none is left). False, with the file and the
    // list as they were, when the delete failed (records().errorString() says why).
    bool deleteCurrent(const QString& tempName);
    // The list after these records (numbers before the change, in order) left the
    // file some other way: they leave the list, the others close up, and records
    // added since the list was made are looked for. The position is the caller's.
    void followRemoval(const std::vector<qint64>& removed);

    // --- Find ---
    struct Found {
        qint64 count = 0;
        bool stopped = false; // visit said to stop
    };
    // Walks the listed records from the first, in one pass through the file, and
    // stands on each that contains the text, calling visit(how many found so far)
    // there; visit returns whether to look further. The walk ends at the last listed
    // record, without coming round to the first again.
    Found findNext(const QString& text, const std::function<bool(qint64 found)>& visit);

private:
    bool scanOwned(qint64 first, qint64 last, std::vector<qint64>& out);
    void tellTooMany(qint64 count, qint64 limit);

    Dialogs& dialogs_;
    Rules rules_;
    RecordFile records_, users_;
    FileStamp loadedRecords_, loadedUsers_;
    RecordListing listing_;
    OwnerTest owner_; // for listing_.user
    qint64 position_ = 0;
    bool toldTooMany_ = false;
};

} // namespace pendrake
