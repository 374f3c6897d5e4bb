// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real windows, shown and painted, on a million records: 32767 users in
// "Book.dat", 1,000,000 address records (160 MB) and 1,000,000 calls (105 MB).
// Opening each window, View, choosing a user, a Delete beside a plain copy and
// flush of the same file, re-activation, and the peak resident memory; then a
// 30 GB sparse "Phone.dat" and "Log.dat".
#include "AddressList.h"
#include "AddressRecord.h"
#include "BenchSupport.h"
#include "CallLog.h"
#include "CallRecord.h"
#include "DialerList.h"
#include "Grid.h"
#include "Median.h"
#include "PendRecs.h"
#include "PhoneLog.h"
#include "Phonelst.h"
#include "QtPrinter.h"
#include "RecordFile.h"
#include "RecordLines.h"
#include "UserRecord.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <type_traits>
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

// The resident memory's high-water mark from a starting point: the kernel's mark
// is reset to the present size, so what a command adds on top shows alone.
class PeakMemory {
public:
    PeakMemory() { reset(); }
    void reset() {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        if (refs.open(QIODevice::WriteOnly)) refs.write("5");
        base_ = status("VmRSS:");
    }
    // MB above the start, at the highest.
    double growthMb() const { return std::max(0.0, status("VmHWM:") - base_); }

private:
    static double status(const char* key) {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ')[0].toDouble() / 1024;
        return 0;
    }
    double base_ = 0;
};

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

// All three windows open at once, viewing: how far the resident memory's high-water
// mark rose above what the process held before (the data files were written
// earlier, and their generator's buffers are gone), beside the data files' size.
void BM_AllWindowsPeakMemory(benchmark::State& state) {
    Platform& p = world().platform;
    PeakMemory peak;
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
    state.counters["windows_peak_MB"] = peak.growthMb();
    state.counters["process_peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_AllWindowsPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- Sort, Print, Export and Import ---

// Where the run's data is, wherever a benchmark's own directory has taken us.
const QString& worldDir() {
    static const QString dir = [] {
        world();
        return QDir::currentPath();
    }();
    return dir;
}

void copyFromWorld(const QString& name, const QString& as = QString()) {
    const QString to = as.isEmpty() ? name : as;
    QFile::remove(to);
    if (!QFile::copy(QDir(worldDir()).filePath(name), to))
        qFatal("cannot copy %s", qPrintable(name));
}

// The whole command, from the menu item to its closing message, on a fresh
// window over the unsorted million records each time (put back and opened
// untimed); beside it the growth of the resident memory during the command.
template <class W> void sortCommand(benchmark::State& state) {
    worldDir();
    bench::WindowBench b;
    copyFromWorld(QStringLiteral("Book.dat"));
    copyFromWorld(QStringLiteral("Phone.dat"), QStringLiteral("Phone.orig"));
    double peakMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QStringLiteral("Phone.dat"));
        QFile::copy(QStringLiteral("Phone.orig"), QStringLiteral("Phone.dat"));
        auto w = openShown<W>(b.platform);
        QAction* sort = nullptr;
        if constexpr (std::is_same_v<W, PendRecs>) {
            w->template findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            sort = w->template findChild<QAction*>(QStringLiteral("srtmnu"));
        } else {
            sort = w->template findChild<QAction*>(QStringLiteral("srt"));
        }
        PeakMemory peak;
        state.ResumeTiming();
        sort->trigger();
        state.PauseTiming();
        peakMb = std::max(peakMb, peak.growthMb());
        w.reset();
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = peakMb;
    state.counters["messages"] = b.dialogs.messages;
}
void BM_RecordsSort(benchmark::State& state) {
    sortCommand<PendRecs>(state);
}
void BM_DialerSort(benchmark::State& state) {
    sortCommand<Phonelst>(state);
}
BENCHMARK(BM_RecordsSort)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DialerSort)->Unit(benchmark::kMillisecond)->Iterations(3);

// A print command of the window for "All" to a real PDF, through the program's
// printer; each document is removed untimed.
template <class W> void printCommand(benchmark::State& state, const char* item) {
    Platform& base = world().platform;
    QtPrinter printer(world().dialogs);
    printer.setPdfOutput(QDir::current().filePath(QStringLiteral("printed.pdf")));
    Platform p{base.dialogs, base.clock,  base.settings, printer,        base.clipboard,
               base.beeper,  base.serial, base.windows,  base.activation};
    auto w = openShown<W>(p);
    if constexpr (std::is_same_v<W, PendRecs>)
        w->template findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* print = w->template findChild<QAction*>(QString::fromLatin1(item));
    double peakMb = 0;
    qint64 pdfBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PeakMemory peak;
        state.ResumeTiming();
        print->trigger();
        state.PauseTiming();
        peakMb = std::max(peakMb, peak.growthMb());
        pdfBytes = QFile(printer.pdfFiles().last()).size();
        QFile::remove(printer.pdfFiles().last());
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = peakMb;
    state.counters["pdf_MB"] = double(pdfBytes) / (1 << 20);
    w.reset();
}

