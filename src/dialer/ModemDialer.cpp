// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModemDialer.h"

#include "Clipboard.h"
#include "Clock.h"
#include "DialerSettings.h"
#include "Dialogs.h"
#include "SerialPort.h"
#include "SettingsStore.h"
#include "TextForms.h"
#include "TrText.h"

#include <QPointer>

#include <cmath>

namespace pendrake {

namespace {
const QByteArray kHangUpCommand = QByteArrayLiteral("ATH0\r");
const TrText kPortNotAvailable{
    "pendrake::ModemDialer",
    QT_TRANSLATE_NOOP(
        "pendrake::ModemDialer",
        "COMM Port is not available. Change the Communications Port to another port.")};
} // namespace

ModemDialer::ModemDialer(SerialPort& serial, Dialogs& dialogs, Clock& clock, Beeper& beeper,
                         SettingsStore& settings, QObject* parent)
    : QObject(parent), serial_(serial), dialogs_(dialogs), clock_(clock), beeper_(beeper),
      settings_(settings) {
    // Queued: the replies are taken, and a dial ends, from the event loop itself, never
    // inside the port's own signal.
    connect(&serial_, &SerialPort::readyRead, this, &ModemDialer::takeReplies,
            Qt::QueuedConnection);
    connect(&serial_, &SerialPort::lineLost, this, &ModemDialer::lineGone, Qt::QueuedConnection);
}

ModemDialer::~ModemDialer() {
    hangUpLine();
}

QByteArray ModemDialer::dialCommand(const QString& toneOrPulse, const QString& number) {
    return (dialer::isTone(toneOrPulse) ? QByteArrayLiteral("ATDT") : QByteArrayLiteral("ATDP")) +
           number.toLatin1() + QByteArrayLiteral(";\r");
}

void ModemDialer::loadMethod() {
    toneOrPulse_ = dialer::readToneOrPulse(settings_);
}

void ModemDialer::beginDial() {
    int port = 0;
    if (dialer::readPort(settings_, &port))
        serial_.setPortNumber(port, nullptr); // a refused number leaves the old one
    dialPending_ = true;
    dialStart_ = clock_.now();
}

namespace {
// Below the port dialog's words: what each number stands for now.
QString portList(const SerialPort& serial) {
    QString list;
    for (const SerialPort::Choice& c : serial.choices()) {
        list += QStringLiteral("\r\n%1: %2").arg(c.number).arg(c.device);
        if (!c.description.isEmpty()) list += QStringLiteral(" (%1)").arg(c.description);
    }
    return list.isEmpty() ? list : QStringLiteral("\r\n") + list;
}
} // namespace

bool ModemDialer::dialModem(const QString& number, const Confirmed& confirmed) {
    const QByteArray command = dialCommand(toneOrPulse_, number);
    // The port's own line says which device was tried, why it failed and what helps.
    QString why;
    if (!serial_.open(&why)) {
        dialogs_.message(why.isEmpty() ? kPortNotAvailable
                                       : kPortNotAvailable + QStringLiteral("\r\n") + why);
        return false;
    }
    serial_.discardInput(); // a reply left from before this dial must not confirm it
    serial_.write(command);
    confirmed_ = confirmed;
    response_.clear();
    state_ = State::WaitingForOk;
    // What came during the write (the echo, a quick "OK") is taken like any later reply.
    QMetaObject::invokeMethod(this, &ModemDialer::takeReplies, Qt::QueuedConnection);
    return true;
}

void ModemDialer::takeReplies() {
    if (state_ != State::WaitingForOk || serial_.bytesWaiting() <= 0) return;
    response_ += QString::fromLatin1(serial_.readAll());
    if (response_.contains(QLatin1String("OK"))) confirm();
}

void ModemDialer::confirm() {
    state_ = State::Confirmed;
    beeper_.beep();
    if (confirmed_.startCallTimer) confirmed_.startCallTimer();
    if (!tell(tr("Please pick up the phone and Click OK")))
        return; // the window went while the box was open, hanging up as it went
    // Logged when the box closes, even when HangUp or the time-out came meanwhile.
    if (confirmed_.logCall) confirmed_.logCall();
    hangUpLine();
    state_ = State::Done;
    emit ended(state_);
}

void ModemDialer::lineGone() {
    // Open again means the loss was of an earlier opening; the wait is on a new line.
    if (state_ != State::WaitingForOk || serial_.isOpen()) return;
    // Nothing to hang up: the port has been closed with the line.
    state_ = State::LineLost;
    if (tell(kPortNotAvailable)) emit ended(state_);
}

void ModemDialer::hangUpLine() {
    if (!serial_.isOpen()) return;
    serial_.write(kHangUpCommand);
    serial_.close();
    dialPending_ = false;
}

void ModemDialer::endWait(State how) {
    hangUpLine();
    if (state_ != State::WaitingForOk) return;
    state_ = how;
    emit ended(state_);
}

void ModemDialer::hangUp() {
    endWait(State::Cancelled);
}

bool ModemDialer::timeOut() {
    if (!dialPending_ || dialStart_.secsTo(clock_.now()) < kDialTimeoutSecs) return false;
    dialPending_ = false;
    endWait(State::TimedOut);
    return true;
}

bool ModemDialer::tell(const QString& text) {
    const QPointer<ModemDialer> self(this);
    dialogs_.message(text);
    return !self.isNull();
}

bool ModemDialer::chooseMethod(const QString& method) {
    const bool tone = method == QLatin1String("T");
    const QString name = tone ? tr("Tone") : tr("Pulse");
    if (toneOrPulse_ == method) {
        dialogs_.message(tr("This program is already set for ") + name + tr(" Dialing!"));
        return false;
    }
    if (dialogs_.message(tr("Do you wish to set your Modem for ") + name + tr(" Dialing?"),
                         kDefaultTitle, Buttons::OkCancel) != Answer::Ok)
        return false;
    dialer::writeToneOrPulse(settings_, method);
    toneOrPulse_ = method;
    return true;
}

void ModemDialer::changePort() {
    const QString p = QString::number(serial_.portNumber());
    const QString answer = dialogs_.input(
        tr("The present communication port is ") + p +
            tr("   Enter the new/correct port number to which your modem is attached "
               "(an integer, usually from 1 to 4).") +
            portList(serial_),
        tr("Set Comm Port"), p);
    if (answer.isEmpty()) return;
    if (!text::readsAsNumber(answer)) {
        dialogs_.message(tr("Invalid number Port not changed"), tr("Bad Port Number"));
        return;
    }
    const double whole = text::wholeAtOrBelow(text::numberValue(answer));
    QString error;
    const bool fits = std::isfinite(whole) && whole >= 0 && whole <= SerialPort::kMaxPort;
    if (!fits)
        error = tr("There is no port ") + text::trimBlanks(answer) +
                tr("; ports are numbered 1 to ") + QString::number(SerialPort::kMaxPort) +
                QLatin1Char('.');
    if (!fits || !serial_.setPortNumber(static_cast<int>(whole), &error)) {
        // The port and "CPort" stay as they were.
        dialogs_.message(tr("Port not changed. ") + error, tr("Bad Port Number"));
        return;
    }
    dialogs_.message(tr("Comm Port Setting Updated"), tr("Port Updated"));
    dialer::writePort(settings_, serial_.portNumber());
}

} // namespace pendrake
