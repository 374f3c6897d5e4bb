// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "Backup.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// Checks that a backup copies the four data files over their backups, that a restore copies them
// back, and that a run which cannot finish changes no target. Tests mark the files' contents with
// a leading tag, usually "new" for data and "old" for backups, run the copy in the working
// directory and read the tags back to see what was replaced. The expected box is normally scripted
// before the run, as the run shows it before returning. Each test row gets a fresh directory and
// fakes, and cleanup() checks the boxes.
const QStringList kData{"Memos.dat", "Phone.dat", "Book.dat", "Log.dat"}; // copy order
// Entry i is the backup of kData[i]; the byte comparisons below rely on this pairing.
const QStringList kBak{"Memos.bak", "Phone.bak", "Book.bak", "Log.bak"};
// Record lengths in bytes, used to open a file as a window would and to size the test contents.
const QMap<QString, int> kLength{
    {"Memos.dat", 1080}, {"Phone.dat", 160}, {"Book.dat", 135}, {"Log.dat", 105}};

// The texts are compared exactly, double space included. They name no file, unlike the messages
// for a file that fails during the copy.
const QString kBackupInUse = "File backup cancelled because one or more of the data files are in "
                             "use.  Close all Pendrake modules, then try again.";
const QString kRestoreInUse = "File restore cancelled because one or more of the data files are "
                              "in use.  Close all Pendrake modules, then try again.";

