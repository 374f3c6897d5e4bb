// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AddressRecord.h"
#include "AppFixture.h"
#include "CloseSignals.h"
#include "PendrakeExe.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "StartupNotice.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "Version.h"
#include "Windows.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>

#include <xcb/xcb.h>

#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// Runs the programs a test starts as an ordinary account: root writes into
// read-only directories. Without root they run as this test does.
struct Account {
    bool other = ::geteuid() == 0;
    uid_t uid = other ? 65534 : ::geteuid(); // nobody
    gid_t gid = other ? 65534 : ::getegid();
    // A directory of the account's own (mode 0700), made under `parent`.
    QString ownDir(const QString& parent, const QString& name, QFile::Permissions mode) const {
        const QString path = QDir(parent).filePath(name);
        if (!QDir().mkpath(path) || ::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
            return QString();
        QFile::setPermissions(path, mode);
        return path;
    }
    // Whether the account may run the program: every directory above it lets others in
    // (a build under a private directory, as mktemp -d makes, does not).
    bool canRun(const QString& exe) const {
        for (QString d = QFileInfo(exe).absolutePath(); d != "/"; d = QFileInfo(d).path()) {
            struct stat st {};
            if (::stat(QFile::encodeName(d).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
                return false;
        }
        return true;
    }
    void use(QProcess& p) const {
        if (!other) return;
        const uid_t u = uid;
        const gid_t g = gid;
        p.setChildProcessModifier([u, g] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(g) != 0 || ::setuid(u) != 0) ::_exit(99);
        });
    }
};

// How a program ended, for a failed check of it.
QString told(const Run& r) {
    return QStringLiteral("%1, exit code or signal %2; %3")
        .arg(r.status == QProcess::NormalExit ? "ended" : "crashed or killed")
        .arg(r.exitCode)
        .arg(r.err);
}

// A program that runs on a data directory until the test ends it.
class RunningPendrake {
public:
    explicit RunningPendrake(const QString& dir, const Account* as = nullptr,
                             const QStringList& vars = {}, const QStringList& more = {})
        : dir_(dir) {
        if (as) as->use(p_);
        startPendrakeExe(p_, QStringList{"--data-dir", dir} + more, kOffscreen + vars);
    }
    // Waits until the file exists (a lock elsewhere), the program running.
    bool holds(const QString& file) {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && p_.state() != QProcess::NotRunning) {
            if (QFile::exists(file)) return true;
            QTest::qWait(50);
        }
        return false;
    }
    ~RunningPendrake() { kill(); }
    // Waits until it holds the lock and listens.
    bool ready() {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && p_.state() != QProcess::NotRunning) {
            // The program makes the directory.
            SingleInstance probe(dir_);
            if (QFile::exists(probe.lockPath()) && QFile::exists(probe.socketPath())) return true;
            QTest::qWait(50);
        }
        return false;
    }
    bool running() const { return p_.state() == QProcess::Running; }
    // To the program alone, and only while it runs: a process id of 0 would send
    // the signal to the whole process group, this test and its runner too.
    bool signal(int sig) {
        const auto pid = pid_t(p_.processId());
        return running() && pid > 0 && ::kill(pid, sig) == 0;
    }
    // Waits for its end (one already seen is read as it is).
    Run end(int ms) {
        if (p_.state() != QProcess::NotRunning) return waitForEnd(p_, ms);
        return {p_.exitCode(), p_.exitStatus(), QString::fromLocal8Bit(p_.readAllStandardOutput()),
                err()};
    }
    // As a crash or a power cut would: the lock and the socket stay behind.
    void kill() {
        if (p_.state() == QProcess::NotRunning) return;
        ::kill(pid_t(p_.processId()), SIGKILL);
        p_.waitForFinished();
    }
    QString err() { return QString::fromLocal8Bit(p_.readAllStandardError()); }
    // What a failed wait has to go on: how the program ended, if it did, and what it said.
    QString ending() {
        const QString how = p_.state() != QProcess::NotRunning
                                ? QStringLiteral("still running")
                                : QStringLiteral("ended: status %1, exit code %2, error %3")
                                      .arg(int(p_.exitStatus()))
                                      .arg(p_.exitCode())
                                      .arg(int(p_.error()));
        return how + "; " + err();
    }

private:
    QString dir_;
    QProcess p_;
};