// The floor: the same lines, already made, drawn by a plain QPainter loop, one
// drawText() a line and a new page when one is full, into a PDF pdftotext reads.
void printFloor(benchmark::State& state, RecordLines lines) {
    QStringList all;
    while (lines.next(all)) {
    }
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("floor.pdf"));
        QPainter painter;
        if (!painter.begin(&printer)) qFatal("no PDF");
        const QFontMetricsF metrics(painter.font(), &printer);
        const qreal height = printer.height();
        qreal y = 0;
        for (const QString& line : std::as_const(all)) {
            if (y + metrics.lineSpacing() > height) {
                printer.newPage();
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += metrics.lineSpacing();
        }
        painter.end();
    }
    QFile::remove(QStringLiteral("floor.pdf"));
    state.counters["lines"] = double(all.size());
}

void BM_DialerPrint(benchmark::State& state) {
    printCommand<Phonelst>(state, "prtall");
}
void BM_DialerPrintFloor(benchmark::State& state) {
    world();
    RecordFile phone;
    phone.open(QStringLiteral("Phone.dat"), AddressRecord::kLength);
    printFloor(state, dialer::printLines(phone, QStringLiteral("All")));
}
void BM_PhoneLogPrint(benchmark::State& state) {
    printCommand<PhoneLog>(state, "pthislog");
}
void BM_PhoneLogPrintFloor(benchmark::State& state) {
    world();
    RecordFile log;
    log.open(QStringLiteral("Log.dat"), CallRecord::kLength);
    printFloor(state, calllog::printLines(log, QStringLiteral("All"), false));
}
void BM_RecordsPrint(benchmark::State& state) {
    printCommand<PendRecs>(state, "prtthis");
}
BENCHMARK(BM_DialerPrint)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DialerPrintFloor)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PhoneLogPrint)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PhoneLogPrintFloor)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RecordsPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

// Export vCards of "All" (its 100,000 shared records), the whole command with its
// fsync and message, from the million-record file and from a file of just those.
// Each window exports once untimed first, so that both begin warm: its data file
// read into the page cache (the million-record one may have been pushed out by
// the benchmarks before) and the card file made once.
struct Exporter {
    explicit Exporter(bench::WindowBench& bench) : b(bench), w(openShown<PendRecs>(b.platform)) {
        b.dialogs.file = QDir::current().filePath(QStringLiteral("All.vcf"));
        run();
    }
    // The command's wall and CPU time, in milliseconds; the card file is removed untimed.
    std::pair<double, double> run() {
        QElapsedTimer wall;
        const std::clock_t cpu = std::clock();
        wall.start();
        trigger();
        const double ms = double(wall.nsecsElapsed()) / 1e6;
        const double cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
        removeCards();
        return {ms, cpuMs};
    }
    void trigger() { w->findChild<QAction*>(QStringLiteral("expvcards"))->trigger(); }
    void removeCards() {
        vcfMb = double(QFile(b.dialogs.file).size()) / (1 << 20);
        QFile::remove(b.dialogs.file);
    }
    bench::WindowBench& b;
    std::unique_ptr<PendRecs> w;
    double vcfMb = 0;
};

void exportCommand(benchmark::State& state, bench::WindowBench& b) {
    Exporter e(b);
    double peakMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PeakMemory peak;
        state.ResumeTiming();
        e.trigger();
        state.PauseTiming();
        peakMb = std::max(peakMb, peak.growthMb());
        e.removeCards();
        state.ResumeTiming();
    }
    state.counters["vcf_MB"] = e.vcfMb;
    state.counters["peak_growth_MB"] = peakMb;
}

// A "Phone.dat" here of just the shared records of the million.
void writeSharedOnly() {
    QByteArray shared;
    RecordFile phone;
    phone.open(QDir(worldDir()).filePath(QStringLiteral("Phone.dat")), AddressRecord::kLength);
    phone.scan([&](qint64, const char* r) {
        if (ownedBy(r, QStringLiteral("All")) &&
            shared.size() < qsizetype(kRecords / 10) * AddressRecord::kLength)
            shared.append(r, AddressRecord::kLength);
        return true;
    });
    bench::writeFile(QStringLiteral("Phone.dat"), shared);
}

