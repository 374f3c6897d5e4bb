// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

#include <csignal>

class QSocketNotifier;

namespace pendrake {

// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, Ctrl+C) as a request to
// close: the handler only writes to a pipe, and `close` runs in the event loop,
// so the program ends through its own exit steps. `close` runs once: a logout
// sends SIGTERM and then SIGHUP, a closed terminal SIGHUP from the terminal and
// from its shell, and those that come while the close runs must not cut it short.
// From its destruction on, the program is ending and they are ignored.
class CloseSignals : public QObject {
    Q_OBJECT
public:
    explicit CloseSignals(std::function<void()> close, QObject* parent = nullptr);
    ~CloseSignals() override;
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

private:
    void received();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
    bool closing_ = false;
};

// Holds the close signals back (blocked) while it lives, for the start-up steps before
// CloseSignals can be made (it needs Qt's event loop): one that comes meanwhile waits
// and reaches CloseSignals once this ends.
class HeldCloseSignals {
public:
    HeldCloseSignals();
    ~HeldCloseSignals();
    HeldCloseSignals(const HeldCloseSignals&) = delete;
    HeldCloseSignals& operator=(const HeldCloseSignals&) = delete;

private:
    sigset_t before_;
};

} // namespace pendrake
