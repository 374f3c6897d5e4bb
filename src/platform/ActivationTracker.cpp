// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActivationTracker.h"

#include "ModuleWindow.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace pendrake {

void ActivationTracker::windowActivated(ModuleWindow* window) {
    const int level = QThread::currentThread()->loopLevel();
    if (baseLevel_ < 0 || level < baseLevel_) baseLevel_ = level;
    raising_.clear();
    // The same window again: a message or input box over it closed, or the
    // person came back from another program.
    if (last_ == window) return;
    last_ = window;
    pending_.append(window);
    schedule(0);
}

void ActivationTracker::windowClosed(ModuleWindow* window) {
    if (last_ == window) last_ = nullptr;
    // A closed window's steps still waiting would reload it behind the person's
    // back (and could ask a password for a window that is gone).
    pending_.removeAll(window);
    raising_.removeAll(window);
}

void ActivationTracker::raising(ModuleWindow* window) {
    raising_.append(window);
}

bool ActivationTracker::stepsDue(const ModuleWindow* window) const {
    if (last_ != window) return true;
    // Another window comes to the front first: coming back from it brings the steps.
    for (const QPointer<ModuleWindow>& w : raising_)
        if (w && w != window) return true;
    for (const QPointer<ModuleWindow>& w : pending_)
        if (w == window) return true;
    return false;
}

void ActivationTracker::schedule(int delayMs) {
    if (scheduled_) return;
    scheduled_ = true;
    const auto run = [this] {
        scheduled_ = false;
        drain();
    };
    // Straight after the current event when it can run; a retry waits a little.
    if (delayMs == 0)
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    else
        QTimer::singleShot(delayMs, this, run);
}

void ActivationTracker::beginWait(QObject* owner) {
    if (!waits_.contains(owner)) waits_.append(owner);
}

void ActivationTracker::endWait(QObject* owner) {
    waits_.removeAll(owner);
    // Steps held off by the wait run now, not at the next retry.
    if (!waits_.isEmpty() || pending_.isEmpty()) return;
    schedule(0);
}

bool ActivationTracker::waitUnderWay() {
    // An owner that went has ended its wait.
    waits_.removeIf([](const QPointer<QObject>& w) { return w.isNull(); });
    return !waits_.isEmpty();
}

// A command is still under way while a message or input box is open, while a
// wait without a loop of its own is (the modem wait), or while events are
// handled in a loop nested deeper than the main loop and the waits of the open
// modal windows (a box's loop, a modal window's wait that is just ending).
bool ActivationTracker::commandRunning() {
    if (waitUnderWay()) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<const ModuleWindow*>(modal)) return true;
    int modalWindows = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal() && qobject_cast<const ModuleWindow*>(w)) ++modalWindows;
    const int level = QThread::currentThread()->loopLevel();
    if (baseLevel_ < 0 || level < baseLevel_) baseLevel_ = level;
    return level > baseLevel_ + modalWindows;
}

bool ActivationTracker::betweenCommands() {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    if (waitUnderWay()) return false;
    const int level = QThread::currentThread()->loopLevel();
    if (baseLevel_ < 0 || level < baseLevel_) baseLevel_ = level;
    return level <= baseLevel_;
}

void ActivationTracker::drain() {
    while (!pending_.isEmpty()) {
        if (!pending_.first()) {
            pending_.removeFirst();
            continue;
        }
        if (commandRunning()) {
            // Look again shortly; the command that caused the switch goes first.
            schedule(20);
            return;
        }
        // One window's steps (which may ask for a password) end before the
        // next window's begin.
        const QPointer<ModuleWindow> target = pending_.takeFirst();
        target->runActivation();
    }
}

} // namespace pendrake
