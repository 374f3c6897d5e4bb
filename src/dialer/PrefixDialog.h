// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pendrake {

class Dialogs;
class SettingsStore;

namespace dialer {

// The international prefix dialog: shows the prefix in force, stores a new one.
void changeIntlPrefix(Dialogs& dialogs, SettingsStore& settings);

} // namespace dialer
} // namespace pendrake
