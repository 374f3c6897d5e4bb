#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

namespace pendrake {

// One running program per data directory. The program that holds the lock file in
// the directory listens on a local socket in the user's runtime directory; a
// second start on the same directory hands its arguments over and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,       // the lock is ours (a stale one from a dead process taken over)
        HandedOver,  // the running program took the arguments
        Unreachable, // the directory is locked, but its program did not answer
        Unguarded,   // no lock can be taken at all (a read-only directory)
    };

    inline static const QString kLockName = QStringLiteral(".pendrake.lock");

    // dir: the data directory.
    explicit SingleInstance(const QString& dir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock or hands the arguments over, giving a program that has the lock
    // but is still starting up to patienceMs to listen.
    Role start(const QStringList& arguments);
    void setPatience(int ms) { patienceMs_ = ms; }
    // Why the role is Unreachable or Unguarded, in one sentence.
    QString why() const { return why_; }

    QString lockPath() const;
    // Empty when the directory cannot be read.
    QString socketPath() const { return socketPath_; }
    bool listening() const { return server_.isListening(); }

signals:
    // A later start handed these over (its command line without the program name).
    void argumentsReceived(const QStringList& arguments);

private:
    bool handOver(const QStringList& arguments, QString* why);
    void listen();
    void serve(QLocalSocket* socket);
    QString holder() const;

    QString dir_;
    QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
    QString why_;
    int patienceMs_ = 3000;
};

} // namespace pendrake
