// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pendrake {

namespace {

// A command line is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxMessage = 64 * 1024;
constexpr int kPeerPatienceMs = 5000;
const QByteArray kAccepted = QByteArrayLiteral("ok\n");

// Where the socket, and a lock the data directory cannot take, are made.
QString runtimeDir() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// Named by the directory's device and inode, so every path to it (links, bind
// mounts) meets the same program; empty when it cannot be looked at.
QString runtimePathFor(const QString& dir, const char* suffix) {
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0) return QString();
    return QDir(runtimeDir())
        .filePath(QStringLiteral("pendrake-%1-%2.%3")
                      .arg(quint64(st.st_dev), 0, 16)
                      .arg(quint64(st.st_ino), 0, 16)
                      .arg(QLatin1String(suffix)));
}

QString lockErrorText(QLockFile::LockError e) {
    return e == QLockFile::PermissionError ? SingleInstance::tr("permission denied")
                                           : SingleInstance::tr("it cannot be written");
}

// Only this user's own processes may hand anything over.
bool peerIsThisUser(const QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(const QString& dir, QObject* parent)
    : QObject(parent), dir_(QDir(dir).absolutePath()), socketPath_(runtimePathFor(dir_, "socket")),
      dirLock_(QDir(dir_).filePath(kLockName)) {
    // The program runs for days: only a dead owner makes a lock stale, never its age.
    dirLock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection())
            serve(s);
    });
}

SingleInstance::~SingleInstance() {
    // The socket goes before the lock, so a start in between finds neither half alive.
    server_.close();
    if (held_) held_->unlock();
}

QString SingleInstance::lockPath() const {
    return held_ ? held_->fileName() : dirLock_.fileName();
}

QString SingleInstance::runtimeLockPath() const {
    return runtimePathFor(dir_, "lock");
}

QString SingleInstance::holder(const QLockFile& lock) const {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return tr("another Pendrake");
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return tr("Pendrake (process %1)").arg(pid);
    return tr("Pendrake (process %1 on %2)").arg(pid).arg(host);
}

SingleInstance::Role SingleInstance::start(const QStringList& arguments) {
    why_.clear();
    const QDeadlineTimer deadline(patienceMs_);
    QString lastWhy;
    QLockFile* lock = &dirLock_;
    for (;;) {
        if (lock->tryLock(0)) {
            listenHolding(*lock);
            return Role::First;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            const QString inDir =
                tr("no lock file can be made in \"%1\" (%2)")
                    .arg(QDir::toNativeSeparators(dir_), lockErrorText(lock->error()));
            if (lock == &dirLock_) {
                const QString path = runtimeLockPath();
                if (path.isEmpty()) {
                    why_ = inDir + tr(", and the directory cannot be looked at");
                    return Role::NoLock;
                }
                runtimeLock_ = std::make_unique<QLockFile>(path);
                runtimeLock_->setStaleLockTime(0);
                lock = runtimeLock_.get();
                continue;
            }
            why_ =
                tr("no lock file can be made in the data directory \"%1\" nor as "
                   "\"%2\" (%3), so another Pendrake on the same files would not "
                   "be noticed")
                    .arg(QDir::toNativeSeparators(dir_), QDir::toNativeSeparators(lock->fileName()),
                         lockErrorText(lock->error()));
            return Role::NoLock;
        }
        switch (handOver(arguments, &lastWhy)) {
        case Handed::Taken:
            return Role::HandedOver;
        case Handed::Waiting:
            // The arguments are on its socket: sent again, they would be taken twice.
            return Role::Busy;
        case Handed::Not:
            break;
        }
        // The holder may be starting up and not listening yet.
        if (deadline.hasExpired()) break;
        QThread::msleep(100);
    }
    why_ = tr("%1 is already running on the data directory \"%2\", but it cannot "
              "be reached: %3")
               .arg(holder(*lock), QDir::toNativeSeparators(dir_), lastWhy);
    return Role::Unreachable;
}

