// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <sys/resource.h>
#include <unistd.h>

namespace pendrake::test {

// Whole-file helpers for fixtures: the bytes a test starts from and checks.
inline void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The records one after another, as a data file holds them.
template <class Records> QByteArray allBytes(const Records& records) {
    QByteArray all;
    for (const auto& r : records)
        all += r.toBytes();
    return all;
}
template <class Record> QByteArray recordsOf(const QList<Record>& records) {
    return allBytes(records);
}
template <class Record> QByteArray recordsOf(std::initializer_list<Record> records) {
    return allBytes(records);
}

// The whole records in a data file's bytes, and in the file itself, in file order.
template <class Record> QList<Record> recordsIn(const QByteArray& all) {
    QList<Record> out;
    for (qsizetype at = 0; at + Record::kLength <= all.size(); at += Record::kLength)
        out << Record::fromBytes(all.constData() + at);
    return out;
}
template <class Record> QList<Record> stored(const QString& file) {
    return recordsIn<Record>(readFile(file));
}

// Lets no file in this process grow past `bytes` while it lives: writes beyond
// it fail as on a full disk (SIGXFSZ ignored), a write across it is cut short.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Makes every read through this process's open handles on the file fail (as a
// failing disk would) while the handles still count its records: each descriptor
// on it is swapped for a write-only one on the same file. The number of
// descriptors swapped.
inline int breakReads(const QString& name) {
    const QByteArray path = QFile::encodeName(QFileInfo(name).canonicalFilePath());
    int swapped = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFile::encodeName(QFile::symLinkTarget(fds.filePath(fd))) != path) continue;
        const int writeOnly = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        if (writeOnly < 0) continue;
        if (::dup3(writeOnly, fd.toInt(), O_CLOEXEC) >= 0) ++swapped;
        ::close(writeOnly);
    }
    return swapped;
}

} // namespace pendrake::test
