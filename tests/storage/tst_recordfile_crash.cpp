#include "RecordFile.h"
#include "TestMain.h"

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
using pendrake::test::WorkDir;

namespace {

constexpr int kLen = 160;
constexpr int kRecords = 100000;

enum Op { Delete, Sort, Copy, Reorder, Append, kOps };

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Orders the records by their bytes 8..24 as unsigned characters, upwards or
// downwards, so that one sort after another always changes the file.
std::vector<qsizetype> sortedOrder(const QByteArray& all, bool down) {
    const qsizetype n = all.size() / kLen;
    std::vector<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto* base = reinterpret_cast<const unsigned char*>(all.constData());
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
    QByteArray out(1000 * kLen, static_cast<char>('a' + k % 26));
    std::memcpy(out.data(), QByteArray::number(k).rightJustified(8, '0').constData(), 8);
    return out;
}

// Runs in the child: one operation, then a clean exit. Writes a byte to `ready`
// just before the operation starts so the parent can time the kill from there.
[[noreturn]] void runChild(Op op, qint64 k, bool down, int ready) {
    char go = 'g';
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

} // namespace

class RecordFileCrashTest : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<WorkDir>(); }
    void cleanup() { dir_.reset(); }

    void killedAtAnyMomentLeavesOldOrNew();

private:
    std::unique_ptr<WorkDir> dir_;
};

void RecordFileCrashTest::killedAtAnyMomentLeavesOldOrNew() {
    QRandomGenerator rng(20260101);
    QByteArray data(qsizetype(kRecords) * kLen, '\0');
    for (int i = 0; i < kRecords; ++i) {
        char* r = data.data() + qsizetype(i) * kLen;
        std::memcpy(r, QByteArray::number(i).rightJustified(8, '0').constData(), 8);
        for (int j = 8; j < kLen; ++j)
            r[j] = static_cast<char>(rng.bounded(256));
    }
    {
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
            const qint64 delay = rng.bounded(static_cast<quint32>(took[op] * 11 / 10 + 1));
            ::usleep(static_cast<useconds_t>(delay));
            killed = ::kill(pid, SIGKILL) == 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
        }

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

PENDRAKE_TEST_MAIN(RecordFileCrashTest)
#include "tst_recordfile_crash.moc"
