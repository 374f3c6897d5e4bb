// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "ProbeWindow.h"
#include "TestMain.h"
#include "WindowRegistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using namespace pendrake;
using namespace pendrake::test;

// Drives a window registry through opening, reopening, closing and program end, using probe
// windows that write their steps into one shared log. init() registers a main window, two modeless
// ones and a modal one, none of them open yet. The tests then compare what find() and created()
// report with the log, whose entries read like "A:load". Where a window may be destroyed during a
// test it is held by QPointer, and flushDeletes() runs before the pointer is expected to be null.
class TestRegistry : public QObject, AppFixture {
    Q_OBJECT

    QStringList log;

    // The registry calls the factory later, when a window has to be built, so the name is captured
    // by copy: the reference parameter is no longer valid by then. The platform and the log are
    // reached through this at that moment.
    void add(const QString& name, bool modal = false) {
        registry->registerWindow(
            name, [this, name] { return new ProbeWindow(*platform, name, log); }, modal);
    }
    // Null when the name is unknown or the program has ended. Not usable for "Modal", whose open()
    // returns only after the window has gone.
    QWidget* opened(const QString& name) {
        registry->open(name);
        return registry->find(name);
    }

private slots:
    void init() {
        start();
        // One test object serves all the test functions, so entries would carry over into the next
        // one's counts.
        log.clear();
        add("Main");
        registry->setMainWindow("Main");
        add("A");
        add("B");
        add("Modal", true);
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void knowsOnlyRegisteredWindows() {
        QVERIFY(registry->has("A"));
        QVERIFY(!registry->has("NotePad"));
        registry->open("NotePad");
        QCOMPARE(registry->find("NotePad"), nullptr);
        QCOMPARE(registry->find("A"), nullptr); // registered but not open
    }

    void opensOnceAndLoadsBeforeShowing() {
        QWidget* a = opened("A");
        QVERIFY(a);
        QVERIFY(a->isVisible());
        QCOMPARE(registry->find("A"), a);
        registry->open("A");
        registry->open("A");
        QCOMPARE(registry->find("A"), a);
        // created() counts the windows built under a name: three open() calls, one build.
        QCOMPARE(registry->created("A"), 1);
        QCOMPARE(log.filter(":load"), QStringList{"A:load"});
    }

    void openingAnOpenWindowBringsItToTheFront() {
        QWidget* a = opened("A");
        // Activation arrives through the event loop. Waiting here makes sure A is activated once
        // before B takes over, so that coming back to it below makes exactly two.
        QVERIFY(QTest::qWaitForWindowActive(a));
        QWidget* b = opened("B");
        QVERIFY(QTest::qWaitForWindowActive(b));
        QTRY_COMPARE(log.count("B:activated"), 1);

        registry->open("A");
        QTRY_COMPARE(QApplication::activeWindow(), a);
        // Its activation steps run again, its load step does not.
        QTRY_COMPARE(log.count("A:activated"), 2);
        QCOMPARE(log.count("A:load"), 1);

        // A minimized window still counts as open, so open() has to restore it, and the build
        // count stays at 1.
        a->showMinimized();
        registry->open("A");
        QVERIFY(!a->isMinimized());
        QVERIFY(a->isVisible());
        QCOMPARE(registry->created("A"), 1);
    }

    void closedWindowIsDestroyedAndBuiltAnew() {
        QPointer<QWidget> a = opened("A");
        QVERIFY(a->close());
        flushDeletes();
        QVERIFY(a.isNull());
        QCOMPARE(registry->find("A"), nullptr);

        QWidget* again = opened("A");
        QVERIFY(again && again->isVisible());
        // The count runs on across closings: one build before, one after.
        QCOMPARE(registry->created("A"), 2);
        QCOMPARE(log.filter(":load"), (QStringList{"A:load", "A:load"}));
    }

    void closingAModuleLeavesTheOthersOpen() {
        QSignalSpy ended(registry.get(), &WindowRegistry::programEnded);
        QWidget* main = opened("Main");
        QPointer<QWidget> a = opened("A");
        QWidget* b = opened("B");
        a->close();
        flushDeletes();
        QVERIFY(a.isNull());
        QVERIFY(main->isVisible());
        QVERIFY(b->isVisible());
        QCOMPARE(registry->find("B"), b);
        QCOMPARE(ended.count(), 0);
    }

    void modalOpenReturnsOnlyAfterTheWindowCloses() {
        QWidget* opener = opened("Main");
        QVERIFY(QTest::qWaitForWindowActive(opener));
        QPointer<QWidget> seen;
        bool wasModal = false;
        // open("Modal") blocks until the window closes, so whatever acts on that window must be
        // queued beforehand. The zero timer fires inside the wait that open() runs.
        QTimer::singleShot(0, this, [&] {
            seen = registry->find("Modal");
            QVERIFY(seen);
            wasModal = seen->isModal() && seen->isVisible();
            log << "closing";
            seen->close();
        });
        registry->open("Modal");
        log << "returned";
        QVERIFY(wasModal);
        QVERIFY(seen.isNull()); // gone by the time open() returns
        QCOMPARE(registry->find("Modal"), nullptr);
        // The anchored pattern leaves out activation entries and other windows. "Modal:exit"
        // before "returned" shows that the exit step ran before open() gave control back.
        QCOMPARE(log.filter(QRegularExpression("^(Modal:load|Modal:exit|closing|returned)$")),
                 (QStringList{"Modal:load", "closing", "Modal:exit", "returned"}));
        // The window that asked has the focus again, as coming back to it needs.
        QTRY_COMPARE(QApplication::activeWindow(), opener);
    }

    void valuesGoInBeforeTheLoadAndComeBackFromAModalWindow() {
        QVERIFY(QTest::qWaitForWindowActive(opened("Main")));
        QTimer::singleShot(0, this, [&] {
            auto* modal = qobject_cast<ProbeWindow*>(registry->find("Modal"));
            QVERIFY(modal);
            modal->setAnswer(QStringList{"07:00 AM", "12/24/96"});
            modal->close();
        });
        // The value passed in reaches the window ahead of its load step, and the answer set in the
        // timer comes back as the result.
        const QVariant back = registry->open("Modal", QStringLiteral("in"));
        QCOMPARE(back.toStringList(), (QStringList{"07:00 AM", "12/24/96"}));
        QCOMPARE(log.filter(QRegularExpression("^Modal:(take|load)")),
                 (QStringList{"Modal:take in", "Modal:load"}));
        // A modeless window takes the value too; its open() hands nothing back.
        QVERIFY(!registry->open("A", QStringLiteral("x")).isValid());
        QVERIFY(log.contains("A:take x"));
        // An open window takes a value given to it again; none leaves it as it is.
        log.clear();
        QVERIFY(!registry->open("A", QStringLiteral("z")).isValid());
        registry->open("A");
        QCOMPARE(log.filter(QRegularExpression("^A:(take|load)")), QStringList{"A:take z"});
        // An unknown name with a value gives an invalid result, just like a modeless window.
        QVERIFY(!registry->open("NotePad", QStringLiteral("y")).isValid());
    }

    void closingTheMainWindowEndsEverything_data() {
        QTest::addColumn<bool>("modalOpen");
        QTest::newRow("modules open") << false;
        QTest::newRow("modal window open too") << true;
    }
    void closingTheMainWindowEndsEverything() {
        QFETCH(bool, modalOpen);
        QSignalSpy ended(registry.get(), &WindowRegistry::programEnded);
        QPointer<QWidget> main = opened("Main");
        QPointer<QWidget> a = opened("A");
        QPointer<QWidget> b = opened("B");
        bool returned = false;
        if (modalOpen) {
            // The main window closes while the modal window's wait is running.
            QTimer::singleShot(0, this, [&] { main->close(); });
            registry->open("Modal");
            // Reached only if closing the main window also ends the modal wait; otherwise open()
            // would never come back.
            returned = true;
        } else {
            QVERIFY(main->close());
        }
        QCOMPARE(ended.count(), 1);
        // At this point a module may be deleted already or merely hidden. Real deletion is asked
        // for only after flushDeletes(), but find() must forget both at once.
        QVERIFY(a.isNull() || !a->isVisible());
        QVERIFY(b.isNull() || !b->isVisible());
        QCOMPARE(registry->find("A"), nullptr);
        QCOMPARE(registry->find("B"), nullptr);
        QVERIFY(!modalOpen || returned);
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());
        // The modules went without their own exit steps; nothing opens afterwards.
        QCOMPARE(log.filter(QRegularExpression("^[AB]:exit")), QStringList{});
        registry->open("A");
        QCOMPARE(registry->find("A"), nullptr);
    }

    // Kept running for the alarm check: once every window has gone, they open anew.
    void windowsOpenAgainWhenTheProgramCarriesOn() {
        QPointer<QWidget> main = opened("Main");
        QPointer<QWidget> a = opened("A");
        QVERIFY(main->close());
        // Called after the main window has closed and before the pending deletions run. It lifts
        // the refusal to open anything that the end of the program brings.
        registry->carryOn();
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(a.isNull());
        QVERIFY(opened("A"));
        QVERIFY(opened("Main"));
        QCOMPARE(registry->created("Main"), 2);
    }
};

PENDRAKE_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
