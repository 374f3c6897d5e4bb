// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PtyModem.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace pendrake::test {

PtyModem::PtyModem(QObject* parent) : QObject(parent) {
    char name[256] = {};
    // On failure both descriptors go back to -1, so isValid() is false, no notifier exists and the
    // destructor has nothing to close.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    slaveName_ = QString::fromLocal8Bit(name);
    // Raw both ways, so CR is not turned into LF before the program reads it.
    termios tio{};
    if (::tcgetattr(slave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // From here on the event loop drives the modem: commands are read and answered only while it
    // runs.
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyModem::readMaster);
}

PtyModem::~PtyModem() {
    // The notifier goes before the descriptor it watches is closed. After closeLine() it is null
    // and master_ is -1, so neither is released twice.
    delete notifier_;
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

void PtyModem::answer(const QByteArray& prefix, const QList<QByteArray>& chunks, int gapMs) {
    rules_.append({prefix, chunks, gapMs});
}

void PtyModem::afterCommand(const QByteArray& prefix, int ms, std::function<void()> then) {
    // This takes the place of any handler set before. The timer is bound to this object, so it
    // does not fire once the modem is gone.
    onCommand = [this, prefix, ms, then](const QByteArray& command) {
        if (command.startsWith(prefix)) QTimer::singleShot(ms, this, then);
    };
}

void PtyModem::send(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Any other error, a full line included, ends the send with the rest unwritten. A delayed
        // chunk that comes due after closeLine() ends here too, as master_ is then -1.
        if (n <= 0) return;
        done += n;
    }
}

void PtyModem::closeLine() {
    delete notifier_;
    notifier_ = nullptr;
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

void PtyModem::readMaster() {
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // The master does not block, so a drained line ends the loop with an error instead of
        // waiting.
        if (n <= 0) break;
        const QByteArray bytes(buf, n);
        received_ += bytes;
        if (echo_) send(bytes);
        for (char c : bytes) {
            if (c != '\r') {
                // A command may come in pieces over several reads, so its start is kept in a
                // member. Only CR ends it: a line feed after the CR would become the first byte of
                // the next command.
                pendingLine_ += c;
                continue;
            }
            const QByteArray command = pendingLine_;
            pendingLine_.clear();
            commands_ << command;
            for (const Rule& rule : std::as_const(rules_)) {
                // The first rule that fits wins, so a longer prefix must be added before a shorter
                // one: with "AT" ahead of "ATD", "ATDT5" gets the answer for "AT".
                if (!command.startsWith(rule.prefix)) continue;
                for (int i = 0; i < rule.chunks.size(); ++i) {
                    const QByteArray chunk = rule.chunks[i];
                    // With a gap of 50, three chunks go out at 0, 50 and 100 ms.
                    if (i == 0 || rule.gapMs <= 0)
                        send(chunk);
                    else
                        QTimer::singleShot(rule.gapMs * i, this, [this, chunk] { send(chunk); });
                }
                break;
            }
            if (onCommand) onCommand(command);
        }
    }
}

bool PtyModem::waitForCommands(int n, int ms) {
    QDeadlineTimer deadline(ms);
    // Waiting must run the event loop, or the notifier would never deliver a command. The count
    // includes commands that came before the call, back to the last clearReceived().
    while (commands_.size() < n && !deadline.hasExpired())
        QTest::qWait(10);
    return commands_.size() >= n;
}

} // namespace pendrake::test
