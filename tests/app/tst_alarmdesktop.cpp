// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Alarms on the desktop, against a real notification server (python3-dbusmock's
// notification daemon) on a private session bus: the notification the server gets,
// its click opening the memo pad on the memo, and the program in the background.
#include "../memos/MemoFixture.h"
#include "AlarmWatch.h"
#include "AppFixture.h"
#include "DesktopNotifier.h"
#include "PendrakeExe.h"
#include "Startup.h"
#include "TextForms.h"
#include "UserFiles.h"
#include "Windows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QPlainTextEdit>
#include <QProcess>

using namespace pendrake;
using namespace pendrake::test;

// Runs the alarm notification path end to end on a private session bus, with a mock notification
// server as a child process that logs the calls it gets. The tests are prepared once: bus first,
// then server, then a second connection named "probe". Two tests read the server's log to see what
// arrived, and the first sends a click back through the probe. The in-process tests build and drop
// the fixture's world themselves with start() and finish(), as there is no init() slot; the last
// one runs the real program as separate processes instead.
class TestAlarmDesktop : public QObject, protected AppFixture {
    Q_OBJECT
    QProcess bus, server;
    // Printed by dbus-daemon when it starts. The server, the notifier and the started program must
    // all get this same address to meet on one bus.
    QString address;
    QTemporaryDir logDir;

    // Read afresh on each call, because the server goes on writing while a test waits.
    QString serverLog() const { return QString::fromUtf8(readFile(logDir.filePath("calls.log"))); }
    // The server's log of its Notify calls, one line each.
    QStringList notifyCalls() const {
        // The spaces on both sides match the method name as a whole word, not as part of a longer
        // one.
        return serverLog().split('\n').filter(QStringLiteral(" Notify "));
    }
    // Looks up the connection opened under this name in initTestCase(); it does not open one
    // itself.
    QDBusConnection probe() const { return QDBusConnection(QStringLiteral("probe")); }
    // The person clicks notification `id`.
    void click(uint id) {
        // The mock is asked to emit the signal, so that it comes from the owner of the service
        // name, as a real click would, and not from the probe's connection.
        QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                        "/org/freedesktop/Notifications",
                                                        "org.freedesktop.DBus.Mock", "EmitSignal");
        // "us" is the D-Bus signature of the two arguments, an unsigned 32-bit number and a
        // string, so the id has to go in as a uint.
        m << QString("org.freedesktop.Notifications") << QString("ActionInvoked") << QString("us")
          << QVariantList{QVariant::fromValue(id), QString("default")};
        // The reply says that the mock took the request, not that the notifier has handled the
        // signal; callers must still wait for the effect. A failure here returns from click()
        // only.
        QVERIFY(probe().call(m).type() == QDBusMessage::ReplyMessage);
    }

