// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QScrollBar;

namespace pendrake {

// Qt's horizontal scroll bar takes Left as forward and Right as back (its controls are
// inverted for the wheel). This makes the arrow keys move the way they point.
void arrowKeysFollowDirection(QScrollBar* bar);

} // namespace pendrake
