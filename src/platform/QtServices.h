// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt implementations of the services main() hands every window; the printer's and
// the serial line's are apart (QtPrinter.h, QtSerialPort.h), in a library of their own.
#include "QtClipboard.h"
#include "QtDialogs.h"
#include "QtSettingsStore.h"
