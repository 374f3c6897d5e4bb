// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLogAppend.h"

#include "Dialogs.h"
#include "RecordFile.h"

#include <QCoreApplication>

namespace pendrake {

// Turns the call into its record bytes and adds them to the log, which is opened anew for each
// call; true comes back only after the append succeeds, and a failed append is told with the
// file's own error text.
bool appendCallToLog(Dialogs& dialogs, const CallRecord& call) {
    RecordFile log;
    if (!openOrTell(dialogs, log, CallRecord::kFileName, CallRecord::kLength,
                    QCoreApplication::translate("pendrake::Phonelst", "The call log")))
        return false;
    if (log.append(call.toBytes())) return true;
    dialogs.message(
        QCoreApplication::translate("pendrake::Phonelst", "The call could not be logged: ") +
        log.errorString());
    return false;
}

} // namespace pendrake
