// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records window on a "Phone.dat" of 100000 records over 100 users and "All".
#include "AddressList.h"
#include "AddressRecord.h"
#include "Fakes.h"
#include "PendRecs.h"
#include "RecordFile.h"
#include "UserRecord.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace pendrake;

namespace {

constexpr int kRecords = 100000;
constexpr int kUsers = 100;

QString userName(int i) {
    return QStringLiteral("User %1").arg(i, 3, 10, QLatin1Char('0'));
}

// Answers every box: OK or Yes, and a fixed text for input boxes.
QByteArray phoneFile() {
    QByteArray all;
    all.reserve(qsizetype(kRecords) * AddressRecord::kLength);
    // The fixed seed makes the same records on every run, so timings from different runs measure
    // the same data.
    QRandomGenerator rng(7);
    for (int i = 0; i < kRecords; ++i) {
        AddressRecord r;
        r.AddrName = QStringLiteral("Name %1").arg(rng.bounded(50000));
        r.AddrPhone = QStringLiteral("555-%1").arg(rng.bounded(10000));
        r.AddrRate = QStringLiteral("0.10");
        r.AddrRatePeriod = QStringLiteral("0");
        r.AddrStreet = QStringLiteral("%1 Main St").arg(rng.bounded(1000));
        r.AddrCity = QStringLiteral("Springfield");
        r.AddrCountry = QStringLiteral("USA");
        // Draws 0 to 100: 0 to 99 pick a user and 100 picks "All", so each of the 101 owners gets
        // about 990 of the 100000 records.
        const int owner = rng.bounded(kUsers + 1);
        r.AddrOwner = owner == kUsers ? QStringLiteral("All") : userName(owner);
        all += r.toBytes();
    }
    return all;
}

// The platform is given a pointer to dialogs, so dialogs is declared before it and is destroyed
// after it.
struct Setup {
    QTemporaryDir dir;
    QByteArray phone = phoneFile();
    test::PlatformFakes fakes;
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<Platform> platform;

    Setup() {
        dialogs.answer = QStringLiteral("no such text");
        // The data files are opened by relative name, so the working directory has to change
        // before the first write.
        QDir::setCurrent(dir.path());
        writePhone();
        bench::writeFile(QStringLiteral("Book.dat"), bench::usersFile(kUsers, userName));
        platform = std::make_unique<Platform>(fakes.platform({.dialogs = &dialogs}));
    }
    // Puts the generated records back in their original order and number, undoing what a sort or a
    // delete did to the file.
    void writePhone() {
        RecordFile f;
        f.open(QStringLiteral("Phone.dat"), AddressRecord::kLength);
        f.replaceAll(phone, QStringLiteral("phone.tem"));
    }
};

// Built on the first call, from inside a benchmark, when main() has already made the QApplication.
// Later benchmarks share it, and with it the Phone.dat their predecessors left behind.
Setup& setup() {
    static Setup s;
    return s;
}

// findChild gives null when no child has both this name and type T, and the callers use the result
// directly, so a renamed widget must be renamed here too.
template <class T> T* child(PendRecs& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

void BM_OpenWindow(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        PendRecs w(*s.platform);
        w.load();
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_View(benchmark::State& state) {
    Setup& s = setup();
    PendRecs w(*s.platform);
    w.load();
    auto* view = child<QAbstractButton>(w, "Command2");
    for (auto _ : state) {
        view->click(); // View
        // The second click only returns the window to its starting state, so each timed click
        // opens the view.
        state.PauseTiming();
        view->click(); // Stop View
        state.ResumeTiming();
    }
}
BENCHMARK(BM_View)->Unit(benchmark::kMillisecond);

void BM_ChooseUser(benchmark::State& state) {
    Setup& s = setup();
    PendRecs w(*s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    auto* combo = child<QComboBox>(w, "Combo1");
    // Stepping through the users gives the box a different text each time; setting the text it
    // already holds would signal no change.
    int i = 0;
    for (auto _ : state)
        combo->setEditText(userName(i++ % kUsers));
}
BENCHMARK(BM_ChooseUser)->Unit(benchmark::kMillisecond);

void BM_FindInUserList(benchmark::State& state) {
    Setup& s = setup();
    PendRecs w(*s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    child<QComboBox>(w, "Combo1")->setEditText(userName(42));
    auto* find = child<QAbstractButton>(w, "Image6");
    s.dialogs.answer = QStringLiteral("no such text"); // walks the whole list
    for (auto _ : state)
        find->click();
}
BENCHMARK(BM_FindInUserList)->Unit(benchmark::kMillisecond);

void BM_SortWholeFile(benchmark::State& state) {
    Setup& s = setup();
    PendRecs w(*s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    auto* sort = child<QAbstractButton>(w, "Image5");
    for (auto _ : state) {
        state.PauseTiming();
        s.writePhone(); // unsorted again; every handle follows the new file
        state.ResumeTiming();
        sort->click();
    }
}
BENCHMARK(BM_SortWholeFile)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state) {
    Setup& s = setup();
    // The library may call this function several times while choosing an iteration count, so each
    // call starts from the full file rather than one already shortened.
    s.writePhone();
    PendRecs w(*s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    child<QComboBox>(w, "Combo1")->setEditText(userName(7));
    auto* del = child<QAbstractButton>(w, "Image3");
    for (auto _ : state)
        del->click(); // one record fewer each time, as the person would delete
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);

} // namespace

PENDRAKE_BENCH_MAIN()
