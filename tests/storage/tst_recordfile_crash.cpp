// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLog.h"
#include "CallRecord.h"
#include "MemoLogic.h"
#include "MemoRecord.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserRecord.h"
#include "UserSort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <numeric>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace pendrake;
using pendrake::test::readFile;
using pendrake::test::WorkDir;
using pendrake::test::writeFile;

namespace {

// Checks that replacing a file survives its process dying at any point: afterwards the file holds
// its whole old or its whole new contents. Two tests share the idea of forking a child that runs
// one storage operation while the parent inspects what is left. The first sends SIGKILL after a
// random delay and carries the surviving bytes into the next round. The second counts the storage
// steps of a full run, then repeats the command once per step, ending the child just before that
// step. File names are relative, so both depend on the current directory, which the second test
// moves for each run.
constexpr int kLen = 160;
constexpr int kRecords = 100000;

// kOps is the number of operations, not one of them: it sizes the timing table and wraps the round
// number, so a new operation belongs before it.
enum Op { Delete, Sort, Copy, Reorder, Append, kOps };

// A file that cannot be opened gives the same empty array as an empty file, so callers that care
// must check for existence first.
QByteArray fileBytes(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Orders the records by their bytes 8..24 as unsigned characters, upwards or
// downwards, so that one sort after another always changes the file.
std::vector<qsizetype> sortedOrder(const QByteArray& all, bool down) {
    // Positions here count from 0, while RecordFile numbers records from 1, so callers add 1
    // before handing the order to rewriteInOrder.
    const qsizetype n = all.size() / kLen;
    std::vector<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto* base = reinterpret_cast<const unsigned char*>(all.constData());
    // Many appended records are equal in the compared bytes. The stable sort keeps such ties in
    // file order in both directions, which makes the expected result well defined.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = std::memcmp(base + a * kLen + 8, base + b * kLen + 8, 16);
        return down ? c > 0 : c < 0;
    });
    return order;
}

QByteArray sorted(const QByteArray& all, bool down) {
    const std::vector<qsizetype> order = sortedOrder(all, down);
    QByteArray out;
    out.reserve(all.size());
    for (qsizetype i : order)
        out.append(all.constData() + i * kLen, kLen);
    return out;
}

// The records an Append adds: a thousand, told apart by the round.
QByteArray appended(qint64 k) {
    // Only the first of the thousand records gets the eight-digit number; the others are plain
    // fill. With k = 27 the fill is 'b' (27 % 26 = 1) and the block starts with "00000027".
    QByteArray out(1000 * kLen, static_cast<char>('a' + k % 26));
    std::memcpy(out.data(), QByteArray::number(k).rightJustified(8, '0').constData(), 8);
    return out;
}

// Runs in the child: one operation, then a clean exit. Writes a byte to `ready`
// just before the operation starts so the parent can time the kill from there.
[[noreturn]] void runChild(Op op, qint64 k, bool down, int ready) {
    char go = 'g';
    // Exit codes: 0 for success, 1 when the operation reports failure, 2 when the data file cannot
    // be opened or read, 3 when the start signal cannot be sent. The child leaves through _exit so
    // that it runs none of the exit handlers inherited from the test process.
    int rc = 0;
    if (op == Copy) {
        if (::write(ready, &go, 1) != 1) ::_exit(3);
        QString error;
        rc = copyFileReplacing("Phone.dat", "Phone.bak", &error) ? 0 : 1;
    } else {
        RecordFile f;
        if (!f.open("Phone.dat", kLen)) ::_exit(2);
        QByteArray next;
        std::vector<quint32> order;
        // Reading and ordering the records happens before the start signal. Otherwise many kills
        // would land in this preparation, where the file is not yet being changed.
        if (op == Reorder) {
            QByteArray all;
            if (!f.readAll(all)) ::_exit(2);
            for (qsizetype i : sortedOrder(all, down))
                order.push_back(quint32(i + 1));
        }
        if (op == Sort) {
            QByteArray all;
            if (!f.readAll(all)) ::_exit(2);
            next = sorted(all, down);
        }
        if (::write(ready, &go, 1) != 1) ::_exit(3);
        bool ok = false;
        if (op == Delete) ok = f.deleteRecord(k, "phone.tem");
        if (op == Sort) ok = f.replaceAll(next, "phone.tem");
        if (op == Reorder) ok = f.rewriteInOrder(order, "phone.tem");
        if (op == Append) ok = f.appendAll(appended(k), "phone.tem");
        rc = ok ? 0 : 1;
    }
    ::_exit(rc);
}

