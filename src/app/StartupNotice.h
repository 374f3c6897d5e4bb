// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace pendrake {

// The desktop's start-up notification (the busy cursor of a program being
// started) for a start that shows no window of its own, because it handed its
// arguments to the running program: on X11, the "remove" message for its
// DESKTOP_STARTUP_ID. False when there is nothing to end or no X11 display.
bool endStartupNotification(const QByteArray& startupId);

// The "remove" message as it goes on the wire, ended by its NUL byte.
QByteArray startupRemoveMessage(const QByteArray& startupId);

} // namespace pendrake
