// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vCard import and export: reading 10000 cards of the three versions (about
// 3 MB), and the window's two commands on them and on 100000 records.
#include "AddressList.h"
#include "AddressRecord.h"
#include "PendRecs.h"
#include "RecordFile.h"
#include "VCard.h"

#include <QAction>
#include <QDir>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

using namespace pendrake;

namespace {

constexpr int kCards = 10000;
constexpr int kRecords = 100000;

// Cards as a phone (2.1, quoted-printable), a mail program (3.0, groups) and a
// web address book (4.0) write them, in turn, each with a photo-free set of the
// usual properties.
QByteArray cards() {
    QByteArray out;
    for (int i = 0; i < kCards; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 3) {
        case 0:
            out += "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:"
                   "M=C3=BCller " +
                   n +
                   ";J=C3=BCrgen;;;\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen "
                   "M=C3=BCller " +
                   n + "\r\nTEL;CELL:0171-555-" + n + "\r\nTEL;HOME;VOICE:030 555 " + n +
                   "\r\nADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Stra=C3=9Fe des 17. "
                   "Juni =\r\n" +
                   n + ";Berlin;;10623;Deutschland\r\nEMAIL;INTERNET:j" + n +
                   "@example.org\r\nEND:VCARD\r\n";
            break;
        case 1:
            out += "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Example//Mail 1.0//EN\r\nN:Hopper " +
                   n + ";Grace;;;\r\nFN:Grace Hopper " + n +
                   "\r\nORG:Navy;Research\r\nTEL;type=WORK;type=VOICE:555-010-" + n +
                   "\r\nitem1.TEL;type=pref:(555) 010-" + n +
                   "\r\nitem1.X-ABLabel:_$!<Other>!$_\r\nitem2.ADR;type=HOME;type=pref:;;" + n +
                   " Navy Way;Arlington;VA;22201;USA\r\nitem2.X-ABADR:us\r\nEMAIL;type=INTERNET:"
                   "grace" +
                   n + "@example.org\r\nEND:VCARD\r\n";
            break;
        default:
            out += "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ada Lovelace " + n + "\r\nN:Lovelace " + n +
                   ";Ada;;;\r\nTEL;VALUE=uri;TYPE=\"voice,home\";PREF=1:tel:+44-20-7946-" + n +
                   "\r\nTEL;VALUE=uri;TYPE=cell:tel:+44-7700-900-" + n + "\r\nADR;TYPE=home:;;" +
                   n + " St James's Square;London;;SW1Y 4JH;United Kingdom\r\nEMAIL:ada" + n +
                   "@example.org\r\nNOTE:Met at the analytical engine demonstration\\, 1843\r\n"
                   "END:VCARD\r\n";
        }
    }
    return out;
}

QByteArray records(int n, const QString& owner) {
    QByteArray all;
    all.reserve(qsizetype(n) * AddressRecord::kLength);
    for (int i = 0; i < n; ++i) {
        AddressRecord r;
        r.AddrName = QStringLiteral("Name %1 Surname").arg(i);
        r.AddrPhone = QStringLiteral("(555) 010-%1").arg(i % 10000);
        r.AddrRate = QStringLiteral("0.10");
        r.AddrRatePeriod = QStringLiteral("0");
        r.AddrStreet = QStringLiteral("%1 Main St").arg(i % 1000);
        r.AddrCity = QStringLiteral("Springfield, IL 62701");
        r.AddrCountry = QStringLiteral("USA");
        r.AddrOwner = owner;
        all += r.toBytes();
    }
    return all;
}

void BM_ReadCards(benchmark::State& state) {
    const QByteArray text = cards();
    for (auto _ : state) {
        vcard::Records recs;
        vcard::readRecords(text.constData(), text.size(), QStringLiteral("Ann"), recs);
        benchmark::DoNotOptimize(recs.bytes.constData());
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ReadCards)->Unit(benchmark::kMillisecond);

// The cards made to cost: one line continued by 320,000 folded lines that each
// look like a soft line break (1.6 MB), and one card holding 50 MB of line ends. Peak memory is
// counted from a reset of the high-water mark, beside the input's size.
double residentPeakMb(bool reset) {
    if (reset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

QByteArray costlyCard(int which) {
    if (which == 1)
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Gaps\r\n" + QByteArray(50 << 20, '\n') +
               "TEL:555\r\nEND:VCARD\r\n";
    // Each line ends in "=" and the value's colon comes only at the end.
    QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;X-A=\r\n";
    for (int i = 0; i < 320000; ++i)
        text += " b=\r\n";
    return text + " :Wide\r\nEND:VCARD\r\n";
}

void BM_ReadCostlyCard(benchmark::State& state) {
    const QByteArray text = costlyCard(int(state.range(0)));
    const double before = residentPeakMb(true);
    for (auto _ : state) {
        vcard::Records recs;
        vcard::readRecords(text.constData(), text.size(), QStringLiteral("Ann"), recs);
        benchmark::DoNotOptimize(recs.bytes.constData());
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["peak_growth_MB"] = residentPeakMb(false) - before;
}
BENCHMARK(BM_ReadCostlyCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WriteCards(benchmark::State& state) {
    const QByteArray all = records(kRecords, QStringLiteral("All"));
    const std::vector<qint64> numbers = recordsOwnedBy(all, QStringLiteral("All"));
    for (auto _ : state) {
        const QByteArray out = vcard::write(all, numbers);
        benchmark::DoNotOptimize(out.constData());
    }
}
BENCHMARK(BM_WriteCards)->Unit(benchmark::kMillisecond);

// The whole Import command: the file box, reading the file, the records
// appended through phone.tem with fsync, the message; into a file that already
// holds `state.range(0)` records.
void BM_ImportCommand(benchmark::State& state) {
    bench::WindowBench b;
    bench::writeFile(QStringLiteral("cards.vcf"), cards());
    const QByteArray base = records(int(state.range(0)), QStringLiteral("All"));
    b.dialogs.file = QDir::current().filePath(QStringLiteral("cards.vcf"));
    PendRecs w(b.platform);
    w.load();
    QAction* import = w.findChild<QAction*>(QStringLiteral("impvcards"));
    RecordFile phone;
    phone.open(QStringLiteral("Phone.dat"), AddressRecord::kLength);
    for (auto _ : state) {
        state.PauseTiming();
        phone.replaceAll(base, QStringLiteral("phone.tem"));
        state.ResumeTiming();
        import->trigger();
    }
    if (phone.count() != state.range(0) + kCards) state.SkipWithError("the cards were not added");
}
BENCHMARK(BM_ImportCommand)->Arg(0)->Arg(kRecords)->Unit(benchmark::kMillisecond);

// The whole Export command on 100000 records of "All": reading the file,
// writing the cards to a new file in one step, the message.
void BM_ExportCommand(benchmark::State& state) {
    bench::WindowBench b;
    bench::writeFile(QStringLiteral("Phone.dat"), records(kRecords, QStringLiteral("All")));
    b.dialogs.file = QDir::current().filePath(QStringLiteral("out.vcf"));
    PendRecs w(b.platform);
    w.load();
    QAction* exporting = w.findChild<QAction*>(QStringLiteral("expvcards"));
    for (auto _ : state)
        exporting->trigger();
    state.counters["MB"] = double(QFileInfo(b.dialogs.file).size()) / 1e6;
}
BENCHMARK(BM_ExportCommand)->Unit(benchmark::kMillisecond);

} // namespace

PENDRAKE_BENCH_MAIN()
