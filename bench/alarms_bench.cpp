// The alarm check of the memo pad on a Memos.dat of 32767 memos, a third of them with
// alarms (every day and dated), none of them ringing at the moment of the check.
#include "AlarmSetting.h"
#include "BenchSupport.h"
#include "MemoRecord.h"
#include "NotePad.h"
#include "TextForms.h"

#include <QEventLoop>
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

} // namespace

PENDRAKE_BENCH_MAIN()
