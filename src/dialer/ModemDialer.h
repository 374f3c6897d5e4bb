// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

namespace pendrake {

class Beeper;
class Clock;
class Dialogs;
class SerialPort;
class SettingsStore;

// The Hayes modem exchange of the dialer: dial, wait for "OK", hang up, the dial
// time-out, tone/pulse and the port dialog. The window reads and writes its
// controls and calls these steps; everything here runs without a window.
//
// A dial is a state machine, not a loop: dialModem() writes the command and returns;
// the line's replies (readyRead), its loss (lineLost), HangUp and the time-out step
// of the window's one-second tick move it on, and ended() tells how it came out.
class ModemDialer : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle,         // no dial has waited yet
        WaitingForOk, // the dial command is written; replies are collected
        Confirmed,    // "OK" came: the pick-up message is open
        Done,         // confirmed, logged, hung up
        TimedOut,     // no "OK" within the time-out: hung up
        Cancelled,    // HangUp while waiting: hung up
        LineLost,     // the line went away while waiting: closed and told
    };
    Q_ENUM(State)

    ModemDialer(SerialPort& serial, Dialogs& dialogs, Clock& clock, Beeper& beeper,
                SettingsStore& settings, QObject* parent = nullptr);
    // Hangs up a dial under way, without a word: whoever would hear of it goes too.
    ~ModemDialer() override;

    static constexpr int kDialTimeoutSecs = 20;

    // What a confirmed dial does between the beep and the hang-up.
    struct Confirmed {
        std::function<void()> startCallTimer;
        std::function<void()> logCall;
    };

    // "ATDT"/"ATDP", the number, ";" and CR.
    static QByteArray dialCommand(const QString& toneOrPulse, const QString& number);

    QString toneOrPulse() const { return toneOrPulse_; }
    // Reads "T/P" into toneOrPulse.
    void loadMethod();

    // Dial steps 2 and 3: the stored port (kept as it was when unusable), and the
    // start of the dial's time-out.
    void beginDial();
    // Opens the port and sends the dial command for `number`; true when the wait for
    // "OK" has begun, whose end ended() tells. False, with the unavailable-port
    // message shown, when the port cannot be opened (in use by a dial that waits,
    // say, which goes on as it was).
    bool dialModem(const QString& number, const Confirmed& confirmed);
    // Steps 1 and 2 of HangUp: a dial waiting ends (Cancelled) and the modem is hung
    // up when the port is open.
    void hangUp();
    // The time-out step of the window's tick: true when it is due now (dialPending
    // cleared), and a dial waiting has then ended (TimedOut), hung up.
    bool timeOut();

    // Tone and Pulse; true when the method changed.
    bool chooseTone() { return chooseMethod(QStringLiteral("T")); }
    bool choosePulse() { return chooseMethod(QStringLiteral("P")); }
    // The port dialog.
    void changePort();

    State state() const { return state_; }
    // A dial waits for "OK".
    bool waiting() const { return state_ == State::WaitingForOk; }
    bool dialPending() const { return dialPending_; }
    QString numberToDial() const { return numberToDial_; }
    void setNumberToDial(const QString& n) { numberToDial_ = n; }
    QDateTime dialStart() const { return dialStart_; }
    // The modem's replies collected by the last wait.
    QString response() const { return response_; }

signals:
    // A dial that waited has come to its end: Done, TimedOut, Cancelled or LineLost.
    void ended(ModemDialer::State how);

private:
    // The replies waiting on the line, while a dial waits for "OK".
    void takeReplies();
    // "OK" came: beep, call timer, pick-up message, log, hang up.
    void confirm();
    void lineGone();
    // Ends a dial that waits as `how`; the modem is hung up in any case.
    void endWait(State how);
    // Hangs up when the port is open; the line is left closed.
    void hangUpLine();
    // Shows a message; false when this object went while it was open.
    bool tell(const QString& text);
    bool chooseMethod(const QString& method);

    SerialPort& serial_;
    Dialogs& dialogs_;
    Clock& clock_;
    Beeper& beeper_;
    SettingsStore& settings_;

    QString toneOrPulse_ = QStringLiteral("T");
    QString numberToDial_;
    bool dialPending_ = false;
    QDateTime dialStart_;
    State state_ = State::Idle;
    Confirmed confirmed_;
    QString response_;
};

} // namespace pendrake
