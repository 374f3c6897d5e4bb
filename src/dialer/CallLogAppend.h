// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallRecord.h"

namespace pendrake {

// Appends one call to "Log.dat" through a handle of its own, closed at once.
// False when the record could not be written; the file is then as it was.
bool appendCallToLog(const CallRecord& call, QString* error = nullptr);

} // namespace pendrake
