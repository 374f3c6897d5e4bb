// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLogAppend.h"

#include "RecordFile.h"

namespace pendrake {

bool appendCallToLog(const CallRecord& call, QString* error) {
    RecordFile log;
    const bool ok =
        log.open(CallRecord::kFileName, CallRecord::kLength) && log.append(call.toBytes());
    if (!ok && error) *error = log.errorString();
    log.close();
    return ok;
}

} // namespace pendrake
