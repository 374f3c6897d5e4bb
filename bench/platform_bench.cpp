// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansi.h"
#include "Dialogs.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "TextForms.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pendrake;

namespace {

// 100000 address records of 160 bytes, as one bulk read gives them.
QByteArray addressFile() {
    QByteArray bytes;
    // 17 bytes of text padded to 160. The bytes 0x80 and 0xE9 are the euro sign and é in
    // Windows-1252, so the conversion also meets bytes outside ASCII.
    const QByteArray record = QByteArray("Mary Smith \x80 Caf\xe9").leftJustified(160, ' ');
    for (int i = 0; i < 100000; ++i)
        bytes += record;
    return bytes;
}

void BM_FromAnsi100000Records(benchmark::State& state) {
    const QByteArray bytes = addressFile();
    for (auto _ : state) {
        qsizetype total = 0;
        // The buffer holds exactly 100000 * 160 = 16000000 bytes, so the last step starts at
        // 15999840 and still has a full record to read.
        for (qsizetype off = 0; off < bytes.size(); off += 160)
            total += text::trimBlanks(fromAnsi(bytes.constData() + off, 160)).size();
        // Using the summed lengths keeps the compiler from dropping the conversions as dead code.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FromAnsi100000Records)->Unit(benchmark::kMillisecond);

void BM_ToAnsi100000Fields(benchmark::State& state) {
    // The euro sign has a Windows-1252 byte, but the last letter, U+0416, has none, so each call
    // also meets a character that cannot be stored.
    const QString field = QStringLiteral("Mary Smith \u20ac Caf\u00e9 \u0416");
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < 100000; ++i)
            total += toAnsi(field).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ToAnsi100000Fields)->Unit(benchmark::kMillisecond);

void BM_MoneyAndNumber(benchmark::State& state) {
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::money(x));
        benchmark::DoNotOptimize(text::number(qint64(x)));
        // The value carries over between iterations, so the text changes: 0, 0.37, 0.74, 1.11. The
        // cast cuts off the fraction, so the whole number stays 0 for three rounds and then
        // becomes 1.
        x += 0.37;
    }
}
BENCHMARK(BM_MoneyAndNumber);

void BM_ReadsAsNumber(benchmark::State& state) {
    const QStringList texts = {"0.10", " 12 ", "abc", "1,000.5", "-3e2", ""};
    int i = 0;
    // The six texts are taken in turn, so the reported time is an average over numbers, a word and
    // the empty text.
    for (auto _ : state)
        benchmark::DoNotOptimize(text::readsAsNumber(texts.at(i++ % texts.size())));
}
BENCHMARK(BM_ReadsAsNumber);

// The alarm check builds these keys for each of up to 32767 memos.
void BM_AlarmKeys(benchmark::State& state) {
    const QDateTime now(QDate(1996, 3, 5), QTime(10, 15, 22));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::shortDate(now.date()) + text::mediumTime(now.time()));
        benchmark::DoNotOptimize(text::generalDate(now));
    }
}
BENCHMARK(BM_AlarmKeys);

// Gives the printer the dialogs it is built with, but answers at once, so no box can wait for a
// user inside the timed loop.
class NoDialogs final : public Dialogs {
public:
    Answer message(const QString&, const QString&, Buttons, Icon) override { return Answer::Ok; }
    QString input(const QString&, const QString&, const QString&, bool) override { return {}; }
};

// A printed list of 1000 lines (about 20 pages) into a PDF.
void BM_Print1000LinesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    NoDialogs dialogs;
    for (auto _ : state) {
        // A new printer for each round, so its setup and the closing endDoc() are timed along with
        // the 1000 lines. Every round writes to the same path.
        QtPrinter printer(dialogs);
        printer.setPdfOutput(dir.filePath("bench.pdf"));
        for (int i = 1; i <= 1000; ++i)
            printer.print(QStringLiteral("   %1  Mary Smith\t555-1234\t $0.10/Minute").arg(i));
        benchmark::DoNotOptimize(printer.endDoc());
    }
}
BENCHMARK(BM_Print1000LinesToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fixes the locale that a default-constructed QLocale takes, so such formatting does not vary
    // with the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
