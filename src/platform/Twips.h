// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;

namespace pendrake {

// The layouts are given in twips for a dialog font whose average letter is 5.8 pixels
// wide and 13 high at 96 DPI (15 twips a pixel). Twips become pixels through two factors:
// how much wider the application font's average character is than that, for positions
// and widths (X), and how much taller, for positions and heights (Y). A larger desktop
// font (or a higher font DPI) makes every window, control and grid column proportionally
// larger and no caption has to be shrunk; a font wider than tall widens the windows
// without making them taller.
double twipsScaleX();
double twipsScaleY();
// The larger of the two, for a length that has no axis.
double twipsScale();
// The larger factor a given font would give.
double twipsScaleFor(const QFont& font);
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
// Edges are converted, not sizes, so that controls given side by side stay side by side.
QRect twipsRect(int left, int top, int width, int height);

} // namespace pendrake
