// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SettingsStore.h"

#include <QString>

namespace pendrake {

// QSettings in INI format, one file per application ("<app>.ini") in the user's
// configuration folder, or in the given folder.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& directory = QString());

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& app, const QString& section, const QString& key,
               const QString& value) override;

    QString fileFor(const QString& app) const;

private:
    QString directory_;
};

} // namespace pendrake
