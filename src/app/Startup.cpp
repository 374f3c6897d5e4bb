// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "ActivationTracker.h"
#include "AlarmWatch.h"
#include "Artwork.h"
#include "CloseSignals.h"
#include "DesktopNotifier.h"
#include "Devices.h"
#include "DisplayCheck.h"
#include "IntlPrefix.h"
#include "LauncherControls.h"
#include "PendMain.h"
#include "PhoneLink.h"
#include "Platform.h"
#include "QtServices.h"
#include "SingleInstance.h"
#include "StartupNotice.h"
#include "Translations.h"
#include "Version.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace pendrake {

namespace {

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

// Why the program cannot start, before Qt runs: on standard error, and where
// there is a display in a box too (from a menu nobody sees standard error).
int refuseStart(int& argc, char** argv, const QStringList& args, const QString& reason) {
    const auto sayError = [](const QString& line) {
        say(stderr, QStringLiteral("pendrake: ") + line);
    };
    // A display that is named but cannot be reached would abort inside Qt.
    if (!haveDisplay(args) || unreachableDisplay(args)) {
        sayError(reason);
        return 1;
    }
    QApplication app(argc, argv);
    QtDialogs dialogs;
    tellStartFailure(dialogs, sayError, reason);
    return 1;
}

// What the desktop gave this start to end its busy cursor and to let a window
// be raised, read before Qt starts (its X11 plugin takes the startup id away).
struct DesktopStart {
    QByteArray startupId;
    QString activationToken;
};
DesktopStart desktopStart() {
    return {qgetenv("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

// The running program raises its window with the token a later start brought:
// Qt's Wayland plugin reads it from the environment when a window is activated.
void useActivationToken(const QString& token) {
    qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

// A close asked for by a signal ends the program as closing the launcher does:
// every window goes without its questions.
void closeAsTheLauncher(WindowRegistry* registry) {
    if (QWidget* main = registry ? registry->find(windows::kPendMain) : nullptr)
        main->close();
    else
        QCoreApplication::exit(0);
}

} // namespace

StartOptions parseArguments(const QStringList& args) {
    StartOptions o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--user-data")) {
            o.userData = true;
        } else if (a == QLatin1String("--background")) {
            o.background = true;
        } else if (a == QLatin1String("--quit")) {
            o.quit = true;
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
        } else if (isPhoneLink(a)) {
            o.phoneLink = a;
        }
        // Anything else (-platform, -style ...) is Qt's.
    }
    if (o.userData && o.dataDir)
        o.error = QStringLiteral("--data-dir and --user-data name two places for the files");
    else if (o.background && !o.userData && !o.dataDir)
        o.error = QStringLiteral("--background needs --user-data or --data-dir");
    else if (o.background && o.quit)
        o.error = QStringLiteral("--background and --quit ask for opposite things");
    return o;
}

QString usageText() {
    return QStringLiteral(
               "Usage: pendrake [--data-dir DIR | --user-data] [--background | --quit] "
               "[tel:NUMBER]\n"
               "                [Qt options]\n"
               "Pendrake %1, a personal organiser: users, addresses, a phone dialer, a call log.\n"
               "The data files (Book.dat, Phone.dat, Log.dat, Memos.dat) live in the working "
               "directory.\n"
               "One Pendrake runs per data directory: a second start hands its arguments to it.\n"
               "\n"
               "  --data-dir DIR     use DIR for the data files (created if missing)\n"
               "  --user-data        use the user's data directory for the data files,\n"
               "                     %2 (created, private, if missing);\n"
               "                     the menu entry starts Pendrake so\n"
               "  --background       start without a window and ring memo alarms as desktop\n"
               "                     notifications (with --user-data or --data-dir); a later\n"
               "                     start shows the launcher, closing it leaves the alarms on\n"
               "  --quit             end the Pendrake running on the data directory\n"
               "  tel:NUMBER         open the dialer with NUMBER in its number box (also\n"
               "                     callto:NUMBER, as phone links in browsers give it)\n"
               "  --help             show this text\n"
               "  --version          show the version\n"
               "  --exit-when-shown  quit as soon as the main window is shown (for timing "
               "start-up)\n"
               "\n"
               "Without a display, run it as: xvfb-run pendrake")
        .arg(QLatin1String("v" PENDRAKE_VERSION), QDir::toNativeSeparators(userDataDir()));
}

bool haveDisplay(const QStringList& args) {
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM")) return true;
    for (const QString& a : args)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform") ||
            a.startsWith(QLatin1String("-platform=")))
            return true;
    return false;
}

QString userDataDir() {
    // $XDG_DATA_HOME counts only when it is an absolute path, as the XDG base
    // directory rules say.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Pendrake"));
}

std::optional<QString> enterDataDir(const QString& dir, bool privateDir) {
    namespace fs = std::filesystem;
    const fs::path path(QFile::encodeName(dir).toStdString());
    std::error_code ec;
    if (privateDir && !fs::exists(path, ec)) {
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        // Made private at once, never readable by others for a moment.
        if (!ec && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            ec = std::error_code(errno, std::generic_category());
    }
    if (!ec) fs::create_directories(path, ec);
    if (!ec) fs::current_path(path, ec);
    if (ec) return QString::fromLocal8Bit(ec.message().c_str());
    return std::nullopt;
}

void tellStartFailure(Dialogs& dialogs, const std::function<void(const QString&)>& sayError,
                      const QString& reason) {
    sayError(reason);
    dialogs.message(reason + QLatin1Char('.'), kDefaultTitle, Buttons::Ok, Icon::Critical);
}

QString busyText(const StartOptions& options) {
    if (options.quit)
        return QCoreApplication::translate("pendrake::Startup",
                                           "Pendrake is busy; it will quit when it is free.");
    return options.phoneLink ? QCoreApplication::translate(
                                   "pendrake::Startup",
                                   "Pendrake is busy; it will take the link when it is free.")
                             : QCoreApplication::translate(
                                   "pendrake::Startup",
                                   "Pendrake is busy; it will come to the front when it is free.");
}

std::optional<int> settleStart(const StartOptions& options, const QStringList& arguments,
                               SingleInstance& instance, Dialogs& dialogs,
                               const std::function<void(const QString&)>& sayError,
                               QString* number) {
    if (options.phoneLink) {
        const PhoneLinkNumber link =
            phoneLinkNumber(*options.phoneLink, phone::readIntlPrefix(QtSettingsStore()));
        if (!link.error.isEmpty()) {
            sayError(link.error);
            dialogs.message(link.error, kDefaultTitle, Buttons::Ok, Icon::Warning);
            return 1;
        }
        *number = link.number;
    }
    switch (instance.start(arguments)) {
    case SingleInstance::Role::First:
        return std::nullopt;
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::Busy:
        // Not a failure: the running program takes them once it is free.
        sayError(busyText(options));
        return 0;
    case SingleInstance::Role::Unreachable:
    case SingleInstance::Role::NoLock:
        // Files can be writable in a directory that takes no lock: never unguarded.
        break;
    }
    tellStartFailure(dialogs, sayError, instance.why());
    return 1;
}

void takeHandedArguments(WindowOpener& windows, Dialogs& dialogs, const SettingsStore& settings,
                         const QStringList& arguments) {
    const StartOptions o = parseArguments(QStringList{QStringLiteral("pendrake")} + arguments);
    QString number;
    if (o.phoneLink) {
        const PhoneLinkNumber link = phoneLinkNumber(*o.phoneLink, phone::readIntlPrefix(settings));
        if (!link.error.isEmpty()) {
            dialogs.message(link.error, kDefaultTitle, Buttons::Ok, Icon::Warning);
            return;
        }
        number = link.number;
    }
    windows.open(windows::kPendMain);
    if (!number.isEmpty()) windows.open(windows::kPhonelst, number);
}

bool takeBackgroundArguments(const QStringList& arguments, bool* keepRunning) {
    const StartOptions o = parseArguments(QStringList{QStringLiteral("pendrake")} + arguments);
    if (o.quit) {
        QCoreApplication::exit(0);
        return true;
    }
    if (!o.background) return false;
    *keepRunning = true;
    return true;
}

void launcherClosed(WindowRegistry& registry, bool keepRunning) {
    if (keepRunning)
        registry.carryOn();
    else
        QCoreApplication::exit(0);
}

int runPendrake(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const DesktopStart desktop = desktopStart();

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
        say(stdout, QStringLiteral("pendrake %1").arg(QLatin1String(kVersion)));
        return 0;
    }
    const std::optional<QString> dataDir = o.userData ? userDataDir() : o.dataDir;
    if (dataDir) {
        if (const auto why = enterDataDir(*dataDir, o.userData))
            return refuseStart(
                argc, argv, args,
                QStringLiteral("cannot use the data directory \"%1\": %2").arg(*dataDir, *why));
    }
    if (!haveDisplay(args)) {
        say(stderr, QStringLiteral("pendrake: no display (DISPLAY and WAYLAND_DISPLAY are not "
                                   "set); start it inside a desktop session, or without one as: "
                                   "xvfb-run pendrake"));
        return 1;
    }
    if (const auto why = unreachableDisplay(args)) {
        say(stderr, QStringLiteral("pendrake: ") + *why);
        return 1;
    }

    // Outlives the windows, so the lock is let go only after every file is closed. The
    // lock is tried while Qt starts (a phone link is checked before it is taken).
    std::optional<HeldCloseSignals> heldSignals(std::in_place);
    SingleInstance instance(QDir::currentPath());
    if (!o.phoneLink) instance.tryLockAhead();
    std::optional<FatalQtStartGuard> qtStartGuard(std::in_place,
                                                  [&instance] { instance.dropLockAhead(); });
    QApplication app(argc, argv);
    qtStartGuard.reset();
    QApplication::setStyle(new StartupStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Pendrake"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.pendrake.Pendrake"));
    QLocale::setDefault(QLocale::system());
    installTranslations();

