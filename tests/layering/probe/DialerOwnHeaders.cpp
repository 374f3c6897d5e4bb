// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled as the dialer window's sources are: its own header and those of the cores
// it links are there.
#include "AddressRecord.h"
#include "ModemDialer.h"
#include "ModuleWindow.h"
#include "Phonelst.h"
