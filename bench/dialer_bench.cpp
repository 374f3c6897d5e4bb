// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialer window driven offscreen: loading on 100000 address records, choosing a
// user, and the modem wait's CPU use against a pseudo-terminal.
#include "AddressRecord.h"
#include "Fakes.h"
#include "Grid.h"
#include "Phonelst.h"
#include "PtyModem.h"
#include "QtSerialPort.h"
#include "TestMain.h"
#include "UserRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace pendrake;

namespace {

constexpr int kRecords = 100000;
constexpr int kUsers = 100;

// Every tenth record is shared ("All"); the rest belong to 100 users in turn.
void writeData() {
    bench::writeFile(QStringLiteral("Book.dat"), bench::usersFile(kUsers, [](int u) {
                         return QStringLiteral("User %1").arg(u);
                     }));
    QByteArray all;
    all.reserve(qsizetype(kRecords) * AddressRecord::kLength);
    for (int i = 0; i < kRecords; ++i) {
        AddressRecord r;
        r.AddrName = QStringLiteral("Party %1").arg(i);
        r.AddrPhone = QStringLiteral("555-%1").arg(i);
        r.AddrRate = QStringLiteral("0.10");
        r.AddrRatePeriod = QStringLiteral("0");
        r.AddrOwner =
            i % 10 == 0 ? QStringLiteral("All") : QStringLiteral("User %1").arg(i % kUsers);
        all += r.toBytes();
    }
    bench::writeFile(QStringLiteral("Phone.dat"), all);
}

struct Setup {
    bench::BenchDir dir;
    test::PlatformFakes tp;
    bench::AnsweringDialogs dialogs;
    SystemClock clock;
    std::unique_ptr<QtSerialPort> serial;
    std::unique_ptr<Platform> platform;
    explicit Setup(bool data) {
        if (data) writeData();
        serial = std::make_unique<QtSerialPort>(tp.settings);
        platform = std::make_unique<Platform>(
            tp.platform({.dialogs = &dialogs, .clock = &clock, .serial = serial.get()}));
    }
};

// Create the window, run its loading and show it, as the launcher does (the first
// showing is an activation, which loads once more), then choose `user` if one is given.
void openDialer(benchmark::State& state, const QString& user) {
    Setup s(true);
    int rows = 0;
    for (auto _ : state) {
        Phonelst w(*s.platform);
        w.load();
        w.show();
        QCoreApplication::processEvents();
        if (!user.isEmpty()) w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(user);
        rows = w.findChild<Grid*>(QStringLiteral("Grid1"))->rows() - 2;
    }
    state.counters["rows"] = rows;
}

void BM_OpenDialerAll(benchmark::State& state) {
    openDialer(state, QString());
}
BENCHMARK(BM_OpenDialerAll)->Unit(benchmark::kMillisecond);

// That user's records and "All"'s.
void BM_OpenDialerForUser(benchmark::State& state) {
    openDialer(state, QStringLiteral("User 7"));
}
BENCHMARK(BM_OpenDialerForUser)->Unit(benchmark::kMillisecond);

// Choosing a user in an open window (the grid refilled).
void BM_ChooseUser(benchmark::State& state) {
    Setup s(true);
    Phonelst w(*s.platform);
    w.load();
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    int n = 0;
    for (auto _ : state)
        combo->setEditText(QStringLiteral("User %1").arg(++n % kUsers));
    state.counters["rows"] = w.findChild<Grid*>(QStringLiteral("Grid1"))->rows() - 2;
}
BENCHMARK(BM_ChooseUser)->Unit(benchmark::kMillisecond);

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

// A dial to a modem that never answers, on the real clock and the window's own
// one-second timer, until the 20-second time-out hangs up.
void BM_ModemWaitCpu(benchmark::State& state) {
    Setup s(false);
    test::PtyModem modem;
    s.tp.settings.write(QStringLiteral("Pendrake"), QStringLiteral("Ports"), QStringLiteral("1"),
                        modem.slaveName());
    Phonelst w(*s.platform);
    w.load();
    auto* number = w.findChild<QLineEdit*>(QStringLiteral("Text5"));
    number->setText(QStringLiteral("555-1234"));
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double before = cpuSeconds();
        // The event loop, as the program runs it, until the time-out ends the dial and
        // the number box shows the number again.
        QEventLoop loop;
        QObject::connect(number, &QLineEdit::textChanged, &loop, [&](const QString& t) {
            if (t == QLatin1String("555-1234")) loop.quit();
        });
        w.findChild<QToolButton*>(QStringLiteral("Image5"))->click();
        loop.exec();
        cpu = cpuSeconds() - before;
        wall = clock.elapsed() / 1000.0;
        state.SetIterationTime(wall);
    }
    state.counters["wait_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["cpu_pct_of_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["modem_bytes"] = double(modem.received().size());
}
BENCHMARK(BM_ModemWaitCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

PENDRAKE_BENCH_MAIN()
