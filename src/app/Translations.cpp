// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pendrake {

QStringList translationDirs() {
    return {QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/pendrake/translations"),
            QStringLiteral(PENDRAKE_TRANSLATIONS_INSTALL_DIR)};
}

QString installTranslations(const QStringList& languages, const QStringList& dirs) {
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) return {};
        // Owned by the application, which outlives every window that uses them.
        auto* own = new QTranslator(QCoreApplication::instance());
        for (const QString& dir : dirs) {
            // load() also tries the shorter names: pendrake_de_AT, then pendrake_de.
            if (!own->load(QStringLiteral("pendrake_") + language, dir)) continue;
            QCoreApplication::installTranslator(own);
            auto* qt = new QTranslator(QCoreApplication::instance());
            if (qt->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt);
            else
                delete qt;
            return own->language();
        }
        delete own;
    }
    return {};
}

} // namespace pendrake
