// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;

namespace pendrake {

// The layouts are given in twips for a dialog font whose average letter is 5.8 pixels
// wide and 13 high at 96 DPI (15 twips a pixel). Twips become pixels through one factor:
// how much wider or taller the application font's average character is than that, so a
// larger desktop font (or a higher font DPI) makes every window, control and grid column
// proportionally larger and no caption has to be shrunk.
double twipsScale();
// The factor a given font would give.
double twipsScaleFor(const QFont& font);
int twipsToPixels(int twips);
// Edges are converted, not sizes, so that controls given side by side stay side by side.
QRect twipsRect(int left, int top, int width, int height);

} // namespace pendrake
