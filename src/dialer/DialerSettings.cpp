// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialerSettings.h"

#include "SettingsStore.h"
#include "TextForms.h"

#include <cmath>
#include <limits>

namespace pendrake::dialer {

QString readToneOrPulse(const SettingsStore& settings) {
    return settings.read(kApp, kSection, kMethodKey, QStringLiteral("T"));
}

void writeToneOrPulse(SettingsStore& settings, const QString& method) {
    settings.write(kApp, kSection, kMethodKey, method);
}

bool readPort(const SettingsStore& settings, int* port) {
    const QString stored = settings.read(kApp, kSection, kPortKey, QStringLiteral("1"));
    if (!text::readsAsNumber(stored)) return false;
    // A number written by hand as "2.0" is still port 2; one out of range is no port.
    const double n = text::roundHalfEven(text::numberValue(stored));
    if (!std::isfinite(n) || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max())
        return false;
    *port = static_cast<int>(n);
    return true;
}

void writePort(SettingsStore& settings, int port) {
    settings.write(kApp, kSection, kPortKey, QString::number(port));
}

} // namespace pendrake::dialer