private slots:
    void initTestCase() {
        // With --nofork the daemon stays this QProcess's own child, so cleanupTestCase() can end
        // it.
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QVERIFY2(bus.waitForStarted(), "dbus-daemon is needed (scripts/install-deps.sh)");
        QVERIFY(bus.waitForReadyRead(5000));
        address = QString::fromLocal8Bit(bus.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        server.setProcessEnvironment(env);
        // The -l file is the log that serverLog() reads, and "actions" among the capabilities
        // tells clients that notifications may be clicked.
        server.start("/usr/bin/python3",
                     {"-m", "dbusmock", "--session", "-t", "notification_daemon", "-p",
                      R"({"capabilities": "body actions body-markup"})", "-l",
                      logDir.filePath("calls.log")});
        QVERIFY2(server.waitForStarted(), "python3-dbusmock is needed (scripts/install-deps.sh)");
        QVERIFY(QDBusConnection::connectToBus(address, "probe").isConnected());
        // A started Python process has not yet claimed its name on the bus, and a Notify sent
        // before that would not reach the mock.
        QTRY_VERIFY_WITH_TIMEOUT(
            probe().interface()->isServiceRegistered("org.freedesktop.Notifications"), 10000);
    }
    // The bus goes last, since the probe and the server are its clients.
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("probe");
        server.kill();
        server.waitForFinished();
        bus.terminate();
        bus.waitForFinished();
    }

    void aClickOnTheNotificationShowsTheMemo() {
        start();
        {
            DesktopNotifier notifier(address);
            Platform withServer{tp->dialogs,    tp->clock,  tp->settings,   tp->printer,
                                tp->clipboard,  tp->beeper, tp->nullSerial, *registry,
                                tp->activation, notifier};
            AlarmWatch watch(tp->clock, notifier, *registry);
            // The windows share the watch's record of minutes through this pointer, so they must
            // be gone before the watch is.
            registerWindows(*registry, withServer, &watch.minutes());
            writeUsers({{"Mary", "pw"}});
            // Mary's memo is the second record and the only one with an alarm time, so one
            // notification is due, and opening the wrong record would show "for all".
            writeMemos({memo("All", "Bob", "for all"), memo("Mary", "Bob", "the secret plan",
                                                            "3/1/96 9:00:00 AM", "", "07:00 AM")});
            tp->clock.set(QDateTime(QDate(1996, 12, 24), QTime(7, 0, 10)));
            // The log is not cleared between tests, so the new call is counted from here: with 0
            // before, the test waits for 1 and clicks id 1.
            const int shownBefore = int(notifyCalls().size());
            watch.check(); // the memo pad is closed
            QTRY_COMPARE_WITH_TIMEOUT(int(notifyCalls().size()), shownBefore + 1, 15000);
            const QString call = notifyCalls().last();
            QVERIFY2(call.contains(R"("Incoming Alarm Memo!" "There is an Alarm Memo for Mary!")"),
                     qPrintable(call));
            QVERIFY2(call.contains(R"(["default", "Show Memo", "show", "Show Memo"])"),
                     qPrintable(call));
            for (const char* hint :
                 {R"("desktop-entry": "org.pendrake.Pendrake")", R"("urgency": 2)",
                  R"("category": "x-pendrake.alarm")", R"("sound-name": "alarm-clock-elapsed")"})
                QVERIFY2(call.contains(hint), qPrintable(call));
            // The notification names the addressee but must not give away the text, which is shown
            // only after the password below.
            QVERIFY(!call.contains("secret"));
            QVERIFY(!registry->find("NotePad"));

            // The server numbers its notifications from 1.
            tp->dialogs.expectPassword("Input Password for 'Mary'", "pw");
            // Both boxes are scripted before the click, because they come up while the wait below
            // runs the event loop.
            tp->dialogs.expectMessage("The Alarm Memo is displayed, Click OK when done viewing",
                                      "Alarm Memo Displayed!");
            click(uint(shownBefore + 1));
            // As slow as the server may be on a loaded machine; what came is said on failure.
            QTRY_VERIFY2_WITH_TIMEOUT(
                registry->find("NotePad"),
                qPrintable(tp->dialogs.shown().join('\n') + '\n' + serverLog().right(2000)), 15000);
            auto* memoBox = registry->find("NotePad")->findChild<QPlainTextEdit*>("Text1");
            QTRY_COMPARE(memoBox->toPlainText(), QString("the secret plan"));
            PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
            // The windows use withServer and the watch, which end with this block, so they are
            // deleted here and not left to finish().
            registry.reset();
            flushDeletes();
        }
        finish();
    }

    // A program kept for its alarm check: closing the launcher closes every window,
    // the check goes on, and a later start's launcher opens in it again.
    void theLauncherOfABackgroundProgramClosesAndComesBack() {
        start();
        {
            AlarmWatch watch(tp->clock, tp->notifier, *registry);
            registerWindows(*registry, *platform, &watch.minutes());
            bool keepRunning = false;
            QVERIFY(!takeBackgroundArguments({"tel:123"}, &keepRunning));
            QVERIFY(takeBackgroundArguments({"--background", "--user-data"}, &keepRunning));
            QVERIFY(keepRunning);
            // keepRunning is captured by reference and read when the signal comes; the registry is
            // reset before the variable goes.
            connect(registry.get(), &WindowRegistry::programEnded, this,
                    [&] { launcherClosed(*registry, keepRunning); });
            registry->open("PendMain");
            registry->open("NotePad");
            QVERIFY(registry->find("PendMain")->close());
            // Deletions that are posted for later need an event loop to run; none runs here, so
            // they are carried out before the registry is asked.
            flushDeletes();
            QVERIFY(!registry->isOpen("PendMain"));
            QVERIFY(!registry->isOpen("NotePad"));
            // The memo pad is closed: the program's own check rings.
            writeMemos({memo("Ann", "Bob", "later", "s1", "", "07:00 AM")});
            tp->clock.set(QDateTime(QDate(1996, 12, 24), QTime(7, 0, 5)));
            watch.check();
            QCOMPARE(tp->notifier.posted,
                     QStringList{"Incoming Alarm Memo!|There is an Alarm Memo for Ann!"});
            registry->open("PendMain");
            QVERIFY(registry->isOpen("PendMain"));
            registry.reset();
            flushDeletes();
        }
        finish();
    }

    void ringsInTheBackgroundUntilQuit() {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // This minute and the next, in case the minute turns while the program starts.
        const QTime now = QTime::currentTime();
        // writeMemos() writes to the current directory, so the test steps into the data directory
        // and back.
        const QString old = QDir::currentPath();
        QDir::setCurrent(data.path());
        writeMemos({memo("Ann", "Bob", "one", "s1", "", text::mediumTime(now)),
                    memo("Ann", "Bob", "two", "s2", "", text::mediumTime(now.addSecs(60)))});
        QDir::setCurrent(old);
        const QStringList vars{"DBUS_SESSION_BUS_ADDRESS=" + address, "QT_QPA_PLATFORM=offscreen",
                               "LC_ALL=en_US.UTF-8", "LANG=en_US.UTF-8", "TZ=UTC"};
        QProcess background;
        startPendrakeExe(background, {"--background", "--data-dir", data.path()}, vars);
        QVERIFY(background.waitForStarted());
        // Only this test puts Ann's name in the server's log: the first rings for Mary, and the
        // second uses the fake notifier.
        QTRY_VERIFY_WITH_TIMEOUT(serverLog().contains("There is an Alarm Memo for Ann!"), 15000);
        QCOMPARE(background.state(), QProcess::Running);
        QProcess quit;
        startPendrakeExe(quit, {"--quit", "--data-dir", data.path()}, vars);
        const Run q = waitForEnd(quit);
        QCOMPARE(q.exitCode, 0);
        // If the program does not end in time, waitForEnd() kills it and leaves the exit code at
        // -1, so the check below fails.
        const Run b = waitForEnd(background, 15000);
        QVERIFY2(b.status == QProcess::NormalExit && b.exitCode == 0, qPrintable(b.err));
    }
};

PENDRAKE_TEST_MAIN(TestAlarmDesktop)
#include "tst_alarmdesktop.moc"
