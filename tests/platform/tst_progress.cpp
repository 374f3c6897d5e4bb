// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"
#include "TestMain.h"

#include <QProgressDialog>
#include <QWidget>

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
};

PENDRAKE_TEST_MAIN(ProgressTest)
#include "tst_progress.moc"