// The commands that replace a file, each as it reaches the storage layer.
enum class Command { Delete, Sort, BookSort, MemoDelete, LogDelete, Import, BackUp, Restore };
// How the file a command replaces is reached.
enum class Reached { Plain, SymbolicLink, HardLink };

struct CommandFile {
    QString name;
    int length;
};

// The file a command replaces (Back Up writes "Phone.bak", Restore "Phone.dat").
CommandFile replacedBy(Command c) {
    // The default covers Delete, Sort, Import and Restore, which all replace the phone file.
    switch (c) {
    case Command::BookSort:
        return {UserRecord::kFileName, UserRecord::kLength};
    case Command::MemoDelete:
        return {MemoRecord::kFileName, MemoRecord::kLength};
    case Command::LogDelete:
        return {CallRecord::kFileName, CallRecord::kLength};
    case Command::BackUp:
        return {QStringLiteral("Phone.bak"), kLen};
    default:
        return {QStringLiteral("Phone.dat"), kLen};
    }
}

// `count` records of `length` bytes, each distinct and with its own letters;
// calls 2, 4, ... share one time, which the log delete removes.
QByteArray someRecords(Command c, int count, int length, char first) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        // Log records come from CallRecord, so `length` and `first` are not used for them. With
        // six calls, i = 1, 3, 5 get the shared time and i = 0, 2, 4 get days 3, 5 and 7, so the
        // delete removes three and keeps three.
        if (c == Command::LogDelete) {
            CallRecord call{QStringLiteral("Ann"), QStringLiteral("Bob %1").arg(i),
                            QStringLiteral("555 %1").arg(i),
                            i % 2 ? QStringLiteral("1/2/96 10:00:00 AM")
                                  : QStringLiteral("1/%1/96 9:00:00 AM").arg(i + 3)};
            out += call.toBytes();
            continue;
        }
        // Steps of 7 visit 26 different fill bytes before repeating: from 'a' they run a, h, o, v,
        // c, j. Beyond 26 records the number in the last six bytes is what keeps them distinct.
        QByteArray r(length, static_cast<char>(first + (i * 7) % 26));
        const QByteArray number = QByteArray::number(i).rightJustified(6, '0');
        r.replace(length - number.size(), number.size(), number);
        out += r;
    }
    return out;
}

// Puts `bytes` at `name`, reached the given way: a symbolic link leads into
// "real/", a hard link has a second name "other.link".
void place(const QString& name, const QByteArray& bytes, Reached how) {
    if (how == Reached::SymbolicLink) {
        QVERIFY(QDir().mkpath("real"));
        writeFile("real/" + name, bytes);
        // The link text is relative, so it resolves from the directory holding the link, which is
        // the current one.
        QVERIFY(::symlink(qPrintable("real/" + name), qPrintable(name)) == 0);
        return;
    }
    writeFile(name, bytes);
    if (how == Reached::HardLink) QVERIFY(::link(qPrintable(name), "other.link") == 0);
}

bool run(Command c) {
    const CommandFile file = replacedBy(c);
    // The two copies work on file names alone and return before the RecordFile is opened.
    if (c == Command::BackUp) return copyFileReplacing("Phone.dat", "Phone.bak", nullptr);
    if (c == Command::Restore) return copyFileReplacing("Phone.bak", "Phone.dat", nullptr);
    RecordFile f;
    if (!f.open(file.name, file.length)) return false;
    switch (c) {
    case Command::Delete:
        return f.deleteRecord(2, "phone.tem");
    case Command::MemoDelete:
        return f.deleteRecord(1, memos::kMemoTemp);
    case Command::LogDelete:
        return calllog::deleteCalls(f, QStringLiteral("1/2/96 10:00:00 AM"));
    case Command::Import:
        // Adds three records filled with 'k', 'r' and 'y', so an import makes the file longer
        // whatever it held.
        return f.appendAll(someRecords(c, 3, kLen, 'k'), "phone.tem");
    case Command::Sort:
    case Command::BookSort: {
        QByteArray all;
        if (!f.readAll(all)) return false;
        if (c == Command::BookSort) return f.replaceAll(sortUsers(all), QStringLiteral("book.tem"));
        // The records window and the dialer sort through the record numbers.
        std::vector<quint32> reversed;
        // Six records give 6, 5, 4, 3, 2, 1. The unsigned counter stops on reaching 0, and an
        // empty file never enters the loop. Reversing distinct records changes the file on every
        // run, including the repeat after an interrupted one.
        for (quint32 n = quint32(f.count()); n >= 1; --n)
            reversed.push_back(n);
        return f.rewriteInOrder(reversed, "phone.tem");
    }
    default:
        return false;
    }
}

