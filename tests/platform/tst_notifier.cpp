// Desktop notifications against a small notification server on a private bus.
#include "DesktopNotifier.h"
#include "TestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QVariantMap>

using namespace pendrake;

namespace {

// The freedesktop notification service, as much of it as a client calls.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList received;

public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        Q_UNUSED(hints)
        received << QStringList{app,
                                QString::number(replaces),
                                icon,
                                summary,
                                body,
                                actions.join(','),
                                QString::number(timeout)}
                        .join('|');
        return uint(received.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

} // namespace

class TestNotifier : public QObject {
    Q_OBJECT
    QProcess daemon;
    QString address;

    // A server connection on the private bus; with `serve`, it owns the service name.
    QDBusConnection server(FakeNotifications* fake, bool serve) {
        QDBusConnection c = QDBusConnection::connectToBus(address, QStringLiteral("server"));
        if (serve) {
            c.registerObject(QStringLiteral("/org/freedesktop/Notifications"), fake,
                             QDBusConnection::ExportAllSlots);
            c.registerService(QStringLiteral("org.freedesktop.Notifications"));
        }
        return c;
    }

private slots:
    void initTestCase() {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address")});
        QVERIFY2(daemon.waitForStarted(), "dbus-daemon is needed (scripts/install-deps.sh)");
        QVERIFY(daemon.waitForReadyRead(5000));
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        QVERIFY2(!address.isEmpty(), "dbus-daemon printed no address");
    }
    void cleanupTestCase() {
        daemon.terminate();
        daemon.waitForFinished(3000);
    }
    void cleanup() { QDBusConnection::disconnectFromBus(QStringLiteral("server")); }

    void postsTheTitleAndPlainBody() {
        FakeNotifications fake;
        QVERIFY(server(&fake, true).isConnected());
        DesktopNotifier notifier(address);
        notifier.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        notifier.notify("Incoming Alarm Memo!", "There is an Alarm Memo for <b>Bo & Co</b>!");
        QTRY_COMPARE(fake.received.size(), 2);
        QCOMPARE(fake.received[0], QString("Pendrake|0|pendrake|Incoming Alarm Memo!|"
                                           "There is an Alarm Memo for Ann!||-1"));
        // A name is never read as markup.
        QCOMPARE(fake.received[1].section('|', 4, 4),
                 QString("There is an Alarm Memo for &lt;b&gt;Bo &amp; Co&lt;/b&gt;!"));
    }

    void noServerOrNoBusShowsNothingAndFailsNothing() {
        FakeNotifications fake;
        QDBusConnection c = server(&fake, false);
        QVERIFY(c.isConnected());
        {
            DesktopNotifier notifier(address);
            notifier.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
            QTest::qWait(50);
        }
        DesktopNotifier nowhere(QStringLiteral("unix:path=/nonexistent/pendrake-bus"));
        nowhere.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        nowhere.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        Notifier::none().notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        QVERIFY(fake.received.isEmpty());
        // The bus itself is still fine, and a server that comes later is reached.
        QVERIFY(c.interface()->isServiceRegistered(c.baseService()));
        c.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                         QDBusConnection::ExportAllSlots);
        c.registerService(QStringLiteral("org.freedesktop.Notifications"));
        DesktopNotifier later(address);
        later.notify("Incoming Alarm Memo!", "There is an Alarm Memo for All!");
        QTRY_COMPARE(fake.received.size(), 1);
    }
};

PENDRAKE_TEST_MAIN(TestNotifier)
#include "tst_notifier.moc"
