// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActivationTracker.h"
#include "Fakes.h"
#include "ModuleWindow.h"
#include "QtServices.h"
#include "TestMain.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace pendrake;

namespace {

QStringList eventLog;

class Probe : public ModuleWindow {
public:
    Probe(Platform& p, const QString& name) : ModuleWindow(p, name) {
        setWindowTitle(name);
        setInnerSize(3000, 2000);
    }
    void activated() override {
        ++activations;
        eventLog << objectName() + " activated";
    }
    int activations = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) eventLog << objectName() + " gets the focus";
        return ModuleWindow::event(e);
    }
};

// The offscreen platform has no window manager: when a window closes, nothing
// hands the focus back to the one under it. Do what a window manager does.
void focusBackTo(QWidget* w) {
    QTimer::singleShot(0, w, [w] { w->activateWindow(); });
}

// Shows a window the way the window registry does, and waits until it is active.
bool bringUp(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Closes whatever modal box is open once it has come up; records its title.
void closeBoxSoon(QString* title = nullptr) {
    QTimer::singleShot(0, [title] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* box = QApplication::activeModalWidget();
        if (title) *title = box->windowTitle();
        QTRY_COMPARE(QApplication::activeWindow(), box);
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            mb->button(QMessageBox::Ok)->click();
        else if (auto* dlg = qobject_cast<QDialog*>(box))
            dlg->accept();
    });
}

} // namespace

class ActivationTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        work_ = std::make_unique<test::WorkDir>();
        tp_ = std::make_unique<test::PlatformFakes>();
        platform_ = std::make_unique<Platform>(tp_->platform());
        a_ = new Probe(*platform_, "Book");
        b_ = new Probe(*platform_, "PendRecs");
        eventLog.clear();
    }
    void cleanup() {
        delete a_.data();
        delete b_.data();
        PENDRAKE_VERIFY_DIALOGS(tp_->dialogs);
        platform_.reset();
        tp_.reset();
        work_.reset();
    }

    void offscreenDeliversActivation();
    void firstShowingCounts();
    void switchingBetweenWindowsCounts();
    void closingAMessageBoxDoesNotCount();
    void closingAnInputBoxDoesNotCount();
    void anotherProgramAndBackDoesNotCount();
    void stepsRunAfterTheCommandThatSwitched();
    void closingAModalWindowCountsAfterTheCommand_data();
    void closingAModalWindowCountsAfterTheCommand();
    void reopenedWindowCountsAsFirstShowing();
    void refusedCloseKeepsTheWindowKnown();
    void anotherWindowAskedToTheFrontMakesTheStepsDue();
    void aWaitWithoutALoopHoldsTheStepsOff_data();
    void aWaitWithoutALoopHoldsTheStepsOff();
    void aWindowClosedBeforeItsStepsRanGetsNone();

private:
    std::unique_ptr<test::WorkDir> work_;
    std::unique_ptr<test::PlatformFakes> tp_;
    std::unique_ptr<Platform> platform_;
    QPointer<Probe> a_, b_;
};

void ActivationTest::offscreenDeliversActivation() {
    // The offscreen platform does deliver QEvent::WindowActivate on
    // activateWindow(), so the other tests drive the real event path.
    QVERIFY(bringUp(a_));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(a_));
    QVERIFY(bringUp(b_));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(b_));
}

void ActivationTest::firstShowingCounts() {
    QVERIFY(bringUp(a_));
    // Queued: not yet during the showing itself.
    QTRY_COMPARE(a_->activations, 1);
    QTest::qWait(50);
    QCOMPARE(a_->activations, 1);
}

void ActivationTest::switchingBetweenWindowsCounts() {
    QVERIFY(bringUp(a_));
    QVERIFY(bringUp(b_));
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 2);
    QCOMPARE(b_->activations, 1);
    eventLog.removeAll("Book gets the focus");
    eventLog.removeAll("PendRecs gets the focus");
    QCOMPARE(eventLog, QStringList({"Book activated", "PendRecs activated", "Book activated"}));
}

void ActivationTest::closingAMessageBoxDoesNotCount() {
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    QtDialogs dialogs;
    QString title;
    closeBoxSoon(&title);
    QCOMPARE(dialogs.message("Record saved"), Answer::Ok);
    QCOMPARE(title, kDefaultTitle);
    focusBackTo(a_);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(a_));
    QTest::qWait(50);
    QCOMPARE(a_->activations, 1);
}

void ActivationTest::closingAnInputBoxDoesNotCount() {
    QVERIFY(bringUp(b_));
    QTRY_COMPARE(b_->activations, 1);
    QtDialogs dialogs;
    closeBoxSoon();
    QCOMPARE(dialogs.input("Password?", kDefaultTitle, "x", true), QStringLiteral("x"));
    focusBackTo(b_);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(b_));
    QTest::qWait(50);
    QCOMPARE(b_->activations, 1);
}

void ActivationTest::anotherProgramAndBackDoesNotCount() {
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    // The program loses the focus altogether, then gets it back.
    QApplication::setActiveWindow(nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    QApplication::setActiveWindow(a_);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(a_));
    QTest::qWait(50);
    QCOMPARE(a_->activations, 1);
}

void ActivationTest::stepsRunAfterTheCommandThatSwitched() {
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    eventLog.clear();
    // A command of a_ that brings b_ up, then goes on with a real message box:
    // b_ gets the focus in the box's event loop, during the command.
    QPushButton* command = new QPushButton("Go", a_);
    connect(command, &QPushButton::clicked, a_, [this] {
        eventLog << "command begins";
        b_->show();
        b_->raise();
        b_->activateWindow();
        closeBoxSoon();
        QtDialogs().message("Step of the command");
        eventLog << "command ends";
    });
    command->click();
    QTRY_COMPARE(b_->activations, 1);
    QCOMPARE(eventLog, QStringList({"command begins", "PendRecs gets the focus", "command ends",
                                    "PendRecs activated"}));
}

