// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace pendrake;

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Progress::setShowDelayMs(0); }

    // A window closed while its command runs takes its progress dialog with it: the
    // command is told to stop, and ending it deletes nothing a second time.
    void windowGoneWhileItRuns() {
        auto window = std::make_unique<QWidget>();
        window->show();
        Progress progress(window.get());
        QVERIFY(progress.step(QStringLiteral("Working…"), 0.25));
        QVERIFY(window->findChild<QProgressDialog*>(QStringLiteral("progress")));
        window.reset();
        QVERIFY(!progress.step(QStringLiteral("Working…"), 0.5));
    }

    void cancelStopsTheWork() {
        QWidget window;
        window.show();
        Progress progress(&window);
        QVERIFY(progress.step(QStringLiteral("Working…"), 0.1));
        auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("progress"));
        QVERIFY(dialog);
        dialog->cancel();
        // Cancel is looked at when the events are next run, a few times a second.
        QTRY_VERIFY(!progress.step(QStringLiteral("Working…"), 0.2));
        QVERIFY(!progress.step(QStringLiteral("Working…"), 0.3));
    }

    // Before its dialog shows, a command's window takes no clicks: one made meanwhile
    // waits for the command's end, so it cannot start another command in its middle.
    void clickWaitsForTheCommandsEnd() {
        Progress::setShowDelayMs(60000);
        QWidget window;
        window.resize(200, 100);
        auto* button = new QPushButton(QStringLiteral("Press"), &window);
        button->setGeometry(10, 10, 100, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int pressed = 0;
        connect(button, &QPushButton::clicked, this, [&pressed] { ++pressed; });
        const QPointF at = QRectF(button->geometry()).center();
        const QPointF global = window.mapToGlobal(at);
        {
            Progress progress(&window);
            using System = QWindowSystemInterface;
            for (const auto& [buttons, type] :
                 {std::pair{Qt::MouseButtons(Qt::LeftButton), QEvent::MouseButtonPress},
                  std::pair{Qt::MouseButtons(Qt::NoButton), QEvent::MouseButtonRelease}})
                System::handleMouseEvent<System::AsynchronousDelivery>(
                    window.windowHandle(), at, global, buttons, Qt::LeftButton, type);
            QElapsedTimer working;
            working.start();
            while (working.elapsed() < 300) {
                QVERIFY(progress.step(QStringLiteral("Working…"), 0.5));
                QThread::msleep(10);
            }
            QCOMPARE(pressed, 0);
        }
        QTRY_COMPARE(pressed, 1);
    }
};

PENDRAKE_TEST_MAIN(ProgressTest)
#include "tst_progress.moc"
