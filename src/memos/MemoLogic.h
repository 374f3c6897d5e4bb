// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MemoRecord.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pendrake {

class RecordFile;

namespace memos {

inline const QString kMemoTemp = QStringLiteral("memo.tem");
inline const QString& kAll = UserRecord::kAll;

// The memo box holds line feeds; the file holds CR LF.
QString toBoxText(const QString& stored);
QString toStoredText(const QString& boxText);
// How many characters the box's text takes as stored (a line break is two).
qsizetype storedLength(const QString& boxText);
inline constexpr qsizetype kBoxLimit = 1000;

// Record numbers of the memos listed for a name, in file order: those to "All", and
// unless the trimmed name is "All", those whose trimmed MemoTo is the trimmed name.
std::vector<qint64> listFor(const RecordFile& file, qint64 count, const QString& name);
// Whether one record is listed for the name, by the same rule, the name's bytes made once.
std::function<bool(const char* record)> recipientTest(const QString& name);

// The record of the memo to `to` begun at `stamp` (both trimmed): record `hint` when it
// still is that memo, else the first such record; 0 when it is gone.
qint64 findMemo(const RecordFile& file, qint64 count, qint64 hint, const QString& to,
                const QString& stamp);

// Whether the trimmed search text is in MemoTo, MemoFrom, MemoStamp or MemoText of a
// stored record (each field at its full width), ignoring letter case.
bool contains(const char* record, const QString& searchText);

// Trimmed MemoAlarmDate followed at once by trimmed MemoAlarmTime; empty without an alarm
// (also when either field holds a NUL byte, which no alarm time can match).
QString alarmKey(const char* record);
QString alarmKey(const MemoRecord& memo);

// The alarm key of each record of the file, record n's at n; only memos with an
// alarm take room (a file of millions of memos without alarms costs nothing here).
class AlarmKeys {
public:
    struct Entry {
        qint64 record;
        QString key;
    };
    // Records 1..count, at most the lists' limit of records, in one pass.
    void build(const RecordFile& file, qint64 count);
    void append(const QString& key) { set(count_ + 1, key); }
    void set(qint64 n, const QString& key);
    // Empty for a record without an alarm or beyond the keys.
    QString at(qint64 n) const;
    // The records the keys stand for (1..count).
    qint64 count() const { return count_; }
    void clear() {
        entries_.clear();
        count_ = 0;
    }
    // The memos with an alarm, in record order.
    const std::vector<Entry>& entries() const { return entries_; }
    // The first record from `from` to `last` whose key `rings`, or 0.
    template <class Rings> qint64 firstRinging(qint64 from, qint64 last, const Rings& rings) const {
        for (auto it = lowerBound(from); it != entries_.end() && it->record <= last; ++it)
            if (rings(it->key)) return it->record;
        return 0;
    }

private:
    std::vector<Entry>::const_iterator lowerBound(qint64 n) const;

    std::vector<Entry> entries_;
    qint64 count_ = 0;
};

// "Memo No. ", the position, " 0f ", the count, " For " and the recipient box's text;
// " (To All)" when the memo on show is not the box's own.
QString positionLine(qint64 position, qint64 count, const QString& recipientBox, bool toAll);

// The text Copy puts on the clipboard: the selection, or with nothing (or everything)
// selected the recipient, from/about and the whole text. Texts as stored (CR LF).
QString copyText(const QString& selected, const QString& whole, const QString& recipientBox,
                 const QString& fromAbout);

// The memo text as print pieces of at most 75 characters (76 with a hyphen). The
// text is as stored, with CR LF line breaks.
QStringList breakText(QString text);

// Every print piece of one printed memo, in order; each is printed as a line of its own.
QStringList printPieces(const QString& recipientBox, const QString& stamp, const QString& fromAbout,
                        const QString& storedText, const QString& positionLine);

} // namespace memos
} // namespace pendrake
