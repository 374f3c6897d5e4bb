// The real windows, shown and painted, on a million records: 32767 users in
// "Book.dat", 1,000,000 address records (160 MB) and 1,000,000 calls (105 MB).
// Opening each window, View, choosing a user, a Delete beside a plain copy and
// flush of the same file, re-activation, and the peak resident memory; then a
// 30 GB sparse "Phone.dat" and "Log.dat".
#include "AddressRecord.h"
#include "BenchSupport.h"
#include "CallRecord.h"
#include "Grid.h"
#include "PendRecs.h"
#include "PhoneLog.h"
#include "Phonelst.h"
#include "UserRecord.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace pendrake;

namespace {

constexpr int kUsers = 32767;
constexpr int kRecords = 1000000;

QString userName(int u) {
    return QStringLiteral("User %1").arg(u, 5, 10, QLatin1Char('0'));
}
// Every tenth record is shared; the rest belong to the users in turn.
QString ownerOf(int i) {
    return i % 10 == 0 ? QStringLiteral("All") : userName(i % kUsers);
}

void writeData() {
    bench::writeFile(QStringLiteral("Book.dat"), bench::usersFile(kUsers, userName));
    QByteArray all;
    all.reserve(qsizetype(kRecords) * AddressRecord::kLength);
    for (int i = 0; i < kRecords; ++i) {
        AddressRecord r;
        r.AddrName = QStringLiteral("Party %1").arg(i);
        r.AddrPhone = QStringLiteral("555-%1").arg(i);
        r.AddrRate = QStringLiteral("0.10");
        r.AddrRatePeriod = QStringLiteral("0");
        r.AddrOwner = ownerOf(i);
        all += r.toBytes();
    }
    bench::writeFile(QStringLiteral("Phone.dat"), all);
    all.clear();
    all.squeeze();
    QByteArray calls;
    calls.reserve(qsizetype(kRecords) * CallRecord::kLength);
    for (int i = 0; i < kRecords; ++i) {
        CallRecord c;
        c.CallUser = ownerOf(i);
        c.CallName = QStringLiteral("Party %1").arg(i);
        c.CallNumber = QStringLiteral("555-%1").arg(i);
        c.CallTime = QStringLiteral("1/1/26 %1").arg(i); // one call per time
        calls += c.toBytes();
    }
    bench::writeFile(QStringLiteral("Log.dat"), calls);
}

// One working directory with the data for the whole run.
bench::WindowBench& world() {
    static bench::WindowBench* w = [] {
        auto* b = new bench::WindowBench;
        writeData();
        return b;
    }();
    return *w;
}

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// As the registry does: load, show, let the first activation run, paint.
template <class W> std::unique_ptr<W> openShown(Platform& platform) {
    auto w = std::make_unique<W>(platform);
    w->load();
    w->show();
    w->raise();
    w->activateWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    w->grab();
    return w;
}

template <class W> void openWindow(benchmark::State& state) {
    Platform& p = world().platform;
    for (auto _ : state) {
        auto w = openShown<W>(p);
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
void BM_OpenRecordsWindow(benchmark::State& state) {
    openWindow<PendRecs>(state);
}
void BM_OpenDialer(benchmark::State& state) {
    openWindow<Phonelst>(state);
}
void BM_OpenPhoneLog(benchmark::State& state) {
    openWindow<PhoneLog>(state);
}
BENCHMARK(BM_OpenRecordsWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenDialer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenPhoneLog)->Unit(benchmark::kMillisecond)->Iterations(5);

// View in the records window: the list of "All" (100,000 records) and the last shown.
void BM_RecordsView(benchmark::State& state) {
    auto w = openShown<PendRecs>(world().platform);
    auto* view = w->findChild<QPushButton*>(QStringLiteral("Command2"));
    for (auto _ : state) {
        view->click();
        w->grab();
        state.PauseTiming();
        view->click(); // Stop View
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordsView)->Unit(benchmark::kMillisecond)->Iterations(5);

template <class W> void chooseUser(benchmark::State& state, W& w) {
    auto* combo = w.template findChild<QComboBox*>(QStringLiteral("Combo1"));
    int n = 0;
    for (auto _ : state) {
        combo->setEditText(userName(++n * 97 % kUsers));
        w.grab();
    }
}
void BM_RecordsChooseUser(benchmark::State& state) {
    auto w = openShown<PendRecs>(world().platform);
    w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    chooseUser(state, *w);
}
void BM_DialerChooseUser(benchmark::State& state) {
    auto w = openShown<Phonelst>(world().platform);
    chooseUser(state, *w);
}
void BM_PhoneLogChooseUser(benchmark::State& state) {
    auto w = openShown<PhoneLog>(world().platform);
    chooseUser(state, *w);
}
BENCHMARK(BM_RecordsChooseUser)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DialerChooseUser)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PhoneLogChooseUser)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a Delete is measured against: the same file copied in 1 MB blocks and flushed.
void copyAndFlush(const char* from) {
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    const int out = ::open("copy.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (ssize_t n; (n = ::read(in, block.data(), size_t(block.size()))) > 0;)
        if (::write(out, block.constData(), size_t(n)) != n) qFatal("copy failed");
    ::fsync(out);
    ::close(out);
    ::close(in);
    ::unlink("copy.tmp");
}
void BM_CopyAndFlushPhone(benchmark::State& state) {
    world();
    for (auto _ : state)
        copyAndFlush("Phone.dat");
}
void BM_CopyAndFlushLog(benchmark::State& state) {
    world();
    for (auto _ : state)
        copyAndFlush("Log.dat");
}

// Delete of the shown record in the records window (every box answered Yes/OK).
void BM_RecordsDelete(benchmark::State& state) {
    auto w = openShown<PendRecs>(world().platform);
    w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* del = w->findChild<QAction*>(QStringLiteral("delmnu"));
    for (auto _ : state) {
        del->trigger();
        w->grab();
    }
}
// The phone log's Delete of the selected (latest) call.
void BM_PhoneLogDelete(benchmark::State& state) {
    auto w = openShown<PhoneLog>(world().platform);
    auto* del = w->findChild<QAction*>(QStringLiteral("delmnu"));
    for (auto _ : state) {
        del->trigger();
        w->grab();
    }
    state.counters["rows"] = w->findChild<Grid*>(QStringLiteral("Grid1"))->rows() - 2;
}
BENCHMARK(BM_CopyAndFlushPhone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RecordsDelete)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyAndFlushLog)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PhoneLogDelete)->Unit(benchmark::kMillisecond)->Iterations(5);

// Coming back to a window from another one of the program.
template <class W> void reactivate(benchmark::State& state) {
    auto w = openShown<W>(world().platform);
    for (auto _ : state) {
        w->activated();
        w->grab();
    }
}
void BM_ReactivateRecordsWindow(benchmark::State& state) {
    reactivate<PendRecs>(state);
}
void BM_ReactivateDialer(benchmark::State& state) {
    reactivate<Phonelst>(state);
}
void BM_ReactivatePhoneLog(benchmark::State& state) {
    reactivate<PhoneLog>(state);
}
BENCHMARK(BM_ReactivateRecordsWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReactivateDialer)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReactivatePhoneLog)->Unit(benchmark::kMillisecond)->Iterations(10);

