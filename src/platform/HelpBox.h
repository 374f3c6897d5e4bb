// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"
#include "Version.h"

#include <QCoreApplication>

namespace pendrake {

inline QString aboutTitle() {
    return QCoreApplication::translate("pendrake::About", "About the Pendrake Program");
}
inline QString aboutText() {
    return QCoreApplication::translate("pendrake::About",
                                       "Pendrake v%1\r\nThis program is an easy to use phone "
                                       "dialer, address and note database.")
        .arg(QLatin1String(kVersion));
}

// Help and About boxes: a fixed text, the information icon and OK.
inline void showHelp(Dialogs& dialogs, const QString& text, const QString& title) {
    dialogs.message(text, title, Buttons::Ok, Icon::Information);
}
inline void showAbout(Dialogs& dialogs) {
    showHelp(dialogs, aboutText(), aboutTitle());
}

} // namespace pendrake
