// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallRecord.h"
#include "RecordLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pendrake {

class RecordFile;

namespace calllog {

inline const QString kLogTemp = QStringLiteral("Log.new");

// A key (user name or call time) as the bytes a trimmed field must equal, or
// nothing when no stored field can equal it.
struct FieldKey {
    explicit FieldKey(const QString& trimmedText);
    bool matches(const char* field, int width) const;
    QByteArray bytes;
    bool possible = true;
};

// The records (of the first `limit` in `records`) whose trimmed CallUser is the
// trimmed `user`, in file order. Calls logged under "All" belong to "All" only.
std::vector<CallRecord> callsOf(const QByteArray& records, qint64 limit, const QString& user);

// The numbers of the records first..last of the log whose trimmed CallUser is
// the trimmed `user`, read a block at a time. False when the log cannot be read.
bool callsOf(const RecordFile& log, qint64 first, qint64 last, const QString& user,
             std::vector<qint64>& numbers);

// Whether a record is a call of the trimmed `user`, by the same rule, the key made once.
std::function<bool(const char* record)> callerTest(const QString& user);

// Removes every call whose trimmed CallTime is `key` (whatever its user), through
// "Log.new"; afterwards every handle on the log reads the new contents. The
// numbers the removed calls had go to `removed`, in order.
bool deleteCalls(RecordFile& log, const QString& key, std::vector<qint64>* removed = nullptr);

// One grid entry: its position, then the four fields as stored.
QStringList gridCells(int position, const CallRecord& call);

// The print lines of one document of the user's log; a copy of several starts
// with two line ends.
QStringList printLines(const QString& user, const std::vector<CallRecord>& calls, bool oneOfCopies);
// The same lines for the user's calls among the log's records, made as they print.
RecordLines printLines(const RecordFile& log, const QString& user, bool oneOfCopies);

} // namespace calllog
} // namespace pendrake
