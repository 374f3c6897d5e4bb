// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A devices module of this version that lacks the serial line and the printer, as a
// module half written by a failed upgrade would.
#include "Version.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char* pendrake_devices_version() {
    return pendrake::kVersion;
}
