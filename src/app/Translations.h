// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

namespace pendrake {

// Where the program's .qm files are: beside the program (bin/../share/pendrake/
// translations, which is also where the build tree puts them), then the
// installation's own directory.
QStringList translationDirs();

// Installs the translation of the first of the user's languages (by default
// QLocale::system().uiLanguages(), so LANGUAGE first) that Pendrake has, with Qt's
// own for its buttons and dialogs. English, the texts' own language, needs none, and
// ends the search: a user who puts it before German gets English. Returns the
// language loaded, or an empty string.
QString installTranslations(const QStringList& languages = QLocale::system().uiLanguages(),
                            const QStringList& dirs = translationDirs());

} // namespace pendrake
