// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace pendrake {

class RecordFile;

// The plain work on "Phone.dat" contents that the records window and the dialer share.
// `allRecords` is the file's whole records, concatenated (RecordFile::readAll).

// Record numbers (from 1, file order) of the records a user sees: those whose
// trimmed AddrOwner equals the trimmed user, and those owned by "All". For "All"
// only the shared records. Compared exactly on the stored bytes.
std::vector<qint64> ownedRecords(const QByteArray& allRecords, const QString& user);

// Record numbers of the records owned by exactly this user (for "All", the shared ones).
std::vector<qint64> recordsOwnedBy(const QByteArray& allRecords, const QString& user);

// The same, read from the file's records 1..last a block at a time, so that no
// file is held in memory. False when the file cannot be read.
bool ownedRecords(const RecordFile& file, const QString& user, qint64 last,
                  std::vector<qint64>& list);

// Whether one record belongs to the user's list, by the same rule.
bool ownedBy(const char* record, const QString& user);
// The same test with the user's bytes worked out once, for a whole list.
std::function<bool(const char* record)> ownerTest(const QString& user);

// The same rule with the user's stored form worked out once, for many records;
// without the shared ones, the rule of recordsOwnedBy.
class OwnedBy {
public:
    explicit OwnedBy(const QString& user, bool withShared = true);
    bool operator()(const char* record) const;

private:
    QByteArray owner_, padded_; // the stored form, and it blank-padded to the field
    bool valid_ = false, withShared_ = true;
};

enum class AddressOrder {
    RecordsWindow, // name, street, phone, rate and period
    Dialer,        // name, phone, rate and period
};

// Orders the records by their byte keys (unsigned Windows-1252 codes); records
// with equal keys keep their order, as the repeated neighbour exchanges leave them.
void sortAddresses(QByteArray& allRecords, AddressOrder order);

// The numbers of the file's records 1..count in the order sortAddresses gives
// them, built from the records' keys alone (read a block at a time, held without
// their trailing blanks), for RecordFile::rewriteInOrder. False when the file
// cannot be read, no longer holds `count` records or holds more than a list can
// (the error says which).
bool sortedOrder(const RecordFile& file, qint64 count, AddressOrder order,
                 std::vector<quint32>& numbers, QString& error);

// The sort key of one record at full width, blanks included.
QByteArray addressSortKey(const char* record, AddressOrder order);

} // namespace pendrake