// A private X server, and a client of it that hears what is broadcast on the
// root window, as a desktop's start-up notification watcher does.
class XServer {
public:
    XServer() {
        x_.start("Xvfb",
                 {"-displayfd", "1", "-nolisten", "tcp", "-ac", "-screen", "0", "320x240x24"});
        if (!x_.waitForStarted(10000)) return;
        QByteArray number;
        QDeadlineTimer deadline(20000);
        while (!number.contains('\n') && !deadline.hasExpired() && x_.waitForReadyRead(1000))
            number += x_.readAllStandardOutput();
        display_ = ":" + number.trimmed();
        c_ = xcb_connect(display_.constData(), nullptr);
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        ready_ = true;
    }
    ~XServer() {
        if (c_) xcb_disconnect(c_);
        x_.terminate();
        x_.waitForFinished();
    }
    bool ready() const { return ready_; }
    QString display() const { return QString::fromLatin1(display_); }
    // The start-up notification messages heard so far, each whole.
    QList<QByteArray> startupMessages() {
        const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN"), more = atom("_NET_STARTUP_INFO");
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->type == begin) partial_.clear();
                if (m->type == begin || m->type == more) {
                    partial_.append(reinterpret_cast<const char*>(m->data.data8), 20);
                    if (const qsizetype end = partial_.indexOf('\0'); end >= 0) {
                        heard_ << partial_.left(end);
                        partial_.clear();
                    }
                }
            }
            std::free(e);
        }
        return heard_;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    QProcess x_;
    QByteArray display_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    bool ready_ = false;
    QByteArray partial_;
    QList<QByteArray> heard_;
};

QString dataFile(const QString& dir, const char* name) {
    return QDir(dir).filePath(QLatin1String(name));
}

} // namespace

