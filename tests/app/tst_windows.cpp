#include "Fakes.h"
#include "TestMain.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace pendrake;
using namespace pendrake::test;

// The windows this build really has, opened from the real launcher.
class TestWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<TestPlatform> tp;
    std::unique_ptr<WindowRegistry> registry;
    std::unique_ptr<Platform> platform;

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<TestPlatform>();
        registry = std::make_unique<WindowRegistry>();
        platform = std::make_unique<Platform>(Platform{tp->dialogs, tp->clock, tp->settings,
                                                       tp->printer, tp->clipboard, tp->beeper,
                                                       tp->nullSerial, *registry, tp->activation});
        registerWindows(*registry, *platform);
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.reset();
        tp.reset();
        dir.reset();
    }

    void thisBuildsWindows() {
        for (const char* w : {"PendMain", "Book", "PendRecs", "Envelope", "Phonelst", "PhoneLog"})
            QVERIFY2(registry->has(w), w);
        QVERIFY(!registry->has("NotePad"));
        QVERIFY(!registry->has("Alarm"));
    }

    void launcherOpensEachModule_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("dialer") << "Command1"
                                << "Phonelst"
                                << "Phone Dialer";
        QTest::newRow("records") << "Command3"
                                 << "PendRecs"
                                 << "Addresses/Phone Records";
        QTest::newRow("log") << "Command6"
                             << "PhoneLog"
                             << "Phone Log";
        QTest::newRow("users") << "Command7"
                               << "Book"
                               << "Users Information Book";
    }
    void launcherOpensEachModule() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QSignalSpy ended(registry.get(), &WindowRegistry::programEnded);
        registry->open("PendMain");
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

PENDRAKE_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
