// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pendrake {

class SettingsStore;

// The dialer's two remembered preferences, "Pendrake" / "StartUp".
namespace dialer {

inline const QString kApp = QStringLiteral("Pendrake");
inline const QString kSection = QStringLiteral("StartUp");
inline const QString kPortKey = QStringLiteral("CPort");
inline const QString kMethodKey = QStringLiteral("T/P");

// "T" or "P" as stored; "T" when never written.
QString readToneOrPulse(const SettingsStore& settings);
void writeToneOrPulse(SettingsStore& settings, const QString& method);
// Exactly "T" is tone; anything else dials by pulse.
inline bool isTone(const QString& method) {
    return method == QLatin1String("T");
}

// The stored port number, rounded to a whole number; false when it is no number.
bool readPort(const SettingsStore& settings, int* port);
void writePort(SettingsStore& settings, int port);

} // namespace dialer
} // namespace pendrake
