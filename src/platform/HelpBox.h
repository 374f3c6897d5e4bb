#pragma once

#include "Dialogs.h"
#include "Version.h"

namespace pendrake {

inline const QString kAboutTitle = QStringLiteral("About the Pendrake Program");
inline const QString kAboutText =
    QStringLiteral("Pendrake v" PENDRAKE_VERSION
                   "\r\nThis program is an easy to use phone dialer, address and note "
                   "database.");

// Help and About boxes: a fixed text, the information icon and OK.
inline void showHelp(Dialogs& dialogs, const QString& text, const QString& title) {
    dialogs.message(text, title, Buttons::Ok, Icon::Information);
}
inline void showAbout(Dialogs& dialogs) {
    showHelp(dialogs, kAboutText, kAboutTitle);
}

} // namespace pendrake