    QtDialogs dialogs;
    // Caught from before the lock is taken (held back until here: one that came
    // meanwhile arrives now), and ignored from the end of the exit steps on, so the lock
    // always goes with the program; until there are windows, a signal just ends the
    // event loop.
    std::function<void()> closeOnSignal = [] { closeAsTheLauncher(nullptr); };
    CloseSignals closeSignals([&closeOnSignal] { closeOnSignal(); });
    heldSignals.reset();
    QString number;
    const auto sayError = [](const QString& line) {
        say(stderr, QStringLiteral("pendrake: ") + line);
    };
    instance.setActivationToken(desktop.activationToken);
    if (const auto end = settleStart(o, args.mid(1), instance, dialogs, sayError, &number)) {
        // No window of this start's own ends the busy cursor.
        endStartupNotification(desktop.startupId);
        return *end;
    }
    QObject::connect(&instance, &SingleInstance::activationTokenReceived, &useActivationToken);
    if (o.quit) return 0; // nothing ran on the directory
    // The theme's index is read while the launcher is built, and done with before
    // any event loop runs.
    if (!o.background) lookUpThemeIconsAhead(PendMain::pictureThemeNames());
    const auto themeRead = qScopeGuard(&finishThemeLookAhead);

    SystemClock clock;
    QtSettingsStore settings;
    DeviceModule devices;
    LazyPrinter printer(devices, dialogs);
    QtClipboard clipboard;
    QtBeeper beeper;
    LazySerialPort serial(devices, settings);
    ActivationTracker activation;
    DesktopNotifier notifier;
    WindowRegistry registry;
    Platform platform{dialogs, clock,  settings, printer,    clipboard,
                      beeper,  serial, registry, activation, notifier};
    AlarmWatch alarms(clock, notifier, registry);
    registerWindows(registry, platform, &alarms.minutes());
    alarms.start();
    bool keepRunning = o.background;
    QObject::connect(&registry, &WindowRegistry::programEnded, &app,
                     [&registry, &keepRunning] { launcherClosed(registry, keepRunning); });
    // A signal ends the program, background check and all.
    closeOnSignal = [&registry, &keepRunning] {
        keepRunning = false;
        closeAsTheLauncher(&registry);
    };
    // The windows go before the handler does.
    const auto forgetWindows = qScopeGuard([&closeOnSignal] { closeOnSignal = [] {}; });

    ExitWhenShown exitWhenShown;
    if (!o.background) registry.open(windows::kPendMain);
    if (o.exitWhenShown)
        if (QWidget* main = registry.find(windows::kPendMain))
            main->installEventFilter(&exitWhenShown);
    // The dialer takes the number into its number box, ready to Dial.
    if (!number.isEmpty()) registry.open(windows::kPhonelst, number);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &registry,
                     [&registry, &dialogs, &settings, &keepRunning](const QStringList& handed) {
                         if (takeBackgroundArguments(handed, &keepRunning)) return;
                         takeHandedArguments(registry, dialogs, settings, handed);
                     });
    finishThemeLookAhead();
    return QApplication::exec();
}

} // namespace pendrake
