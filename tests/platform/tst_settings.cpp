#include "QtServices.h"
#include "TestMain.h"

#include <QFile>

using namespace pendrake;

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { work_ = std::make_unique<test::WorkDir>(); }
    void cleanup() { work_.reset(); }

    void roundTrip_data();
    void roundTrip();
    void slashKeyIsOneKey();
    void handWrittenSlashKey();
    void missingGivesDefault();
    void oneFilePerApplication();
    void defaultFolderIsUserConfig();

private:
    QString readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    std::unique_ptr<test::WorkDir> work_;
};

void SettingsTest::roundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("port") << "CPort"
                          << "3";
    QTest::newRow("tone") << "T/P"
                          << "T";
    QTest::newRow("blanks kept") << "X"
                                 << "  a b  ";
    QTest::newRow("comma") << "X"
                           << "a, b";
    QTest::newRow("equals and semicolon") << "X"
                                          << "a=b;c";
    QTest::newRow("empty") << "X"
                           << "";
    QTest::newRow("device path") << "Ports/1"
                                 << "/dev/pts/7";
    QTest::newRow("non-ASCII") << "X" << QStringLiteral("Caf\u00e9");
}

void SettingsTest::roundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", key, value);
    QCOMPARE(store.read("Pendrake", "StartUp", key, "default"), value);
    // Another store on the same folder sees it: it is on disk, not cached.
    QtSettingsStore other(work_->path());
    QCOMPARE(other.read("Pendrake", "StartUp", key, "default"), value);
}

void SettingsTest::slashKeyIsOneKey() {
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", "T/P", "P");
    store.write("Pendrake", "StartUp", "CPort", "2");
    const QString ini = readFile(store.fileFor("Pendrake"));
    QVERIFY2(ini.contains("[StartUp]"), qPrintable(ini));
    QVERIFY2(ini.contains("T\\P=P"), qPrintable(ini));
    QVERIFY2(ini.contains("CPort=2"), qPrintable(ini));
    // No section "T" came of the slash.
    QCOMPARE(store.read("Pendrake", "T", "P", "none"), QStringLiteral("none"));
}

void SettingsTest::handWrittenSlashKey() {
    QFile f(work_->file("Pendrake.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[StartUp]\nT/P=P\nCPort=4\n");
    f.close();
    QtSettingsStore store(work_->path());
    QCOMPARE(store.read("Pendrake", "StartUp", "T/P", "T"), QStringLiteral("P"));
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", "1"), QStringLiteral("4"));
    // Writing it again leaves one value that reads back.
    store.write("Pendrake", "StartUp", "T/P", "T");
    QCOMPARE(store.read("Pendrake", "StartUp", "T/P", "P"), QStringLiteral("T"));
}

void SettingsTest::missingGivesDefault() {
    QtSettingsStore store(work_->path());
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", "1"), QStringLiteral("1"));
    QVERIFY(!QFile::exists(store.fileFor("Pendrake"))); // reading creates nothing
    store.write("Pendrake", "StartUp", "CPort", "2");
    QCOMPARE(store.read("Pendrake", "Other", "CPort", "x"), QStringLiteral("x"));
}

void SettingsTest::oneFilePerApplication() {
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", "CPort", "2");
    store.write("Other", "StartUp", "CPort", "9");
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", ""), QStringLiteral("2"));
    QCOMPARE(store.read("Other", "StartUp", "CPort", ""), QStringLiteral("9"));
    QVERIFY(QFile::exists(work_->file("Pendrake.ini")));
    QVERIFY(QFile::exists(work_->file("Other.ini")));
}

void SettingsTest::defaultFolderIsUserConfig() {
    // Test mode keeps this out of the user's own configuration.
    QtSettingsStore store;
    QCOMPARE(QFileInfo(store.fileFor("Pendrake")).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                 .absoluteFilePath());
    QCOMPARE(QFileInfo(store.fileFor("Pendrake")).fileName(), QStringLiteral("Pendrake.ini"));
}

PENDRAKE_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
