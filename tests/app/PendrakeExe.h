// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace pendrake::test {

// The built program, run as a separate process.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

// A runtime directory of this test process's own, for the single-instance sockets
// of the programs it starts (and of its own, where it plays the running program).
inline QString testRuntimeDir() {
    static QTemporaryDir dir;
    static const bool set = [] {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        return qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    }();
    Q_UNUSED(set);
    return dir.path();
}

// Settings and user data of the programs this test starts, so that a test run
// never reads or changes the person's own.
inline QString testHomeDir() {
    static QTemporaryDir dir;
    return dir.path();
}

// The environment of the program: the variables given as "NAME=value", no display
// unless given, and the test's runtime, settings and data directories.
inline QProcessEnvironment exeEnvironment(const QStringList& vars = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(v);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), testRuntimeDir());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), testHomeDir() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), testHomeDir() + QStringLiteral("/data"));
    for (const QString& kv : vars)
        env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    return env;
}

inline void startPendrakeExe(QProcess& p, const QStringList& args, const QStringList& vars = {}) {
    p.setProcessEnvironment(exeEnvironment(vars));
    p.start(QStringLiteral(PENDRAKE_EXE), args);
}

inline Run waitForEnd(QProcess& p, int ms = 60000) {
    Run r;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        r.err = "did not finish";
        return r;
    }
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Runs the program to its end.
inline Run runPendrakeExe(const QStringList& args, const QStringList& vars = {}) {
    QProcess p;
    startPendrakeExe(p, args, vars);
    return waitForEnd(p);
}

inline const QStringList kOffscreen{"QT_QPA_PLATFORM=offscreen"};

// The program's own lines on stderr (Qt's notes from the offscreen plugin are not).
inline QStringList ownLines(const QString& err) {
    QStringList out;
    for (const QString& l : err.split('\n', Qt::SkipEmptyParts))
        if (l.startsWith("pendrake:")) out << l;
    return out;
}

} // namespace pendrake::test
