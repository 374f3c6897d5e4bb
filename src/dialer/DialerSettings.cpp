#include "DialerSettings.h"

#include "SettingsStore.h"

namespace pendrake::dialer {

QString readToneOrPulse(const SettingsStore& settings) {
    return settings.read(kApp, kSection, kMethodKey, QStringLiteral("T"));
}

void writeToneOrPulse(SettingsStore& settings, const QString& method) {
    settings.write(kApp, kSection, kMethodKey, method);
}

bool readPort(const SettingsStore& settings, int* port) {
    bool ok = false;
    const int n = settings.read(kApp, kSection, kPortKey, QStringLiteral("1")).toInt(&ok);
    if (ok) *port = n;
    return ok;
}

void writePort(SettingsStore& settings, int port) {
    settings.write(kApp, kSection, kPortKey, QString::number(port));
}

} // namespace pendrake::dialer
