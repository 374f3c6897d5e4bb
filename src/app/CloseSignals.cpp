// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace pendrake {

namespace {

constexpr int kCaught[] = {SIGTERM, SIGINT, SIGHUP};
int selfPipe[2] = {-1, -1};

void setAll(void (*action)(int)) {
    for (int sig : kCaught)
        std::signal(sig, action);
}

extern "C" void onCloseSignal(int sig) {
    const int saved = errno;
    const char c = static_cast<char>(sig);
    // A full pipe already holds a request to close.
    [[maybe_unused]] const ssize_t n = ::write(selfPipe[1], &c, 1);
    errno = saved;
}

} // namespace

CloseSignals::CloseSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
    if (selfPipe[0] >= 0 || ::pipe2(selfPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = onCloseSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kCaught) {
        if (::sigaction(sig, &sa, nullptr) != 0) {
            setAll(SIG_DFL);
            return;
        }
    }
    notifier_ = new QSocketNotifier(selfPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::received);
}

CloseSignals::~CloseSignals() {
    if (!notifier_) return;
    // Past the program's exit steps (the lock and socket are gone): a late signal has
    // nothing left to close, and does not turn a clean end into a killed one.
    setAll(SIG_IGN);
    delete notifier_;
    ::close(selfPipe[0]);
    ::close(selfPipe[1]);
    selfPipe[0] = selfPipe[1] = -1;
}

HeldCloseSignals::HeldCloseSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kCaught)
        sigaddset(&held, sig);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

HeldCloseSignals::~HeldCloseSignals() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void CloseSignals::received() {
    char drained[16];
    while (::read(selfPipe[0], drained, sizeof drained) > 0) {
    }
    if (closing_) return;
    closing_ = true;
    if (close_) close_();
}

} // namespace pendrake