class TestInstance : public QObject, AppFixture {
    Q_OBJECT

private slots:
    void initTestCase() { testRuntimeDir(); }
    void init() { start(); }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
        // A killed program leaves its socket behind, and the next case's fresh
        // directory may get the same inode, so the same socket name.
        QDir runtime(testRuntimeDir());
        for (const QString& s : runtime.entryList({"pendrake-*.socket"}, QDir::System))
            runtime.remove(s);
    }

    // Two real programs on one directory: the second hands its link over and ends.
    void secondStartHandsOverAndEnds() {
        const QString data = dir->file("data");
        RunningPendrake first(data);
        QVERIFY(first.ready());

        const Run second =
            runPendrakeExe({"--data-dir", data, "tel:+1-555-123.4567;ext=22"}, kOffscreen);
        QCOMPARE(second.status, QProcess::NormalExit);
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QCOMPARE(ownLines(second.err), QStringList());
        // The first one opened its dialer, which opens both of its files.
        QTRY_VERIFY(QFile::exists(dataFile(data, "Phone.dat")));
        QVERIFY(QFile::exists(dataFile(data, "Book.dat")));
        QVERIFY(first.running());

        // Neither --help nor --version asks for the lock.
        QCOMPARE(runPendrakeExe({"--data-dir", data, "--version"}, kOffscreen).out,
                 QString("pendrake " PENDRAKE_VERSION "\n"));
        QVERIFY(runPendrakeExe({"--data-dir", data, "--help"}, kOffscreen)
                    .out.startsWith("Usage: pendrake"));
        // Another directory is another program's.
        const Run other =
            runPendrakeExe({"--data-dir", dir->file("other"), "--exit-when-shown"}, kOffscreen);
        QVERIFY2(other.exitCode == 0, qPrintable(other.err));
    }

    // A logout, a closed terminal or Ctrl+C ends the program as closing the
    // launcher does, windows open or not: its lock and socket go with it. A logout
    // sends SIGTERM and then SIGHUP, a closed terminal SIGHUP from the terminal and
    // from its shell: those that come while it closes do not cut the close short.
    void signalEndsTheProgramAsAClose_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("dialer");
        QTest::addColumn<int>("again"); // sent until the program has ended; 0: none
        QTest::newRow("SIGTERM") << int(SIGTERM) << false << 0;
        QTest::newRow("SIGINT, the dialer open") << int(SIGINT) << true << 0;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false << 0;
        QTest::newRow("SIGTERM, then SIGHUP while it closes")
            << int(SIGTERM) << false << int(SIGHUP);
        QTest::newRow("SIGHUP again while it closes, the dialer open")
            << int(SIGHUP) << true << int(SIGHUP);
    }
    void signalEndsTheProgramAsAClose() {
        QFETCH(int, signal);
        QFETCH(bool, dialer);
        QFETCH(int, again);
        const QString data = dir->file("data");
        QVERIFY(QDir().mkpath(data));
        RunningPendrake program(data, nullptr, {},
                                dialer ? QStringList{"tel:555-0100"} : QStringList{});
        // Its lock and socket are made after its handlers are in place.
        QVERIFY2(program.ready(), qPrintable(program.ending()));
        // The dialer opens both of its files.
        if (dialer) QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFile(data, "Phone.dat")), 30000);
        QVERIFY2(program.signal(signal), qPrintable(program.ending()));
        if (again) {
            QDeadlineTimer deadline(30000);
            while (!deadline.hasExpired() && program.signal(again))
                QTest::qWait(1);
        }
        const Run ended = program.end(30000);
        QVERIFY2(ended.status == QProcess::NormalExit, qPrintable(told(ended)));
        QVERIFY2(ended.exitCode == 0, qPrintable(ended.err));
        QCOMPARE(ownLines(ended.err), QStringList());
        SingleInstance probe(data);
        QVERIFY(!QFile::exists(probe.lockPath()));
        QVERIFY(!QFile::exists(probe.socketPath()));
    }

    // The program runs for days: an old lock whose owner lives is not stale.
    void oldLockOfALiveProgramHolds() {
        const QString data = dir->file("data");
        RunningPendrake first(data);
        QVERIFY(first.ready());
        const QString lock = dataFile(data, ".pendrake.lock");
        utimbuf old{};
        old.actime = old.modtime = time(nullptr) - 7 * 24 * 3600;
        QCOMPARE(::utime(QFile::encodeName(lock).constData(), &old), 0);

        const Run second = runPendrakeExe({"--data-dir", data, "--exit-when-shown"}, kOffscreen);
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QVERIFY(first.running());
        QVERIFY(QFile::exists(lock)); // still the first one's
    }

    void staleLockOfADeadProgramIsTakenOver() {
        const QString data = dir->file("data");
        RunningPendrake first(data);
        QVERIFY(first.ready());
        SingleInstance probe(data);
        first.kill();
        QVERIFY(QFile::exists(probe.lockPath()));
        QVERIFY(QFile::exists(probe.socketPath()));

        const Run next = runPendrakeExe({"--data-dir", data, "--exit-when-shown"}, kOffscreen);
        QCOMPARE(next.status, QProcess::NormalExit);
        QVERIFY2(next.exitCode == 0, qPrintable(next.err));
        QCOMPARE(ownLines(next.err), QStringList());
        // It let go of both when it ended.
        QVERIFY(!QFile::exists(probe.lockPath()));
        QVERIFY(!QFile::exists(probe.socketPath()));
    }

    // A close signal that comes before the signals can be caught (while the lock is
    // tried and Qt starts) is held back, not fatal, and reaches the handlers once made.
    void closeSignalHeldBackReachesTheHandlers() {
        int closes = 0;
        {
            std::optional<HeldCloseSignals> held(std::in_place);
            ::raise(SIGTERM);
            CloseSignals caught([&closes] { ++closes; });
            QCoreApplication::processEvents();
            QCOMPARE(closes, 0);
            held.reset();
            QTRY_COMPARE(closes, 1);
        }
        // Gone, they leave the signals ignored; the programs this test starts get them.
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            std::signal(sig, SIG_DFL);
    }

    // The lock tried ahead (while Qt starts) is the one start() holds; tried ahead by a
    // start that then ends, it goes with that start, and another program's stays.
    void lockTriedAheadIsTheStartsOwn() {
        const QString here = QDir::currentPath();
        {
            SingleInstance first(here);
            first.tryLockAhead();
            QCOMPARE(first.start({}), SingleInstance::Role::First);
            QVERIFY(first.listening());
            SingleInstance later(here);
            later.tryLockAhead();
            later.dropLockAhead();
            QVERIFY(QFile::exists(first.lockPath()));
        }
        SingleInstance ended(here);
        QVERIFY(!QFile::exists(ended.lockPath()));
        ended.tryLockAhead();
        ended.dropLockAhead();
        QVERIFY(!QFile::exists(ended.lockPath()));
    }

    // This test process is the running program; the second is the real one.
    void runningProgramTakesTheLinkAndComesToTheFront() {
        writeFile("Phone.dat", [] {
            AddressRecord r;
            r.AddrName = "Ann";
            r.AddrPhone = "555-0000";
            r.AddrRate = "0.10";
            r.AddrRatePeriod = "0";
            r.AddrOwner = "All";
            return r.toBytes();
        }());
        registerWindows(*registry, *platform);
        SingleInstance instance(QDir::currentPath());
        QCOMPARE(instance.start({}), SingleInstance::Role::First);
        connect(&instance, &SingleInstance::argumentsReceived, this,
                [this](const QStringList& args) {
                    takeHandedArguments(*registry, tp->dialogs, tp->settings, args);
                });
        registry->open("PendMain");
        QWidget* main = registry->find("PendMain");
        QVERIFY(QTest::qWaitForWindowActive(main));
        registry->open("Book");
        QVERIFY(QTest::qWaitForWindowActive(registry->find("Book")));

        // No link: only the launcher comes to the front.
        QProcess plain;
        startPendrakeExe(plain, {"--data-dir", QDir::currentPath()}, kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(plain.state(), QProcess::NotRunning, 30000);
        QCOMPARE(plain.exitCode(), 0);
        QTRY_VERIFY(main->isActiveWindow());
        QVERIFY(!registry->find("Phonelst"));

        // A link: the dialer opens with its number, and keeps it through the reload
        // that its activation brings (which would show Ann's number).
        QProcess link;
        startPendrakeExe(link, {"tel:%2B44%20(20)%207946-0018;phone-context=x"}, kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), QProcess::NotRunning, 30000);
        QCOMPARE(link.exitCode(), 0);
        QTRY_VERIFY(registry->find("Phonelst"));
        QWidget* dialer = registry->find("Phonelst");
        QVERIFY(QTest::qWaitForWindowActive(dialer));
        QCoreApplication::processEvents();
        auto* number = dialer->findChild<QLineEdit*>("Text5");
        // The "+" is dialed as the international prefix.
        QCOMPARE(number->text(), QString("0044 (20) 7946-0018"));
        QCOMPARE(dialer->findChild<QLineEdit*>("Text1")->text().trimmed(), QString("Ann"));
        // Nothing was dialed.
        QCOMPARE(platform->serial.isOpen(), false);

        // Back from another window, the dialer reloads as it always does.
        registry->open("Book");
        QVERIFY(QTest::qWaitForWindowActive(registry->find("Book")));
        registry->open("Phonelst");
        QVERIFY(QTest::qWaitForWindowActive(dialer));
        QTRY_COMPARE(number->text().trimmed(), QString("555-0000"));

        // A second link finds the dialer open behind another window: the same window
        // takes the new number and keeps it through the reload its activation brings.
        registry->open("Book");
        QVERIFY(QTest::qWaitForWindowActive(registry->find("Book")));
        QProcess again;
        startPendrakeExe(again, {"callto:555-0199"}, kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(again.state(), QProcess::NotRunning, 30000);
        QCOMPARE(again.exitCode(), 0);
        QTRY_COMPARE(number->text(), QString("555-0199"));
        QVERIFY(QTest::qWaitForWindowActive(dialer));
        QCoreApplication::processEvents();
        QCOMPARE(registry->find("Phonelst"), dialer);
        QCOMPARE(registry->created("Phonelst"), 1);
        QCOMPARE(number->text(), QString("555-0199"));
        QCOMPARE(dialer->findChild<QLineEdit*>("Text1")->text().trimmed(), QString("Ann"));
        QCOMPARE(platform->serial.isOpen(), false);

        // A link while the dialer is the active window: the launcher comes to the front
        // first, and the reload of coming back from it keeps the number too.
        QProcess third;
        startPendrakeExe(third, {"tel:555-0123"}, kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(third.state(), QProcess::NotRunning, 30000);
        QCOMPARE(third.exitCode(), 0);
        QTRY_COMPARE(number->text(), QString("555-0123"));
        QVERIFY(QTest::qWaitForWindowActive(dialer));
        QTest::qWait(50); // the activations of the launcher and the dialer, and the reload
        QCOMPARE(number->text(), QString("555-0123"));
        QCOMPARE(registry->created("Phonelst"), 1);
    }

    // This test process is a running program too busy to answer (its event loop
    // waits for the second start to end): the second says so and ends well, and
    // the link is taken once the program is free.
    void busyProgramTakesTheLinkWhenFree() {
        SingleInstance instance(QDir::currentPath());
        QCOMPARE(instance.start({}), SingleInstance::Role::First);
        QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
        QElapsedTimer waited;
        waited.start();
        const Run second =
            runPendrakeExe({"--data-dir", QDir::currentPath(), "tel:555-0142"}, kOffscreen);
        QVERIFY(waited.elapsed() >= 5000);
        QCOMPARE(second.status, QProcess::NormalExit);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(ownLines(second.err),
                 QStringList{"pendrake: Pendrake is busy; it will take the link when it is free."});
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received[0][0].toStringList(),
                 (QStringList{"--data-dir", QDir::currentPath(), "tel:555-0142"}));
    }

    // Started from the desktop while Pendrake runs (this test process): the
    // second start ends its busy cursor itself, on the X server it was started
    // on, and hands its activation token over with the link.
    void desktopStartIsEndedAndItsTokenHandedOver() {
        XServer x;
        QVERIFY(x.ready());
        SingleInstance instance(QDir::currentPath());
        QCOMPARE(instance.start({}), SingleInstance::Role::First);
        QStringList order;
        connect(&instance, &SingleInstance::activationTokenReceived, this,
                [&order](const QString& token) { order << "token " + token; });
        connect(&instance, &SingleInstance::argumentsReceived, this,
                [&order](const QStringList& args) { order << args.join(' '); });

        const QString id = "launcher-1234-host-pendrake-5_TIME98765";
        QProcess second;
        startPendrakeExe(
            second, {"--data-dir", QDir::currentPath(), "tel:555-0101"},
            {"DISPLAY=" + x.display(), "DESKTOP_STARTUP_ID=" + id, "XDG_ACTIVATION_TOKEN=token-7"});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(order, (QStringList{"token token-7",
                                         "--data-dir " + QDir::currentPath() + " tel:555-0101"}));
        QTRY_COMPARE(x.startupMessages(),
                     QList<QByteArray>{"remove: ID=\"" + id.toLatin1() + "\""});
        QCOMPARE(startupRemoveMessage("a \"b\\"), QByteArray("remove: ID=\"a \\\"b\\\\\"\0", 21));

        // Without them nothing is sent, and nothing is handed on.
        order.clear();
        QProcess plain;
        startPendrakeExe(plain, {"--data-dir", QDir::currentPath()}, {"DISPLAY=" + x.display()});
        QTRY_COMPARE_WITH_TIMEOUT(plain.state(), QProcess::NotRunning, 30000);
        QCOMPARE(plain.exitCode(), 0);
        QTRY_COMPARE(order, QStringList{"--data-dir " + QDir::currentPath()});
        QCOMPARE(x.startupMessages().size(), 1);
    }

    void aLinkWithNothingToDialIsRefusedBeforeTheLock() {
        SingleInstance instance(QDir::currentPath());
        StartOptions o;
        o.phoneLink = "tel:;ext=1";
        QStringList said;
        QString number;
        const QString text = "The phone link \"tel:;ext=1\" holds no number to dial.";
        tp->dialogs.expectMessage(text, kDefaultTitle, Buttons::Ok, Answer::Ok, Icon::Warning);
        QCOMPARE(settleStart(
                     o, {"tel:;ext=1"}, instance, tp->dialogs, [&](const QString& l) { said << l; },
                     &number),
                 std::optional<int>(1));
        QCOMPARE(said, QStringList{text});
        QVERIFY(!QFile::exists(instance.lockPath()));
    }

    // Locked by a live program that does not listen (another user's, or its socket
    // removed): one line, one box, a failing exit.
    void unreachableProgramIsReportedOnce() {
        QLockFile held(QDir::current().filePath(SingleInstance::kLockName));
        QVERIFY(held.tryLock(0));
        SingleInstance instance(QDir::currentPath());
        instance.setPatience(300);
        QStringList said;
        QString number;
        const QString why =
            QString("Pendrake (process %1) is already running on the data directory \"%2\", but "
                    "it cannot be reached: its socket \"%3\" is missing")
                .arg(QCoreApplication::applicationPid())
                .arg(QDir::currentPath(), instance.socketPath());
        tp->dialogs.expectMessage(why + ".", kDefaultTitle, Buttons::Ok, Answer::Ok,
                                  Icon::Critical);
        QCOMPARE(settleStart(
                     StartOptions{}, {}, instance, tp->dialogs,
                     [&](const QString& l) { said << l; }, &number),
                 std::optional<int>(1));
        QCOMPARE(said, QStringList{why});
        QVERIFY(!instance.listening());
    }

    // Files can be writable in a directory that takes no lock file: the lock goes
    // to the runtime directory, named by the directory, and the second program
    // still hands over to the first; with no lock anywhere, none runs.
    void readOnlyDirectoryStillHasOneProgram() {
        const Account as;
        if (as.other && !as.canRun(PENDRAKE_EXE))
            QSKIP("the build lies in a directory the other account cannot enter");
        QVERIFY(QFile::setPermissions(dir->path(),
                                      QFile::permissions(dir->path()) | QFileDevice::ExeOther));
        const QString runtime =
            as.ownDir(dir->path(), "run",
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString config =
            as.ownDir(dir->path(), "config",
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString data =
            as.ownDir(dir->path(), "data",
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!runtime.isEmpty() && !config.isEmpty() && !data.isEmpty());
        for (const char* name : {"Book.dat", "Phone.dat", "Log.dat", "Memos.dat"}) {
            writeFile(dataFile(data, name), {});
            QCOMPARE(::chown(QFile::encodeName(dataFile(data, name)).constData(), as.uid, as.gid),
                     0);
        }
        QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(data).constData(), &st), 0);
        const QString lock = QDir(runtime).filePath(QString("pendrake-%1-%2.lock")
                                                        .arg(quint64(st.st_dev), 0, 16)
                                                        .arg(quint64(st.st_ino), 0, 16));
        const QStringList vars{"XDG_RUNTIME_DIR=" + runtime, "XDG_CONFIG_HOME=" + config,
                               "HOME=" + config};

        RunningPendrake first(data, &as, vars);
        QVERIFY2(first.holds(lock), qPrintable(first.ending()));
        QVERIFY(!QFile::exists(dataFile(data, ".pendrake.lock")));

        QProcess p;
        as.use(p);
        startPendrakeExe(p, {"--data-dir", data, "--exit-when-shown"}, kOffscreen + vars);
        const Run second = waitForEnd(p);
        QCOMPARE(second.status, QProcess::NormalExit);
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QCOMPARE(ownLines(second.err), QStringList());
        QVERIFY(first.running());
        QVERIFY(QFile::exists(lock));

        // Made writable while the first runs, the directory takes a lock file again, and a
        // later start still finds the first: asked to quit, the first does.
        QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner));
        QProcess third;
        as.use(third);
        startPendrakeExe(third, {"--data-dir", data, "--quit"}, kOffscreen + vars);
        const Run quit = waitForEnd(third);
        QVERIFY2(quit.exitCode == 0, qPrintable(quit.err));
        QTRY_VERIFY(!first.running());
        QVERIFY(!QFile::exists(dataFile(data, ".pendrake.lock")));
        QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
        first.kill();
        for (const QString& left : QDir(runtime).entryList(QDir::Files | QDir::System))
            QVERIFY(QDir(runtime).remove(left));

        // Nowhere to make a lock: a clear reason (and a box over nothing else).
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QProcess none;
        as.use(none);
        startPendrakeExe(none, {"--data-dir", data},
                         kOffscreen + QStringList{"XDG_RUNTIME_DIR=", "TMPDIR=" + runtime,
                                                  "XDG_CONFIG_HOME=" + config, "HOME=" + config});
        QString err;
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += QString::fromLocal8Bit(none.readAllStandardError()), !ownLines(err).isEmpty()),
            30000);
        // QProcess::kill() signals only a running program; ::kill() with the id of one
        // that has ended, 0, would reach the whole process group.
        none.kill();
        none.waitForFinished();
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
        QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
        QCOMPARE(ownLines(err).size(), 1);
        QVERIFY2(ownLines(err)[0].contains("no lock file can be made in the data directory"),
                 qPrintable(err));
    }

    // Whatever reaches the socket, only a command line in one short line is taken.
    void garbageOnTheSocketIsDropped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("hello\n");
        QTest::newRow("an object") << QByteArray("{\"a\":1}\n");
        QTest::newRow("endless") << QByteArray(70 * 1024, 'x');
    }
    void garbageOnTheSocketIsDropped() {
        QFETCH(QByteArray, bytes);
        SingleInstance instance(QDir::currentPath());
        QCOMPARE(instance.start({}), SingleInstance::Role::First);
        QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
        QLocalSocket s;
        s.connectToServer(instance.socketPath());
        QVERIFY(s.waitForConnected(1000));
        s.write(bytes);
        QTRY_COMPARE(s.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(s.readAll(), QByteArray());
        QCoreApplication::processEvents();
        QCOMPARE(received.count(), 0);
    }
};

PENDRAKE_TEST_MAIN(TestInstance)
#include "tst_instance.moc"
