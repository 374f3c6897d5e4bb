#pragma once

#include <QString>
#include <QStringList>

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
    QString error; // a bad command line, said in one line
};

StartOptions parseArguments(const QStringList& args);

// The usage text that --help prints.
QString usageText();

// Whether Qt can find a screen: a display server, or a platform asked for by
// QT_QPA_PLATFORM or a -platform argument.
bool haveDisplay(const QStringList& args);

// Creates the directory if needed and makes it the working directory; the
// reason when it cannot.
std::optional<QString> enterDataDir(const QString& dir);

// The whole program; main() only calls this.
int runPendrake(int argc, char** argv);

} // namespace pendrake