// Distinct contents per file and generation: every byte value, and a trailing
// partial record, which a copy must keep too.
QByteArray contents(const QString& name, const QByteArray& tag) {
    // The tag must come first, since tagged() looks only at the start of a file; the name after it
    // makes a copy of the wrong file show up.
    QByteArray b = tag + name.toLatin1();
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    // Two records of filler. A backup is sized by its data file: "Log.bak" is looked up as
    // "Log.dat", giving 2 * 105 = 210 bytes. The name is copied first because replace() changes
    // the string in place.
    b.append(QByteArray(kLength.value(QString(name).replace(".bak", ".dat"), 100) * 2, 'x'));
    // For Log.dat tagged "new" the total is 3 + 7 + 256 + 210 + 7 = 483 bytes, which is four
    // records of 105 and 63 bytes over.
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
    // Files other than the data files and their backups (a temporary copy left behind).
    static QStringList leftOver() {
        // Hidden and System bring in dot files and special files, which Files alone leaves out.
        // Directories are not listed, so one put in a file's place does not count as left over.
        QStringList names = QDir().entryList(QDir::Files | QDir::System | QDir::Hidden);
        for (const QString& n : kData + kBak)
            names.removeAll(n);
        return names;
    }
    // Which files hold contents with this tag.
    QStringList tagged(const QStringList& names, const QByteArray& tag) {
        // Keeps the order of names, so a result can be compared with kData or kBak directly.
        QStringList out;
        for (const QString& n : names)
            if (readFile(n).startsWith(tag)) out << n;
        return out;
    }

private slots:
    void init() { start(); }
    void cleanup() {
        // Must come before finish(), which destroys the dialogs along with tp.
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
        // The longest source, Memos.dat, has 3 + 9 + 256 + 2160 + 7 = 2435 bytes, so a tail left
        // over from a 5000-byte backup would make the comparison fail.
        for (int i = 0; i < kData.size(); ++i)
            QCOMPARE(readFile(kBak[i]), readFile(kData[i]));
    }

    void backupNeedsEveryDataFile_data() {
        QTest::addColumn<QString>("missing");
        // Each file is missing once. Log.dat, the last to be copied, shows that all four are
        // looked for before the first copy replaces anything.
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
        // Looking for the file must not create it.
        QVERIFY(!QFile::exists(missing));
    }

    void backupWithNoFilesAtAllIsRefused() {
        tp->dialogs.expectMessage("One or more of the files do not exist, so backup cancelled",
                                  "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{});
    }

    // A file open in a window refuses the whole run before anything is copied.
    void backupRefusedWhileAFileIsInUse_data() {
        QTest::addColumn<QString>("open");
        for (const QString& n : kData)
            QTest::newRow(qPrintable(n)) << n;
        // A backup is a target here, and an open target refuses the run just as an open source
        // does.
        QTest::newRow("Phone.bak open") << "Phone.bak";
    }
    void backupRefusedWhileAFileIsInUse() {
        QFETCH(QString, open);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        RecordFile handle;
        // Phone.bak is not a key of kLength, so it is opened with the fallback length of 100.
        QVERIFY2(handle.open(open, kLength.value(open, 100)), qPrintable(handle.errorString()));
        tp->dialogs.expectMessage(kBackupInUse, "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(tagged(kBak, "old"), kBak);
        QCOMPARE(leftOver(), QStringList{});
        // The open handle still works.
        QByteArray record;
        // Reading record 1 shows that the refused run did not close the file under its user.
        QVERIFY(handle.read(1, record));
    }

    // Any file that cannot be read or written cancels the run with its name and the
    // system's reason, and every target keeps what it held.
    void failureLeavesEveryTargetAsItWas_data() {
        // Sixteen rows: each of the eight files is spoiled once in each direction. A backup reads
        // the .dat files and writes the .bak files and a restore does the reverse, so the same
        // directory is unreadable in one and unwritable in the other.
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("spoiled"); // made a directory, which cannot be copied
        QTest::addColumn<QString>("message");
        for (const QString& n : kData)
            QTest::newRow(qPrintable("backup, " + n + " unreadable"))
                << true << n
                << "File backup cancelled: '" + n + "' could not be read: Is a directory";
        for (const QString& n : kBak)
            QTest::newRow(qPrintable("backup, " + n + " unwritable"))
                << true << n
                << "File backup cancelled: '" + n + "' could not be written: Is a directory";
        for (const QString& n : kBak)
            QTest::newRow(qPrintable("restore, " + n + " unreadable"))
                << false << n
                << "File restore cancelled: '" + n + "' could not be read: Is a directory";
        for (const QString& n : kData)
            QTest::newRow(qPrintable("restore, " + n + " unwritable"))
                << false << n
                << "File restore cancelled: '" + n + "' could not be written: Is a directory";
    }
    void failureLeavesEveryTargetAsItWas() {
        QFETCH(bool, backup);
        QFETCH(QString, spoiled);
        QFETCH(QString, message);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        // The directory takes over the file's name, so the file has to go first. Unlike a
        // permission, this stops root too.
        QVERIFY(QFile::remove(spoiled));
        QVERIFY(QDir().mkdir(spoiled));
        tp->dialogs.expectMessage(message, backup ? "Backup Cancelled" : "Restore Cancelled");
        backup ? backUpAllFiles(tp->dialogs) : restoreAllFiles(tp->dialogs);
        // A spoiled target is now a directory without a tag and drops out of the list: with
        // Phone.bak spoiled in a backup, the other three must still be "old". A spoiled source is
        // not in the list, so all four targets are expected.
        QStringList expected = backup ? kBak : kData;
        expected.removeOne(spoiled);
        QCOMPARE(tagged(backup ? kBak : kData, backup ? "old" : "new"), expected);
        QCOMPARE(leftOver(), QStringList{});
    }

    void unreadableFileCancels_data() {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("unreadable");
        for (const QString& n : kData)
            QTest::newRow(qPrintable("backup, " + n)) << true << n;
        for (const QString& n : kBak)
            QTest::newRow(qPrintable("restore, " + n)) << false << n;
    }
    void unreadableFileCancels() {
        // Permission bits do not stop root, so the copy would succeed and the expected box would
        // not come.
        if (::geteuid() == 0) QSKIP("root reads every file (the directory cases stand in)");
        QFETCH(bool, backup);
        QFETCH(QString, unreadable);
        writeAll(kData, "new");
        writeAll(kBak, "old");
        // With write permission only, the file still exists, so the run gets past the check for
        // missing files and fails on reading.
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
        tp->dialogs.expectMessage(
            (backup ? "File backup cancelled: '" : "File restore cancelled: '") + unreadable +
                "' could not be read: Permission denied",
            backup ? "Backup Cancelled" : "Restore Cancelled");
        backup ? backUpAllFiles(tp->dialogs) : restoreAllFiles(tp->dialogs);
        QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The unreadable file is a source in every row, so all four targets must be intact, with
        // none taken out as in the directory test.
        QCOMPARE(tagged(backup ? kBak : kData, backup ? "old" : "new"), backup ? kBak : kData);
    }

    void fifoInPlaceOfADataFileIsNotWaitedOn() {
        writeAll(kData, "new");
        writeAll(kBak, "old");
        QVERIFY(QFile::remove("Log.dat"));
        // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so
        // a plain open would hang the test. Log.dat is also last in the copy order, so the three
        // files before it must not have replaced their backups either.
        QVERIFY(::mkfifo("Log.dat", 0600) == 0);
        tp->dialogs.expectMessage("File backup cancelled: 'Log.dat' could not be read: Invalid "
                                  "argument",
                                  "Backup Cancelled");
        backUpAllFiles(tp->dialogs);
        QCOMPARE(tagged(kBak, "old"), kBak);
    }

    // On a small file system that holds the data files but not their copies too.
    void fullDiskLeavesEveryTargetAsItWas_data() {
        QTest::addColumn<bool>("backup");
        QTest::newRow("backup") << true;
        QTest::newRow("restore") << false;
    }
    void fullDiskLeavesEveryTargetAsItWas() {
        QFETCH(bool, backup);
        const QString small = dir->file("small");
        QVERIFY(QDir().mkpath(small));
        // Mounting needs privileges that an ordinary user lacks; the test is then skipped with the
        // system's reason.
        if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable("no small file system to fill: " +
                             QString::fromLocal8Bit(std::strerror(errno))));
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(small));
        // Runs on every way out, a failed check included. It leaves the directory before
        // unmounting, and MNT_DETACH lets the unmount go through even if something in it is still
        // in use.
        const auto unmount = qScopeGuard([&] {
            QDir::setCurrent(home);
            ::umount2(QFile::encodeName(small).constData(), MNT_DETACH);
        });
        // 24 KB of sources and small targets on 64 KB: the four copies cannot all be made.
        const QStringList& sources = backup ? kData : kBak;
        const QStringList& targets = backup ? kBak : kData;
        // Where pages are 4 KB, each source of 6147 bytes takes two and each small target one: 32
        // KB and 16 KB. That leaves 16 KB, room for two copies of 8 KB but not for four.
        for (const QString& n : sources)
            writeFile(n, "src" + QByteArray(6 * 1024, 's'));
        for (const QString& n : targets)
            writeFile(n, "old" + n.toLatin1());
        backup ? backUpAllFiles(tp->dialogs) : restoreAllFiles(tp->dialogs);
        // Which copy meets the full disk is the file system's affair: the box is
        // matched rather than scripted.
        const QString box = tp->dialogs.shown().value(tp->dialogs.shown().size() - 1);
        // The box was not scripted, so the fake holds it as a failure; it is taken out here to
        // keep cleanup() from reporting it.
        tp->dialogs.takeFailures();
        // The box is recorded as kind, text and title with bars between. In the backup row the
        // file named must be a .bak and in the restore row a .dat, since it is the writing that
        // fails.
        const QRegularExpression said(
            QString("^message\\|File %1 cancelled: '(Memos|Phone|Book|Log)\\.%2' could not be "
                    "written: No space left on device\\|%3$")
                .arg(backup ? "backup" : "restore", backup ? "bak" : "dat",
                     backup ? "Backup Cancelled" : "Restore Cancelled"));
        QVERIFY2(said.match(box).hasMatch(), qPrintable(box));
        QCOMPARE(tagged(targets, "old"), targets);
        QCOMPARE(leftOver(), QStringList{});
        // The tag check would pass a target cut short after "old", so the whole contents are
        // compared as well, such as "oldMemos.bak".
        for (const QString& n : targets)
            QCOMPARE(readFile(n), "old" + n.toLatin1());
    }

    void restoreBringsBackTheBackups() {
        writeAll(kBak, "old");
        writeAll(kData, "new");
        tp->dialogs.expectMessage("Restore Successful", "Restore Complete");
        restoreAllFiles(tp->dialogs);
        for (int i = 0; i < kData.size(); ++i)
            QCOMPARE(readFile(kData[i]), readFile(kBak[i]));
        // Equal files alone would also result from copying the wrong way; the tag shows that the
        // backups' contents won.
        QCOMPARE(tagged(kData, "old"), kData);
    }

    void restoreRightAfterBackupChangesNothing() {
        writeAll(kData, "new");
        // The contents are kept in memory, because after both runs the data files and the backups
        // could agree and still both be wrong.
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
        // Only one of the four is missing, so the other three could be restored; the run must
        // refuse them all the same.
        QFile::remove(missing);
        tp->dialogs.expectMessage("Not All of the Backup files exist, so restore cancelled",
                                  "Restore Cancelled");
        restoreAllFiles(tp->dialogs);
        QCOMPARE(tagged(kData, "new"), kData); // nothing copied
    }

    void restoreRefusedWhileAFileIsInUse_data() {
        QTest::addColumn<QString>("open");
        for (const QString& n : kData)
            QTest::newRow(qPrintable(n)) << n;
    }
    void restoreRefusedWhileAFileIsInUse() {
        QFETCH(QString, open);
        writeAll(kBak, "old");
        writeAll(kData, "new");
        {
            // The handle lives only in this block. Its end closes the file, which is what lets the
            // second restore succeed.
            RecordFile handle;
            // Every row is a data file and so a key of kLength; no fallback length is needed.
            QVERIFY(handle.open(open, kLength.value(open)));
            tp->dialogs.expectMessage(kRestoreInUse, "Restore Cancelled");
            restoreAllFiles(tp->dialogs);
            QCOMPARE(tagged(kData, "new"), kData);
            QCOMPARE(leftOver(), QStringList{});
        }
        // Once the window has closed its file, the restore goes through.
        tp->dialogs.expectMessage("Restore Successful", "Restore Complete");
        restoreAllFiles(tp->dialogs);
        QCOMPARE(tagged(kData, "old"), kData);
    }
};

PENDRAKE_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
