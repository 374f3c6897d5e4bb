// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <vector>

namespace pendrake {

// The modem's serial line, 9600,n,8,1. Port number n is the device named by the
// setting "Pendrake" / "Ports" / "n", else for 1 to 4 the serial ports /dev/ttyS0
// to /dev/ttyS3, and from 5 on the other serial devices the system lists (USB
// and Bluetooth modems). readyRead() is emitted when received characters are
// waiting, so a wait can sleep in an event loop.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Refused (false, number unchanged) for a number outside 1..kMaxPort or while open.
    virtual bool setPortNumber(int n, QString* error) = 0;
    virtual int portNumber() const = 0;
    // False, with the reason, when the device cannot be opened or is open already:
    // one line naming the device, what went wrong and what to do about it.
    virtual bool open(QString* error) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // Drops every received character not read yet.
    virtual void discardInput() = 0;
    virtual qint64 bytesWaiting() = 0;
    virtual QByteArray readAll() = 0;
    // The bytes have left for the line when this returns true.
    virtual bool write(const QByteArray& bytes) = 0;

    // What a port number stands for now, for the port dialog.
    struct Choice {
        int number = 0;
        QString device;
        QString description; // what the system calls it; empty when it says nothing
    };
    // Every number that stands for a device now, in order; none when unknown.
    virtual std::vector<Choice> choices() const { return {}; }

    static constexpr int kMaxPort = 255;

signals:
    void readyRead();
    // The line went away while open (the device removed, the far end closed or hung
    // up): the port has been closed.
    void lineLost();
};

} // namespace pendrake
