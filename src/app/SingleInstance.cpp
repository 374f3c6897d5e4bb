// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
bool peerIsThisUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

// The address of a socket file; false when the path is too long for one.
bool socketAddress(const QByteArray& name, sockaddr_un* address) {
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address->sun_path)) return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Waits for the descriptor to be ready for events (POLLIN or POLLOUT) until the deadline;
// the events that came, 0 when the time ran out.
short waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(deadline.remainingTime()));
        if (n > 0) return p.revents;
        if (n == 0 || errno != EINTR) return 0;
    }
}

// The connection a later start made, answered once its command line is read.
class Peer : public QObject {
public:
    Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readMore(); });
        // A peer that connects and says nothing is let go.
        QTimer::singleShot(kPeerPatienceMs, this, [this] { end(); });
    }
    ~Peer() override {
        notifier_.setEnabled(false);
        ::close(fd_);
    }
    // Called with each whole line; the peer is answered and let go when it returns true.
    std::function<bool(const QByteArray&)> onLine;

    void readMore() {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n > 0) {
                buffer_.append(chunk, n);
                if (buffer_.size() > kMaxMessage) break;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            // The end of the stream, or an error: the peer is gone.
            if (!takeLine()) end();
            return;
        }
        takeLine();
    }

private:
    // True when the peer has been dealt with.
    bool takeLine() {
        const qsizetype end = buffer_.indexOf('\n');
        if (end < 0) {
            if (buffer_.size() > kMaxMessage) this->end();
            return buffer_.size() > kMaxMessage;
        }
        if (onLine && onLine(buffer_.left(end + 1)))
            // A fresh socket always has room for the three bytes.
            (void)::send(fd_, kAccepted.constData(), size_t(kAccepted.size()), MSG_NOSIGNAL);
        this->end();
        return true;
    }
    void end() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    QByteArray buffer_;
};

} // namespace

SingleInstance::SingleInstance(const QString& dir, QObject* parent)
    : QObject(parent), dir_(QDir(dir).absolutePath()), socketPath_(runtimePathFor(dir_, "socket")),
      dirLock_(QDir(dir_).filePath(kLockName)) {
    // The program runs for days: only a dead owner makes a lock stale, never its age.
    dirLock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    dropLockAhead();
    // The socket goes before the lock, so a start in between finds neither half alive.
    if (listenFd_ >= 0) {
        delete incoming_;
        ::close(listenFd_);
        QFile::remove(socketPath_);
    }
    if (held_) held_->unlock();
}

QString SingleInstance::lockPath() const {
    return held_ ? held_->fileName() : dirLock_.fileName();
}

QString SingleInstance::runtimeLockPath() const {
    // Beside the socket, named alike.
    if (socketPath_.isEmpty()) return QString();
    return socketPath_.chopped(qsizetype(sizeof "socket") - 1) + QStringLiteral("lock");
}

QString SingleInstance::holder(const QLockFile& lock) const {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return tr("another Pendrake");
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return tr("Pendrake (process %1)").arg(pid);
    return tr("Pendrake (process %1 on %2)").arg(pid).arg(host);
}

void SingleInstance::tryLockAhead() {
    if (ahead_.joinable() || held_) return;
    ahead_ = std::thread([this] { aheadTaken_ = dirLock_.tryLock(0); });
}

void SingleInstance::dropLockAhead() {
    if (!ahead_.joinable()) return;
    ahead_.join();
    if (aheadTaken_) dirLock_.unlock();
    aheadTaken_ = false;
}

void SingleInstance::useRuntimeLock() {
    runtimeLock_ = std::make_unique<QLockFile>(runtimeLockPath());
    runtimeLock_->setStaleLockTime(0);
}

