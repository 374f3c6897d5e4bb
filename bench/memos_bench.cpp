// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memo pad on a Memos.dat of 32767 memos (35 MB) over 100 users and "All", driven
// through the real window offscreen.
#include "BenchSupport.h"
#include "MemoLogic.h"
#include "MemoRecord.h"
#include "NotePad.h"
#include "RecordFile.h"
#include "UserBoxList.h"
#include "UserRecord.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace pendrake;

namespace {

constexpr int kMemos = 32767;
constexpr int kUsers = 100;

QString userName(int i) {
    return QStringLiteral("User %1").arg(i);
}

// Memo i goes to "All" every 101st time, else to one of the 100 users.
QByteArray memos() {
    QByteArray all;
    all.reserve(qsizetype(kMemos) * MemoRecord::kLength);
    const QString text = QStringLiteral("Please call back about the order before noon.\r\n"
                                        "The parts arrive on Tuesday; the invoice is attached.");
    for (int i = 0; i < kMemos; ++i) {
        MemoRecord m;
        m.MemoTo = i % (kUsers + 1) == 0 ? QStringLiteral("All") : userName(i % (kUsers + 1));
        m.MemoFrom = QStringLiteral("Sender %1").arg(i % 37);
        m.MemoStamp = QStringLiteral("12/%1/96 10:31:14 AM").arg(i % 28 + 1);
        m.MemoText = text + QStringLiteral(" No. %1").arg(i);
        if (i % 50 == 0) m.MemoAlarmTime = QStringLiteral("07:00 AM");
        all += m.toBytes();
    }
    return all;
}

QByteArray users() {
    return bench::usersFile(kUsers, [](int i) { return userName(i + 1); });
}

struct MemoBench : bench::WindowBench {
    QByteArray original = memos();
    MemoBench() {
        bench::writeFile(QStringLiteral("Book.dat"), users());
        bench::writeFile(MemoRecord::kFileName, original);
    }
};

template <class T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Opening the window: create, load (open both files, the users list, the alarm
// keys), show.
void BM_OpenNotePad(benchmark::State& state) {
    MemoBench s;
    for (auto _ : state) {
        NotePad w(s.platform);
        w.load();
        w.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(child<QComboBox>(w, "Combo1")->count());
    }
}
BENCHMARK(BM_OpenNotePad)->Unit(benchmark::kMillisecond);

// View: the memos to "All" are listed and the newest shown.
void BM_View(benchmark::State& state) {
    MemoBench s;
    NotePad w(s.platform);
    w.load();
    auto* view = child<QAbstractButton>(w, "Command2");
    for (auto _ : state) {
        view->click();
        state.PauseTiming();
        view->click(); // Stop View
        state.ResumeTiming();
    }
}
BENCHMARK(BM_View)->Unit(benchmark::kMillisecond);

// Choosing a user while viewing lists that user's memos and those to "All".
void BM_ChooseUser(benchmark::State& state) {
    MemoBench s;
    NotePad w(s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    auto* box = child<QComboBox>(w, "Combo1");
    int i = 0;
    for (auto _ : state)
        box->setEditText(userName(i++ % 2 ? 3 : 7));
}
BENCHMARK(BM_ChooseUser)->Unit(benchmark::kMillisecond);

// Find through a user's list (its memos and those to "All") for a text in none of them.
void BM_FindInAUsersList(benchmark::State& state) {
    MemoBench s;
    s.dialogs.answer = QStringLiteral("zebra");
    NotePad w(s.platform);
    w.load();
    child<QAbstractButton>(w, "Command2")->click();
    child<QComboBox>(w, "Combo1")->setEditText(userName(3));
    auto* find = child<QToolButton>(w, "Image6");
    for (auto _ : state)
        find->click();
}
BENCHMARK(BM_FindInAUsersList)->Unit(benchmark::kMillisecond);

// The Delete command on the memo on show: the questions, the delete through
// "memo.tem", the alarm keys rebuilt, the list built anew.
void BM_DeleteCommand(benchmark::State& state) {
    MemoBench s;
    NotePad w(s.platform);
    w.load();
    auto* view = child<QAbstractButton>(w, "Command2");
    auto* box = child<QComboBox>(w, "Combo1");
    auto* del = child<QToolButton>(w, "Image1");
    for (auto _ : state) {
        state.PauseTiming();
        bench::writeFile(MemoRecord::kFileName, s.original);
        w.activated();
        view->click();
        box->setEditText(userName(3));
        state.ResumeTiming();
        del->click();
    }
}
BENCHMARK(BM_DeleteCommand)->Unit(benchmark::kMillisecond);

// Coming back to the memo pad, on a full users book (32767 users) and 32767 memos.
// With nothing changed, the recipient box, its alphabetical order and the alarm keys
// stand as they are; with one user renamed in "Book.dat", the names are read and
// sorted again once (the alarm keys still stand).
void reactivate(benchmark::State& state, bool renameEachTime) {
    MemoBench s;
    QByteArray book =
        bench::usersFile(int(UserRecord::kMaxUsers), [](int i) { return userName(i + 1); });
    bench::writeFile(QStringLiteral("Book.dat"), book);
    NotePad w(s.platform);
    w.load();
    w.show();
    w.activated();
    int round = 0;
    for (auto _ : state) {
        if (renameEachTime) {
            state.PauseTiming();
            book.replace(0, 8, QByteArray::number(100000000 + ++round).right(8));
            bench::writeFile(QStringLiteral("Book.dat"), book);
            state.ResumeTiming();
        }
        w.activated();
    }
    benchmark::DoNotOptimize(child<QComboBox>(w, "Combo1")->count());
}
void BM_ReactivateUnchanged(benchmark::State& state) {
    reactivate(state, false);
}
BENCHMARK(BM_ReactivateUnchanged)->Unit(benchmark::kMillisecond);
void BM_ReactivateUsersChanged(benchmark::State& state) {
    reactivate(state, true);
}
BENCHMARK(BM_ReactivateUsersChanged)->Unit(benchmark::kMillisecond);

// The delete of one record through the temporary file, on its own.
void BM_DeleteRecord(benchmark::State& state) {
    MemoBench s;
    RecordFile f;
    f.open(MemoRecord::kFileName, MemoRecord::kLength);
    for (auto _ : state) {
        f.deleteRecord(kMemos / 2, memos::kMemoTemp);
        state.PauseTiming();
        f.replaceAll(s.original, QStringLiteral("bench.tem"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteRecord)->Unit(benchmark::kMillisecond);

// What a delete can hardly beat: copying the file and flushing the copy.
void BM_CopyAndFlush(benchmark::State& state) {
    MemoBench s;
    for (auto _ : state) {
        QFile in(MemoRecord::kFileName);
        in.open(QIODevice::ReadOnly);
        const int out = ::open("copy.tem", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char block[1 << 20];
        for (qint64 n; (n = in.read(block, sizeof block)) > 0;)
            if (::write(out, block, size_t(n)) != n) qFatal("cannot write the copy");
        ::fsync(out);
        ::close(out);
        ::rename("copy.tem", "copy.dat");
    }
}
BENCHMARK(BM_CopyAndFlush)->Unit(benchmark::kMillisecond);

// 30 GB sparse "Book.dat" and "Memos.dat" (run it alone for its own peak memory):
// the memo pad opens, says how far its box and its list go, and lists the memos to
// "All" among the first 10,000,000.
void BM_Sparse30GB(benchmark::State& state) {
    bench::WindowBench b;
    if (!bench::sparseFiles({"Book.dat", "Memos.dat"}, qint64(30) << 30)) {
        state.SkipWithError("no sparse files here");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        NotePad w(b.platform);
        w.load();
        w.show();
        QCoreApplication::processEvents();
        state.counters["open_ms"] = double(t.elapsed());
        child<QAbstractButton>(w, "Command2")->click();
        benchmark::DoNotOptimize(child<QComboBox>(w, "Combo1")->count());
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["messages"] = b.dialogs.messages;
    state.counters["peak_rss_MB"] = u.ru_maxrss / 1024.0;
}
BENCHMARK(BM_Sparse30GB)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

PENDRAKE_BENCH_MAIN()
