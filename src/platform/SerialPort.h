#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace pendrake {

// The modem's serial line, 9600,n,8,1. Port number n is the device named by the
// setting "Pendrake" / "Ports" / "n", else /dev/ttyS<n-1>. readyRead() is emitted
// when received characters are waiting, so a wait can sleep in an event loop.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Refused (false, number unchanged) for a number outside 1..kMaxPort or while open.
    virtual bool setPortNumber(int n, QString* error) = 0;
    virtual int portNumber() const = 0;
    // False, with the reason, when the device cannot be opened or is open already.
    virtual bool open(QString* error) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // Drops every received character not read yet.
    virtual void discardInput() = 0;
    virtual qint64 bytesWaiting() = 0;
    virtual QByteArray readAll() = 0;
    // The bytes have left for the line when this returns true.
    virtual bool write(const QByteArray& bytes) = 0;

    static constexpr int kMaxPort = 255;

signals:
    void readyRead();
    // The line went away while open (the device removed, the far end closed or hung
    // up): the port has been closed.
    void lineLost();
};

} // namespace pendrake
