// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pendrake {

// Why the display that DISPLAY or WAYLAND_DISPLAY names cannot be reached
// ("cannot open display \":73\""), or nullopt when one answers or Qt is asked for
// a platform other than X11 or Wayland. Checked before Qt starts, since Qt aborts
// when its platform cannot connect.
std::optional<QString> unreachableDisplay(const QStringList& args);

// While alive, a fatal error of Qt (a platform that cannot start after all) ends
// the program with exit status 1 and one line on stderr, instead of an abort.
class FatalQtStartGuard {
public:
    // beforeLeaving runs first when Qt's error ends the program.
    explicit FatalQtStartGuard(std::function<void()> beforeLeaving = {});
    ~FatalQtStartGuard();
    FatalQtStartGuard(const FatalQtStartGuard&) = delete;
    FatalQtStartGuard& operator=(const FatalQtStartGuard&) = delete;
};

} // namespace pendrake
