#include "ModemDialer.h"

#include "Clipboard.h"
#include "Clock.h"
#include "DialerSettings.h"
#include "Dialogs.h"
#include "SerialPort.h"
#include "SettingsStore.h"
#include "TextForms.h"

#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace pendrake {

namespace {
const QByteArray kHangUpCommand = QByteArrayLiteral("ATH0\r");
} // namespace

struct ModemDialer::Wait {
    QEventLoop loop;
    bool woken = false;
    bool stop = false;
};

ModemDialer::ModemDialer(SerialPort& serial, Dialogs& dialogs, Clock& clock, Beeper& beeper,
                         SettingsStore& settings, QObject* parent)
    : QObject(parent), serial_(serial), dialogs_(dialogs), clock_(clock), beeper_(beeper),
      settings_(settings) {
    connect(&serial_, &SerialPort::readyRead, this, &ModemDialer::wake);
    connect(&serial_, &SerialPort::lineLost, this, &ModemDialer::wake);
}

ModemDialer::~ModemDialer() {
    hangUp();
    *alive_ = false;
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
    cancelRequested_ = false;
}

namespace {
// The port's own line says which device was tried, why it failed and what helps.
void portNotAvailable(Dialogs& dialogs, const QString& why = QString()) {
    QString text = QStringLiteral("COMM Port is not available. Change the Communications "
                                  "Port to another port.");
    if (!why.isEmpty()) text += QStringLiteral("\r\n") + why;
    dialogs.message(text);
}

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

ModemDialer::Outcome ModemDialer::dialModem(const QString& number, const Confirmed& confirmed) {
    const QByteArray command = dialCommand(toneOrPulse_, number);
    QString why;
    if (!serial_.open(&why)) {
        portNotAvailable(dialogs_, why);
        return Outcome::Unavailable;
    }
    serial_.discardInput(); // a reply left from before this dial must not confirm it
    serial_.write(command);

    response_.clear();
    Outcome outcome = Outcome::Ended;
    Wait wait;
    waits_.push_back(&wait);
    const std::shared_ptr<bool> alive = alive_;
    for (;;) {
        if (serial_.bytesWaiting() > 0) {
            response_ += QString::fromLatin1(serial_.readAll());
            if (response_.contains(QLatin1String("OK"))) {
                beeper_.beep();
                if (confirmed.startCallTimer) confirmed.startCallTimer();
                dialogs_.message(QStringLiteral("Please pick up the phone and Click OK"));
                if (!*alive) return Outcome::Ended; // the window went while the box was open
                if (confirmed.logCall) confirmed.logCall();
                hangUpLine();
                outcome = Outcome::Confirmed;
                break;
            }
        }
        if (wait.stop || cancelRequested_) {
            cancelRequested_ = false;
            break;
        }
        // Closed under the wait by nothing but the line going away: there is no modem
        // left to answer or to hang up.
        if (!serial_.isOpen()) {
            outcome = Outcome::Unavailable;
            break;
        }
        // Sleeps until the line, the tick or HangUp wakes it.
        wait.woken = false;
        wait.loop.exec();
        if (!*alive) return Outcome::Ended; // hung up by the destructor
        if (!wait.woken) break; // every event loop was told to quit: the program is ending
    }
    waits_.erase(std::find(waits_.begin(), waits_.end(), &wait));
    hangUpLine();
    if (outcome == Outcome::Unavailable) portNotAvailable(dialogs_);
    return outcome;
}

void ModemDialer::hangUpLine() {
    if (!serial_.isOpen()) return;
    serial_.write(kHangUpCommand);
    serial_.close();
    dialPending_ = false;
}

void ModemDialer::hangUp() {
    cancelRequested_ = true;
    // Every wait under way ends, so a dial cannot be left waiting under another one.
    for (Wait* w : waits_)
        w->stop = true;
    hangUpLine();
    wake();
}

bool ModemDialer::waiting() const {
    // A wait told to stop is over for the window, even while a box of its own (the
    // pick-up message) keeps it from returning.
    return std::any_of(waits_.begin(), waits_.end(), [](const Wait* w) { return !w->stop; });
}

bool ModemDialer::timeoutDue() {
    if (!dialPending_ || dialStart_.secsTo(clock_.now()) < kDialTimeoutSecs) return false;
    dialPending_ = false;
    return true;
}

void ModemDialer::wake() {
    for (Wait* w : waits_) {
        w->woken = true;
        w->loop.quit();
    }
}

bool ModemDialer::chooseMethod(const QString& method) {
    const bool tone = method == QLatin1String("T");
    const QString name = tone ? QStringLiteral("Tone") : QStringLiteral("Pulse");
    if (toneOrPulse_ == method) {
        dialogs_.message(QStringLiteral("This program is already set for ") + name +
                         QStringLiteral(" Dialing!"));
        return false;
    }
    if (dialogs_.message(QStringLiteral("Do you wish to set your Modem for ") + name +
                             QStringLiteral(" Dialing?"),
                         kDefaultTitle, Buttons::OkCancel) != Answer::Ok)
        return false;
    dialer::writeToneOrPulse(settings_, method);
    toneOrPulse_ = method;
    return true;
}

void ModemDialer::changePort() {
    const QString p = QString::number(serial_.portNumber());
    const QString answer = dialogs_.input(
        QStringLiteral("The present communication port is ") + p +
            QStringLiteral("   Enter the new/correct port number to which your modem is attached "
                           "(an integer, usually from 1 to 4).") +
            portList(serial_),
        QStringLiteral("Set Comm Port"), p);
    if (answer.isEmpty()) return;
    if (!text::readsAsNumber(answer)) {
        dialogs_.message(QStringLiteral("Invalid number Port not changed"),
                         QStringLiteral("Bad Port Number"));
        return;
    }
    const double whole = text::wholeAtOrBelow(text::numberValue(answer));
    QString error;
    const bool fits = std::isfinite(whole) && whole >= 0 && whole <= SerialPort::kMaxPort;
    if (!fits)
        error = QStringLiteral("There is no port ") + text::trimBlanks(answer) +
                QStringLiteral("; ports are numbered 1 to ") +
                QString::number(SerialPort::kMaxPort) + QLatin1Char('.');
    if (!fits || !serial_.setPortNumber(static_cast<int>(whole), &error)) {
        // The port and "CPort" stay as they were.
        dialogs_.message(QStringLiteral("Port not changed. ") + error,
                         QStringLiteral("Bad Port Number"));
        return;
    }
    dialogs_.message(QStringLiteral("Comm Port Setting Updated"), QStringLiteral("Port Updated"));
    dialer::writePort(settings_, serial_.portNumber());
}

} // namespace pendrake
