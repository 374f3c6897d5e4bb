#include "Startup.h"

#include "ActivationTracker.h"
#include "LauncherControls.h"
#include "Platform.h"
#include "QtSerialPort.h"
#include "QtServices.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace pendrake {

namespace {

constexpr const char* kVersion = "v1.5";

bool envSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

void say(FILE* to, const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

// Quits once the window has been painted for the first time.
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

StartOptions parseArguments(const QStringList& args) {
    StartOptions o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--exit-when-shown")) {
            o.exitWhenShown = true;
        } else if (a == QLatin1String("--data-dir")) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
                o.error = QStringLiteral("--data-dir needs a directory");
                return o;
            }
            o.dataDir = args[++i];
        } else if (a.startsWith(QLatin1String("--data-dir="))) {
            o.dataDir = a.mid(11);
            if (o.dataDir->isEmpty()) {
                o.error = QStringLiteral("--data-dir needs a directory");
                return o;
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            o.error = QStringLiteral("unknown option %1").arg(a);
            return o;
        }
        // Anything else (-platform, -style ...) is Qt's.
    }
    return o;
}

QString usageText() {
    return QStringLiteral(
               "Usage: pendrake [--data-dir DIR] [Qt options]\n"
               "Pendrake %1, a personal organiser: users, addresses, a phone dialer, a call log.\n"
               "The data files (Book.dat, Phone.dat, Log.dat, Memos.dat) live in the working "
               "directory.\n"
               "\n"
               "  --data-dir DIR     use DIR for the data files (created if missing)\n"
               "  --help             show this text\n"
               "  --version          show the version\n"
               "  --exit-when-shown  quit as soon as the main window is shown (for timing "
               "start-up)\n"
               "\n"
               "Without a display, run it as: xvfb-run pendrake")
        .arg(QLatin1String(kVersion));
}

bool haveDisplay(const QStringList& args) {
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM")) return true;
    for (const QString& a : args)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform") ||
            a.startsWith(QLatin1String("-platform=")))
            return true;
    return false;
}

std::optional<QString> enterDataDir(const QString& dir) {
    namespace fs = std::filesystem;
    const fs::path path(dir.toStdString());
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec) fs::current_path(path, ec);
    if (ec) return QString::fromLocal8Bit(ec.message().c_str());
    return std::nullopt;
}

int runPendrake(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const StartOptions o = parseArguments(args);
    if (!o.error.isEmpty()) {
        say(stderr, QStringLiteral("pendrake: %1 (see pendrake --help)").arg(o.error));
        return 2;
    }
    if (o.help) {
        say(stdout, usageText());
        return 0;
    }
    if (o.version) {
        say(stdout, QLatin1String(kVersion));
        return 0;
    }
    if (o.dataDir) {
        if (const auto why = enterDataDir(*o.dataDir)) {
            say(stderr, QStringLiteral("pendrake: cannot use the data directory \"%1\": %2")
                            .arg(*o.dataDir, *why));
            return 1;
        }
    }
    if (!haveDisplay(args)) {
        say(stderr, QStringLiteral("pendrake: no display (DISPLAY and WAYLAND_DISPLAY are not "
                                   "set); start it inside a desktop session, or without one as: "
                                   "xvfb-run pendrake"));
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new StartupStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Pendrake"));
    QApplication::setApplicationVersion(QStringLiteral("1.5"));
    QLocale::setDefault(QLocale::system());

    QtDialogs dialogs;
    SystemClock clock;
    QtSettingsStore settings;
    QtPrinter printer(dialogs);
    QtClipboard clipboard;
    QtBeeper beeper;
    QtSerialPort serial(settings);
    ActivationTracker activation;
    WindowRegistry registry;
    Platform platform{dialogs, clock,  settings, printer,   clipboard,
                      beeper,  serial, registry, activation};
    registerWindows(registry, platform);
    QObject::connect(&registry, &WindowRegistry::programEnded, &app,
                     [] { QCoreApplication::exit(0); });

    ExitWhenShown exitWhenShown;
    registry.open(QStringLiteral("PendMain"));
    if (o.exitWhenShown)
        if (QWidget* main = registry.find(QStringLiteral("PendMain")))
            main->installEventFilter(&exitWhenShown);
    return QApplication::exec();
}

} // namespace pendrake