void BM_Export100kOf1M(benchmark::State& state) {
    world();
    exportCommand(state, world());
}
void BM_Export100kOf100k(benchmark::State& state) {
    worldDir();
    bench::WindowBench b;
    copyFromWorld(QStringLiteral("Book.dat"));
    writeSharedOnly();
    exportCommand(state, b);
}
BENCHMARK(BM_Export100kOf1M)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Export100kOf100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the million records cost an export beyond the hundred thousand: reading
// the whole file through from the page cache in blocks, with the owner check.
void BM_ExportReadFloor(benchmark::State& state) {
    world();
    RecordFile phone;
    phone.open(QStringLiteral("Phone.dat"), AddressRecord::kLength);
    const OwnedBy owned(QStringLiteral("All"), false);
    qint64 shared = 0;
    for (auto _ : state) {
        shared = 0;
        RecordReadAhead ahead(phone, 1, -1, 8192, owned);
        QByteArray kept;
        qint64 to = 0;
        while (ahead.next(kept, to))
            shared += kept.size() / AddressRecord::kLength;
    }
    state.counters["shared"] = double(shared);
}
BENCHMARK(BM_ExportReadFloor)->Unit(benchmark::kMillisecond)->Iterations(20);

// The two exports in turn, so that a busy machine weighs on both alike: the
// medians of each and their ratio (wall time, and CPU time beside it).
void BM_Export1MOver100k(benchmark::State& state) {
    worldDir();
    Exporter million(world());
    bench::WindowBench b;
    copyFromWorld(QStringLiteral("Book.dat"));
    writeSharedOnly();
    Exporter hundredK(b);
    std::vector<double> m, h, mCpu, hCpu;
    for (auto _ : state) {
        const auto [mMs, mCpuMs] = million.run();
        const auto [hMs, hCpuMs] = hundredK.run();
        m.push_back(mMs);
        h.push_back(hMs);
        mCpu.push_back(mCpuMs);
        hCpu.push_back(hCpuMs);
    }
    using bench::median;
    state.counters["of1M_ms"] = median(m);
    state.counters["of100k_ms"] = median(h);
    state.counters["ratio"] = median(m) / median(h);
    state.counters["cpu_ratio"] = median(mCpu) / median(hCpu);
}
BENCHMARK(BM_Export1MOver100k)->Unit(benchmark::kMillisecond)->Iterations(20);

// Import vCards: 10,000 cards for "All", the whole command with its replace and
// message, into the million-record file and into an empty one; the file is cut
// back untimed after each.
QByteArray tenThousandCards() {
    QByteArray out;
    for (int i = 0; i < 10000; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ada Lovelace " + n + "\r\nN:Lovelace " + n +
               ";Ada;;;\r\nTEL;VALUE=uri;TYPE=\"voice,home\":tel:+44-20-7946-" + n +
               "\r\nADR;TYPE=home:;;" + n +
               " St James's Square;London;;SW1Y 4JH;United Kingdom\r\nEND:VCARD\r\n";
    }
    return out;
}
void importCommand(benchmark::State& state, bool intoMillion) {
    worldDir();
    bench::WindowBench b;
    copyFromWorld(QStringLiteral("Book.dat"));
    if (intoMillion)
        copyFromWorld(QStringLiteral("Phone.dat"));
    else
        bench::writeFile(QStringLiteral("Phone.dat"), QByteArray());
    const qint64 size = QFile(QStringLiteral("Phone.dat")).size();
    bench::writeFile(QStringLiteral("cards.vcf"), tenThousandCards());
    b.dialogs.file = QDir::current().filePath(QStringLiteral("cards.vcf"));
    auto w = openShown<PendRecs>(b.platform);
    auto* importCards = w->findChild<QAction*>(QStringLiteral("impvcards"));
    double peakMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PeakMemory peak;
        state.ResumeTiming();
        importCards->trigger();
        state.PauseTiming();
        peakMb = std::max(peakMb, peak.growthMb());
        state.counters["added"] =
            double(QFile(QStringLiteral("Phone.dat")).size() - size) / AddressRecord::kLength;
        if (::truncate("Phone.dat", size) != 0) qFatal("cannot cut the file back");
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = peakMb;
}
void BM_Import10kInto1M(benchmark::State& state) {
    importCommand(state, true);
}
void BM_Import10kIntoEmpty(benchmark::State& state) {
    importCommand(state, false);
}
BENCHMARK(BM_Import10kInto1M)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Import10kIntoEmpty)->Unit(benchmark::kMillisecond)->Iterations(5);

// 30 GB sparse "Phone.dat" and "Log.dat" (run it alone for its own peak memory):
// each window opens, says how far it lists, and stays usable.
void BM_Sparse30GB(benchmark::State& state) {
    bench::WindowBench b;
    if (!bench::sparseFiles({"Phone.dat", "Log.dat"}, qint64(30) << 30)) {
        state.SkipWithError("no sparse files here");
        return;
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
