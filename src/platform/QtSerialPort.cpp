#include "QtSerialPort.h"

#include "SettingsStore.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace pendrake {

namespace {
// Long enough for a few bytes at 9600 baud on a busy line; a stuck line must not
// freeze the window for more than this.
constexpr int kWriteWaitMs = 2000;
} // namespace

QtSerialPort::QtSerialPort(SettingsStore& settings, QObject* parent)
    : SerialPort(parent), settings_(settings) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QtSerialPort::~QtSerialPort() {
    close();
}

QString QtSerialPort::deviceFor(int n) const {
    const QString named = settings_.read(QStringLiteral("Pendrake"), QStringLiteral("Ports"),
                                         QString::number(n), QString());
    if (!named.isEmpty()) return named;
    return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
}

bool QtSerialPort::setPortNumber(int n, QString* error) {
    if (n < 1 || n > kMaxPort) {
        if (error)
            *error = QStringLiteral("There is no port %1; ports are numbered 1 to %2.")
                         .arg(n)
                         .arg(kMaxPort);
        return false;
    }
    if (port_.isOpen()) {
        if (error) *error = QStringLiteral("The port cannot be changed while a dial is under way.");
        return false;
    }
    number_ = n;
    return true;
}

bool QtSerialPort::open(QString* error) {
    if (port_.isOpen()) {
        if (error) *error = QStringLiteral("The port is already in use.");
        return false;
    }
    port_.setPortName(deviceFor(number_));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        if (error) *error = port_.errorString();
        port_.clearError();
        return false;
    }
    // A modem wants DTR; a pseudo-terminal has no modem lines and refuses, which is harmless.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    losing_ = false;
    watchLine();
    return true;
}

void QtSerialPort::watchLine() {
    stopWatchingLine();
    // On a descriptor of its own: QSerialPort watches the port's one for reading.
    lineFd_ = ::fcntl(port_.handle(), F_DUPFD_CLOEXEC, 0);
    if (lineFd_ < 0) return;
    lineWatch_ = new QSocketNotifier(lineFd_, QSocketNotifier::Read, this);
    connect(lineWatch_, &QSocketNotifier::activated, this, [this] {
        pollfd line{lineFd_, POLLIN, 0};
        if (::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL))) lose();
    });
}

void QtSerialPort::stopWatchingLine() {
    if (lineWatch_) {
        lineWatch_->setEnabled(false);
        lineWatch_->deleteLater();
        lineWatch_ = nullptr;
    }
    if (lineFd_ >= 0) ::close(lineFd_);
    lineFd_ = -1;
}

void QtSerialPort::lose() {
    if (losing_) return;
    losing_ = true;
    stopWatchingLine();
    // Closed once the signal that told of it has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!losing_ || !port_.isOpen()) return;
            close();
            emit lineLost();
        },
        Qt::QueuedConnection);
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

void QtSerialPort::close() {
    stopWatchingLine();
    if (port_.isOpen()) port_.close();
    port_.clearError();
}

void QtSerialPort::discardInput() {
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::Input);
    port_.readAll(); // anything already taken into Qt's buffer
}

qint64 QtSerialPort::bytesWaiting() {
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

QByteArray QtSerialPort::readAll() {
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

bool QtSerialPort::write(const QByteArray& bytes) {
    if (!port_.isOpen() || port_.write(bytes) != bytes.size()) return false;
    // Closing drops what QSerialPort still buffers, so the bytes must be out first.
    port_.flush();
    if (port_.bytesToWrite() > 0 && !port_.waitForBytesWritten(kWriteWaitMs)) return false;
    return true;
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError: // what clearError() itself reports
        break;
    case QSerialPort::UnsupportedOperationError: // DTR/RTS on a pseudo-terminal
    case QSerialPort::TimeoutError:
        port_.clearError();
        break;
    case QSerialPort::ResourceError:
        // The device went away (unplugged, or the other end of a pty closed): a dead
        // descriptor would otherwise wake the event loop without end.
        lose();
        break;
    default:
        break;
    }
}

} // namespace pendrake
