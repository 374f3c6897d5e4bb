// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled as the dialer window's sources are: the records window's header is not
// there, though both windows sit on the same cores.
#include "PendRecs.h"
