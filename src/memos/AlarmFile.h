// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MemoLogic.h"
#include "MemoRecord.h"
#include "RecordFile.h"

#include <vector>

namespace pendrake::memos {

// "Memos.dat" as the alarm check without the memo pad reads it: no handle stays open
// between checks (Back Up and Restore need the file free), and the keys are read
// again only when the file has changed.
class AlarmFile {
public:
    // The keys as the file holds them now; false when it could not be read whole
    // (unreadable, or changed while it was read). A missing file holds no alarms.
    bool refresh();
    const AlarmKeys& keys() const { return keys_; }
    // Those memos as the file holds them now; false when one cannot be read or no
    // longer carries the key it was read with.
    bool read(const std::vector<qint64>& numbers, std::vector<MemoRecord>& memos) const;

private:
    AlarmKeys keys_;
    FileStamp stamp_;
    bool read_ = false;
};

} // namespace pendrake::memos
