// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm check of the memo pad on a Memos.dat of 32767 memos, a third of them with
// alarms (every day and dated), none of them ringing at the moment of the check.
#include "AlarmSetting.h"
#include "AlarmWatch.h"
#include "BenchSupport.h"
#include "MemoRecord.h"
#include "NotePad.h"
#include "TextForms.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>

using namespace pendrake;

namespace {

constexpr int kMemos = 32767;
// The checks run at 12:30 PM on 12/24/96; the alarms fall on other minutes or days.
const QDateTime kNow(QDate(1996, 12, 24), QTime(12, 30, 10));

QByteArray memos() {
    QByteArray all;
    all.reserve(qsizetype(kMemos) * MemoRecord::kLength);
    for (int i = 0; i < kMemos; ++i) {
        MemoRecord m;
        m.MemoTo = i % 7 == 0 ? QStringLiteral("All") : QStringLiteral("User %1").arg(i % 100);
        m.MemoFrom = QStringLiteral("Sender");
        m.MemoStamp = QStringLiteral("12/1/96 10:31:14 AM");
        m.MemoText = QStringLiteral("Memo %1").arg(i);
        const QTime t(i % 12, i % 60);
        if (i % 3 == 1) m.MemoAlarmTime = text::mediumTime(t); // every day, mornings
        if (i % 3 == 2) {                                      // dated, another day
            m.MemoAlarmTime = text::mediumTime(QTime(12, 30));
            m.MemoAlarmDate = text::shortDate(QDate(1996, 12, 1 + i % 23));
        }
        all += m.toBytes();
    }
    return all;
}

struct AlarmBench : bench::WindowBench {
    std::unique_ptr<NotePad> window;
    AlarmBench() {
        bench::writeFile(QStringLiteral("Memos.dat"), memos());
        tp.clock.set(kNow);
        window = std::make_unique<NotePad>(platform);
        window->load();
    }
};

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// One whole check as Timer1 runs it: the keys of the minute against every memo's key.
void BM_AlarmCheckNoneRinging(benchmark::State& state) {
    AlarmBench b;
    auto* timer = b.window->findChild<QTimer*>(QStringLiteral("Timer1"));
    for (auto _ : state)
        QMetaObject::invokeMethod(timer, "timeout");
    if (b.tp.beeper.beeps != 0) state.SkipWithError("an alarm rang");
}
BENCHMARK(BM_AlarmCheckNoneRinging)->Unit(benchmark::kMillisecond);

// The decision alone, over the same keys held in a plain list.
void BM_AlarmDecisionNoneRinging(benchmark::State& state) {
    const QByteArray all = memos();
    QStringList keys{QString()};
    for (int i = 0; i < kMemos; ++i) {
        const MemoRecord m =
            MemoRecord::fromBytes(all.mid(qsizetype(i) * MemoRecord::kLength, MemoRecord::kLength));
        keys << text::trimBlanks(m.MemoAlarmDate) + text::trimBlanks(m.MemoAlarmTime);
    }
    for (auto _ : state) {
        const qint64 ringing = alarms::nextRinging(keys, 1, kMemos, alarms::keysAt(kNow));
        benchmark::DoNotOptimize(ringing);
    }
}
BENCHMARK(BM_AlarmDecisionNoneRinging)->Unit(benchmark::kMicrosecond);

// An open memo pad for ten minutes of checks: Timer1 runs through the event loop at
// 1/1000 of its interval, so the 11 checks of ten minutes take 0.6 s; the CPU they and
// the idle loop use is then set against the ten minutes they stand for.
void BM_OpenMemoPadTenMinutes(benchmark::State& state) {
    AlarmBench b;
    auto* timer = b.window->findChild<QTimer*>(QStringLiteral("Timer1"));
    timer->setInterval(alarms::kCheckIntervalMs / 1000);
    double cpu = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(600, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += cpuSeconds() - before;
    }
    const double perTenMinutes = cpu / double(state.iterations());
    state.counters["cpu_ms_per_10min"] = perTenMinutes * 1000;
    state.counters["percent_of_a_core"] = perTenMinutes / 600.0 * 100;
}
BENCHMARK(BM_OpenMemoPadTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The check while the memo pad is closed, once a minute: the file unchanged since the
// last check (a stat), every alarm key against the minute, nothing ringing.
void BM_BackgroundCheckPerMinute(benchmark::State& state) {
    bench::BenchDir dir;
    bench::writeFile(QStringLiteral("Memos.dat"), memos());
    test::PlatformFakes tp;
    tp.clock.set(kNow);
    AlarmWatch watch(tp.clock, tp.notifier, tp.windows);
    watch.check(); // reads the keys
    for (auto _ : state) {
        tp.clock.advance(60);
        watch.check();
    }
    if (!tp.notifier.posted.isEmpty()) state.SkipWithError("an alarm rang");
}
// 600 minutes from 12:30 PM: no alarm of the file falls in them.
BENCHMARK(BM_BackgroundCheckPerMinute)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same check after the file has changed: the keys read again, in 1 MB blocks.
void BM_BackgroundCheckAfterAChange(benchmark::State& state) {
    bench::BenchDir dir;
    const QByteArray file = memos();
    bench::writeFile(QStringLiteral("Memos.dat"), file);
    test::PlatformFakes tp;
    tp.clock.set(kNow);
    AlarmWatch watch(tp.clock, tp.notifier, tp.windows);
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(QStringLiteral("Memos.dat"));
        if (!f.open(QIODevice::ReadWrite) || !f.seek(0) || f.write(file.left(1)) != 1)
            state.SkipWithError("cannot touch the file");
        f.close();
        tp.clock.advance(60);
        state.ResumeTiming();
        watch.check();
    }
}
BENCHMARK(BM_BackgroundCheckAfterAChange)->Unit(benchmark::kMillisecond)->Iterations(50);

// `pendrake --background` on the real file: its resident memory once its first check
// has read the keys, and its peak.
void BM_BackgroundProcessMemory(benchmark::State& state) {
    QTemporaryDir dir, runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (auto _ : state) {
        bench::writeFile(dir.filePath(QStringLiteral("Memos.dat")), memos());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PENDRAKE_EXE),
                {QStringLiteral("--background"), QStringLiteral("--data-dir"), dir.path()});
        if (!p.waitForStarted()) {
            state.SkipWithError("pendrake did not start");
            return;
        }
        QTest::qWait(3000);
        QFile status(QStringLiteral("/proc/%1/status").arg(p.processId()));
        qint64 rss = 0, peak = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ')[0].toLongLong();
                if (line.startsWith("VmHWM:"))
                    peak = line.mid(6).trimmed().split(' ')[0].toLongLong();
            }
        QProcess quit;
        quit.setProcessEnvironment(env);
        quit.start(QStringLiteral(PENDRAKE_EXE),
                   {QStringLiteral("--quit"), QStringLiteral("--data-dir"), dir.path()});
        quit.waitForFinished(10000);
        if (!p.waitForFinished(10000)) p.kill();
        state.counters["rss_MB"] = double(rss) / 1024;
        state.counters["peak_MB"] = double(peak) / 1024;
    }
}
BENCHMARK(BM_BackgroundProcessMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

PENDRAKE_BENCH_MAIN()
