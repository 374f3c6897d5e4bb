// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Desktop notifications against a small notification server on a private bus.
#include "DesktopNotifier.h"
#include "TestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QVariantMap>

using namespace pendrake;

namespace {

// The freedesktop notification service, as much of it as a client calls.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry per Notify call: app, replaced id, icon, summary, body, actions and timeout,
    // joined with '|'. Tests split an entry and pick fields by index 0 to 6, so the texts they
    // post must not contain '|'.
    QStringList received;
    QList<QVariantMap> hintsReceived;
    // Read when GetCapabilities is called, so a test that wants other values has to set them
    // before its notifier first asks.
    QStringList capabilities{QStringLiteral("body")};
    // Counts the GetCapabilities calls, which lets a test tell a remembered answer from a new
    // question.
    int asked = 0;
    QList<uint> closed;

public slots:
    // Qt derives the D-Bus signature from these parameter types, with uint as u, QStringList as as
    // and QVariantMap as a{sv}. Changing a type or the order would stop clients' calls from
    // matching this slot.
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        hintsReceived << hints;
        received << QStringList{app,
                                QString::number(replaces),
                                icon,
                                summary,
                                body,
                                actions.join(','),
                                QString::number(timeout)}
                        .join('|');
        // The id is the number of calls so far, so the first notification is 1, the second 2, and
        // 0 is never handed out. Tests use these ids directly in signals and in comparisons with
        // `closed`.
        return uint(received.size());
    }
    QStringList GetCapabilities() {
        ++asked;
        return capabilities;
    }
    // Only records the id. No NotificationClosed signal goes back, so a test that needs one sends
    // it itself.
    void CloseNotification(uint id) { closed << id; }
};

} // namespace

// Runs DesktopNotifier against a dbus-daemon started once for the whole class, so the desktop's
// own session bus is not involved. Each test has its own fake, and cleanup() drops the "server"
// connection so that the next test does not inherit its service name.
class TestNotifier : public QObject {
    Q_OBJECT
    QProcess daemon;
    QString address;

    // A server connection on the private bus; with `serve`, it owns the service name.
    QDBusConnection server(FakeNotifications* fake, bool serve) {
        // Qt hands back the existing connection when the name is already in use, so a new one is
        // opened here only because cleanup() disconnected the last.
        QDBusConnection c = QDBusConnection::connectToBus(address, QStringLiteral("server"));
        if (serve) {
            // The object is registered before the name, so a client that sees the service appear
            // can already call it. The fake stays owned by the test.
            c.registerObject(QStringLiteral("/org/freedesktop/Notifications"), fake,
                             QDBusConnection::ExportAllSlots);
            c.registerService(QStringLiteral("org.freedesktop.Notifications"));
        }
        return c;
    }

private slots:
    void initTestCase() {
        // With --nofork the daemon stays our direct child, so terminate() reaches it. With
        // --print-address it writes its address to standard output, which is what the wait below
        // is for.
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
        // The fake lives in this thread and can take calls only while the event loop runs, which
        // QTRY_COMPARE sees to.
        QTRY_COMPARE(fake.received.size(), 2);
        // Replaced id 0 means a new notification, the empty field is an empty action list, and -1
        // leaves the timeout to the server.
        QCOMPARE(fake.received[0], QString("Pendrake|0|pendrake|Incoming Alarm Memo!|"
                                           "There is an Alarm Memo for Ann!||-1"));
        // A name is never read as markup.
        QCOMPARE(fake.received[1].section('|', 4, 4),
                 QString("There is an Alarm Memo for &lt;b&gt;Bo &amp; Co&lt;/b&gt;!"));
    }

