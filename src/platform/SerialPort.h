#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace pendrake {

// The modem's serial line, 9600,n,8,1. Port number n is the device named by the
// setting Ports/n, else /dev/ttyS<n-1>.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    virtual bool setPortNumber(int n, QString* error) = 0;
    virtual int portNumber() const = 0;
    virtual bool open(QString* error) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual void discardInput() = 0;
    virtual qint64 bytesWaiting() = 0;
    virtual QByteArray readAll() = 0;
    virtual bool write(const QByteArray& bytes) = 0;

signals:
    void readyRead();
};

} // namespace pendrake
