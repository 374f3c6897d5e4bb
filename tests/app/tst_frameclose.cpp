// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame's close button, as a window manager sends it (a WM_PROTOCOLS client
// message with WM_DELETE_WINDOW), on the real windows under a real X server
// without a window manager: every close must close, however soon it comes.
#include "AppFixture.h"
#include "Windows.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <X11/Xlib.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// Xvfb on a display number of its own, for this test process only. Started
// before the application, which connects to it.
class XServer {
public:
    bool start() {
        // A few free numbers at most: a server that cannot start at all ends the search.
        int tries = 0;
        for (int n = 90 + int(::getpid() % 500); n < 1100 && tries < 5; ++n) {
            const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
            if (::access(("/tmp/.X" + QByteArray::number(n) + "-lock").constData(), F_OK) == 0 ||
                ::access(socket.constData(), F_OK) == 0)
                continue;
            ++tries;
            display_ = ":" + QByteArray::number(n);
            pid_ = ::fork();
            if (pid_ < 0) return false;
            if (pid_ == 0) {
                const int quiet = ::open("/dev/null", O_WRONLY);
                ::dup2(quiet, STDOUT_FILENO);
                ::dup2(quiet, STDERR_FILENO);
                ::execlp("Xvfb", "Xvfb", display_.constData(), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            for (int i = 0; i < 200; ++i) {
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    // Missing, or the number was taken meanwhile: 127 is missing.
                    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return false;
                    break;
                }
                if (::access(socket.constData(), F_OK) == 0) return true;
                ::usleep(25000);
            }
            stop();
        }
        return false;
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    ~XServer() { stop(); }
    const QByteArray& display() const { return display_; }

private:
    pid_t pid_ = -1;
    QByteArray display_;
};

bool haveX = false;

} // namespace

class TestFrameClose : public QObject, AppFixture {
    Q_OBJECT

    Display* x_ = nullptr;

    // What a frame's close button sends.
    void sendClose(QWidget* w) {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = Window(w->winId());
        e.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(x_, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_, e.xclient.window, False, NoEventMask, &e);
        XFlush(x_);
    }
    QWidget* launcher() { return registry->find("PendMain"); }

    // When the close comes, cycled through the tries: the trial that lost closes sent
    // the message as soon as the window had a name, while its open was still going on.
    enum class When { Exposed, Shown, DuringOpen, StraightAfterOpen };

    // Sends the close for the window named `window` from within its show, that is
    // inside the open, before the open raises and activates it and before anything
    // the open queued; or queued from there, straight after the open returns.
    class CloseAtShow : public QObject {
    public:
        CloseAtShow(TestFrameClose& test, const char* window, bool queued)
            : test_(test), window_(QLatin1String(window)), queued_(queued) {
            qApp->installEventFilter(this);
        }
        QPointer<QWidget> sentTo;
        bool sent = false;

    protected:
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* w = qobject_cast<QWidget*>(o);
            if (!sent && e->type() == QEvent::Show && w && w->isWindow() &&
                w->objectName() == window_) {
                sent = true;
                sentTo = w;
                if (queued_)
                    QMetaObject::invokeMethod(
                        this,
                        [this, p = QPointer<QWidget>(w)] {
                            if (p) test_.sendClose(p);
                        },
                        Qt::QueuedConnection);
                else
                    test_.sendClose(w);
            }
            return false;
        }

    private:
        TestFrameClose& test_;
        QString window_;
        bool queued_;
    };

    // Opens the window with `open`, sends the close and waits until it has gone.
    void openAndClose(const char* window, const std::function<void()>& open, int tries) {
        for (int i = 0; i < tries; ++i) {
            const auto when = When(i % 4);
            const bool atShow = when == When::DuringOpen || when == When::StraightAfterOpen;
            std::optional<CloseAtShow> closer;
            if (atShow) closer.emplace(*this, window, when == When::StraightAfterOpen);
            open();
            // An access key animates the click, which lands a moment later.
            QPointer<QWidget> w;
            if (atShow) {
                QTRY_VERIFY2(closer->sent, window);
                w = closer->sentTo;
            } else {
                QTRY_VERIFY2(registry->find(window), window);
                w = registry->find(window);
                if (when == When::Exposed) QVERIFY(QTest::qWaitForWindowExposed(w));
                sendClose(w);
            }
            QTRY_VERIFY2_WITH_TIMEOUT(!w || !w->isVisible(),
                                      qPrintable(QStringLiteral("%1 stayed open at try %2")
                                                     .arg(QLatin1String(window))
                                                     .arg(i + 1)),
                                      3000);
            // Nothing the open left waiting brings it back.
            QTest::qWait(50);
            QVERIFY2(!w || !w->isVisible(), window);
            QTRY_VERIFY(!registry->find(window));
        }
    }

private slots:
    void initTestCase() {
        if (!haveX) QSKIP("no Xvfb to run the windows on");
        x_ = XOpenDisplay(nullptr);
        QVERIFY(x_);
    }
    void cleanupTestCase() {
        if (x_) XCloseDisplay(x_);
    }
    void init() {
        start();
        registerWindows(*registry, *platform);
        registry->open("PendMain");
        QVERIFY(QTest::qWaitForWindowExposed(launcher()));
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void closeAWindowOpenedFromTheLauncher_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+L: the phone log") << "PhoneLog" << int(Qt::Key_L);
        QTest::newRow("Alt+D: the dialer") << "Phonelst" << int(Qt::Key_D);
        QTest::newRow("Alt+A: the records") << "PendRecs" << int(Qt::Key_A);
        QTest::newRow("Alt+M: the memo pad") << "NotePad" << int(Qt::Key_M);
        QTest::newRow("Alt+U: the users book") << "Book" << int(Qt::Key_U);
    }
    void closeAWindowOpenedFromTheLauncher() {
        QFETCH(QString, window);
        QFETCH(int, key);
        openAndClose(
            qPrintable(window),
            [&] {
                // Without a window manager nothing gives the launcher the keyboard back.
                launcher()->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(launcher()));
                QTest::keyClick(launcher(), Qt::Key(key), Qt::AltModifier);
            },
            16);
    }

    void closeAWindowOpenedFromTheDialer_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::newRow("PhoneLog picture") << "PhoneLog"
                                          << "Image4";
        QTest::newRow("Addresses picture") << "PendRecs"
                                           << "Picture11";
    }
    void closeAWindowOpenedFromTheDialer() {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        registry->open("Phonelst");
        QWidget* dialer = registry->find("Phonelst");
        QVERIFY(QTest::qWaitForWindowExposed(dialer));
        openAndClose(
            qPrintable(window),
            [&] { QTest::mouseClick(dialer->findChild<QToolButton*>(picture), Qt::LeftButton); },
            16);
        QVERIFY(dialer->isVisible());
    }
};

int main(int argc, char** argv) {
    // The windows run on an X server of the test's own when there is one.
    XServer server;
    haveX = server.start();
    if (haveX) {
        qputenv("DISPLAY", server.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    pendrake::test::pinEnvironment();
    TestFrameClose tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_frameclose.moc"