// Runs the command in a child process that ends before its step number
// `exitBefore` (0: never); returns the steps it took, or -1 when it ended early.
qint64 runInChild(Command c, quint64 exitBefore) {
    // The pipe carries the step count back, since the child's memory is not shared with the
    // parent. Any failure other than the planned early end gives -2.
    int fds[2];
    if (::pipe(fds) != 0) return -2;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The counter is inherited through fork with whatever the parent has already counted, so
        // the limit is set relative to it: with 10 steps taken, ending before step 3 means ending
        // before step 13.
        const quint64 before = StorageSteps::taken();
        if (exitBefore) StorageSteps::exitBefore(before + exitBefore);
        const bool ok = run(c);
        const quint64 steps = StorageSteps::taken() - before;
        const bool told = ::write(fds[1], &steps, sizeof steps) == sizeof steps;
        ::_exit(ok && told ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent has closed its own writing end, so a child that dies without reporting gives end
    // of file here and not an endless wait. A failed fork ends the same way and is caught below.
    quint64 steps = 0;
    const bool told = ::read(fds[0], &steps, sizeof steps) == sizeof steps;
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -2;
    // This comes before the check of `told`, because a child ended on purpose has sent no count.
    if (WEXITSTATUS(status) == StorageSteps::kExitCode) return -1;
    return told && WEXITSTATUS(status) == 0 ? qint64(steps) : -2;
}

} // namespace

class RecordFileCrashTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row as well, so every row gets a WorkDir of
    // its own.
    void init() { dir_ = std::make_unique<WorkDir>(); }
    void cleanup() { dir_.reset(); }

    void killedAtAnyMomentLeavesOldOrNew();
    void endedBeforeAnyStepLeavesOldOrNew_data();
    void endedBeforeAnyStepLeavesOldOrNew();

private:
    std::unique_ptr<WorkDir> dir_;
};

