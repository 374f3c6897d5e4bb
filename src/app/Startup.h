// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pendrake {

// What the command line asks for, read before Qt starts so that --help and
// --version need no display.
struct StartOptions {
    bool help = false;
    bool version = false;
    // For timing start-up: leave as soon as the launcher has been painted.
    bool exitWhenShown = false;
    std::optional<QString> dataDir;
    // The files go to the user's data directory (the menu entry starts it so).
    bool userData = false;
    // No window: only the alarm check runs, until --quit (a later start shows the launcher).
    bool background = false;
    // Ends the program running on the data directory.
    bool quit = false;
    // The last tel: or callto: link given: the dialer opens with its number.
    std::optional<QString> phoneLink;
    QString error; // a bad command line, said in one line
};

StartOptions parseArguments(const QStringList& args);

// The usage text that --help prints.
QString usageText();

// Whether Qt can find a screen: a display server, or a platform asked for by
// QT_QPA_PLATFORM or a -platform argument.
bool haveDisplay(const QStringList& args);

// $XDG_DATA_HOME/Pendrake, normally ~/.local/share/Pendrake.
QString userDataDir();

// Creates the directory if needed (0700 when private) and makes it the working
// directory; the reason when it cannot.
std::optional<QString> enterDataDir(const QString& dir, bool privateDir = false);

class Dialogs;
class SettingsStore;
class SingleInstance;
class WindowOpener;

// The start-up steps between Qt and the windows: the phone link is checked and the
// data directory's running program, if any, takes the arguments. The exit status
// to end with, or nullopt to go on as the running program (with the link's number).
std::optional<int> settleStart(const StartOptions& options, const QStringList& arguments,
                               SingleInstance& instance, Dialogs& dialogs,
                               const std::function<void(const QString&)>& sayError,
                               QString* number);

// A reason the program does not start, said on standard error and in a box.
void tellStartFailure(Dialogs& dialogs, const std::function<void(const QString&)>& sayError,
                      const QString& reason);

// What a second start says when the running program has the arguments but has
// not answered yet.
QString busyText(const StartOptions& options);

// What the running program does with the arguments a later start handed over.
void takeHandedArguments(WindowOpener& windows, Dialogs& dialogs, const SettingsStore& settings,
                         const QStringList& arguments);

class WindowRegistry;

// Arguments handed over that concern the background check: --quit ends the program,
// --background keeps it running once its windows have closed. False for the others.
bool takeBackgroundArguments(const QStringList& arguments, bool* keepRunning);

// What the program does when its launcher has closed: ends, or (kept running for the
// alarm check) lets windows be opened again.
void launcherClosed(WindowRegistry& registry, bool keepRunning);

// The whole program; main() only calls this.
int runPendrake(int argc, char** argv);

} // namespace pendrake
