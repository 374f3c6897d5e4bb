#pragma once

#include "SerialPort.h"

#include <QSerialPort>

class QSocketNotifier;

namespace pendrake {

class SettingsStore;

// The serial line over QSerialPort. The device is chosen when the port opens, so
// a "Ports" setting changed meanwhile takes effect at the next dial.
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(SettingsStore& settings, QObject* parent = nullptr);
    ~QtSerialPort() override;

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

private:
    void onError(QSerialPort::SerialPortError error);
    // Hang-up and end of file, which QSerialPort does not report: the descriptor
    // would stay readable for ever and wake the event loop without end.
    void watchLine();
    void stopWatchingLine();
    void lose();

    SettingsStore& settings_;
    QSerialPort port_;
    int number_ = 1;
    QSocketNotifier* lineWatch_ = nullptr;
    int lineFd_ = -1;
    bool losing_ = false;
};

} // namespace pendrake