// All three windows open at once, viewing; the peak resident memory of the whole run
// so far beside the data files' size.
void BM_AllWindowsPeakMemory(benchmark::State& state) {
    Platform& p = world().platform;
    for (auto _ : state) {
        auto recs = openShown<PendRecs>(p);
        recs->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        auto dialer = openShown<Phonelst>(p);
        auto log = openShown<PhoneLog>(p);
        recs->grab();
    }
    const double files = double(QFile(QStringLiteral("Book.dat")).size() +
                                QFile(QStringLiteral("Phone.dat")).size() +
                                QFile(QStringLiteral("Log.dat")).size()) /
                         (1 << 20);
    state.counters["files_MB"] = files;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_AllWindowsPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// 30 GB sparse "Phone.dat" and "Log.dat" (run it alone for its own peak memory):
// each window opens, says how far it lists, and stays usable.
void BM_Sparse30GB(benchmark::State& state) {
    bench::WindowBench b;
    for (const char* name : {"Phone.dat", "Log.dat"}) {
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::ftruncate(fd, qint64(30) << 30) != 0) {
            state.SkipWithError("no sparse files here");
            return;
        }
        ::close(fd);
    }
    for (auto _ : state) {
        auto recs = openShown<PendRecs>(b.platform);
        recs->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        auto dialer = openShown<Phonelst>(b.platform);
        auto log = openShown<PhoneLog>(b.platform);
    }
    state.counters["messages"] = b.dialogs.messages;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_Sparse30GB)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

PENDRAKE_BENCH_MAIN()
