// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pendrake {

struct Platform;
class WindowRegistry;
namespace alarms {
class DueMinutes;
}

// Registers every window this build has, the launcher PendMain as the main one. The
// memo pad's alarm check keeps to `alarmMinutes` when given (the program's check
// while the memo pad is closed keeps to it too).
void registerWindows(WindowRegistry& registry, Platform& platform,
                     alarms::DueMinutes* alarmMinutes = nullptr);

} // namespace pendrake
