// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window benchmarks share: a working directory of their own, boxes that
// answer at once, and a main() that runs offscreen in the tests' locale.
#include "Dialogs.h"
#include "Fakes.h"
#include "TestMain.h"
#include "UserRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

#include <benchmark/benchmark.h>

namespace pendrake::bench {

// OK (or the given answer to Yes/No questions) to every message box, `answer` to every
// input box, `file` to every file box.
class AnsweringDialogs final : public Dialogs {
public:
    Answer message(const QString&, const QString&, Buttons b, Icon) override {
        ++messages;
        return b == Buttons::Ok || b == Buttons::OkCancel ? Answer::Ok : yesNo;
    }
    QString input(const QString&, const QString&, const QString&, bool) override { return answer; }
    QString openFileName(const QString&, const QString&) override { return file; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }

    QString answer;
    QString file; // to every file box
    Answer yesNo = Answer::Yes;
    int messages = 0;
};

// A fresh temporary working directory for as long as it lives.
class BenchDir {
public:
    BenchDir() { QDir::setCurrent(dir_.path()); }
    ~BenchDir() { QDir::setCurrent(old_); }

private:
    QString old_ = QDir::currentPath();
    QTemporaryDir dir_;
};

// A window's platform: the test fakes, with the answering boxes.
struct WindowBench {
    BenchDir dir;
    test::PlatformFakes tp;
    AnsweringDialogs dialogs;
    Platform platform = tp.platform({.dialogs = &dialogs});
};

inline void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

// The records of a users file of `n` users, user i named nameOf(i).
inline QByteArray usersFile(int n, const std::function<QString(int)>& nameOf) {
    QByteArray all;
    all.reserve(qsizetype(n) * UserRecord::kLength);
    for (int i = 0; i < n; ++i) {
        UserRecord u;
        u.UserName = nameOf(i);
        all += u.toBytes();
    }
    return all;
}

// Each named file made `bytes` long and sparse (one hole, no data written); false
// where the file system cannot hold such a file.
inline bool sparseFiles(std::initializer_list<const char*> names, qint64 bytes) {
    for (const char* name : names) {
        QFile f(QString::fromLatin1(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(bytes)) return false;
    }
    return true;
}

} // namespace pendrake::bench

#define PENDRAKE_BENCH_MAIN()                                                                      \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        pendrake::test::pinEnvironment();                                                          \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
