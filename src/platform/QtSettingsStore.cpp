// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtSettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace pendrake {

// Stores text values in INI files, one per application, with the folder as the only member. Reads
// and writes each open their own QSettings on the path fileFor() builds, so a read sees what an
// earlier write synced. An empty directory selects the user's generic configuration location.
QtSettingsStore::QtSettingsStore(const QString& directory)
    : directory_(directory.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                     : directory) {}

QString QtSettingsStore::fileFor(const QString& app) const {
    return QDir(directory_).filePath(app + QStringLiteral(".ini"));
}

QString QtSettingsStore::read(const QString& app, const QString& section, const QString& key,
                              const QString& defaultValue) const {
    QSettings settings(fileFor(app), QSettings::IniFormat);
    // With section "Ports" and key "1", the lookup is for Ports/1 in the application's file.
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    // Only an absent key gives the default; a key stored with an empty text returns that empty
    // text.
    if (!value.isValid()) return defaultValue;
    // A hand-written value with commas reads as a list; the store holds texts.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QtSettingsStore::write(const QString& app, const QString& section, const QString& key,
                            const QString& value) {
    QDir().mkpath(directory_);
    QSettings settings(fileFor(app), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

} // namespace pendrake
