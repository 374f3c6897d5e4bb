// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

#include <functional>

namespace pendrake {

// The picture for a command, by its freedesktop icon name ("edit-find"): the desktop
// theme's icon when the theme has it, else the program's own drawing for that name,
// drawn to read on light and dark backgrounds. The theme is asked the first time the
// picture is drawn or measured, once per name, so a window pays nothing for pictures
// it does not show yet; a theme that lacks the name or is broken gives the drawing.
QIcon commandIcon(const char* themeName);
// The same lookup with another fallback (the launcher's bundled pictures).
QIcon themedIcon(const QString& themeName, std::function<QIcon()> fallback);
// Whether the program draws a picture of its own for the name.
bool hasDrawnPicture(const char* themeName);

// Has the theme read for these names on a worker thread while the caller builds the
// window that shows them (Qt reads a theme's whole index the first time it is asked);
// the first picture that asks the theme waits for the worker. Only while no event loop
// runs and nothing else asks the theme: finishThemeLookAhead() before one runs.
void lookUpThemeIconsAhead(const QStringList& themeNames);
void finishThemeLookAhead();

} // namespace pendrake
