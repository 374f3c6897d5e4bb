// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pendrake {

class Dialogs;

// Copies the four data files to their ".bak" copies, and back, in the working
// directory; refuses files that a window has open. The outcome is shown in a box.
void backUpAllFiles(Dialogs& dialogs);
void restoreAllFiles(Dialogs& dialogs);

} // namespace pendrake
