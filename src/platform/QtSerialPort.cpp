// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtSerialPort.h"

#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
    : QtSerialPort(settings, &QtSerialPort::systemDevices, parent) {}

QtSerialPort::QtSerialPort(SettingsStore& settings, DeviceList devices, QObject* parent)
    : SerialPort(parent), settings_(settings), devices_(std::move(devices)) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QtSerialPort::~QtSerialPort() {
    close();
}

namespace {
constexpr int kSerialPorts = 4; // 1 to 4 are /dev/ttyS0 to /dev/ttyS3

// QSerialPort reports a device that another program holds (its lock file, or
// the line opened for exclusive use) as a permission error: the device's own
// open tells the two apart.
QString whyNotOpened(const QString& device, QSerialPort::SerialPortError error,
                     const QString& qtReason) {
    if (error == QSerialPort::DeviceNotFoundError) return QtSerialPort::openFailure(device, ENOENT);
    const int fd =
        ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const int err = errno;
    if (fd >= 0) {
        ::close(fd);
        if (error == QSerialPort::PermissionError) return QtSerialPort::openFailure(device, EBUSY);
        return QCoreApplication::translate("pendrake::QtSerialPort", "%1 cannot be opened: %2.")
            .arg(device, qtReason);
    }
    return QtSerialPort::openFailure(device, err);
}
} // namespace

std::vector<QtSerialPort::Device> QtSerialPort::systemDevices() {
    // The stable names are links to the devices.
    QHash<QString, QString> stable;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byId.entryInfoList(QDir::Files | QDir::System))
        stable.insert(link.canonicalFilePath(), link.fileName());
    std::vector<Device> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString path = info.systemLocation();
        if (path.startsWith(QLatin1String("/dev/ttyS"))) continue;
        devices.push_back(
            {path, info.description(), stable.value(QFileInfo(path).canonicalFilePath())});
    }
    order(devices);
    return devices;
}

void QtSerialPort::order(std::vector<Device>& devices) {
    std::stable_sort(devices.begin(), devices.end(), [](const Device& a, const Device& b) {
        if (a.stableName.isEmpty() != b.stableName.isEmpty()) return b.stableName.isEmpty();
        return a.stableName.isEmpty() ? a.path < b.path : a.stableName < b.stableName;
    });
}

QString QtSerialPort::deviceFor(int n) const {
    return deviceFor(n, n > kSerialPorts ? devices_() : std::vector<Device>());
}

QString QtSerialPort::deviceFor(int n, const std::vector<Device>& listed) const {
    const QString named = settings_.read(QStringLiteral("Pendrake"), QStringLiteral("Ports"),
                                         QString::number(n), QString());
    if (!named.isEmpty()) return named;
    if (n > kSerialPorts && std::size_t(n - kSerialPorts) <= listed.size())
        return listed[std::size_t(n - kSerialPorts - 1)].path;
    return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
}

std::vector<SerialPort::Choice> QtSerialPort::choices() const {
    const std::vector<Device> listed = devices_();
    std::vector<Choice> out;
    const int last = std::min<int>(kMaxPort, kSerialPorts + int(listed.size()));
    for (int n = 1; n <= last; ++n) {
        Choice c{n, deviceFor(n, listed), QString()};
        for (const Device& d : listed)
            if (d.path == c.device) c.description = d.description;
        out.push_back(c);
    }
    return out;
}

QString QtSerialPort::openFailure(const QString& device, int err) {
    QString remedy;
    switch (err) {
    case EACCES:
    case EPERM:
        remedy = tr("Add your account to the 'dialout' group (then log in again).");
        break;
    case EBUSY:
        remedy = tr("Another program is using it.");
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        remedy = tr("It is not connected.");
        break;
    default:
        break;
    }
    QString line =
        tr("%1 cannot be opened: %2.").arg(device, QString::fromLocal8Bit(std::strerror(err)));
    if (!remedy.isEmpty()) line += QLatin1Char(' ') + remedy;
    return line;
}

bool QtSerialPort::setPortNumber(int n, QString* error) {
    if (n < 1 || n > kMaxPort) {
        if (error)
            *error = tr("There is no port %1; ports are numbered 1 to %2.").arg(n).arg(kMaxPort);
        return false;
    }
    if (port_.isOpen()) {
        if (error) *error = tr("The port cannot be changed while a dial is under way.");
        return false;
    }
    number_ = n;
    return true;
}

bool QtSerialPort::open(QString* error) {
    const QString device = deviceFor(number_);
    if (port_.isOpen()) {
        if (error) *error = tr("%1 is in use by a dial already under way.").arg(device);
        return false;
    }
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        if (error) *error = whyNotOpened(device, port_.error(), port_.errorString());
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