void RecordFileCrashTest::killedAtAnyMomentLeavesOldOrNew() {
    // The fixed seed repeats the same records and choices on every run; where a kill lands still
    // depends on the machine.
    QRandomGenerator rng(20260101);
    QByteArray data(qsizetype(kRecords) * kLen, '\0');
    for (int i = 0; i < kRecords; ++i) {
        char* r = data.data() + qsizetype(i) * kLen;
        std::memcpy(r, QByteArray::number(i).rightJustified(8, '0').constData(), 8);
        for (int j = 8; j < kLen; ++j)
            r[j] = static_cast<char>(rng.bounded(256));
    }
    {
        // The inner block closes the file, and so flushes it, before any child opens it.
        QFile f("Phone.dat");
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(data), data.size());
    }
    QByteArray backup; // Phone.bak starts empty
    {
        QFile f("Phone.bak");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // How long each operation takes uninterrupted, from the start signal; the
    // first run of each measures it.
    qint64 took[kOps] = {-1, -1, -1, -1, -1};
    int sawOld = 0, sawNew = 0;
    bool down = false;
    const int rounds = 100;

    for (int round = 0; round < rounds; ++round) {
        const Op op = static_cast<Op>(round % kOps);
        // Record numbers run from 1 to the current count. For an append, k only selects the
        // contents of the new records.
        const qint64 k = 1 + rng.bounded(static_cast<int>(data.size() / kLen));
        if (op == Sort || op == Reorder) down = !down;

        const QString target = op == Copy ? "Phone.bak" : "Phone.dat";
        const QByteArray before = op == Copy ? backup : data;
        QByteArray after;
        switch (op) {
        case Delete:
            after = data;
            after.remove((k - 1) * kLen, kLen);
            break;
        case Sort:
        case Reorder:
            after = sorted(data, down);
            break;
        case Append:
            after = data + appended(k);
            break;
        case kOps:
            break;
        case Copy:
            after = data;
            break;
        }
        // A copy after two interrupted runs copies what is there already.
        const bool changes = after != before;

        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            ::close(fds[0]);
            runChild(op, k, down, fds[1]);
        }
        ::close(fds[1]);
        char go = 0;
        // Waits until the child has finished preparing. A child that failed before that closes the
        // pipe, and the read returns 0.
        QCOMPARE(::read(fds[0], &go, 1), ssize_t(1));
        ::close(fds[0]);
        QElapsedTimer clock;
        clock.start();

        int status = 0;
        bool killed = false;
        if (took[op] < 0) {
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            took[op] = std::max<qint64>(clock.nsecsElapsed() / 1000, 1);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        } else {
            // The delay reaches a tenth past the measured time, so some kills come after the work
            // is done: 1000 us gives 0 to 1100 us.
            const qint64 delay = rng.bounded(static_cast<quint32>(took[op] * 11 / 10 + 1));
            ::usleep(static_cast<useconds_t>(delay));
            // A finished child stays a zombie until waitpid, so its pid cannot have been reused
            // and kill still succeeds. `killed` thus means the signal was sent, not that it
            // interrupted anything.
            killed = ::kill(pid, SIGKILL) == 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
        }

        // Needed before the comparison: a missing Phone.bak would read as empty and pass for the
        // old contents while the backup is still empty.
        QVERIFY2(QFileInfo::exists(target), qPrintable(target + " is missing"));
        const QByteArray now = fileBytes(target);
        const bool isOld = now == before;
        const bool isNew = now == after;
        QVERIFY2(isOld || isNew, qPrintable(QStringLiteral("round %1: %2 is %3 bytes, neither "
                                                           "the old nor the new contents")
                                                .arg(round)
                                                .arg(target)
                                                .arg(now.size())));
        if (changes && killed && isOld) ++sawOld;
        if (changes && isNew) ++sawNew;
        // The next round starts from what is really on disk, whether old or new.
        if (op == Copy) {
            backup = now;
        } else {
            data = now;
        }
        // The data file is never left with part of a record.
        QCOMPARE(fileBytes("Phone.dat").size() % kLen, 0);
    }
    qInfo("uninterrupted: delete %lld us, sort %lld us, copy %lld us, reorder %lld us, append "
          "%lld us; old contents left %d times, new %d times",
          took[Delete], took[Sort], took[Copy], took[Reorder], took[Append], sawOld, sawNew);
    // The kills must have landed before the replace some of the time, or the
    // test shows nothing.
    QVERIFY(sawOld > 0);
    QVERIFY(sawNew > 0);

    // Left-over temporary files do not get in the way of the next run.
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    const qint64 count = f.count();
    QCOMPARE(count, data.size() / kLen);
    QVERIFY(f.deleteRecord(1, "phone.tem"));
    QCOMPARE(f.count(), count - 1);
    QVERIFY(!QFileInfo::exists("phone.tem"));
    f.close();
    QString error;
    QVERIFY2(copyFileReplacing("Phone.dat", "Phone.bak", &error), qPrintable(error));
    QCOMPARE(fileBytes("Phone.bak"), fileBytes("Phone.dat"));
    QVERIFY(!QFileInfo::exists("Phone.bak.tmp"));
}

void RecordFileCrashTest::endedBeforeAnyStepLeavesOldOrNew_data() {
    // The enums travel as int, and each value streamed into a row must have exactly its column's
    // type, hence the casts.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("records");
    const std::pair<const char*, Command> commands[] = {{"delete", Command::Delete},
                                                        {"sort", Command::Sort},
                                                        {"users book sort", Command::BookSort},
                                                        {"memo delete", Command::MemoDelete},
                                                        {"log delete", Command::LogDelete},
                                                        {"import", Command::Import},
                                                        {"back up", Command::BackUp},
                                                        {"restore", Command::Restore}};
    const std::pair<const char*, Reached> ways[] = {{"plain", Reached::Plain},
                                                    {"symbolic link", Reached::SymbolicLink},
                                                    {"hard link", Reached::HardLink}};
    for (const auto& [what, c] : commands)
        for (const auto& [how, r] : ways)
            QTest::addRow("%s, %s", what, how) << int(c) << int(r) << 6;
    // More than one block of copying, so that a copy in place can stop inside.
    const int large = int(2 * RecordFile::kScanBlock / kLen + 5);
    for (const auto& [how, r] : ways)
        QTest::addRow("delete, %s, %d records", how, large)
            << int(Command::Delete) << int(r) << large;
}

