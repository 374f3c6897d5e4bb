// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AlarmFile.h"
#include "AlarmMinutes.h"

#include <QObject>
#include <QTimer>

namespace pendrake {

class Clock;
class Notifier;
class WindowOpener;

// The alarm check while the program runs and the memo pad is closed: each minute
// the memos whose alarm has come get a notification, and nothing else; clicking one
// opens the memo pad on that memo. While the memo pad is open it checks itself, on
// the same record of minutes, so no minute is rung twice or lost between the two.
class AlarmWatch : public QObject {
    Q_OBJECT
public:
    AlarmWatch(Clock& clock, Notifier& notifier, WindowOpener& windows, QObject* parent = nullptr);
    ~AlarmWatch() override;

    alarms::DueMinutes& minutes() { return minutes_; }
    // Checks after kFirstCheckMs, then every kIntervalMs.
    void start();
    void stop() { timer_.stop(); }
    bool running() const { return timer_.isActive(); }
    static constexpr int kIntervalMs = 56000;
    static constexpr int kFirstCheckMs = 1000;

public slots:
    // One tick of the timer: the check, unless the memo pad is open.
    void check();

private:
    void showMemo(const QVariant& tag);

    Clock& clock_;
    Notifier& notifier_;
    WindowOpener& windows_;
    QTimer timer_;
    alarms::DueMinutes minutes_;
    memos::AlarmFile file_;
};

} // namespace pendrake
