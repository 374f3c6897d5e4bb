// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace pendrake {

class ModuleWindow;

// Decides when a window "becomes the active window of the program": on its first
// activation, and whenever another of the program's own windows was active
// before it. Message and input boxes, and other programs, never count.
class ActivationTracker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Called by ModuleWindow on every QEvent::WindowActivate.
    void windowActivated(ModuleWindow* window);
    // Called when a window closes, so reopening it counts as a first showing; its
    // steps still to come are dropped.
    void windowClosed(ModuleWindow* window);
    // Called when a window is asked to the front; its activation arrives later.
    void raising(ModuleWindow* window);
    // Whether the window's activation steps are still to come: queued, or due at its
    // next activation because another window (or none yet) was active last, or has
    // been asked to the front since.
    bool stepsDue(const ModuleWindow* window) const;
    // No command of any window is under way: no box, modal window or popup is open
    // and events are handled by the main loop itself, not a wait nested in it.
    bool betweenCommands();
    // A command that waits across events without a loop of its own (the dialer's
    // wait for the modem) is under way, as under a box, from beginWait() until
    // endWait() or until `owner` goes.
    void beginWait(QObject* owner);
    void endWait(QObject* owner);

private:
    void schedule(int delayMs);
    void drain();
    bool commandRunning();
    bool waitUnderWay();

    QPointer<ModuleWindow> last_;
    // Windows asked to the front since the last activation arrived.
    QList<QPointer<ModuleWindow>> raising_;
    // Windows whose activation steps are due, in the order they became active.
    QList<QPointer<ModuleWindow>> pending_;
    bool scheduled_ = false;
    // The event-loop depth at which no command is under way (the main loop).
    int baseLevel_ = -1;
    // The owners of the waits under way (beginWait).
    QList<QPointer<QObject>> waits_;
};

} // namespace pendrake
