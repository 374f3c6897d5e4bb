// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace pendrake::test {

// A scripted Hayes modem on the master side of a pseudo-terminal. The program under
// test opens slaveName() as its serial device. The modem echoes what it receives
// (as real modems do) and answers each command (the text up to a CR) by the rules
// the test gives. The slave side stays open in this process, so bytes the modem
// sends before the port is opened wait in the line.
class PtyModem : public QObject {
    Q_OBJECT
public:
    explicit PtyModem(QObject* parent = nullptr);
    ~PtyModem() override;

    bool isValid() const { return master_ >= 0; }
    QString slaveName() const { return slaveName_; }

    void setEcho(bool on) { echo_ = on; }
    // When a command starting with `prefix` arrives, send `chunks`: the first at once,
    // each next one `gapMs` later, so they reach the program in separate reads.
    void answer(const QByteArray& prefix, const QList<QByteArray>& chunks, int gapMs = 0);
    // Called for every command received, after its answer has been sent.
    std::function<void(const QByteArray& command)> onCommand;
    // Sets onCommand to run `then` once `ms` have passed after a command starting with
    // `prefix` has come (the dial command, say, while the program waits for the reply).
    void afterCommand(const QByteArray& prefix, int ms, std::function<void()> then);

    // Sends bytes to the program now.
    void send(const QByteArray& bytes);
    // The far end goes away: the master side closes, which hangs the line up, and the
    // program's side reads end of file from then on.
    void closeLine();

    // Everything received, and the commands (without their CR) in order.
    QByteArray received() const { return received_; }
    QList<QByteArray> commands() const { return commands_; }
    void clearReceived() {
        received_.clear();
        commands_.clear();
    }

    // Lets the event loop run until `n` commands have come or `ms` passed.
    bool waitForCommands(int n, int ms = 5000);

private:
    void readMaster();

    struct Rule {
        QByteArray prefix;
        QList<QByteArray> chunks;
        int gapMs;
    };
    int master_ = -1;
    int slave_ = -1;
    QString slaveName_;
    QSocketNotifier* notifier_ = nullptr;
    bool echo_ = true;
    QList<Rule> rules_;
    QByteArray received_, pendingLine_;
    QList<QByteArray> commands_;
};

} // namespace pendrake::test
