// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace pendrake {

// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, Ctrl+C) as a request to
// close: the handler only writes to a pipe, and `close` runs in the event loop,
// so the program ends through its own exit steps. A second such signal ends it at
// once, as if none were caught.
class CloseSignals : public QObject {
    Q_OBJECT
public:
    explicit CloseSignals(std::function<void()> close, QObject* parent = nullptr);
    ~CloseSignals() override;
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    // False when the pipe or the handlers could not be set up (the signals then
    // end the program as they would without this).
    bool catching() const { return notifier_ != nullptr; }

private:
    void received();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace pendrake
