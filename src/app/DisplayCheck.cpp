// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include <QDir>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pendrake {

namespace {

// Whether a server accepts connections on the Unix socket; `abstract` names one in
// Linux's abstract namespace (where X servers listen too).
bool unixSocketAnswers(const QByteArray& path, bool abstract = false) {
    // Zeroed, which supplies both the NUL that ends a path and the leading NUL that marks an
    // abstract name.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    // Keeps one byte free for the ending NUL: where sun_path has 108 bytes, a path of 107 fits and
    // one of 108 is refused.
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof addr.sun_path)) return false;
    std::memcpy(addr.sun_path + offset, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // An abstract name is matched over its exact length, so it gets no ending NUL, while a path
    // counts its own. For "/tmp/.X11-unix/X0", 17 characters, both come to 18 bytes after the
    // offset of sun_path: 17 + 1 for the path, 1 + 17 for the abstract name.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()) +
                                  (abstract ? 0 : 1));
    // Connecting is the whole test and nothing is sent. A socket file left behind by a server that
    // has ended refuses the connection.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), length) == 0;
    ::close(fd);
    return ok;
}

// A name may have several addresses, IPv4 and IPv6 since the hints set no family; they are tried
// in turn until one accepts.
bool tcpAnswers(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return ok;
}

// DISPLAY is [host]:number[.screen]: a local socket without a host (or with
// "unix"), TCP port 6000 + number with one.
bool xServerAnswers(const QByteArray& display) {
    // The last colon, as an IPv6 host has colons of its own: "::1:0" is host "::1", display 0.
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0) return false;
    const QByteArray host = display.left(colon);
    bool numeric = false;
    // The screen is cut off first: "host:10.0" gives 10, so port 6010 is tried below.
    const int number = display.mid(colon + 1).split('.').value(0).toInt(&numeric);
    if (!numeric || number < 0) return false;
    if (host.startsWith('/')) return unixSocketAnswers(host); // a launchd-style socket path
    if (host.isEmpty() || host == "unix") {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return unixSocketAnswers(socket) || unixSocketAnswers(socket, true);
    }
    return tcpAnswers(host, 6000 + number);
}

// WAYLAND_DISPLAY is a socket path, absolute or under XDG_RUNTIME_DIR.
QByteArray waylandSocket(const QByteArray& name) {
    if (name.startsWith('/')) return name;
    return qgetenv("XDG_RUNTIME_DIR") + '/' + name;
}

// The platforms Qt would try: the one asked for, else X11 (and Wayland first in a
// Wayland session).
QStringList platformsAsked(const QStringList& args) {
    // The command line overrides the variable, and the last such argument wins. The loop starts at
    // 1 to pass over the program's name.
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i < args.size(); ++i) {
        if ((args[i] == QLatin1String("-platform") || args[i] == QLatin1String("--platform")) &&
            i + 1 < args.size())
            asked = args[i + 1];
        else if (args[i].startsWith(QLatin1String("-platform=")))
            asked = args[i].mid(10);
    }
    if (asked.isEmpty()) return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    // Options after a colon are dropped, so "xcb;wayland:x" gives "xcb" and "wayland".
    QStringList names;
    for (const QString& p : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << p.section(QLatin1Char(':'), 0, 0);
    return names;
}

// Qt takes a plain function as its message handler, so what it needs is kept here. Only one guard
// may live at a time: a second would store sayFatalAndLeave as its own previous handler.
QtMessageHandler previousHandler = nullptr;
std::function<void()> beforeFatalExit;

void sayFatalAndLeave(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "pendrake: the display cannot be used: %s\n",
                 line.toLocal8Bit().constData());
    // _exit() flushes no stdio buffers and runs no destructors or exit handlers, so the output is
    // flushed here and any clean-up has to be done by beforeFatalExit.
    std::fflush(stderr);
    if (beforeFatalExit) beforeFatalExit();
    ::_exit(1);
}

} // namespace

std::optional<QString> unreachableDisplay(const QStringList& args) {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // Becomes true once a display was named and did not answer. If neither variable was set for
    // the platforms tried, there is nothing to report and Qt is left to start.
    bool checked = false;
    for (const QString& p : platformsAsked(args)) {
        if (p == QLatin1String("xcb")) {
            if (!x.isEmpty() && xServerAnswers(x)) return std::nullopt;
            checked = checked || !x.isEmpty();
        } else if (p.startsWith(QLatin1String("wayland"))) {
            if (!wayland.isEmpty() && unixSocketAnswers(waylandSocket(wayland)))
                return std::nullopt;
            checked = checked || !wayland.isEmpty();
        } else {
            return std::nullopt; // offscreen, vnc ...: nothing to reach here
        }
    }
    if (!checked) return std::nullopt;
    const QByteArray named = !x.isEmpty() ? x : waylandSocket(wayland);
    return QStringLiteral("cannot open display \"%1\"").arg(QString::fromLocal8Bit(named));
}

FatalQtStartGuard::FatalQtStartGuard(std::function<void()> beforeLeaving) {
    // Stored before the handler goes in, so a fatal message finds it from the first moment; the
    // destructor undoes the two in reverse.
    beforeFatalExit = std::move(beforeLeaving);
    previousHandler = qInstallMessageHandler(sayFatalAndLeave);
}

FatalQtStartGuard::~FatalQtStartGuard() {
    qInstallMessageHandler(previousHandler);
    beforeFatalExit = nullptr;
}

} // namespace pendrake
