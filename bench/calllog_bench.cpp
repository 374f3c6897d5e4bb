// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phone log on a Log.dat of 100000 calls, driven through the real window offscreen.
#include "BenchSupport.h"
#include "CallLog.h"
#include "CallRecord.h"
#include "Fakes.h"
#include "Grid.h"
#include "PhoneLog.h"
#include "RecordFile.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pendrake;

namespace {

constexpr int kCalls = 100000;

// Every `shareOfAll`-th call is logged under "All", the rest under ten users.
QByteArray calls(int n, int shareOfAll) {
    QByteArray all;
    all.reserve(qsizetype(n) * CallRecord::kLength);
    for (int i = 0; i < n; ++i) {
        const QString user =
            i % shareOfAll == 0 ? QStringLiteral("All") : QStringLiteral("User %1").arg(i % 10);
        const QString time = QStringLiteral("%1/%2/96 %3:%4:%5 AM")
                                 .arg(i % 12 + 1)
                                 .arg(i % 28 + 1)
                                 .arg(i / 3600 % 12 + 1)
                                 .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        all += CallRecord{user, QStringLiteral("Party %1").arg(i), QStringLiteral("555-%1").arg(i),
                          time}
                   .toBytes();
    }
    return all;
}

// Opening the window: create, load (which lists the calls of "All"), show.
void BM_OpenPhoneLog(benchmark::State& state) {
    bench::WindowBench s;
    bench::writeFile(CallRecord::kFileName, calls(kCalls, int(state.range(0))));
    int rows = 0;
    for (auto _ : state) {
        PhoneLog w(s.platform);
        w.load();
        w.show();
        QCoreApplication::processEvents();
        rows = w.findChild<Grid*>(QStringLiteral("Grid1"))->rows() - 2;
    }
    state.counters["listed"] = rows;
}
BENCHMARK(BM_OpenPhoneLog)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Choosing a user refills the grid from the whole file.
void BM_ChooseUser(benchmark::State& state) {
    bench::WindowBench s;
    bench::writeFile(CallRecord::kFileName, calls(kCalls, 10));
    PhoneLog w(s.platform);
    w.load();
    auto* users = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* grid = w.findChild<Grid*>(QStringLiteral("Grid1"));
    int i = 0;
    for (auto _ : state) {
        users->setEditText(i++ % 2 ? QStringLiteral("All") : QStringLiteral("User 3"));
        benchmark::DoNotOptimize(grid->rows());
    }
}
BENCHMARK(BM_ChooseUser)->Unit(benchmark::kMillisecond);

// The delete by call time through "Log.new", on its own.
void BM_DeleteCalls(benchmark::State& state) {
    bench::WindowBench s;
    const QByteArray original = calls(kCalls, 10);
    const QString key =
        CallRecord::fromBytes(original.mid(50000 * CallRecord::kLength, 105)).CallTime.trimmed();
    bench::writeFile(CallRecord::kFileName, original);
    RecordFile log;
    log.open(CallRecord::kFileName, CallRecord::kLength);
    for (auto _ : state) {
        calllog::deleteCalls(log, key);
        state.PauseTiming();
        log.replaceAll(original, QStringLiteral("bench.tem"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteCalls)->Unit(benchmark::kMillisecond);

// The window's Delete command: the question, the delete, reopening and refilling the grid.
void BM_DeleteCommand(benchmark::State& state) {
    bench::WindowBench s;
    const QByteArray original = calls(kCalls, int(state.range(0)));
    bench::writeFile(CallRecord::kFileName, original);
    PhoneLog w(s.platform);
    w.load();
    QAction* del = w.findChild<QAction*>(QStringLiteral("delmnu"));
    for (auto _ : state) {
        del->trigger();
        state.PauseTiming();
        bench::writeFile(CallRecord::kFileName, original);
        w.activated();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteCommand)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The grid alone: 100000 rows added before the empty row, then cleared.
void BM_GridAddAndClear(benchmark::State& state) {
    Grid grid;
    grid.setCols(5);
    grid.show();
    QCoreApplication::processEvents();
    const QString line = QStringLiteral("1\tuser\tname\tnumber\ttime");
    for (auto _ : state) {
        for (int i = 1; i <= kCalls; ++i)
            grid.addItem(line, i);
        QCoreApplication::processEvents();
        grid.removeAllItems();
        grid.addItem(QString());
    }
}
BENCHMARK(BM_GridAddAndClear)->Unit(benchmark::kMillisecond);

// The same rows in one step, as the phone log fills its grid.
void BM_GridAddRowsAndClear(benchmark::State& state) {
    Grid grid;
    grid.setCols(5);
    grid.show();
    QCoreApplication::processEvents();
    const QStringList cells{"1", "user", "name", "number", "time"};
    for (auto _ : state) {
        grid.addRows(std::vector<QStringList>(kCalls, cells), 1);
        QCoreApplication::processEvents();
        grid.removeAllItems();
        grid.addItem(QString());
    }
}
BENCHMARK(BM_GridAddRowsAndClear)->Unit(benchmark::kMillisecond);

} // namespace

PENDRAKE_BENCH_MAIN()
