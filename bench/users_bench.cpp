// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Users book on a full book of 32767 users, driven through the real window offscreen.
#include "BenchSupport.h"
#include "Book.h"
#include "ExchangeSort.h"
#include "Fakes.h"
#include "TestMain.h"
#include "UserRecord.h"
#include "UserSort.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pendrake;

namespace {

constexpr int kFull = 32767;

// The same count and seed give the same bytes on every run, which keeps timings comparable.
QByteArray randomUsers(int n, quint32 seed) {
    QRandomGenerator rng(seed);
    // "Carl" and "carl" differ only in case. With 8 names and 5000 numbers there are 40000
    // possible user names, so a full book can be expected to repeat some of them.
    const char* first[] = {"Ann", "Bob", "Carl", "carl", "Dee", "Eve", "Fay", "Gus"};
    QByteArray all;
    all.reserve(qsizetype(n) * UserRecord::kLength);
    for (int i = 0; i < n; ++i) {
        UserRecord u;
        u.UserName = QString("%1 %2").arg(first[rng.bounded(8)]).arg(rng.bounded(5000));
        u.UserAddress = QString("%1 Main St").arg(rng.bounded(100));
        u.UserCity = QString("City %1").arg(rng.bounded(50));
        // The same word in every user: the search for "country" below relies on it to match them
        // all.
        u.UserCountry = QStringLiteral("Country");
        u.UserPhone = QString("555-%1").arg(rng.bounded(10000));
        all += u.toBytes();
    }
    return all;
}

void BM_OpenAndView(benchmark::State& state) {
    bench::WindowBench s;
    bench::writeFile(QStringLiteral("Book.dat"), randomUsers(kFull, 1));
    for (auto _ : state) {
        // The window is built and destroyed inside the loop, so both are timed along with the load
        // and the click.
        Book book(s.platform);
        book.load();
        // The child is looked up by object name. findChild() gives null for a name no child has,
        // so these strings must stay in step with the window.
        book.findChild<QPushButton*>("Command2")->click();
        benchmark::DoNotOptimize(book.findChild<QPushButton*>("Command2")->text());
    }
}
BENCHMARK(BM_OpenAndView)->Unit(benchmark::kMillisecond);

void BM_SortCommand(benchmark::State& state) {
    bench::WindowBench s;
    const QByteArray unsorted = randomUsers(kFull, 2);
    bench::writeFile(QStringLiteral("Book.dat"), unsorted);
    Book book(s.platform);
    book.load();
    book.findChild<QPushButton*>("Command2")->click();
    QAction* sort = book.findChild<QAction*>("srtmnu");
    for (auto _ : state) {
        // Each round must start from the unsorted file, or all rounds after the first would sort
        // users already in order. Restoring it is kept out of the time.
        state.PauseTiming();
        bench::writeFile(QStringLiteral("Book.dat"),
                         unsorted); // the window's handle follows the file it reopened
        state.ResumeTiming();
        sort->trigger();
    }
}
BENCHMARK(BM_SortCommand)->Unit(benchmark::kMillisecond);

// A text only the last user holds: the search reads through every user.
void BM_FindThroughAll(benchmark::State& state) {
    bench::WindowBench s;
    QByteArray all = randomUsers(kFull, 3);
    // Records are counted from 0 here, so the last one starts at 32766 * kLength. It is decoded,
    // changed and put back over the same number of bytes, which leaves the other users where they
    // were.
    UserRecord last = UserRecord::fromBytes(all.constData() + (kFull - 1) * UserRecord::kLength);
    last.UserCountry = QStringLiteral("Zanzibar");
    all.replace((kFull - 1) * UserRecord::kLength, UserRecord::kLength, last.toBytes());
    bench::writeFile(QStringLiteral("Book.dat"), all);
    // Lower case here against "Zanzibar" in the record, so the last user is found only if the
    // search ignores case.
    s.dialogs.answer = QStringLiteral("zanzibar");
    Book book(s.platform);
    book.load();
    book.findChild<QPushButton*>("Command2")->click();
    QAction* find = book.findChild<QAction*>("mnufind");
    for (auto _ : state)
        find->trigger();
}
BENCHMARK(BM_FindThroughAll)->Unit(benchmark::kMillisecond);

// Every user matches and every Yes/No box says Yes: 32767 users shown one after another.
void BM_FindEveryUserShown(benchmark::State& state) {
    bench::WindowBench s;
    bench::writeFile(QStringLiteral("Book.dat"), randomUsers(kFull, 4));
    s.dialogs.answer = QStringLiteral("country");
    Book book(s.platform);
    book.load();
    QAction* find = book.findChild<QAction*>("mnufind");
    for (auto _ : state)
        find->trigger();
}
BENCHMARK(BM_FindEveryUserShown)->Unit(benchmark::kMillisecond);

void BM_StableSort(benchmark::State& state) {
    // Same seed as the exchange sort below, so for equal counts both sort the same users. The
    // array is const, so no round can start from an already sorted one.
    const QByteArray all = randomUsers(int(state.range(0)), 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(sortUsers(all));
}
BENCHMARK(BM_StableSort)->Arg(2000)->Arg(kFull)->Unit(benchmark::kMillisecond);

void BM_ExchangeSort(benchmark::State& state) {
    const QByteArray all = randomUsers(int(state.range(0)), 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            test::sortByExchanges(all, UserRecord::kLength, [](const char* a, const char* b) {
                // Turns the three-way key comparison into the "comes before" test; equal keys give
                // false in both directions.
                return compareUserKeys(a, b) < 0;
            }));
}
BENCHMARK(BM_ExchangeSort)->Arg(2000)->Unit(benchmark::kMillisecond);
// Held to one round: a plain exchange sort's comparisons grow with the square of the count, so
// about 16 times the users of the run above means about 268 times the work.
BENCHMARK(BM_ExchangeSort)->Arg(kFull)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

PENDRAKE_BENCH_MAIN()
