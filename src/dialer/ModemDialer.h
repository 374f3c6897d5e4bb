#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pendrake {

class Beeper;
class Clock;
class Dialogs;
class SerialPort;
class SettingsStore;

// The Hayes modem exchange of the dialer: dial, wait for "OK", hang up, the dial
// time-out, tone/pulse and the port dialog. The window reads and writes its
// controls and calls these steps; everything here runs without a window.
class ModemDialer : public QObject {
    Q_OBJECT
public:
    ModemDialer(SerialPort& serial, Dialogs& dialogs, Clock& clock, Beeper& beeper,
                SettingsStore& settings, QObject* parent = nullptr);
    ~ModemDialer() override;

    static constexpr int kDialTimeoutSecs = 20;

    // What a confirmed dial does between the beep and the hang-up.
    struct Confirmed {
        std::function<void()> startCallTimer;
        std::function<void()> logCall;
    };
    enum class Outcome { Unavailable, Confirmed, Ended };

    // "ATDT"/"ATDP", the number, ";" and CR.
    static QByteArray dialCommand(const QString& toneOrPulse, const QString& number);
    // Digits, "-", "(", ")" and blanks only.

    QString toneOrPulse() const { return toneOrPulse_; }
    // Reads "T/P" into toneOrPulse.
    void loadMethod();

    // Dial steps 2 and 3: the stored port (kept as it was when unusable), and the
    // start of the dial's time-out.
    void beginDial();
    // Sends the dial command for `number` and waits until "OK", HangUp, the time-out
    // or the end of the program. Returns Ended at once, touching nothing, when this
    // object was destroyed during the wait.
    Outcome dialModem(const QString& number, const Confirmed& confirmed);
    // Steps 1 and 2 of HangUp: ends any wait and hangs the modem up when the port is open.
    void hangUp();
    // The time-out step of the tick; true when HangUp is due now (dialPending cleared).
    bool timeoutDue();
    // Wakes a waiting dial so it looks at the line and its flags again.
    void wake();

    // Tone and Pulse; true when the method changed.
    bool chooseTone() { return chooseMethod(QStringLiteral("T")); }
    bool choosePulse() { return chooseMethod(QStringLiteral("P")); }
    // The port dialog.
    void changePort();

    // A wait is under way that HangUp has not ended yet.
    bool waiting() const;
    bool dialPending() const { return dialPending_; }
    QString numberToDial() const { return numberToDial_; }
    void setNumberToDial(const QString& n) { numberToDial_ = n; }
    QDateTime dialStart() const { return dialStart_; }
    // The modem's replies collected by the last wait.
    QString response() const { return response_; }

private:
    struct Wait;
    bool chooseMethod(const QString& method);
    // Hangs up when the port is open; the line is left closed.
    void hangUpLine();

    SerialPort& serial_;
    Dialogs& dialogs_;
    Clock& clock_;
    Beeper& beeper_;
    SettingsStore& settings_;

    QString toneOrPulse_ = QStringLiteral("T");
    QString numberToDial_;
    bool dialPending_ = false;
    QDateTime dialStart_;
    bool cancelRequested_ = false;
    QString response_;
    // Waits in progress, innermost last (a dial from the menu can nest in another's wait).
    std::vector<Wait*> waits_;
    // Cleared when this object goes: a wait may outlive it (its window deleted from
    // inside the wait) and must then leave without touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pendrake
