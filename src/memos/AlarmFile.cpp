// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pendrake::memos {

// Keeps the alarm keys of the memo file in memory and fetches single memos when asked. refresh()
// fills a local set of keys and takes it over only if the file's stamp is the same before and
// after reading, so a failure leaves the former keys in place. read() checks records against those
// keys, so refresh() has to come first.
bool AlarmFile::refresh() {
    const FileStamp before = stampOf(MemoRecord::kFileName);
    if (before.size < 0) {
        // Only a file that is really gone clears the keys; one that exists but gave no size counts
        // as a failed read.
        if (QFileInfo::exists(MemoRecord::kFileName)) return false;
        keys_.clear();
        read_ = false;
        return true;
    }
    if (read_ && before == stamp_) return true;
    QFile f(MemoRecord::kFileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 count = std::min(before.size / MemoRecord::kLength, RecordFile::kListLimit);
    AlarmKeys keys;
    // Whole records only, in blocks: a partial tail is never looked at.
    const qint64 perBlock = std::max<qint64>(1, RecordFile::kScanBlock / MemoRecord::kLength);
    QByteArray block;
    for (qint64 first = 1; first <= count; first += perBlock) {
        // With 100 records a block and 250 in the file, the blocks start at 1, 101 and 201 and
        // hold 100, 100 and 50.
        const qint64 n = std::min(perBlock, count - first + 1);
        block.resize(n * MemoRecord::kLength);
        if (f.read(block.data(), block.size()) != block.size()) return false;
        for (qint64 k = 0; k < n; ++k)
            keys.set(first + k, alarmKey(block.constData() + k * MemoRecord::kLength));
    }
    f.close();
    // Rewritten while it was read: nothing from it counts.
    if (stampOf(MemoRecord::kFileName) != before) return false;
    keys.set(count, keys.at(count)); // the count covers the memos without an alarm at the end
    keys_ = std::move(keys);
    stamp_ = before;
    read_ = true;
    return true;
}

bool AlarmFile::read(const std::vector<qint64>& numbers, std::vector<MemoRecord>& memos) const {
    memos.clear();
    if (numbers.empty()) return true;
    QFile f(MemoRecord::kFileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray record(MemoRecord::kLength, Qt::Uninitialized);
    for (const qint64 n : numbers) {
        // Record numbers start at 1, so record 1 lies at offset 0. After a failure memos may hold
        // the records read before it.
        if (!f.seek((n - 1) * MemoRecord::kLength) ||
            f.read(record.data(), record.size()) != record.size() ||
            alarmKey(record.constData()) != keys_.at(n))
            return false;
        memos.push_back(MemoRecord::fromBytes(record));
    }
    return true;
}

} // namespace pendrake::memos
