// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>
#include <thread>

class QSocketNotifier;

namespace pendrake {

// One running program per data directory. The program that holds the lock file in
// the directory listens on a local socket in the user's runtime directory; a
// second start on the same directory hands its arguments over and ends. Where no
// lock file can be made in the directory (files can be writable in a read-only
// directory), the lock is taken in the runtime directory under the directory's
// device and inode, the name the socket has too.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,       // the lock is ours (a stale one from a dead process taken over)
        HandedOver,  // the running program took the arguments
        Busy,        // they are on its socket, but it has not answered yet
        Unreachable, // the directory is locked, but its program did not answer
        NoLock,      // no lock can be made anywhere: the program must not run
    };

    inline static const QString kLockName = QStringLiteral(".pendrake.lock");

    // dir: the data directory.
    explicit SingleInstance(const QString& dir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Tries the data directory's lock on another thread while the caller goes on (Qt
    // starting up): making the lock file waits for the disk. start() takes the answer.
    void tryLockAhead();
    // Lets go of a lock taken ahead, for a program that ends before start().
    void dropLockAhead();
    // Takes the lock or hands the arguments over, giving a program that has the lock
    // but is still starting up to patienceMs to listen.
    Role start(const QStringList& arguments);
    void setPatience(int ms) { patienceMs_ = ms; }
    // Handed over with the arguments: the desktop's permission for the running
    // program to raise its window (XDG_ACTIVATION_TOKEN of this start).
    void setActivationToken(const QString& token) { activationToken_ = token; }
    // Why the role is Unreachable or NoLock, in one sentence.
    QString why() const { return why_; }

    // The lock this program holds, else the one in the data directory.
    QString lockPath() const;
    // The lock in the runtime directory, for a data directory that takes none;
    // empty when the directory cannot be looked at.
    QString runtimeLockPath() const;
    // Empty when the directory cannot be read.
    QString socketPath() const { return socketPath_; }
    bool listening() const { return listenFd_ >= 0; }

signals:
    // A later start handed these over (its command line without the program name).
    void argumentsReceived(const QStringList& arguments);
    // Just before argumentsReceived, when the start had an activation token.
    void activationTokenReceived(const QString& token);

private:
    enum class Handed { Taken, Waiting, Not };
    Handed handOver(const QStringList& arguments, QString* why);
    void listen();
    void acceptPeers();
    void serve(int fd);
    QString holder(const QLockFile& lock) const;
    void listenHolding(QLockFile& lock);
    // The runtime directory's lock, for a data directory that takes none.
    void useRuntimeLock();
    // Whether a live program holds the runtime directory's lock for the directory.
    bool runtimeLockHeldElsewhere() const;

    QString dir_;
    QString socketPath_;
    QLockFile dirLock_;
    std::unique_ptr<QLockFile> runtimeLock_; // made when the directory takes no lock
    QLockFile* held_ = nullptr;              // the one this program holds
    std::thread ahead_;                      // trying dirLock_ ahead
    bool aheadTaken_ = false;
    // The socket a later start meets this program on: a plain Unix socket, so that
    // start-up loads no network library.
    int listenFd_ = -1;
    QSocketNotifier* incoming_ = nullptr;
    QString why_;
    QString activationToken_;
    int patienceMs_ = 3000;
};

} // namespace pendrake
