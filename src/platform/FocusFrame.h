// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace pendrake {

// Draws the style's focus frame over a control whose own drawing shows no focus (a
// clickable label, a scroll bar) while it has the keyboard's focus.
void showFocusFrame(QWidget* control);

} // namespace pendrake