    void noServerOrNoBusShowsNothingAndFailsNothing() {
        FakeNotifications fake;
        // The connection is on the bus but does not own the service name, so a call to the service
        // finds nobody.
        QDBusConnection c = server(&fake, false);
        QVERIFY(c.isConnected());
        {
            DesktopNotifier notifier(address);
            notifier.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
            // Gives an error reply time to arrive while the notifier is still alive to handle it.
            QTest::qWait(50);
        }
        DesktopNotifier nowhere(QStringLiteral("unix:path=/nonexistent/pendrake-bus"));
        nowhere.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        nowhere.notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        Notifier::none().notify("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!");
        QVERIFY(fake.received.isEmpty());
        // The bus itself is still fine, and a server that comes later is reached.
        QVERIFY(c.interface()->isServiceRegistered(c.baseService()));
        // The same two steps as in server(), done late on the connection that is already open.
        c.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                         QDBusConnection::ExportAllSlots);
        c.registerService(QStringLiteral("org.freedesktop.Notifications"));
        DesktopNotifier later(address);
        later.notify("Incoming Alarm Memo!", "There is an Alarm Memo for All!");
        QTRY_COMPARE(fake.received.size(), 1);
    }

    // --- the alarm's notification ---

    void postedWithActionsHintsAndTheBodyAsTheServerReadsIt_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("body");
        // Actions are a flat list of key and label pairs, so "default,Show Memo" is one action.
        // Without "body-markup" the body must arrive unescaped, or the user would see the
        // entities.
        QTest::newRow("plain text, no actions") << QStringList{"body"} << "default,Show Memo"
                                                << "There is an Alarm Memo for <Bo & Co>!";
        QTest::newRow("markup and actions")
            << QStringList{"body", "body-markup", "actions"} << "default,Show Memo,show,Show Memo"
            << "There is an Alarm Memo for &lt;Bo &amp; Co&gt;!";
    }
    void postedWithActionsHintsAndTheBodyAsTheServerReadsIt() {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, actions);
        QFETCH(QString, body);
        FakeNotifications fake;
        fake.capabilities = capabilities;
        QVERIFY(server(&fake, true).isConnected());
        DesktopNotifier notifier(address);
        // The result is the notifier's own number for the notification, given at once and later
        // accepted by withdraw().
        QVERIFY(notifier.post("Incoming Alarm Memo!", "There is an Alarm Memo for <Bo & Co>!", 1) >
                0);
        notifier.post("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!", 2);
        QTRY_COMPARE(fake.received.size(), 2);
        QCOMPARE(fake.asked, 1); // asked once
        const QStringList first = fake.received[0].split('|');
        QCOMPARE(first[3], QString("Incoming Alarm Memo!"));
        QCOMPARE(first[4], body);
        QCOMPARE(first[5], actions);
        QCOMPARE(first[6], QString("0")); // stays until answered
        const QVariantMap hints = fake.hintsReceived[0];
        QCOMPARE(hints.value("desktop-entry").toString(), QString("org.pendrake.Pendrake"));
        // The notification specification wants urgency as a byte. The type is compared as well
        // because a plain int of 2 would convert to the same value.
        QCOMPARE(hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(hints.value("urgency").value<uchar>(), uchar(2));
        QCOMPARE(hints.value("category").toString(), QString("x-pendrake.alarm"));
        QCOMPARE(hints.value("sound-name").toString(), QString("alarm-clock-elapsed"));
    }

    void aClickHandsBackItsTagWithTheToken() {
        FakeNotifications fake;
        QDBusConnection c = server(&fake, true);
        DesktopNotifier notifier(address);
        QVariantList clicks;
        // Each click adds two entries, the tag and then the token. The variable is read inside the
        // handler, so it must be set before the handler is called.
        notifier.onClicked([&](const QVariant& tag) {
            clicks << tag << qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
        });
        notifier.post("Incoming Alarm Memo!", "There is an Alarm Memo for Ann!", 41);
        notifier.post("Incoming Alarm Memo!", "There is an Alarm Memo for Bo!", 42);
        // The server's ids follow the order of arrival: tag 41 has id 1 and tag 42 has id 2.
        QTRY_COMPARE(fake.received.size(), 2);
        // ActionInvoked and ActivationToken both carry an id and a string, so one helper serves
        // both. It sends from the connection that owns the service name.
        const auto signal = [&](const char* name, uint id, const QString& text) {
            QDBusMessage m = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                        "org.freedesktop.Notifications", name);
            m << id << text;
            c.send(m);
        };
        signal("ActionInvoked", 99, "default"); // not ours
        signal("ActivationToken", 2, "token-42");
        signal("ActionInvoked", 2, "default");
        QTRY_COMPARE(clicks.size(), 2);
        QCOMPARE(clicks[0].toInt(), 42);
        QCOMPARE(clicks[1].toString(), QString("token-42"));
        // The "show" button must act like a click on the notification itself. Entries 2 and 3
        // belong to this click.
        signal("ActionInvoked", 1, "show");
        QTRY_COMPARE(clicks.size(), 4);
        QCOMPARE(clicks[2].toInt(), 41);
        // Closed by the server: a late click on it is nobody's.
        QDBusMessage closedSignal =
            QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", "NotificationClosed");
        closedSignal << 1u << 2u;
        c.send(closedSignal);
        signal("ActionInvoked", 1, "default");
        // A click that must not come cannot be polled for, so a fixed wait gives it the chance to
        // show up.
        QTest::qWait(100);
        QCOMPARE(clicks.size(), 4);
        // The variable belongs to the whole process and would otherwise carry over into later
        // tests.
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }

    void withdrawnWhenAnsweredAndAskedAgainOnANewServer() {
        FakeNotifications fake;
        QDBusConnection c = server(&fake, true);
        DesktopNotifier notifier(address);
        const quint32 shown = notifier.post("Incoming Alarm Memo!", "for Ann", 1);
        QTRY_COMPARE(fake.received.size(), 1);
        QTest::qWait(50); // the id is back
        notifier.withdraw(shown);
        QTRY_COMPARE(fake.closed, QList<uint>{1});
        // Withdrawn before the server answered: closed once it has.
        notifier.withdraw(notifier.post("Incoming Alarm Memo!", "for Bo", 2));
        // The parentheses keep the comma in the list from splitting the macro's arguments.
        QTRY_COMPARE(fake.closed, (QList<uint>{1, 2}));
        QCOMPARE(fake.asked, 1);
        // The server goes and comes back: its capabilities are asked again.
        c.unregisterService("org.freedesktop.Notifications");
        // Lets the notifier hear that the name has lost its owner before it is taken again.
        QTest::qWait(50);
        c.registerService("org.freedesktop.Notifications");
        QTest::qWait(50);
        notifier.post("Incoming Alarm Memo!", "for Cy", 3);
        QTRY_COMPARE(fake.received.size(), 3);
        QCOMPARE(fake.asked, 2);
    }

    void aServerThatNeverAnswersHoldsNothingUp() {
        // A connection that owns the name but never reads its messages.
        QProcess silent;
        // The script runs no main loop, so calls sent to it stay unanswered while it sleeps. It
        // prints "ready" only after it has the name, so the wait below also waits for the name.
        silent.start("/usr/bin/python3", {"-c",
                                          "import dbus, sys, time\n"
                                          "b = dbus.bus.BusConnection(sys.argv[1])\n"
                                          "b.request_name('org.freedesktop.Notifications')\n"
                                          "print('ready', flush=True)\n"
                                          "time.sleep(30)\n",
                                          address});
        QVERIFY2(silent.waitForReadyRead(10000),
                 "python3-dbus is needed (scripts/install-deps.sh)");
        DesktopNotifier notifier(address);
        QElapsedTimer t;
        t.start();
        // Has to stand before the posts. The test fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("notifications are not shown"));
        notifier.post("Incoming Alarm Memo!", "for Ann", 1);
        notifier.post("Incoming Alarm Memo!", "for Bo", 2);
        // Both posts must return without waiting for a reply; 500 ms is well below the call
        // timeout.
        QVERIFY(t.elapsed() < 500);
        // Given up after two seconds, and said once.
        QTest::qWait(DesktopNotifier::kCallTimeoutMs * 2 + 500);
        // The script would otherwise sleep on and keep the service name.
        silent.kill();
        silent.waitForFinished();
    }
};

PENDRAKE_TEST_MAIN(TestNotifier)
#include "tst_notifier.moc"