void RecordFileCrashTest::endedBeforeAnyStepLeavesOldOrNew() {
    QFETCH(int, command);
    QFETCH(int, reached);
    QFETCH(int, records);
    const auto c = Command(command);
    const CommandFile file = replacedBy(c);
    const QByteArray old = someRecords(c, records, file.length, 'a');
    // What the source of a copy holds.
    const QByteArray source = someRecords(c, records - 1, file.length, 'n');
    const QString top = QDir::currentPath();

    // Each run starts from the old file in its own directory.
    const auto setUp = [&](const QString& dir) {
        QVERIFY(QDir(top).mkpath(dir));
        QDir::setCurrent(top + "/" + dir);
        place(file.name, old, Reached(reached));
        if (c == Command::BackUp) writeFile("Phone.dat", source);
        if (c == Command::Restore) writeFile("Phone.bak", source);
    };
    // What opening the file the next time finds.
    const auto contents = [&]() -> QByteArray {
        RecordFile f;
        // Opening comes before reading, so whatever open does about an interrupted replace is part
        // of the result. If it fails, the error text stands in for the contents and matches
        // neither expected state.
        if (!f.open(file.name, file.length)) return "cannot open: " + f.errorString().toUtf8();
        f.close();
        return readFile(file.name);
    };

    setUp("whole");
    const qint64 steps = runInChild(c, 0);
    QVERIFY2(steps > 0, "the command fails uninterrupted");
    // The expected new contents are what the uninterrupted command produced, so this test compares
    // interrupted runs with a full one and does not judge the result itself.
    const QByteArray after = contents();
    QVERIFY(after != old);
    QDir::setCurrent(top);

    int sawOld = 0, sawNew = 0;
    for (qint64 n = 1; n <= steps; ++n) {
        const QString dir = QStringLiteral("before%1").arg(n);
        setUp(dir);
        // Every n up to `steps` must really be reached, so anything but the planned early end
        // fails here.
        QCOMPARE(runInChild(c, quint64(n)), qint64(-1));
        const QByteArray now = contents();
        const bool isOld = now == old, isNew = now == after;
        QVERIFY2(isOld || isNew, qPrintable(QStringLiteral("ended before step %1 of %2: %3 is "
                                                           "neither old nor new (%4 bytes)")
                                                .arg(n)
                                                .arg(steps)
                                                .arg(file.name)
                                                .arg(now.size())));
        sawOld += isOld;
        sawNew += isNew;
        if (Reached(reached) == Reached::HardLink) {
            // Both names must still show the same bytes; renaming a new file over one of them
            // would part them.
            QCOMPARE(readFile("other.link"), now);
        }
        if (Reached(reached) == Reached::SymbolicLink) {
            // A rename over the link itself would leave a plain file here and the old contents in
            // "real/".
            QVERIFY(QFileInfo(file.name).isSymLink());
        }
        // The canonical path follows a symbolic link, so the leftover is looked for beside the
        // real file.
        QVERIFY(!QFileInfo::exists(QFileInfo(file.name).canonicalFilePath() + ".replace"));
        // The next command works on what is there.
        QCOMPARE(runInChild(c, 0) > 0, true);
        // Step out of the run's directory before deleting it.
        QDir::setCurrent(top);
        QVERIFY(QDir(top + "/" + dir).removeRecursively());
    }
    QVERIFY(sawOld > 0);
    // Even the last run ends before the final step, so this needs an unfinished command that
    // already leaves the new contents.
    QVERIFY(sawNew > 0);
}

PENDRAKE_TEST_MAIN(RecordFileCrashTest)
#include "tst_recordfile_crash.moc"
