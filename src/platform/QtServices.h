// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt implementations of the services main() hands every window.
#include "QtClipboard.h"
#include "QtDialogs.h"
#include "QtPrinter.h"
#include "QtSettingsStore.h"
