#include "AppFixture.h"
#include "Backup.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

using namespace pendrake;
using namespace pendrake::test;

namespace {

const QStringList kData{"Memos.dat", "Phone.dat", "Book.dat", "Log.dat"}; // copy order
const QStringList kBak{"Memos.bak", "Phone.bak", "Book.bak", "Log.bak"};
const QMap<QString, int> kLength{
    {"Memos.dat", 1080}, {"Phone.dat", 160}, {"Book.dat", 135}, {"Log.dat", 105}};

const QString kBackupInUse = "File backup cancelled because one or more of the data files are in "
                             "use.  Close all Pendrake modules, then try again.";
const QString kRestoreInUse = "File restore cancelled because one or more of the data files are "
                              "in use.  Close all Pendrake modules, then try again.";

// Distinct contents per file and generation: every byte value, and a trailing
// partial record, which a copy must keep too.
QByteArray contents(const QString& name, const QByteArray& tag) {
    QByteArray b = tag + name.toLatin1();
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    b.append(QByteArray(kLength.value(QString(name).replace(".bak", ".dat"), 100) * 2, 'x'));
    b.append("partial");
    return b;
}

} // namespace

class TestBackup : public QObject, AppFixture {
    Q_OBJECT

    void writeAll(const QStringList& names, const QByteArray& tag) {
        for (const QString& n : names)
            writeFile(n, contents(n, tag));
    }
    // Which files hold contents with this tag.
    QStringList tagged(const QStringList& names, const QByteArray& tag) {
        QStringList out;
        for (const QString& n : names)
            if (readFile(n).startsWith(tag)) out << n;
        return out;
    }

private slots:
    void init() { start(); }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void backupMakesByteIdenticalCopies() {
        writeAll(kData, "new");
        // Older, longer backups must be replaced whole, not overwritten in place.
        for (const QString& b : kBak)
            writeFile(b, QByteArray(5000, 'o'));
        tp->dialogs.expectMessage("BackUp Successful", "BackUp Complete");
        backUpAllFiles(tp->dialogs);
        for (int i = 0; i < kData.size(); ++i)
            QCOMPARE(readFile(kBak[i]), readFile(kData[i]));
    }

    void backupNeedsEveryDataFile_data() {
        QTest::addColumn<QString>("missing");
        for (const QString& n : kData)
            QTest::newRow(qPrintable(n)) << n;
    }
    void backupNeedsEveryDataFile() {
        QFETCH(QString, missing);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        QFile::remove(missing);
        tp->dialogs.expectMessage("One or more of the files do not exist, so backup cancelled",
                                  "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(tagged(kBak, "old"), kBak); // nothing copied
        QVERIFY(!QFile::exists(missing));
    }

    void backupWithNoFilesAtAllIsRefused() {
        tp->dialogs.expectMessage("One or more of the files do not exist, so backup cancelled",
                                  "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{});
    }

    // A file open in a window stops the run there; the copies before it stay made.
    void backupStopsAtAFileInUse_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("Memos.dat") << "Memos.dat" << QStringList{};
        QTest::newRow("Phone.dat") << "Phone.dat" << QStringList{"Memos.bak"};
        QTest::newRow("Book.dat (users book open)")
            << "Book.dat" << QStringList{"Memos.bak", "Phone.bak"};
        QTest::newRow("Log.dat") << "Log.dat" << QStringList{"Memos.bak", "Phone.bak", "Book.bak"};
        QTest::newRow("Phone.bak open") << "Phone.bak" << QStringList{"Memos.bak"};
    }
    void backupStopsAtAFileInUse() {
        QFETCH(QString, open);
        QFETCH(QStringList, copied);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        RecordFile handle;
        QVERIFY2(handle.open(open, kLength.value(open, 100)), qPrintable(handle.errorString()));
        tp->dialogs.expectMessage(kBackupInUse, "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(tagged(kBak, "new"), copied);
        for (const QString& b : copied)
            QCOMPARE(readFile(b), readFile(QString(b).replace(".bak", ".dat")));
        QCOMPARE(tagged(kBak, "old").size(), kBak.size() - copied.size());
        // The open handle still works.
        QByteArray record;
        QVERIFY(handle.read(1, record));
    }

    void backupStopsWhereTheFileSystemRefuses() {
        writeAll(kData, "new");
        writeAll(kBak, "old");
        QFile::remove("Book.bak");
        QVERIFY(QDir().mkdir("Book.bak")); // cannot be replaced by a file
        tp->dialogs.expectMessage(kBackupInUse, "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(tagged(kBak, "new"), (QStringList{"Memos.bak", "Phone.bak"}));
        QCOMPARE(tagged({"Log.bak"}, "old"), QStringList{"Log.bak"});
    }

    void restoreBringsBackTheBackups() {
        writeAll(kBak, "old");
        writeAll(kData, "new");
        tp->dialogs.expectMessage("Restore Successful", "Restore Complete");
        restoreAllFiles(tp->dialogs);
        for (int i = 0; i < kData.size(); ++i)
            QCOMPARE(readFile(kData[i]), readFile(kBak[i]));
        QCOMPARE(tagged(kData, "old"), kData);
    }

    void restoreRightAfterBackupChangesNothing() {
        writeAll(kData, "new");
        QMap<QString, QByteArray> before;
        for (const QString& n : kData)
            before[n] = readFile(n);
        tp->dialogs.expectMessage("BackUp Successful", "BackUp Complete");
        backUpAllFiles(tp->dialogs);
        tp->dialogs.expectMessage("Restore Successful", "Restore Complete");
        restoreAllFiles(tp->dialogs);
        for (const QString& n : kData)
            QCOMPARE(readFile(n), before[n]);
    }

    void restoreNeedsEveryBackup_data() {
        QTest::addColumn<QString>("missing");
        for (const QString& n : kBak)
            QTest::newRow(qPrintable(n)) << n;
    }
    void restoreNeedsEveryBackup() {
        QFETCH(QString, missing);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        QFile::remove(missing);
        tp->dialogs.expectMessage("Not All of the Backup files exist, so restore cancelled",
                                  "Restore Cancelled");
        restoreAllFiles(tp->dialogs);
        QCOMPARE(tagged(kData, "new"), kData); // nothing copied
    }

    void restoreStopsAtAFileInUse_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("Memos.dat") << "Memos.dat" << QStringList{};
        QTest::newRow("Book.dat") << "Book.dat" << QStringList{"Memos.dat", "Phone.dat"};
        QTest::newRow("Log.dat") << "Log.dat" << QStringList{"Memos.dat", "Phone.dat", "Book.dat"};
    }
    void restoreStopsAtAFileInUse() {
        QFETCH(QString, open);
        QFETCH(QStringList, copied);
        writeAll(kBak, "old");
        writeAll(kData, "new");
        {
            RecordFile handle;
            QVERIFY(handle.open(open, kLength.value(open)));
            tp->dialogs.expectMessage(kRestoreInUse, "Restore Cancelled");
            restoreAllFiles(tp->dialogs);
            QCOMPARE(tagged(kData, "old"), copied);
            QCOMPARE(tagged({open}, "new"), QStringList{open});
        }
        // Once the window has closed its file, the restore goes through.
        tp->dialogs.expectMessage("Restore Successful", "Restore Complete");
        restoreAllFiles(tp->dialogs);
        QCOMPARE(tagged(kData, "old"), kData);
    }
};

PENDRAKE_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
