// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallRecord.h"

namespace pendrake {

class Dialogs;

// Appends one call to "Log.dat" through a handle of its own, closed at once. A log
// that cannot be opened ("The call log could not be opened: <reason>") or written
// ("The call could not be logged: <reason>") is told, once; false then, and the file
// is as it was.
bool appendCallToLog(Dialogs& dialogs, const CallRecord& call);

} // namespace pendrake