void ActivationTest::closingAModalWindowCountsAfterTheCommand_data() {
    QTest::addColumn<bool>("focusAtOnce");
    QTest::addColumn<bool>("boxAfter");
    // The focus may come back while the dialog's wait is still ending, or later.
    QTest::newRow("focus later, box after") << false << true;
    QTest::newRow("focus at once, box after") << true << true;
    QTest::newRow("focus at once, no box after") << true << false;
}

void ActivationTest::closingAModalWindowCountsAfterTheCommand() {
    QFETCH(bool, focusAtOnce);
    QFETCH(bool, boxAfter);
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    eventLog.clear();
    // As the alarm command does: a modal window of the program, waited for as
    // the window registry waits, then further steps with a box of their own.
    QPushButton* command = new QPushButton("Alarm", a_);
    connect(command, &QPushButton::clicked, a_, [this, focusAtOnce, boxAfter] {
        eventLog << "command begins";
        QPointer<Probe> modal = new Probe(*platform_, "Alarm");
        modal->setAttribute(Qt::WA_DeleteOnClose);
        modal->setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(0, modal, [this, modal, focusAtOnce] {
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(modal));
            // Its own first showing counts while it is open.
            QTRY_COMPARE(modal->activations, 1);
            eventLog << "Alarm closes";
            modal->close();
            if (focusAtOnce)
                QApplication::setActiveWindow(a_);
            else
                focusBackTo(a_);
        });
        modal->show();
        modal->raise();
        modal->activateWindow();
        QEventLoop loop;
        connect(modal, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (modal) loop.exec(QEventLoop::DialogExec);
        eventLog << "after the dialog";
        if (boxAfter) {
            closeBoxSoon();
            QtDialogs().message("Memo updated!");
        }
        eventLog << "command ends";
    });
    command->click();
    QTRY_COMPARE(a_->activations, 2);
    QVERIFY2(eventLog.contains("Book gets the focus"), qPrintable(eventLog.join(", ")));
    eventLog.removeAll("Book gets the focus"); // in the dialog's loop or the box's: either is right
    QCOMPARE(eventLog,
             QStringList({"command begins", "Alarm gets the focus", "Alarm activated",
                          "Alarm closes", "after the dialog", "command ends", "Book activated"}));
}

void ActivationTest::reopenedWindowCountsAsFirstShowing() {
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    a_->close();
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 2);
}

namespace {
class Stubborn : public Probe {
public:
    using Probe::Probe;
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};
} // namespace

void ActivationTest::refusedCloseKeepsTheWindowKnown() {
    Stubborn stubborn(*platform_, "NotePad");
    QVERIFY(bringUp(&stubborn));
    QTRY_COMPARE(stubborn.activations, 1);
    QVERIFY(!stubborn.close());
    QVERIFY(stubborn.isVisible());
    // Still the active window it was: getting the focus back is no new activation.
    QApplication::setActiveWindow(nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    QApplication::setActiveWindow(&stubborn);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&stubborn));
    QTest::qWait(50);
    QCOMPARE(stubborn.activations, 1);
}

void ActivationTest::anotherWindowAskedToTheFrontMakesTheStepsDue() {
    ActivationTracker& tracker = platform_->activation;
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    QVERIFY(!tracker.stepsDue(a_));
    tracker.raising(a_); // itself again: nothing comes of it
    QVERIFY(!tracker.stepsDue(a_));
    // Another window asked to the front before it: coming back from it is due, even
    // before either activation has arrived.
    tracker.raising(b_);
    tracker.raising(a_);
    QVERIFY(tracker.stepsDue(a_));
    b_->show();
    b_->raise();
    b_->activateWindow();
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 2);
    QCOMPARE(b_->activations, 1);
    QVERIFY(!tracker.stepsDue(a_));
}

void ActivationTest::aWaitWithoutALoopHoldsTheStepsOff_data() {
    QTest::addColumn<bool>("ownerGoes"); // the wait ends with its owner, not by endWait()
    QTest::newRow("ended") << false;
    QTest::newRow("owner deleted") << true;
}

// A command waiting across events in the main loop itself (the modem wait) counts as
// under way: another window's activation steps and the alarm check wait for its end.
void ActivationTest::aWaitWithoutALoopHoldsTheStepsOff() {
    QFETCH(bool, ownerGoes);
    ActivationTracker& tracker = platform_->activation;
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
    QVERIFY(tracker.betweenCommands());
    auto* owner = new QObject;
    tracker.beginWait(owner);
    QVERIFY(!tracker.betweenCommands());
    QVERIFY(bringUp(b_));
    QTest::qWait(100);
    QCOMPARE(b_->activations, 0);
    if (!ownerGoes) tracker.endWait(owner);
    delete owner;
    QVERIFY(tracker.betweenCommands());
    QTRY_COMPARE(b_->activations, 1);
}

// Closed (from its frame, say) while its steps waited for a command: a closed
// window reloads nothing, and opened again it counts as a first showing.
void ActivationTest::aWindowClosedBeforeItsStepsRanGetsNone() {
    ActivationTracker& tracker = platform_->activation;
    QObject owner;
    tracker.beginWait(&owner);
    QVERIFY(bringUp(a_));
    QVERIFY(tracker.stepsDue(a_));
    QVERIFY(a_->close());
    tracker.endWait(&owner);
    QTest::qWait(100);
    QCOMPARE(a_->activations, 0);
    QVERIFY(bringUp(a_));
    QTRY_COMPARE(a_->activations, 1);
}

PENDRAKE_TEST_MAIN(ActivationTest)
#include "tst_activation.moc"
