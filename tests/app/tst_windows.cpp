// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"
#include "AppFixture.h"
#include "TestMain.h"
#include "Windows.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace pendrake;
using namespace pendrake::test;

// The windows this build really has, opened from the real launcher.
class TestWindows : public QObject, AppFixture {
    Q_OBJECT

private slots:
    void init() {
        start();
        // Needs the registry and platform that start() sets up, and has to be repeated because
        // each row begins with a start() of its own.
        registerWindows(*registry, *platform);
    }
    void cleanup() {
        // Checked while the fake dialogs are still in place, before finish() ends the program
        // under test.
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void thisBuildsWindows() {
        // The name doubles as the failure message, so a failure says which window is not
        // registered.
        for (const char* w : {"PendMain", "Book", "PendRecs", "Envelope", "Phonelst", "PhoneLog",
                              "Alarm", "NotePad"})
            QVERIFY2(registry->has(w), w);
    }

    void alarmOpensModalAndHandsBackTheAlarm() {
        registry->open("PendMain");
        // Queued before the alarm is opened, because open() on a modal window returns only after
        // it closes. The timer fires in the event loop running meanwhile, and its clicks are what
        // let open() return.
        QTimer::singleShot(0, this, [this] {
            auto* alarm = qobject_cast<Alarm*>(registry->find("Alarm"));
            QVERIFY(alarm && alarm->isModal() && alarm->isVisible());
            QCOMPARE(alarm->findChild<QLineEdit*>("Text1")->text(), QString("07:00 AM"));
            alarm->findChild<QRadioButton*>("Option2")->click(); // Everyday
            alarm->findChild<QToolButton*>("Image2")->click();   // OK
        });
        // The setting travels in a QVariant both ways. It goes in with the date 3/5/96 and comes
        // back with an empty date, because Option2 was chosen; the time is unchanged.
        const QVariant back =
            registry->open("Alarm", QVariant::fromValue(AlarmSetting{"07:00 AM", "3/5/96"}));
        QCOMPARE(back.value<AlarmSetting>(), (AlarmSetting{"07:00 AM", ""}));
        // The closed alarm is no longer found under its name.
        QCOMPARE(registry->find("Alarm"), nullptr);
    }

    // The windows in this list are expected to give the same message, built from one reason, when
    // Book.dat cannot be opened.
    void openFailureShownOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        const QString why = "Cannot open Book.dat: Is a directory";
        const QString users = "The users file could not be opened: " + why;
        for (const char* w : {"Book", "PendRecs", "Phonelst", "PhoneLog", "NotePad"})
            QTest::newRow(w) << w << users;
    }
    void openFailureShownOnce() {
        QFETCH(QString, window);
        QFETCH(QString, message);
        // The first showing follows the load straight away: it does not load again.
        QVERIFY(QDir().mkdir("Book.dat"));
        // One message is expected. A second load on the first activation would fail again and
        // bring a second one.
        tp->dialogs.expectMessage(message);
        registry->open(window);
        // Lets the event loop run, so that an activation arriving late has its chance to load
        // again before the dialogs are checked.
        QTest::qWait(100);
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        // The failure is reported but does not keep the window from opening.
        QVERIFY(registry->find(window)->isVisible());
    }

    // Rows come from the launcher's own table, so a module added there is tested without a change
    // here.
    void launcherOpensEachModule_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        for (const LauncherModule& m : kLauncherModules)
            QTest::newRow(m.window) << m.button << m.window << m.caption;
    }
    void launcherOpensEachModule() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        // Connected before anything is opened, so the count covers the whole run.
        QSignalSpy ended(registry.get(), &WindowRegistry::programEnded);
        registry->open("PendMain");
        // QPointer turns null when its widget is destroyed, which a plain pointer could not show.
        QPointer<QWidget> main = registry->find("PendMain");
        QVERIFY(main);
        QTest::mouseClick(main->findChild<QPushButton*>(button), Qt::LeftButton);
        QPointer<QWidget> w = registry->find(window);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        // Ending the program takes the module window with it.
        QVERIFY(main->close());
        QCOMPARE(ended.count(), 1);
        // Runs the pending deletions; until then a closed window may still exist and w would not
        // be null.
        flushDeletes();
        QVERIFY(w.isNull());
    }
};

PENDRAKE_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
