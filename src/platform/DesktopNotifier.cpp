#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace pendrake {

DesktopNotifier::DesktopNotifier(const QString& busAddress) : busAddress_(busAddress) {}

DesktopNotifier::~DesktopNotifier() {
    if (connected_) QDBusConnection::disconnectFromBus(connectionName_);
}

void DesktopNotifier::notify(const QString& title, const QString& body) {
    // The bus is reached only when there is something to show, so start-up never waits for it.
    if (busAddress_.isEmpty()) {
        connectionName_.clear();
    } else if (!connected_) {
        connectionName_ =
            QStringLiteral("pendrake-notifier-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        QDBusConnection::connectToBus(busAddress_, connectionName_);
        connected_ = true;
    }
    QDBusConnection bus =
        busAddress_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName_);
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Servers may read the body as markup: its texts are escaped so they show as written.
    call << QStringLiteral("Pendrake") << 0u << QStringLiteral("pendrake") << title
         << body.toHtmlEscaped() << QStringList() << QVariantMap() << -1;
    // No reply is awaited: a missing or slow server must not hold the window up.
    bus.send(call);
}

} // namespace pendrake