bool SingleInstance::runtimeLockHeldElsewhere() const {
    const QString path = runtimeLockPath();
    if (path.isEmpty() || !QFile::exists(path)) return false;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

SingleInstance::Role SingleInstance::start(const QStringList& arguments) {
    why_.clear();
    const QDeadlineTimer deadline(patienceMs_);
    QString lastWhy;
    QLockFile* lock = &dirLock_;
    for (;;) {
        bool taken = false;
        if (lock == &dirLock_ && ahead_.joinable()) {
            ahead_.join();
            taken = std::exchange(aheadTaken_, false);
        } else {
            taken = lock->tryLock(0);
        }
        if (taken && lock == &dirLock_ && runtimeLockHeldElsewhere()) {
            // A program that started while the directory took no lock file holds the
            // runtime directory's: that is the one to hand over to.
            dirLock_.unlock();
            useRuntimeLock();
            lock = runtimeLock_.get();
            continue;
        }
        if (taken) {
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
                useRuntimeLock();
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
    const QString socket = QDir::toNativeSeparators(socketPath_);
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(socketPath_), &address)) {
        *why = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
        return Handed::Not;
    }
    const Descriptor s{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (s.fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return Handed::Not;
    }
    // A full queue of connections waiting to be taken is waited out for a second.
    const QDeadlineTimer connecting(1000);
    int error = 0;
    while (::connect(s.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        if (error == EINTR) continue;
        if (error != EAGAIN || connecting.hasExpired()) break;
        QThread::msleep(10);
    }
    if (error != 0 && error != EINTR) {
        switch (error) {
        case ENOENT:
            *why = tr("its socket \"%1\" is missing").arg(socket);
            break;
        case ECONNREFUSED:
            *why = tr("its socket \"%1\" refuses the connection").arg(socket);
            break;
        case EACCES:
        case EPERM:
            *why = tr("its socket \"%1\" is not open to this user").arg(socket);
            break;
        default:
            *why = QString::fromLocal8Bit(std::strerror(error));
        }
        return Handed::Not;
    }
    QJsonObject handed{{QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)}};
    if (!activationToken_.isEmpty())
        handed.insert(QStringLiteral("activationToken"), activationToken_);
    const QByteArray message = QJsonDocument(handed).toJson(QJsonDocument::Compact) + '\n';
    const QDeadlineTimer deadline(kPeerPatienceMs);
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t n =
            ::send(s.fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!(waitFor(s.fd, POLLOUT, deadline) & POLLOUT)) break;
        } else {
            break;
        }
    }
    if (sent < message.size()) {
        *why = tr("it did not take the arguments");
        return Handed::Not;
    }
    QByteArray answer;
    bool closed = false;
    while (!answer.contains('\n') && !closed) {
        if (!waitFor(s.fd, POLLIN, deadline)) break;
        char chunk[64];
        const ssize_t n = ::read(s.fd, chunk, sizeof chunk);
        if (n > 0)
            answer.append(chunk, n);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN))
            closed = true;
    }
    if (answer.startsWith(kAccepted)) return Handed::Taken;
    // Still connected after the whole wait: the program is busy (a long import),
    // and it reads the arguments from its socket when it is free. A program that
    // closed the connection without an answer refused them.
    if (!closed && !answer.contains('\n')) return Handed::Waiting;
    *why = tr("it did not answer");
    return Handed::Not;
}

void SingleInstance::listenHolding(QLockFile& lock) {
    held_ = &lock;
    listen();
}

void SingleInstance::listen() {
    if (socketPath_.isEmpty()) return;
    const QByteArray path = QFile::encodeName(socketPath_);
    // The lock is ours, so a socket file left there belongs to a program that died.
    ::unlink(path.constData());
    // Made in a private directory and moved into place, so the socket is never open to
    // others, not even for a moment.
    QByteArray scratch = QFile::encodeName(QFileInfo(socketPath_).path()) + "/.pendrake-XXXXXX";
    if (!::mkdtemp(scratch.data())) return;
    const QByteArray made = scratch + "/s";
    sockaddr_un address;
    const int fd = socketAddress(made, &address)
                       ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)
                       : -1;
    const bool ready =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::chmod(made.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 30) == 0 &&
        ::rename(made.constData(), path.constData()) == 0;
    if (!ready) {
        if (fd >= 0) ::close(fd);
        ::unlink(made.constData());
    }
    ::rmdir(scratch.constData());
    if (!ready) return;
    listenFd_ = fd;
    incoming_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
}

void SingleInstance::acceptPeers() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            serve(fd);
            continue;
        }
        if (errno != EINTR) return;
    }
}

void SingleInstance::serve(int fd) {
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto* peer = new Peer(fd, this);
    peer->onLine = [this](const QByteArray& line) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        // The command line, with what the desktop gave the start; a bare list is
        // what an earlier version sends.
        const QJsonValue list = doc.isArray() ? QJsonValue(doc.array())
                                              : doc.object().value(QStringLiteral("arguments"));
        if (!list.isArray()) return false;
        QStringList arguments;
        for (const QJsonValue& v : list.toArray())
            arguments << v.toString();
        const QString token = doc.object().value(QStringLiteral("activationToken")).toString();
        // After the answer, so a box the arguments bring up does not keep the peer waiting.
        QMetaObject::invokeMethod(
            this,
            [this, arguments, token] {
                if (!token.isEmpty()) emit activationTokenReceived(token);
                emit argumentsReceived(arguments);
            },
            Qt::QueuedConnection);
        return true;
    };
    // What came with the connection is read at once.
    peer->readMore();
}

} // namespace pendrake
