// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace pendrake;

namespace {

constexpr int kLen = 160;
constexpr int kRecords = 100000;
const char* const kFile = "Phone.dat";

QByteArray makeRecord(int i) {
    QByteArray r(kLen, ' ');
    const QByteArray name = "Name " + QByteArray::number(i);
    r.replace(0, name.size(), name);
    r[kLen - 1] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return r;
}

void makeFile(const char* name) {
    QByteArray all;
    all.reserve(qsizetype(kRecords) * kLen);
    for (int i = 0; i < kRecords; ++i)
        all += makeRecord(i);
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(all) != all.size()) {
        std::fprintf(stderr, "cannot write %s\n", name);
        std::exit(1);
    }
}

qint64 sizeOf(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 ? st.st_size : 0;
}

// The list read as the windows do it: every record in one readAll.
void BM_ListReadAll(benchmark::State& state) {
    RecordFile f;
    if (!f.open(kFile, kLen)) state.SkipWithError(qPrintable(f.errorString()));
    for (auto _ : state) {
        QByteArray all;
        if (!f.readAll(all)) state.SkipWithError("readAll failed");
        benchmark::DoNotOptimize(all.constData());
    }
    state.SetBytesProcessed(state.iterations() * f.count() * kLen);
}
BENCHMARK(BM_ListReadAll)->Unit(benchmark::kMillisecond);

// The floor: the file's bytes in one read() call into a new buffer.
void BM_RawRead(benchmark::State& state) {
    const int fd = ::open(kFile, O_RDONLY | O_CLOEXEC);
    const qint64 size = sizeOf(fd);
    for (auto _ : state) {
        std::unique_ptr<char[]> buf(new char[size]);
        if (::pread(fd, buf.get(), size, 0) != size) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buf.get());
    }
    state.SetBytesProcessed(state.iterations() * size);
    ::close(fd);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

// One delete through the temporary file (the record is put back untimed), of
// the file reached by name, through a symbolic link, or with a second hard link
// (written in place from its ready mark).
void BM_DeleteRecord(benchmark::State& state, const char* name) {
    RecordFile f;
    if (!f.open(name, kLen)) state.SkipWithError(qPrintable(f.errorString()));
    RecordFile other; // another window holding the file, reopened after each delete
    other.open(name, kLen);
    const QByteArray spare = makeRecord(-1);
    for (auto _ : state) {
        if (!f.deleteRecord(kRecords / 2, "phone.tem"))
            state.SkipWithError(qPrintable(f.errorString()));
        state.PauseTiming();
        f.append(spare);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_DeleteRecord, plain, kFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DeleteRecord, symbolic_link, "Linked.dat")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DeleteRecord, hard_link, "Hard.dat")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor for a delete: copy the file's bytes to another file and fsync it.
void BM_CopyAndFsync(benchmark::State& state) {
    for (auto _ : state) {
        const int in = ::open(kFile, O_RDONLY | O_CLOEXEC);
        const qint64 size = sizeOf(in);
        std::unique_ptr<char[]> buf(new char[size]);
        bool ok = ::pread(in, buf.get(), size, 0) == size;
        ::close(in);
        const int out = ::open("copy.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ok = ok && ::write(out, buf.get(), size) == size && ::fsync(out) == 0;
        ::close(out);
        if (!ok) state.SkipWithError("copy failed");
    }
    ::unlink("copy.tmp");
}
BENCHMARK(BM_CopyAndFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a window pays on load for each file: open, count, close.
void BM_OpenCount(benchmark::State& state) {
    for (auto _ : state) {
        RecordFile f;
        if (!f.open(kFile, kLen)) state.SkipWithError(qPrintable(f.errorString()));
        benchmark::DoNotOptimize(f.count());
    }
}
BENCHMARK(BM_OpenCount)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 1;
    makeFile(kFile);
    makeFile("Hard.dat");
    QDir().mkdir("real");
    makeFile("real/Linked.dat");
    if (::link("Hard.dat", "Hard.link") != 0 || ::symlink("real/Linked.dat", "Linked.dat") != 0)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
