#include "AppFixture.h"
#include "LauncherControls.h"
#include "Startup.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QStyleFactory>

using namespace pendrake;
using namespace pendrake::test;

namespace {

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

// Runs the built program with the display variables given (all others removed).
Run runPendrakeExe(const QStringList& args, const QStringList& display = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(v);
    for (const QString& kv : display)
        env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PENDRAKE_EXE), args);
    Run r;
    if (!p.waitForFinished(60000)) {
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

const QStringList kOffscreen{"QT_QPA_PLATFORM=offscreen"};

// Qt's own chatter on stderr (offscreen plugin notes) is not the program's.
QStringList ownLines(const QString& err) {
    QStringList out;
    for (const QString& l : err.split('\n', Qt::SkipEmptyParts))
        if (l.startsWith("pendrake:")) out << l;
    return out;
}

} // namespace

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
        QCOMPARE(v.out, QString("v1.5\n"));

        const Run h = runPendrakeExe({"--help"});
        QCOMPARE(h.exitCode, 0);
        QVERIFY(h.out.startsWith("Usage: pendrake"));
        QVERIFY(h.out.contains("--data-dir DIR"));
        QVERIFY(h.out.contains("xvfb-run pendrake"));
        QCOMPARE(h.err, QString());
    }

    void withoutADisplayItSaysSoInOneLine() {
        const Run r = runPendrakeExe({});
        QCOMPARE(r.status, QProcess::NormalExit); // no abort
        QVERIFY(r.exitCode != 0);
        QCOMPARE(r.out, QString());
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("pendrake: no display"), qPrintable(lines[0]));
        QVERIFY(lines[0].contains("xvfb-run pendrake"));
    }

    void startsAndShowsTheLauncher() {
        const Run r = runPendrakeExe({"--exit-when-shown"}, kOffscreen);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The launcher touches no file.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // Reading any picture file at start-up makes Qt load every image plugin first.
    void launcherShowsWithoutLoadingImagePlugins() {
        const Run r = runPendrakeExe({"--exit-when-shown"},
                                     {"QT_QPA_PLATFORM=offscreen", "QT_DEBUG_PLUGINS=1"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains("libqoffscreen"), "the plugin notes did not come");
        QVERIFY2(!r.err.contains("imageformats/"), qPrintable(r.err));
    }

    void startupStyleDrawsTheSameOverflowArrows_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("any other") << int(QStyle::SP_DialogOkButton);
    }
    void startupStyleDrawsTheSameOverflowArrows() {
        QFETCH(int, which);
        const auto icon = QStyle::StandardPixmap(which);
        std::unique_ptr<QStyle> base(QStyleFactory::create("fusion"));
        StartupStyle style("fusion");
        const QIcon deferred = style.standardIcon(icon);
        const QIcon direct = base->standardIcon(icon);
        QVERIFY(!deferred.isNull());
        for (int side : {8, 16, 32})
            QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
    }

    void dataDirIsCreated() {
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
        // With a display, so the refusal is the data directory's own.
        const Run r = runPendrakeExe(args, kOffscreen);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, exitCode);
        const QStringList lines = ownLines(r.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(says), qPrintable(lines[0]));
        QCOMPARE(r.err.split('\n', Qt::SkipEmptyParts).size(), 1); // before Qt starts
    }

    void enteringTheDataDirMakesItTheWorkingDirectory() {
        const QString target = dir->file("x/y");
        QCOMPARE(enterDataDir(target), std::nullopt);
        QCOMPARE(QDir::currentPath(), QFileInfo(target).canonicalFilePath());
        QFile f("file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const auto why = enterDataDir("file/z");
        QVERIFY(why.has_value());
        QVERIFY2(why->contains("Not a directory"), qPrintable(*why));
        QCOMPARE(QDir::currentPath(), QFileInfo(target).canonicalFilePath()); // unchanged
    }

    void arguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<bool>("bad");
        QTest::newRow("none") << QStringList{} << false << false << "" << false;
        QTest::newRow("dir") << QStringList{"--data-dir", "d"} << false << false << "d" << false;
        QTest::newRow("dir=") << QStringList{"--data-dir=d e"} << false << false << "d e" << false;
        QTest::newRow("dir then help")
            << QStringList{"--data-dir", "--help"} << false << false << "--help" << false;
        QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "--version"} << false
                                  << true << "" << false;
        QTest::newRow("empty dir") << QStringList{"--data-dir="} << false << false << "" << true;
        QTest::newRow("unknown") << QStringList{"--nope"} << false << false << "" << true;
        QTest::newRow("help") << QStringList{"-h"} << true << false << "" << false;
    }
    void arguments() {
        QFETCH(QStringList, args);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, dataDir);
        QFETCH(bool, bad);
        const StartOptions o = parseArguments(QStringList{"pendrake"} + args);
        QCOMPARE(o.help, help);
        QCOMPARE(o.version, version);
        QCOMPARE(!o.error.isEmpty(), bad);
        if (!bad) QCOMPARE(o.dataDir.value_or(QString()), dataDir);
    }
};

PENDRAKE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
