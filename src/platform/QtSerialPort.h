// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SerialPort.h"

#include <QSerialPort>

#include <functional>
#include <vector>

class QSocketNotifier;

namespace pendrake {

class SettingsStore;

// The serial line over QSerialPort. The device is chosen when the port opens, so
// a "Ports" setting changed meanwhile takes effect at the next dial.
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    // A serial device the system lists, beyond the four serial ports.
    struct Device {
        QString path;        // as opened, /dev/ttyACM0
        QString description; // the system's words for it
        QString stableName;  // its /dev/serial/by-id name; empty when it has none
    };
    using DeviceList = std::function<std::vector<Device>()>;

    // Ports 5 and up are what `devices` lists, asked each time a port opens or
    // the dialog shows them; by default the system's list.
    explicit QtSerialPort(SettingsStore& settings, QObject* parent = nullptr);
    QtSerialPort(SettingsStore& settings, DeviceList devices, QObject* parent = nullptr);
    ~QtSerialPort() override;

    // The USB and Bluetooth serial devices (QSerialPortInfo without /dev/ttyS*),
    // ordered by their stable names so a number keeps its device across reboots;
    // those without one follow, by path.
    static std::vector<Device> systemDevices();
    static void order(std::vector<Device>& devices);
    // The line open() gives when `device` cannot be opened: the device, the
    // system's reason for `err` (an errno) and the remedy where there is one.
    static QString openFailure(const QString& device, int err);

    bool setPortNumber(int n, QString* error) override;
    int portNumber() const override { return number_; }
    bool open(QString* error) override;
    bool isOpen() const override;
    void close() override;
    void discardInput() override;
    qint64 bytesWaiting() override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;

    // The device port number n stands for.
    QString deviceFor(int n) const;
    std::vector<Choice> choices() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    // Hang-up and end of file, which QSerialPort does not report: the descriptor
    // would stay readable for ever and wake the event loop without end.
    void watchLine();
    void stopWatchingLine();
    void lose();

    QString deviceFor(int n, const std::vector<Device>& listed) const;

    SettingsStore& settings_;
    DeviceList devices_;
    QSerialPort port_;
    int number_ = 1;
    QSocketNotifier* lineWatch_ = nullptr;
    int lineFd_ = -1;
    bool losing_ = false;
};

} // namespace pendrake
