// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordLines.h"

#include <algorithm>
#include <utility>

namespace pendrake {

// Hands out a printed document in pieces: the first call to next() adds the head, each good call
// adds up to one block of records, and the call that reaches the last record adds the tail. The
// count is taken once, here, so records added later are not printed.
RecordLines::RecordLines(const RecordFile& file, QStringList head, Make make, QStringList tail)
    : file_(file), head_(std::move(head)), tail_(std::move(tail)), make_(std::move(make)),
      count_(file.count()) {}

bool RecordLines::next(QStringList& lines) {
    if (done_) return false;
    if (!started_) {
        started_ = true;
        lines += head_;
    }
    if (next_ <= count_) {
        // With 2500 records the blocks are 1 to 1024, 1025 to 2048 and 2049 to 2500, and the third
        // call adds the tail too.
        const qint64 last = std::min(count_, next_ + kBlock - 1);
        qint64 seen = 0;
        if (!file_.scan(
                [&](qint64, const char* record) {
                    make_(record, lines);
                    ++seen;
                    return true;
                },
                next_, last)) {
            done_ = failed_ = true;
            lines.clear();
            return false;
        }
        // Fewer than asked for: the file has shrunk, and nothing after them is there.
        next_ = seen < last - next_ + 1 ? count_ + 1 : last + 1;
    }
    if (next_ > count_) {
        lines += tail_;
        done_ = true;
    }
    return true;
}

double RecordLines::share() const {
    return count_ > 0 ? double(std::min(next_ - 1, count_)) / double(count_) : 1.0;
}

} // namespace pendrake
