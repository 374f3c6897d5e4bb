// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "LauncherControls.h"
#include "PendrakeExe.h"
#include "PhoneLink.h"
#include "Startup.h"
#include "TestMain.h"
#include "Version.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleFactory>

#include <sys/stat.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// An X display number that no server on this machine listens on.
QString freeXDisplay() {
    // Either a socket or a lock file marks a display as taken, so both must be absent. With a
    // socket for 73 and a lock for 74 the result is ":75". Nothing reserves the number; it is only
    // free at the time of the look.
    for (int n = 73;; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
}

// The mask keeps the permission, set-id and sticky bits and drops the file type, so a directory
// with st_mode 040700 gives 0700. A failed stat gives -1, which equals no mode, so a comparison
// with an expected mode fails.
int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// Checks start-up from two sides. Most tests run the real program with chosen arguments and
// environment, then judge its exit status, its output and the files it leaves; others call the
// parsing, directory and phone link functions directly in the test process. Relative names such as
// "file" and a bare QDir() mean the current directory, which has to be the fixture's own, since
// some tests expect it to hold no files.
class TestStartup : public QObject, AppFixture {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void versionAndHelpNeedNoDisplay() {
        const Run v = runPendrakeExe({"--version"});
        QCOMPARE(v.status, QProcess::NormalExit);
        QCOMPARE(v.exitCode, 0);
        QCOMPARE(v.out, QString("pendrake " PENDRAKE_VERSION "\n"));
        // The comparison above accepts whatever text the macro holds; this one fixes its form to
        // two or three numeric parts, so "1.2" and "1.2.3" pass and "1.2-rc" does not.
        QVERIFY(
            QRegularExpression("^pendrake [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$").match(v.out).hasMatch());

        const Run h = runPendrakeExe({"--help"});
        QCOMPARE(h.exitCode, 0);
        QVERIFY(h.out.startsWith("Usage: pendrake"));
        QVERIFY(h.out.contains("--data-dir DIR"));
        QVERIFY(h.out.contains("xvfb-run pendrake"));
        // Help that was asked for belongs on standard output alone, even with no display set.
        QCOMPARE(h.err, QString());
    }

    void withoutADisplayItSaysSoInOneLine() {
        const Run r = runPendrakeExe({});
        QCOMPARE(r.status, QProcess::NormalExit); // no abort
        QVERIFY(r.exitCode != 0);
        QCOMPARE(r.out, QString());
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        // Counting the lines keeps out further messages from Qt; the single line must name the
        // problem and also offer the way round it.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("pendrake: no display"), qPrintable(lines[0]));
        QVERIFY(lines[0].contains("xvfb-run pendrake"));
    }

    // A display that names no server is said in one line, not an abort of Qt.
    void unreachableDisplayIsOneLineAndStatusOne_data() {
        // "vars" holds environment entries for the child process, "says" the message expected
        // after the "pendrake: " prefix.
        QTest::addColumn<QStringList>("vars");
        QTest::addColumn<QString>("says");
        const QString none = freeXDisplay();
        QTest::newRow("X display")
            << QStringList{"DISPLAY=" + none} << QString("cannot open display \"%1\"").arg(none);
        // Naming the platform outright must not bypass the check, so the message is the same as in
        // the row before.
        QTest::newRow("X display asked for by name")
            << QStringList{"DISPLAY=" + none, "QT_QPA_PLATFORM=xcb"}
            << QString("cannot open display \"%1\"").arg(none);
        // A host before the colon makes this a network display instead of a local socket, and the
        // message has to repeat the host as well.
        QTest::newRow("X display over TCP")
            << QStringList{"DISPLAY=127.0.0.1" + none}
            << QString("cannot open display \"127.0.0.1%1\"").arg(none);
        // A plain Wayland name is looked up in the runtime directory, so the message shows the
        // full path although the variable holds only the last part.
        const QString socket = testRuntimeDir() + "/wayland-pendrake-none";
        QTest::newRow("Wayland socket") << QStringList{"WAYLAND_DISPLAY=wayland-pendrake-none"}
                                        << QString("cannot open display \"%1\"").arg(socket);
    }
    void unreachableDisplayIsOneLineAndStatusOne() {
        QFETCH(QStringList, vars);
        QFETCH(QString, says);
        const Run r = runPendrakeExe({}, vars);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        // Compares the whole of standard error, so one extra line from Qt or from the program
        // fails the test.
        QCOMPARE(r.err, "pendrake: " + says + "\n");
        QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // A platform asked for that still cannot start (X11 with no DISPLAY): Qt's own
    // fatal error becomes the same kind of line and status.
    void platformThatFailsAfterAllIsStatusOne() {
        const Run r = runPendrakeExe({}, {"QT_QPA_PLATFORM=xcb"});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        // value(0) gives an empty string when there is no line at all, so that case fails the
        // check with the full output shown instead of indexing past the end.
        QVERIFY2(ownLines(r.err).value(0).startsWith("pendrake: the display cannot be used: "),
                 qPrintable(r.err));
    }

    void startsAndShowsTheLauncher() {
        // The option makes the program end by itself once the window is up, so a normal exit with
        // status 0 means that the launcher was really shown.
        const Run r = runPendrakeExe({"--exit-when-shown"}, kOffscreen);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The launcher touches no file.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // Reading any picture file at start-up makes Qt load every image plugin first.
    void launcherShowsWithoutLoadingImagePlugins() {
        // QT_DEBUG_PLUGINS makes Qt report its plugin handling on standard error, which is the
        // only evidence this test has.
        const Run r = runPendrakeExe({"--exit-when-shown"},
                                     {"QT_QPA_PLATFORM=offscreen", "QT_DEBUG_PLUGINS=1"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Without this check the next one would also pass if the notes were missing altogether.
        // The platform plugin has to be loaded, so its name must appear.
        QVERIFY2(r.err.contains("libqoffscreen"), "the plugin notes did not come");
        QVERIFY2(!r.err.contains("imageformats/"), qPrintable(r.err));
    }

    // The printer's and the serial line's libraries wait for their first use, and the
    // hand-over socket needs no network library: start-up maps none of them.
    void launcherShowsWithoutDeviceLibraries() {
        // LD_DEBUG=files has the dynamic loader write a note for the libraries it maps, including
        // those pulled in by other libraries. A new link dependency can therefore fail this test
        // with no change to the start-up code.
        const Run r =
            runPendrakeExe({"--exit-when-shown"}, {"QT_QPA_PLATFORM=offscreen", "LD_DEBUG=files"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Proves that the loader's notes arrived, for a library the launcher needs, before the
        // absence of others is taken to mean anything.
        QVERIFY2(r.err.contains("libQt6Widgets"), "the loader's notes did not come");
        // Names are given without suffix or version, so they match whatever file name the loader
        // prints.
        for (const char* library :
             {"libQt6PrintSupport", "libQt6SerialPort", "libQt6Network", "pendrake-devices"})
            QVERIFY2(!r.err.contains(QLatin1String(library)), library);
    }

    void startupStyleDrawsTheSameOverflowArrows_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        // An icon other than the two arrows, to show that the remaining ones still match the base
        // style.
        QTest::newRow("any other") << int(QStyle::SP_DialogOkButton);
    }
    void startupStyleDrawsTheSameOverflowArrows() {
        QFETCH(int, which);
        const auto icon = QStyle::StandardPixmap(which);
        // A plain Fusion style of its own serves as the reference for what StartupStyle returns.
        std::unique_ptr<QStyle> base(QStyleFactory::create("fusion"));
        StartupStyle style("fusion");
        const QIcon deferred = style.standardIcon(icon);
        const QIcon direct = base->standardIcon(icon);
        QVERIFY(!deferred.isNull());
        // Icons cannot be compared directly, so each is rendered and compared as an image. Several
        // sizes are used because an icon may be right at one and wrong at another.
        for (int side : {8, 16, 32})
            QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
    }

    void dataDirIsCreated() {
        // Three nested levels, so the parents have to be created along with the last directory.
        const QString target = dir->file("a/b/data");
        const Run r = runPendrakeExe({"--data-dir", target, "--exit-when-shown"}, kOffscreen);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(target).isDir());
    }

    void impossibleDataDirIsOneClearLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("exitCode");
        // Status 1 stands for a directory that cannot be used, status 2 for a faulty command line.
        // In the first two rows "file" is the plain file the test creates: once as a parent, once
        // as the directory itself.
        QTest::newRow("under a plain file")
            << QStringList{"--data-dir", "file/sub"} << "cannot use the data directory" << 1;
        QTest::newRow("a plain file")
            << QStringList{"--data-dir=file"} << "cannot use the data directory" << 1;
        QTest::newRow("no directory given")
            << QStringList{"--data-dir"} << "needs a directory" << 2;
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "unknown option" << 2;
    }
    void impossibleDataDirIsOneClearLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        QFETCH(int, exitCode);
        QFile f("file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Without a display: the data directory is looked at first, and there is
        // no box to show the reason in.
        const Run r = runPendrakeExe(args);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, exitCode);
        const QStringList lines = ownLines(r.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(says), qPrintable(lines[0]));
        // The count above covers only the lines that ownLines() lets through; this one covers
        // everything written, so a message from Qt would show up here.
        QCOMPARE(r.err.split('\n', Qt::SkipEmptyParts).size(), 1); // before Qt starts
    }

    // A display that is named but unreachable gets no box, only the line.
    void impossibleDataDirOnAnUnreachableDisplayIsOneLine() {
        QFile f("file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const Run r = runPendrakeExe({"--data-dir=file"}, {"DISPLAY=" + freeXDisplay()});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = ownLines(r.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("cannot use the data directory"), qPrintable(r.err));
    }

    // Started from a menu (nobody reads standard error): the reason is in a box
    // as well, which waits to be read.
    void impossibleDataDirIsShownWhereThereIsADisplay() {
        QFile f("file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QProcess p;
        // XDG_DATA_HOME points at the plain file, so no directory can be created beneath it. The
        // process is started without waiting for its end, because the box keeps it running.
        startPendrakeExe(p, {"--user-data"},
                         kOffscreen + QStringList{"XDG_DATA_HOME=" + dir->file("file")});
        QString err;
        // Reading empties the process's buffer, so each poll appends the new text to err and then
        // tests the whole of it. Testing only the latest piece could miss a line that arrives in
        // parts.
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += QString::fromLocal8Bit(p.readAllStandardError()), !ownLines(err).isEmpty()),
            30000);
        QVERIFY2(ownLines(err)[0].contains("cannot use the data directory"), qPrintable(err));
        // The line alone does not show that a box is up. Still running a while after it was
        // written tells this case from the one that prints and exits.
        QTest::qWait(300);
        QCOMPARE(p.state(), QProcess::Running); // the box is up
        // Nobody closes the box, so the process has to be killed; waiting afterwards keeps the
        // QProcess from being destroyed while its program still runs.
        p.kill();
        p.waitForFinished();
    }

    void enteringTheDataDirMakesItTheWorkingDirectory() {
        const QString target = dir->file("x/y");
        // No value means success; otherwise the result is the reason as text.
        QCOMPARE(enterDataDir(target), std::nullopt);
        // The current path comes back with symbolic links resolved, so the target is brought to
        // the same form before comparing.
        QCOMPARE(QDir::currentPath(), QFileInfo(target).canonicalFilePath());
        QFile f("file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Resolved against the directory just entered, where "file" was created as a plain file.
        // The failed attempt must leave the process where it was.
        const auto why = enterDataDir("file/z");
        QVERIFY(why.has_value());
        QVERIFY2(why->contains("Not a directory"), qPrintable(*why));
        QCOMPARE(QDir::currentPath(), QFileInfo(target).canonicalFilePath()); // unchanged
    }

    void arguments_data() {
        // "dataDir" is compared only in rows that are not bad. An empty string there means that no
        // directory was given.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<bool>("bad");
        QTest::newRow("none") << QStringList{} << false << false << "" << false;
        QTest::newRow("dir") << QStringList{"--data-dir", "d"} << false << false << "d" << false;
        QTest::newRow("dir=") << QStringList{"--data-dir=d e"} << false << false << "d e" << false;
        // The word after --data-dir is taken as its value whatever it looks like, so this asks for
        // a directory called "--help" and not for help.
        QTest::newRow("dir then help")
            << QStringList{"--data-dir", "--help"} << false << false << "--help" << false;
        // Qt's option and its value are passed over instead of being refused, and parsing goes on
        // to --version.
        QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "--version"} << false
                                  << true << "" << false;
        QTest::newRow("empty dir") << QStringList{"--data-dir="} << false << false << "" << true;
        QTest::newRow("unknown") << QStringList{"--nope"} << false << false << "" << true;
        QTest::newRow("help") << QStringList{"-h"} << true << false << "" << false;
        // Both options choose where the data goes, so giving the two together is an error and
        // neither wins.
        QTest::newRow("two places")
            << QStringList{"--user-data", "--data-dir", "d"} << false << false << "" << true;
        QTest::newRow("background")
            << QStringList{"--background", "--data-dir", "d"} << false << false << "d" << false;
        // --background needs a place to be named, by --data-dir as in the row above or by
        // --user-data.
        QTest::newRow("background, no place")
            << QStringList{"--background"} << false << false << "" << true;
        // Bad although a place is given: the two requests exclude each other. --quit alone, in the
        // next row, needs no place.
        QTest::newRow("background and quit")
            << QStringList{"--background", "--quit", "--user-data"} << false << false << "" << true;
        QTest::newRow("quit") << QStringList{"--quit"} << false << false << "" << false;
    }
    void arguments() {
        QFETCH(QStringList, args);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, dataDir);
        QFETCH(bool, bad);
        // The first element takes the place of the program name and is not parsed as an argument.
        const StartOptions o = parseArguments(QStringList{"pendrake"} + args);
        QCOMPARE(o.help, help);
        QCOMPARE(o.version, version);
        QCOMPARE(!o.error.isEmpty(), bad);
        if (!bad) QCOMPARE(o.dataDir.value_or(QString()), dataDir);
    }

    void userDataAndLinksAreRead() {
        // "tel:1" is replaced by the later link, whose upper-case scheme is accepted and kept as
        // typed. "offscreen" belongs to -platform and is not mistaken for an argument of its own.
        const StartOptions o = parseArguments(
            {"pendrake", "--user-data", "tel:1", "-platform", "offscreen", "CALLTO:2"});
        QVERIFY(o.error.isEmpty());
        QVERIFY(o.userData);
        QCOMPARE(o.phoneLink.value_or(QString()), QString("CALLTO:2")); // the last one
        // Starts with "tel" but has no colon, so it is no link.
        QVERIFY(!parseArguments({"pendrake", "telephone"}).phoneLink);
    }

    // The menu entry's start: the files go to the user's data directory, made private.
    void userDataDirIsTheXdgOne_data() {
        // Qt Test fills the table before init() runs, so a row cannot hold a path from the
        // fixture. The word "xdg" is turned into an absolute path in the test, while "rel" stays
        // relative and has to be ignored like an empty value.
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_DATA_HOME") << "xdg"
                                       << "xdg/Pendrake";
        QTest::newRow("unset") << ""
                               << "home/.local/share/Pendrake";
        QTest::newRow("relative, so unset") << "rel"
                                            << "home/.local/share/Pendrake";
    }
    void userDataDirIsTheXdgOne() {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        const QString home = dir->file("home");
        QString xdg = xdgDataHome;
        if (xdg == "xdg") xdg = dir->file("xdg");
        const Run r =
            runPendrakeExe({"--user-data", "--exit-when-shown"},
                           kOffscreen + QStringList{"HOME=" + home, "XDG_DATA_HOME=" + xdg});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QFileInfo made(dir->file(expected));
        QVERIFY2(made.isDir(), qPrintable(made.filePath()));
        QCOMPARE(modeOf(made.filePath()), 0700);
        // An existing directory is left as its owner set it.
        QCOMPARE(::chmod(QFile::encodeName(made.filePath()).constData(), 0750), 0);
        // A second start with the same environment finds the directory already there; the mode set
        // just before must survive it, so 0700 applies only on creation.
        QCOMPARE(runPendrakeExe({"--user-data", "--exit-when-shown"},
                                kOffscreen + QStringList{"HOME=" + home, "XDG_DATA_HOME=" + xdg})
                     .exitCode,
                 0);
        QCOMPARE(modeOf(made.filePath()), 0750);
        // And --help names it.
        const Run help =
            runPendrakeExe({"--help"}, QStringList{"HOME=" + home, "XDG_DATA_HOME=" + xdg});
        QVERIFY2(help.out.contains(made.absoluteFilePath()), qPrintable(help.out));
    }

    void phoneLinkNumbers_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("error");
        // Both texts are fragments that the error must contain, not whole messages.
        const QString none = "holds no number to dial";
        const QString notDigit = "is not a digit, and the dialer takes only digits, blanks, "
                                 "brackets and dashes";
        // The "+" of a global number is dialed as the international prefix.
        QTest::newRow("global") << "tel:+1-555-123-4567"
                                << "001-555-123-4567"
                                << "";
        QTest::newRow("global, dots") << "tel:+44.20.7946.0018"
                                      << "00442079460018"
                                      << "";
        QTest::newRow("dots dropped") << "tel:555.123.4567"
                                      << "5551234567"
                                      << "";
        QTest::newRow("parameters ignored") << "tel:7042;phone-context=example.com;ext=12"
                                            << "7042"
                                            << "";
        // Decoding comes first: "%2B" becomes the plus, which then turns into "00", and each "%20"
        // becomes a blank. Brackets, blanks and dashes inside the number stay, unlike dots.
        QTest::newRow("percent-encoded") << "tel:%2B44%20(20)%207946-0018"
                                         << "0044 (20) 7946-0018"
                                         << "";
        QTest::newRow("callto, any case") << "CallTo://+49 30 1234"
                                          << "0049 30 1234"
                                          << "";
        QTest::newRow("query dropped") << "callto:5551234?call"
                                       << "5551234"
                                       << "";
        QTest::newRow("outer blanks") << "tel:%20555%20"
                                      << "555"
                                      << "";
        QTest::newRow("the plus alone") << "tel:+"
                                        << "" << none;
        QTest::newRow("empty") << "tel:"
                               << "" << none;
        QTest::newRow("parameters only") << "tel:;isub=1"
                                         << "" << none;
        QTest::newRow("separators only") << "tel:-.()-"
                                         << "" << none;
        // One unsuitable character refuses the whole link; the leading "1-800-" is not handed on
        // as a shorter number.
        QTest::newRow("letters") << "tel:1-800-FLOWERS"
                                 << "" << notDigit;
        QTest::newRow("star code") << "tel:*70"
                                   << "" << notDigit;
        // A plus means the international prefix only at the front; further in it is an unsuitable
        // character like any other.
        QTest::newRow("plus inside") << "tel:555+1234"
                                     << "" << notDigit;
        QTest::newRow("a name") << "callto:someone"
                                << "" << notDigit;
    }
    void phoneLinkNumbers() {
        QFETCH(QString, link);
        QFETCH(QString, number);
        QFETCH(QString, error);
        QVERIFY(isPhoneLink(link));
        const PhoneLinkNumber n = phoneLinkNumber(link, "00");
        QCOMPARE(n.number, number);
        // A row without an expected error demands an empty one, since contains() with an empty
        // string would accept any message.
        QVERIFY2(error.isEmpty() ? n.error.isEmpty() : n.error.contains(error),
                 qPrintable(n.error));
        if (!error.isEmpty()) QVERIFY(n.error.contains("\"" + link + "\""));
    }
    void phoneLinkTakesTheGivenPrefix() {
        QCOMPARE(phoneLinkNumber("tel:+44.20.7946.0018", "011").number, QString("011442079460018"));
        // The encoded blank is trimmed before the plus is looked for. The prefix goes in as given,
        // inner blank included: "9 00" followed by "1 555 0100".
        QCOMPARE(phoneLinkNumber("callto:%20+1 555 0100", "9 00").number,
                 QString("9 001 555 0100"));
        // Without a plus no prefix is added, even where the number already starts with an
        // international one.
        QCOMPARE(phoneLinkNumber("tel:0044-20", "011").number, QString("0044-20"));
    }
};

PENDRAKE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