SingleInstance::Handed SingleInstance::handOver(const QStringList& arguments, QString* why) {
    if (socketPath_.isEmpty()) {
        *why = tr("there is no runtime directory (XDG_RUNTIME_DIR) to meet it in");
        return Handed::Not;
    }
    QLocalSocket s;
    s.connectToServer(socketPath_);
    if (!s.waitForConnected(1000)) {
        const QString socket = QDir::toNativeSeparators(socketPath_);
        switch (s.error()) {
        case QLocalSocket::ServerNotFoundError:
            *why = tr("its socket \"%1\" is missing").arg(socket);
            break;
        case QLocalSocket::ConnectionRefusedError:
            *why = tr("its socket \"%1\" refuses the connection").arg(socket);
            break;
        case QLocalSocket::SocketAccessError:
            *why = tr("its socket \"%1\" is not open to this user").arg(socket);
            break;
        default:
            *why = s.errorString();
        }
        return Handed::Not;
    }
    QJsonObject handed{{QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)}};
    if (!activationToken_.isEmpty())
        handed.insert(QStringLiteral("activationToken"), activationToken_);
    const QByteArray message = QJsonDocument(handed).toJson(QJsonDocument::Compact) + '\n';
    s.write(message);
    const QDeadlineTimer deadline(kPeerPatienceMs);
    while (s.bytesToWrite() > 0)
        if (!s.waitForBytesWritten(int(deadline.remainingTime()))) break;
    if (s.bytesToWrite() > 0 || s.state() != QLocalSocket::ConnectedState) {
        *why = tr("it did not take the arguments");
        return Handed::Not;
    }
    while (!s.canReadLine() && s.state() == QLocalSocket::ConnectedState)
        if (!s.waitForReadyRead(int(deadline.remainingTime()))) break;
    if (s.readLine(kAccepted.size() + 1) == kAccepted) return Handed::Taken;
    // Still connected after the whole wait: the program is busy (a long import),
    // and it reads the arguments from its socket when it is free. A program that
    // closed the connection without an answer refused them.
    if (s.state() == QLocalSocket::ConnectedState) return Handed::Waiting;
    *why = tr("it did not answer");
    return Handed::Not;
}

void SingleInstance::listenHolding(QLockFile& lock) {
    held_ = &lock;
    listen();
}

void SingleInstance::listen() {
    if (socketPath_.isEmpty()) return;
    // The lock is ours, so a socket file left there belongs to a program that died.
    QLocalServer::removeServer(socketPath_);
    server_.listen(socketPath_);
}

void SingleInstance::serve(QLocalSocket* s) {
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    if (!peerIsThisUser(s)) {
        s->abort();
        return;
    }
    // A peer that connects and says nothing is let go.
    QTimer::singleShot(kPeerPatienceMs, s, [s] { s->abort(); });
    auto read = [this, s] {
        if (!s->canReadLine()) {
            if (s->bytesAvailable() > kMaxMessage) s->abort();
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(s->readLine(kMaxMessage + 1));
        // The command line, with what the desktop gave the start; a bare list is
        // what an earlier version sends.
        const QJsonValue list = doc.isArray() ? QJsonValue(doc.array())
                                              : doc.object().value(QStringLiteral("arguments"));
        if (!list.isArray()) {
            s->abort();
            return;
        }
        QStringList arguments;
        for (const QJsonValue& v : list.toArray())
            arguments << v.toString();
        const QString token = doc.object().value(QStringLiteral("activationToken")).toString();
        s->write(kAccepted);
        s->flush();
        s->disconnectFromServer();
        // After the answer, so a box the arguments bring up does not keep the peer waiting.
        QMetaObject::invokeMethod(
            this,
            [this, arguments, token] {
                if (!token.isEmpty()) emit activationTokenReceived(token);
                emit argumentsReceived(arguments);
            },
            Qt::QueuedConnection);
    };
    connect(s, &QLocalSocket::readyRead, this, read);
    if (s->bytesAvailable() > 0) read();
}

} // namespace pendrake
