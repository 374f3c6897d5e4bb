// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "RecordLines.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace pendrake;
using pendrake::test::FileSizeLimit;
using pendrake::test::WorkDir;

namespace {

// Tests RecordFile, which treats a file as fixed-length records numbered from 1, along with the
// table of open handles, the staged append, RecordLines and copyFileReplacing. A test puts known
// bytes on disk with plain file calls, works through one or more handles, then compares the disk
// and the handles separately, since a handle could report a result that the file does not hold.
// Relative names resolve inside a work folder made afresh for each run of a test. Tests of failed
// replacements check that the old contents stay.
constexpr int kLen = 10;

int block() {
    return int(RecordLines::kBlock);
}

QByteArray rec(char c, int len = kLen) {
    return QByteArray(len, c);
}

// One letter stands for one record: recs("abc") with the default length is 30 bytes, ten a, ten b,
// ten c, so expected files can be written as short strings.
QByteArray recs(const QByteArray& letters, int len = kLen) {
    QByteArray out;
    for (char c : letters)
        out += rec(c, len);
    return out;
}

// Truncates and rewrites the file under the same name instead of replacing it, so a handle already
// open on it sees the new bytes. The QFile flushes and closes on return, before the caller opens
// the name itself.
void putFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The marker keeps a file that cannot be opened apart from an empty one, which would otherwise
// compare equal to an expected empty result.
QByteArray fileBytes(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// Keeps the permission, setuid, setgid and sticky bits and masks out the file type. A failed stat
// gives 0, which none of the expected modes equals.
mode_t modeOf(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace

// Each slot keeps its RecordFile objects as locals, so they are closed before cleanup() drops the
// work folder. A slot ending in _data fills the table for the slot of the same name, which then
// runs once per row.
class RecordFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<WorkDir>(); }
    void cleanup() { dir_.reset(); }

    void missingFileIsCreatedEmptyOwnerOnly();
    void countsWholeRecords_data();
    void countsWholeRecords();
    void bytesRoundTrip();
    void writePositions_data();
    void writePositions();
    void writeIsSeenByOtherHandle();
    void deleteRecord_data();
    void deleteRecord();
    void deleteOutOfRange_data();
    void deleteOutOfRange();
    void leftOverTemporaryAddsNothing();
    void otherHandlesReadNewContents_data();
    void otherHandlesReadNewContents();
    void keepOnlyKeepsOrder();
    void appendAllIsOneStep();
    void stagedAppendInSlices();
    void stagedAppendSinceAStamp();
    void replaceKeepsFileMode();
    void rewriteInOrder_data();
    void rewriteInOrder();
    void recordLinesWorkOnTheRecordsCounted_data();
    void recordLinesWorkOnTheRecordsCounted();
    void replaceKeepsTrailingPartialRecord_data();
    void replaceKeepsTrailingPartialRecord();
    void replaceRefusesBadInput_data();
    void replaceRefusesBadInput();
    void replaceFailureLeavesFile();
    void tableCountsHandles();
    void tableKeysByAbsolutePath();
    void openErrors_data();
    void openErrors();
    void appendOnFullDiskKeepsWholeRecords();
    void replaceOnFullDiskLeavesFile();
    void copyReplaces();
    void scanReadsEveryRecordInBlocks();
    void scanRangesAndStops_data();
    void scanRangesAndStops();
    void scanThroughHoles_data();
    void scanThroughHoles();
    void readAllRefusesAHugeFile();
    void copyRefusesOpenFiles_data();
    void copyRefusesOpenFiles();
    void copyErrorsLeaveTarget_data();
    void copyErrorsLeaveTarget();

private:
    std::unique_ptr<WorkDir> dir_;
};

// Opening a missing name creates the file, with access for the owner alone. Reading record 1 is
// then an error, while readAll of no records succeeds and empties its output.
void RecordFileTest::missingFileIsCreatedEmptyOwnerOnly() {
    RecordFile f;
    QVERIFY2(f.open("Book.dat", 135), qPrintable(f.errorString()));
    QVERIFY(f.isOpen());
    QCOMPARE(f.name(), QStringLiteral("Book.dat"));
    QCOMPARE(f.recordLength(), 135);
    QCOMPARE(f.count(), 0);
    QVERIFY(QFileInfo::exists("Book.dat"));
    QCOMPARE(QFileInfo("Book.dat").size(), 0);
    QCOMPARE(modeOf("Book.dat"), mode_t(0600));
    QByteArray r;
    QVERIFY(!f.read(1, r));
    QVERIFY(!f.errorString().isEmpty());
    QByteArray all("junk");
    QVERIFY(f.readAll(all));
    QVERIFY(all.isEmpty());
}

void RecordFileTest::countsWholeRecords_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("records");

    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("less than one record") << QByteArray(kLen - 1, 'a') << qint64(0);
    QTest::newRow("one record") << rec('a') << qint64(1);
    QTest::newRow("three records") << recs("abc") << qint64(3);
    QTest::newRow("trailing partial record") << recs("abc") + "xyz" << qint64(3);
    QTest::newRow("one byte short of four") << recs("abc") + QByteArray(kLen - 1, 'd') << qint64(3);
}

void RecordFileTest::countsWholeRecords() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, records);

    putFile("Phone.dat", bytes);
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    QCOMPARE(f.count(), records);

    QByteArray all;
    QVERIFY(f.readAll(all));
    QCOMPARE(all, bytes.left(records * kLen));
    QByteArray r;
    // Record n starts at byte (n - 1) * kLen, so record 3 is bytes 20 to 29. Numbers 0, -1 and
    // count + 1 are refused below.
    for (qint64 n = 1; n <= records; ++n) {
        QVERIFY(f.read(n, r));
        QCOMPARE(r, bytes.mid((n - 1) * kLen, kLen));
    }
    QVERIFY(!f.read(records + 1, r));
    QVERIFY(f.errorString().contains("Phone.dat"));
    QVERIFY(!f.read(0, r));
    QVERIFY(!f.read(-1, r));
    // Opening never changes the file.
    QCOMPARE(fileBytes("Phone.dat"), bytes);
    // An append lands at count + 1, over any partial tail.
    QVERIFY(f.append(rec('z')));
    QCOMPARE(f.count(), records + 1);
    QCOMPARE(fileBytes("Phone.dat"), bytes.left(records * kLen) + rec('z'));
}

void RecordFileTest::bytesRoundTrip() {
    // NULs and bytes 0x80-0xFF are data like any other.
    QByteArray a(kLen, '\0');
    QByteArray b;
    for (int i = 0; i < kLen; ++i)
        b.append(static_cast<char>(0xf6 + i));
    // The explicit length is needed because the literal holds NULs, at which a plain char pointer
    // would end. 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252, so a pass
    // through text could lose them.
    QByteArray c("\x80\x00\xff\x81\x8d\x8f\x90\x9d\x00\x0a", kLen);

    RecordFile f;
    QVERIFY(f.open("Memos.dat", kLen));
    QVERIFY(f.append(a));
    QVERIFY(f.append(b));
    QVERIFY(f.append(c));
    QCOMPARE(f.count(), 3);
    QCOMPARE(fileBytes("Memos.dat"), a + b + c);
    QByteArray r;
    QVERIFY(f.read(3, r));
    QCOMPARE(r, c);
    QVERIFY(f.deleteRecord(2, "memo.tem"));
    QVERIFY(f.readAll(r));
    QCOMPARE(r, a + c);
    QCOMPARE(fileBytes("Memos.dat"), a + c);
}

void RecordFileTest::writePositions_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");

    const QByteArray z = rec('z');
    QTest::newRow("overwrite first") << qint64(1) << z << true << recs("zbc");
    QTest::newRow("overwrite last") << qint64(3) << z << true << recs("abz");
    QTest::newRow("append at count + 1") << qint64(4) << z << true << recs("abcz");
    // With three records, 4 is the highest number that can be written; 5 would leave an undefined
    // record 4 between.
    QTest::newRow("gap past the end") << qint64(5) << z << false << recs("abc");
    QTest::newRow("record 0") << qint64(0) << z << false << recs("abc");
    QTest::newRow("short buffer") << qint64(2) << QByteArray("zz") << false << recs("abc");
    QTest::newRow("long buffer") << qint64(2) << z + "z" << false << recs("abc");
}

void RecordFileTest::writePositions() {
    QFETCH(qint64, n);
    QFETCH(QByteArray, record);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);

    putFile("Log.dat", recs("abc"));
    RecordFile f;
    QVERIFY(f.open("Log.dat", kLen));
    QCOMPARE(f.write(n, record), ok);
    QCOMPARE(f.errorString().isEmpty(), ok);
    QCOMPARE(fileBytes("Log.dat"), after);
    QCOMPARE(f.count(), after.size() / kLen);
}

// Both handles are opened while the file is empty. b must count 1 after a appends, so the count
// cannot be a number b kept from open().
void RecordFileTest::writeIsSeenByOtherHandle() {
    RecordFile a, b;
    QVERIFY(a.open("Book.dat", kLen));
    QVERIFY(b.open("Book.dat", kLen));
    QVERIFY(a.append(rec('a')));
    QCOMPARE(b.count(), 1);
    QByteArray r;
    QVERIFY(b.read(1, r));
    QCOMPARE(r, rec('a'));
    QVERIFY(b.write(1, rec('b')));
    QVERIFY(a.read(1, r));
    QCOMPARE(r, rec('b'));
}

void RecordFileTest::deleteRecord_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("k");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("first") << recs("abcd") << qint64(1) << recs("bcd");
    QTest::newRow("middle") << recs("abcd") << qint64(3) << recs("abd");
    QTest::newRow("last") << recs("abcd") << qint64(4) << recs("abc");
    QTest::newRow("only record") << recs("a") << qint64(1) << QByteArray();
    // Deleting writes whole records only: 22 bytes become 10. replaceAll differs here and carries
    // the partial tail over.
    QTest::newRow("partial tail dropped") << recs("ab") + "xy" << qint64(1) << recs("b");
}

void RecordFileTest::deleteRecord() {
    QFETCH(QByteArray, before);
    QFETCH(qint64, k);
    QFETCH(QByteArray, after);

    putFile("Book.dat", before);
    RecordFile f;
    QVERIFY(f.open("Book.dat", kLen));
    QVERIFY2(f.deleteRecord(k, "book.tem"), qPrintable(f.errorString()));
    QCOMPARE(fileBytes("Book.dat"), after);
    QCOMPARE(QFileInfo("Book.dat").size(), after.size());
    QCOMPARE(f.count(), after.size() / kLen);
    QVERIFY(!QFileInfo::exists("book.tem"));
    QVERIFY(f.isOpen());
    // The file has been replaced under the open handle, which must still be entered once: neither
    // lost nor counted twice.
    QCOMPARE(OpenFiles::handles("Book.dat"), 1);
    // The handle goes on working on the new file.
    QVERIFY(f.append(rec('n')));
    QCOMPARE(fileBytes("Book.dat"), after + rec('n'));
}

void RecordFileTest::deleteOutOfRange_data() {
    QTest::addColumn<qint64>("k");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("past the end") << qint64(3);
    QTest::newRow("negative") << qint64(-2);
}

void RecordFileTest::deleteOutOfRange() {
    QFETCH(qint64, k);
    putFile("Book.dat", recs("ab"));
    RecordFile f;
    QVERIFY(f.open("Book.dat", kLen));
    QVERIFY(!f.deleteRecord(k, "book.tem"));
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(fileBytes("Book.dat"), recs("ab"));
    QVERIFY(!QFileInfo::exists("book.tem"));
}

void RecordFileTest::leftOverTemporaryAddsNothing() {
    putFile("Phone.dat", recs("abc"));
    // 87 bytes are left over while the result needs 20, so a temporary file opened without
    // emptying it would show its old tail in Phone.dat.
    putFile("phone.tem", recs("xxxxxxxx") + "partial");
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    QVERIFY(f.deleteRecord(2, "phone.tem"));
    QCOMPARE(fileBytes("Phone.dat"), recs("ac"));
    QVERIFY(!QFileInfo::exists("phone.tem"));

    // A left-over that is a link must not send the new contents elsewhere.
    putFile("elsewhere", "keep me");
    QVERIFY(QFile::link("elsewhere", "phone.tem"));
    QVERIFY(f.deleteRecord(1, "phone.tem"));
    QCOMPARE(fileBytes("Phone.dat"), recs("c"));
    QCOMPARE(fileBytes("elsewhere"), QByteArray("keep me"));
}

void RecordFileTest::otherHandlesReadNewContents_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("delete") << 0 << recs("acd");
    QTest::newRow("replaceAll (sort)") << 1 << recs("dcba");
    QTest::newRow("keepOnly") << 2 << recs("bd");
}

void RecordFileTest::otherHandlesReadNewContents() {
    QFETCH(int, operation);
    QFETCH(QByteArray, after);

    putFile("Memos.dat", recs("abcd"));
    RecordFile mine, other, third;
    QVERIFY(mine.open("Memos.dat", kLen));
    QVERIFY(other.open("Memos.dat", kLen));
    QVERIFY(third.open("Memos.dat", kLen));
    // A handle closed before the change must not come back: two handles follow the replacement,
    // and third stays closed.
    third.close();
    bool ok = false;
    switch (operation) {
    case 0:
        ok = mine.deleteRecord(2, "memo.tem");
        break;
    case 1:
        ok = mine.replaceAll(recs("dcba"), "memo.tem");
        break;
    default:
        ok = mine.keepOnly([](const char* r) { return r[0] == 'b' || r[0] == 'd'; }, "memo.tem");
    }
    QVERIFY2(ok, qPrintable(mine.errorString()));
    QCOMPARE(fileBytes("Memos.dat"), after);
    QCOMPARE(OpenFiles::handles("Memos.dat"), 2);
    QVERIFY(!third.isOpen());

    // Both the handle that made the change and the one that merely had the file open are checked,
    // by count, whole read and single read, because a handle left on the replaced file would still
    // return the old abcd.
    for (RecordFile* h : {&mine, &other}) {
        QCOMPARE(h->count(), after.size() / kLen);
        QByteArray all;
        QVERIFY(h->readAll(all));
        QCOMPARE(all, after);
        QByteArray r;
        QVERIFY(h->read(1, r));
        QCOMPARE(r, after.left(kLen));
    }
    // The other handle writes into the new file, and the first one sees it.
    QVERIFY(other.write(1, rec('w')));
    QByteArray r;
    QVERIFY(mine.read(1, r));
    QCOMPARE(r, rec('w'));
    QCOMPARE(fileBytes("Memos.dat").left(kLen), rec('w'));
}

void RecordFileTest::keepOnlyKeepsOrder() {
    putFile("Log.dat", recs("abcabc"));
    RecordFile f;
    QVERIFY(f.open("Log.dat", kLen));
    QByteArray seen;
    // The callback gets the records once each and in file order, as seen shows; a callback that
    // keeps its own state can rely on that.
    QVERIFY(f.keepOnly(
        [&](const char* r) {
            seen += r[0];
            return r[0] != 'b';
        },
        "Log.new"));
    QCOMPARE(seen, QByteArray("abcabc"));
    QCOMPARE(fileBytes("Log.dat"), recs("acac"));
    QVERIFY(f.keepOnly([](const char*) { return false; }, "Log.new"));
    QCOMPARE(QFileInfo("Log.dat").size(), 0);
    QCOMPARE(f.count(), 0);
}

// The copy is written a slice at a time with the share done; giving up leaves
// the file and no temporary file, and a copy whose file changed is not put in place.
void RecordFileTest::stagedAppendInSlices() {
    // Two slices' worth of whole records plus three more is a little over two slices, even after
    // rounding down to whole records, so the copy takes three steps. The three shares checked
    // further down depend on this size.
    const QByteArray old((RecordFile::kAppendSlice / kLen * 2 + 3) * kLen, 'o');
    putFile("Phone.dat", old);
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    const QByteArray added = recs("xyz");
    std::vector<double> shares;
    // Makes a progress callback that asks to stop on call number stop. With 2, the first call
    // returns true (1 < 2) and the second false, which cancels the copy; with 100 it runs through.
    // stop is captured by value because the callback outlives this call, shares by reference so
    // the test can read it.
    const auto stepsUntil = [&](std::size_t stop) {
        return [&shares, stop](double share) {
            shares.push_back(share);
            return shares.size() < stop;
        };
    };
    {
        PendingReplace replace;
        FileStamp from;
        QCOMPARE(f.prepareAppend(replace, from, added, "phone.tem", stepsUntil(2)),
                 RecordFile::Staged::Cancelled);
    }
    QCOMPARE(shares.size(), std::size_t(2));
    QCOMPARE(fileBytes("Phone.dat"), old);
    QVERIFY(!QFileInfo::exists("phone.tem"));

    shares.clear();
    {
        PendingReplace replace;
        FileStamp from;
        QCOMPARE(f.prepareAppend(replace, from, added, "phone.tem", stepsUntil(100)),
                 RecordFile::Staged::Done);
        // This write falls between preparing and committing. The stamp in from no longer fits the
        // file, so the commit is refused: putting the copy in place would undo the w.
        RecordFile other;
        QVERIFY(other.open("Phone.dat", kLen));
        QVERIFY(other.write(1, rec('w')));
        QCOMPARE(f.commitAppend(replace, from), RecordFile::Staged::Changed);
    }
    QCOMPARE(shares.size(), std::size_t(3));
    QCOMPARE(shares.back(), 1.0);
    QVERIFY(shares[0] < shares[1] && shares[1] < shares[2]);
    QCOMPARE(fileBytes("Phone.dat"), rec('w') + old.mid(kLen));
    QVERIFY(!QFileInfo::exists("phone.tem"));

    // A new attempt on the same handle starts from the changed file, so its copy carries the w as
    // well as the added records. A default FileStamp puts no condition on the file; a stamp taken
    // earlier does, as the next test shows.
    PendingReplace replace;
    FileStamp from;
    QCOMPARE(f.prepareAppend(replace, from, added, "phone.tem", stepsUntil(100)),
             RecordFile::Staged::Done);
    QCOMPARE(f.commitAppend(replace, from), RecordFile::Staged::Done);
    QCOMPARE(fileBytes("Phone.dat"), rec('w') + old.mid(kLen) + added);
    QCOMPARE(f.count(), qint64(old.size() / kLen + 3));
}

// A stamp taken when the command began: a file written or replaced since then
// gets nothing, and no copy is begun.
void RecordFileTest::stagedAppendSinceAStamp() {
    putFile("Phone.dat", recs("ab"));
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    FileStamp from = f.stamp();
    QCOMPARE(from, stampOf("Phone.dat"));
    RecordFile other;
    QVERIFY(other.open("Phone.dat", kLen));
    QVERIFY(other.write(1, rec('w')));
    int steps = 0;
    PendingReplace replace;
    QCOMPARE(f.prepareAppend(replace, from, recs("x"), "phone.tem",
                             [&steps](double) { return ++steps > 0; }),
             RecordFile::Staged::Changed);
    QCOMPARE(steps, 0);
    QVERIFY(!replace.isPrepared());
    QCOMPARE(fileBytes("Phone.dat"), rec('w') + rec('b'));

    from = f.stamp();
    // This time the file is replaced by another one instead of being written in place, and the
    // stamp must notice that as well.
    QVERIFY(other.keepOnly([](const char* r) { return r[0] == 'w'; }, "other.tem"));
    QCOMPARE(f.prepareAppend(replace, from, recs("x"), "phone.tem", [](double) { return true; }),
             RecordFile::Staged::Changed);
    // A stamp taken after the last change is accepted, and the same replace object can be used
    // again after the two refusals.
    from = f.stamp();
    QCOMPARE(f.prepareAppend(replace, from, recs("x"), "phone.tem", [](double) { return true; }),
             RecordFile::Staged::Done);
    QCOMPARE(f.commitAppend(replace, from), RecordFile::Staged::Done);
    QCOMPARE(fileBytes("Phone.dat"), rec('w') + rec('x'));
}

void RecordFileTest::appendAllIsOneStep() {
    // The partial record at the end is written over, as a single append does.
    putFile("Phone.dat", recs("ab") + "par");
    RecordFile f, other;
    QVERIFY(f.open("Phone.dat", kLen));
    QVERIFY(other.open("Phone.dat", kLen));
    QVERIFY(f.appendAll(recs("cd"), "phone.tem"));
    QCOMPARE(fileBytes("Phone.dat"), recs("abcd"));
    QCOMPARE(other.count(), 4);
    QVERIFY(!QFileInfo::exists("phone.tem"));
    QVERIFY(!f.appendAll(recs("e") + "x", "phone.tem"));

    // Beyond one scan block, and on a full disk nothing at all.
    const QByteArray many((RecordFile::kScanBlock / kLen * 2 + 5) * kLen, 'm');
    QVERIFY(f.appendAll(many, "phone.tem"));
    QCOMPARE(fileBytes("Phone.dat"), recs("abcd") + many);
    {
        // The file holds 40 bytes plus many, so the grown copy would need 40 bytes more than the
        // limit of twice many. Room runs out near the very end of the copy, and the original must
        // still be whole.
        FileSizeLimit limit(rlim_t(many.size()) * 2);
        QVERIFY(!f.appendAll(many, "phone.tem"));
    }
    QCOMPARE(fileBytes("Phone.dat"), recs("abcd") + many);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"Phone.dat"});
}

void RecordFileTest::rewriteInOrder_data() {
    QTest::addColumn<QByteArray>("file");
    // Entry i of the order is the old number of the record that goes to place i: 5, 3, 1, 4, 2
    // turns abcde into ecadb.
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<qint64>("buffer");
    QTest::addColumn<QByteArray>("expected"); // empty: refused, the file as it was
    const QByteArray tail("\x01z", 2);
    QTest::newRow("one pass") << recs("abcde") << QList<int>{5, 3, 1, 4, 2} << qint64(1 << 20)
                              << recs("ecadb");
    // A buffer of two records: three passes over the file, the last one short.
    QTest::newRow("passes") << recs("abcde") << QList<int>{5, 3, 1, 4, 2} << qint64(2 * kLen)
                            << recs("ecadb");
    // A buffer of 1 byte still has to move at least one record per pass.
    QTest::newRow("buffer smaller than a record")
        << recs("abc") << QList<int>{3, 2, 1} << qint64(1) << recs("cba");
    // The order names the first three of five records: c, a, b become a, b, c, while x, y and the
    // two tail bytes are carried over unchanged.
    QTest::newRow("later records and partial bytes stay")
        << recs("cabxy") + tail << QList<int>{2, 3, 1} << qint64(2 * kLen) << recs("abcxy") + tail;
    QTest::newRow("nothing to order")
        << recs("ab") + tail << QList<int>{} << qint64(1 << 20) << recs("ab") + tail;
    // Using record 1 twice would drop record 3, so the order must be a permutation of 1 up to its
    // own length.
    QTest::newRow("a number twice")
        << recs("abc") << QList<int>{1, 1, 2} << qint64(1 << 20) << QByteArray();
    QTest::newRow("a number out of range")
        << recs("abc") << QList<int>{1, 4} << qint64(1 << 20) << QByteArray();
    QTest::newRow("more than the file holds")
        << recs("ab") << QList<int>{3, 2, 1} << qint64(1 << 20) << QByteArray();
}

void RecordFileTest::rewriteInOrder() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, order);
    QFETCH(qint64, buffer);
    QFETCH(QByteArray, expected);
    putFile("Phone.dat", file);
    RecordFile f, other;
    QVERIFY(f.open("Phone.dat", kLen));
    QVERIFY(other.open("Phone.dat", kLen));
    std::vector<quint32> numbers(order.begin(), order.end());
    const bool ok = f.rewriteInOrder(numbers, "phone.tem", buffer);
    QCOMPARE(ok, !expected.isEmpty());
    QCOMPARE(fileBytes("Phone.dat"), ok ? expected : file);
    QVERIFY(!QFileInfo::exists("phone.tem"));
    if (!ok) QVERIFY(!f.errorString().isEmpty());
    QByteArray first;
    QVERIFY(other.read(1, first));
    QCOMPARE(first, (ok ? expected : file).left(kLen));
}

void RecordFileTest::recordLinesWorkOnTheRecordsCounted_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("change"); // after the first piece: 0 none, 1 grows, 2 shrinks
    QTest::addColumn<int>("expected");
    const int block = int(RecordLines::kBlock);
    QTest::newRow("empty file") << 0 << 0 << 0;
    QTest::newRow("one piece") << 3 << 0 << 3;
    QTest::newRow("pieces") << 2 * block + 5 << 0 << 2 * block + 5;
    QTest::newRow("grows: the records counted") << 2 * block + 5 << 1 << 2 * block + 5;
    QTest::newRow("shrinks: what is left") << 2 * block + 5 << 2 << block + 7;
}

// RecordLines takes its record count when it is made. Records added later are not read, and if the
// file shrinks it ends early; both cases finish with the tail line, a share of 1.0 and no failure.
void RecordFileTest::recordLinesWorkOnTheRecordsCounted() {
    QFETCH(int, records);
    QFETCH(int, change);
    QFETCH(int, expected);
    putFile("Phone.dat", QByteArray(qsizetype(records) * kLen, 'r'));
    RecordFile f;
    QVERIFY(f.open("Phone.dat", kLen));
    RecordLines lines(f, {"head"},
                      [](const char* r, QStringList& out) { out << QString::fromLatin1(r, 1); },
                      {"tail"});
    // With no records there is nothing to wait for, so the share is 1.0 from the start, although
    // the head and tail lines are yet to come.
    QCOMPARE(lines.share(), records ? 0.0 : 1.0);
    QStringList got;
    int pieces = 0;
    // next() adds to got without clearing it, so after the loop got holds the lines of all pieces,
    // and head and tail account for the 2 added to expected.
    while (lines.next(got)) {
        if (++pieces == 1 && change == 1)
            putFile("Phone.dat", QByteArray(qsizetype(records + 50) * kLen, 'r'));
        if (pieces == 1 && change == 2)
            QVERIFY(::truncate("Phone.dat", qint64(block() + 7) * kLen + 3) == 0);
    }
    QVERIFY(!lines.failed());
    QCOMPARE(lines.share(), 1.0);
    QCOMPARE(got.size(), expected + 2);
    QCOMPARE(got.first(), QString("head"));
    QCOMPARE(got.last(), QString("tail"));
    QCOMPARE(got.count("r"), expected);
    QVERIFY(!lines.next(got));
}

void RecordFileTest::replaceKeepsFileMode() {
    putFile("Book.dat", recs("ab"));
    // 0640 differs from the 0600 of a newly made file, so the check fails if the replacement does
    // not take over the old mode.
    QVERIFY(::chmod("Book.dat", 0640) == 0);
    RecordFile f;
    QVERIFY(f.open("Book.dat", kLen));
    QVERIFY(f.deleteRecord(1, "book.tem"));
    QCOMPARE(modeOf("Book.dat"), mode_t(0640));
}

void RecordFileTest::replaceKeepsTrailingPartialRecord_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("one byte") << QByteArray("z");
    QTest::newRow("four bytes") << QByteArray("\x01\x00 q", 4);
    QTest::newRow("all but one byte of a record") << QByteArray(kLen - 1, 'y');
}

// The bytes after the last whole record have to survive replaceAll without being counted by either
// handle: the 29 bytes of the last row are still 2 records.
void RecordFileTest::replaceKeepsTrailingPartialRecord() {
    QFETCH(QByteArray, tail);
    putFile("Book.dat", recs("ba") + tail);
    RecordFile f, other;
    QVERIFY(f.open("Book.dat", kLen));
    QVERIFY(other.open("Book.dat", kLen));
    QVERIFY2(f.replaceAll(recs("ab"), "book.tem"), qPrintable(f.errorString()));
    QCOMPARE(fileBytes("Book.dat"), recs("ab") + tail);
    QCOMPARE(f.count(), 2);
    QCOMPARE(other.count(), 2);
    QVERIFY(!QFileInfo::exists("book.tem"));
}

// The temporary name has to be a bare file name that differs from the data file, and the buffer
// has to hold whole records, which the 11 bytes of the first row do not. Each row breaks one of
// these rules.
void RecordFileTest::replaceRefusesBadInput_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("tempName");
    QTest::newRow("partial record") << recs("x") + "y"
                                    << "book.tem";
    QTest::newRow("no temporary name") << recs("x") << "";
    QTest::newRow("temporary in another folder") << recs("x") << "../book.tem";
    QTest::newRow("temporary is a path") << recs("x") << "sub/book.tem";
    QTest::newRow("temporary is the data file") << recs("x") << "Book.dat";
    QTest::newRow("temporary is the folder") << recs("x") << ".";
}

void RecordFileTest::replaceRefusesBadInput() {
    QFETCH(QByteArray, records);
    QFETCH(QString, tempName);
    putFile("Book.dat", recs("ab"));
    // sub has to exist, or the row with sub/book.tem could fail for want of the folder instead of
    // for the form of the name.
    QVERIFY(QDir().mkdir("sub"));
    RecordFile f;
    QVERIFY(f.open("Book.dat", kLen));
    QVERIFY(!f.replaceAll(records, tempName));
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(fileBytes("Book.dat"), recs("ab"));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"Book.dat"});
    QVERIFY(QDir("sub").isEmpty());
}

void RecordFileTest::replaceFailureLeavesFile() {
    // A temporary name taken by a folder with something in it cannot be replaced.
    putFile("Phone.dat", recs("abc"));
    QVERIFY(QDir().mkpath("phone.tem/inside"));
    RecordFile f, other;
    QVERIFY(f.open("Phone.dat", kLen));
    QVERIFY(other.open("Phone.dat", kLen));
    QVERIFY(!f.deleteRecord(1, "phone.tem"));
    QVERIFY(f.errorString().contains("phone.tem"));
    QCOMPARE(fileBytes("Phone.dat"), recs("abc"));
    QVERIFY(QFileInfo("phone.tem/inside").isDir());
    // Both handles still work on the untouched file.
    QCOMPARE(f.count(), 3);
    QCOMPARE(other.count(), 3);
    // A failed replacement must not leave a handle closed or on a half-made file: an append still
    // reaches Phone.dat, and other sees it.
    QVERIFY(f.append(rec('d')));
    QCOMPARE(other.count(), 4);
}

// Counts are kept per file and across handles. An entry appears on a successful open and goes on
// close(), on destruction or when the handle is opened on another name; the counts here follow a,
// b, c and other through these steps.
void RecordFileTest::tableCountsHandles() {
    QCOMPARE(OpenFiles::handles("Book.dat"), 0);
    QVERIFY(!OpenFiles::isOpen("Book.dat"));
    {
        RecordFile a, b;
        QVERIFY(a.open("Book.dat", kLen));
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        QVERIFY(b.open("Book.dat", kLen));
        auto c = std::make_unique<RecordFile>();
        QVERIFY(c->open("Book.dat", kLen));
        RecordFile other;
        QVERIFY(other.open("Phone.dat", kLen));
        QCOMPARE(OpenFiles::handles("Book.dat"), 3);
        QCOMPARE(OpenFiles::handles("Phone.dat"), 1);
        QCOMPARE(OpenFiles::handles("Memos.dat"), 0);

        b.close();
        b.close(); // a second close changes nothing
        QCOMPARE(OpenFiles::handles("Book.dat"), 2);
        c.reset(); // the destructor closes
        QCOMPARE(OpenFiles::handles("Book.dat"), 1);
        // Reopening a handle on another file moves its entry.
        QVERIFY(a.open("Log.dat", kLen));
        QCOMPARE(OpenFiles::handles("Book.dat"), 0);
        QCOMPARE(OpenFiles::handles("Log.dat"), 1);
        QVERIFY(OpenFiles::isOpen("Phone.dat"));
    }
    QCOMPARE(OpenFiles::handles("Log.dat"), 0);
    QCOMPARE(OpenFiles::handles("Phone.dat"), 0);
    // A failed open enters nothing.
    QVERIFY(QDir().mkdir("Memos.dat"));
    RecordFile bad;
    QVERIFY(!bad.open("Memos.dat", kLen));
    QCOMPARE(OpenFiles::handles("Memos.dat"), 0);
}

void RecordFileTest::tableKeysByAbsolutePath() {
    RecordFile f;
    QVERIFY(f.open("Book.dat", kLen));
    const QString first = dir_->path();
    QCOMPARE(OpenFiles::handles("./Book.dat"), 1);
    QCOMPARE(OpenFiles::handles(dir_->file("Book.dat")), 1);
    QCOMPARE(OpenFiles::handles("book.dat"), 0);
    QVERIFY(QDir().mkdir("sub"));
    QCOMPARE(OpenFiles::handles("sub/../Book.dat"), 1);

    // After a change of folder the plain name means another file.
    QVERIFY(QDir::setCurrent("sub"));
    QCOMPARE(OpenFiles::handles("Book.dat"), 0);
    QCOMPARE(OpenFiles::handles("../Book.dat"), 1);
    // And the handle still works on the file it opened.
    QVERIFY(f.append(rec('a')));
    // The replacement goes to the file that was opened, although the current folder is now sub: no
    // Book.dat appears here, and the one in the first folder shrinks to nothing.
    QVERIFY(f.deleteRecord(1, "book.tem"));
    QVERIFY(!QFileInfo::exists(first + "/book.tem"));
    QVERIFY(!QFileInfo::exists("Book.dat"));
    QCOMPARE(QFileInfo(first + "/Book.dat").size(), 0);
    // Leaves sub again, so cleanup() does not drop the work folder while the process stands inside
    // part of it.
    QVERIFY(QDir::setCurrent(first));
}

// setup tells the test what to prepare: 0 nothing, 1 a folder under the name, 2 a file of mode 0,
// 3 a file of mode 0400, 4 a folder that cannot be written to, 5 a regular file in place of a
// folder.
void RecordFileTest::openErrors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("setup");
    QTest::newRow("a folder") << "Book.dat" << kLen << 1;
    QTest::newRow("unreadable file") << "Book.dat" << kLen << 2;
    // Reading alone would be allowed here, so the row shows that open() demands write access too.
    QTest::newRow("read-only file") << "Book.dat" << kLen << 3;
    QTest::newRow("missing in a read-only folder") << "ro/Book.dat" << kLen << 4;
    QTest::newRow("missing folder") << "nowhere/Book.dat" << kLen << 0;
    // Fail for root too, where the permission rows cannot.
    QTest::newRow("a path through a regular file") << "plain/Book.dat" << kLen << 5;
    QTest::newRow("no name") << "" << kLen << 0;
    QTest::newRow("zero record length") << "Book.dat" << 0 << 0;
}

void RecordFileTest::openErrors() {
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(int, setup);

    if (setup >= 2 && runningAsRoot()) QSKIP("root may open any file");
    switch (setup) {
    case 1:
        QVERIFY(QDir().mkdir(name));
        break;
    case 2:
    case 3:
        putFile(name, recs("ab"));
        QVERIFY(::chmod(QFile::encodeName(name).constData(), setup == 2 ? 0 : 0400) == 0);
        break;
    case 4:
        QVERIFY(QDir().mkdir("ro"));
        QVERIFY(::chmod("ro", 0500) == 0);
        break;
    case 5:
        putFile("plain", recs("ab"));
        break;
    default:
        break;
    }

    RecordFile f;
    QVERIFY(!f.open(name, length));
    QVERIFY(!f.isOpen());
    QVERIFY(!f.errorString().isEmpty());
    if (!name.isEmpty()) QVERIFY2(f.errorString().contains(name), qPrintable(f.errorString()));
    // From here on the handle is used although it was not opened: each call has to return false or
    // 0 and leave the disk alone.
    QCOMPARE(f.count(), 0);
    QByteArray r;
    QVERIFY(!f.read(1, r));
    QVERIFY(!f.append(rec('a')));
    QVERIFY(!f.readAll(r));
    QVERIFY(!f.deleteRecord(1, "book.tem"));
    QCOMPARE(OpenFiles::handles(name), 0);

    if (setup == 2 || setup == 3) {
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0600) == 0);
        QCOMPARE(fileBytes(name), recs("ab"));
    }
    if (setup == 4) {
        QVERIFY(::chmod("ro", 0700) == 0);
        QVERIFY(!QFileInfo::exists(name));
    }
}

void RecordFileTest::appendOnFullDiskKeepsWholeRecords() {
    putFile("Log.dat", recs("ab"));
    RecordFile f, other;
    QVERIFY(f.open("Log.dat", kLen));
    QVERIFY(other.open("Log.dat", kLen));
    {
        // Room for half a record more.
        FileSizeLimit limit(2 * kLen + kLen / 2);
        QVERIFY(!f.append(rec('c')));
        QVERIFY(!f.errorString().isEmpty());
        QVERIFY(f.errorString().contains("Log.dat"));
        // The limit is 25 bytes and 20 are in use, so five bytes of c may get written before the
        // failure. They have to be taken off again, or the file would end in a partial record.
        QCOMPARE(QFileInfo("Log.dat").size(), 2 * kLen);
        // Overwriting in place still works.
        QVERIFY(f.write(2, rec('z')));
    }
    QCOMPARE(fileBytes("Log.dat"), recs("az"));
    QCOMPARE(other.count(), 2);
    QVERIFY(f.append(rec('c')));
    QCOMPARE(fileBytes("Log.dat"), recs("azc"));
}

void RecordFileTest::replaceOnFullDiskLeavesFile() {
    putFile("Memos.dat", recs("abcdef"));
    RecordFile f;
    QVERIFY(f.open("Memos.dat", kLen));
    {
        // Room for 30 bytes: the copy without record 1 needs 50 and the backup 60, so both fail
        // partway.
        FileSizeLimit limit(3 * kLen);
        QVERIFY(!f.deleteRecord(1, "memo.tem"));
        QVERIFY(f.errorString().contains("memo.tem"));
        QString error;
        // copyFileReplacing refuses a file that is open, so without this close it would fail for
        // that reason and not for lack of room.
        f.close();
        QVERIFY(!copyFileReplacing("Memos.dat", "Memos.bak", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(f.open("Memos.dat", kLen));
    }
    QCOMPARE(fileBytes("Memos.dat"), recs("abcdef"));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"Memos.dat"});
    QVERIFY(f.deleteRecord(1, "memo.tem"));
    QCOMPARE(fileBytes("Memos.dat"), recs("bcdef"));
}

void RecordFileTest::copyReplaces() {
    const QByteArray data = recs("ab") + QByteArray("\0\xff\x80 tail", 8);
    putFile("Book.dat", data);
    QString error = "stale";
    // A new copy is owner-only.
    QVERIFY2(copyFileReplacing("Book.dat", "Book.bak", &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(fileBytes("Book.bak"), data);
    QCOMPARE(modeOf("Book.bak"), mode_t(0600));

    // An existing one is replaced whole and keeps its mode; a left-over
    // temporary copy goes.
    putFile("Phone.bak", QByteArray(500, 'o'));
    QVERIFY(::chmod("Phone.bak", 0644) == 0);
    putFile("Phone.bak.tmp", "left over");
    putFile("Phone.dat", recs("x"));
    QVERIFY(copyFileReplacing("Phone.dat", "Phone.bak", nullptr));
    QCOMPARE(fileBytes("Phone.bak"), recs("x"));
    QCOMPARE(modeOf("Phone.bak"), mode_t(0644));

    // An empty file copies as an empty file.
    putFile("Log.dat", QByteArray());
    putFile("Log.bak", "old");
    QVERIFY(copyFileReplacing("Log.dat", "Log.bak", &error));
    QCOMPARE(QFileInfo("Log.bak").size(), 0);

    QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Book.bak", "Book.dat", "Log.bak", "Log.dat", "Phone.bak", "Phone.dat"}));
}

void RecordFileTest::copyRefusesOpenFiles_data() {
    QTest::addColumn<QString>("openName");
    QTest::newRow("source open") << "Book.dat";
    QTest::newRow("destination open") << "Book.bak";
}

// The copy is refused while either name is open, with that name in the message, and neither file
// changes. Once the block ends and f is closed, the same call succeeds.
void RecordFileTest::copyRefusesOpenFiles() {
    QFETCH(QString, openName);
    putFile("Book.dat", recs("new"));
    putFile("Book.bak", recs("old"));
    {
        RecordFile f;
        QVERIFY(f.open(openName, kLen));
        QString error;
        QVERIFY(!copyFileReplacing("Book.dat", "Book.bak", &error));
        QVERIFY(error.contains(openName));
        QCOMPARE(fileBytes("Book.bak"), recs("old"));
        QCOMPARE(fileBytes("Book.dat"), recs("new"));
    }
    QVERIFY(copyFileReplacing("Book.dat", "Book.bak", nullptr));
    QCOMPARE(fileBytes("Book.bak"), recs("new"));
}

void RecordFileTest::copyErrorsLeaveTarget_data() {
    QTest::addColumn<int>("setup");
    QTest::newRow("missing source") << 0;
    QTest::newRow("source is a folder") << 1;
    QTest::newRow("target is a folder") << 2;
    QTest::newRow("unreadable source") << 3;
    QTest::newRow("read-only folder") << 4;
    QTest::newRow("target through a regular file") << 5;
}

// As with openErrors, setup picks the obstacle. Whatever stands at the target, file or folder,
// must be as before after the failed copy, and the error text must say something.
void RecordFileTest::copyErrorsLeaveTarget() {
    QFETCH(int, setup);
    if (setup >= 3 && runningAsRoot()) QSKIP("root may read and write anything");

    QString from = "Memos.dat";
    QString to = "Memos.bak";
    switch (setup) {
    case 1:
        QVERIFY(QDir().mkdir(from));
        break;
    case 2:
        putFile(from, recs("a"));
        QVERIFY(QDir().mkdir(to));
        break;
    case 3:
        putFile(from, recs("a"));
        QVERIFY(::chmod("Memos.dat", 0) == 0);
        break;
    case 4:
        QVERIFY(QDir().mkdir("ro"));
        putFile(from, recs("a"));
        putFile("ro/Memos.bak", recs("old"));
        // Memos.bak itself keeps its mode, but ro no longer takes new files. The copy goes through
        // a temporary file beside the target, so it cannot begin, and the old backup stays.
        QVERIFY(::chmod("ro", 0500) == 0);
        to = "ro/Memos.bak";
        break;
    case 5:
        putFile(from, recs("a"));
        putFile("plain", recs("old"));
        to = "plain/Memos.bak";
        break;
    default:
        break;
    }
    // Cases 0, 1 and 3 still need an old target; in 2 it is a folder, and 4 and 5 use another
    // path.
    if (setup != 2 && setup != 4 && setup != 5) putFile(to, recs("old"));

    QString error;
    QVERIFY(!copyFileReplacing(from, to, &error));
    QVERIFY2(!error.isEmpty(), "a failed copy says why");
    if (setup == 2) {
        QVERIFY(QFileInfo(to).isDir());
    } else if (setup == 5) {
        QCOMPARE(fileBytes("plain"), recs("old"));
        QCOMPARE(fileBytes(from), recs("a"));
    } else {
        QCOMPARE(fileBytes(to), recs("old"));
    }
    if (setup == 3) QVERIFY(::chmod("Memos.dat", 0600) == 0);
    if (setup == 4) {
        QVERIFY(::chmod("ro", 0700) == 0);
        QVERIFY(!QFileInfo::exists("ro/Memos.bak.tmp"));
    }
    QVERIFY(!QFileInfo::exists("Memos.bak.tmp"));
}

void RecordFileTest::scanReadsEveryRecordInBlocks() {
    // Several blocks' worth, a record across every block edge, and a partial tail.
    constexpr int kOdd = 7;
    // 3 * kScanBlock / 7 + 5 records are a little more than three blocks, since the 5 added
    // records outweigh the rounding down. Record n holds n in seven digits, so kCount has to stay
    // below 10,000,000 for the lengths to fit.
    constexpr qint64 kCount = 3 * RecordFile::kScanBlock / kOdd + 5;
    QByteArray bytes;
    bytes.reserve(kCount * kOdd + 3);
    for (qint64 n = 1; n <= kCount; ++n)
        bytes += QByteArray::number(n).rightJustified(kOdd, '0');
    putFile("Memos.dat", bytes + "xyz");
    RecordFile f;
    QVERIFY(f.open("Memos.dat", kOdd));
    qint64 expected = 1;
    bool inOrder = true;
    // QVERIFY returns without a value and cannot be used in a callback that returns bool, so the
    // callback gathers its finding in inOrder. Record 12 must arrive as number 12 with the bytes
    // 0000012; a block edge handled wrongly would shift the digits.
    QVERIFY(f.scan([&](qint64 n, const char* r) {
        inOrder = inOrder && n == expected &&
                  QByteArray(r, kOdd) == QByteArray::number(n).rightJustified(kOdd, '0');
        ++expected;
        return true;
    }));
    QVERIFY(inOrder);
    QCOMPARE(expected - 1, kCount);
}

// A last of -1 means up to the end, and bounds outside the file are pulled in: -3 to 2 reads
// records 1 and 2, 4 to 99 reads 4 and 5. stopAt 0 matches no record, because numbers begin at 1.
void RecordFileTest::scanRangesAndStops_data() {
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("stopAt");
    QTest::addColumn<QByteArray>("seen");
    QTest::newRow("all") << qint64(1) << qint64(-1) << qint64(0) << QByteArray("abcde");
    QTest::newRow("middle") << qint64(2) << qint64(4) << qint64(0) << QByteArray("bcd");
    QTest::newRow("past the end") << qint64(4) << qint64(99) << qint64(0) << QByteArray("de");
    QTest::newRow("before the start") << qint64(-3) << qint64(2) << qint64(0) << QByteArray("ab");
    QTest::newRow("empty range") << qint64(4) << qint64(3) << qint64(0) << QByteArray();
    // The record at which the callback returns false has been delivered already, hence c is in the
    // result. Stopping this way still makes scan() return true.
    QTest::newRow("stops early") << qint64(1) << qint64(-1) << qint64(3) << QByteArray("abc");
}

void RecordFileTest::scanRangesAndStops() {
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(qint64, stopAt);
    QFETCH(QByteArray, seen);
    putFile("Log.dat", recs("abcde"));
    RecordFile f;
    QVERIFY(f.open("Log.dat", kLen));
    QByteArray got;
    QVERIFY(f.scan(
        [&](qint64 n, const char* r) {
            got += r[0];
            return n != stopAt;
        },
        first, last));
    QCOMPARE(got, seen);
    f.close();
    // A closed handle makes scan() fail, unlike an empty range, which succeeds without calling
    // back.
    QVERIFY(!f.scan([](qint64, const char*) { return true; }));
}

void RecordFileTest::scanThroughHoles_data() {
    QTest::addColumn<QList<qint64>>("written"); // where 3000 bytes of data stand
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("stopAt");
    const qint64 mb = 1 << 20;
    QTest::newRow("hole first") << QList<qint64>{8 * mb} << 9 * mb << qint64(0);
    // The second piece of data begins at byte 5242887, inside record 5243: that record has 887
    // zero bytes from the hole and then 113 letters, so hole and data have to be joined within one
    // record.
    QTest::newRow("hole between") << QList<qint64>{0, 5 * mb + 7} << 6 * mb << qint64(0);
    QTest::newRow("hole to the end") << QList<qint64>{0} << 4 * mb << qint64(0);
    QTest::newRow("all hole") << QList<qint64>{} << 3 * mb + 500 << qint64(0);
    // Record 1000 is bytes 999000 to 999999, well inside the hole between byte 3000 and 5 MB.
    QTest::newRow("stops inside a hole") << QList<qint64>{0, 5 * mb} << 6 * mb << qint64(1000);
}

void RecordFileTest::scanThroughHoles() {
    QFETCH(QList<qint64>, written);
    QFETCH(qint64, size);
    QFETCH(qint64, stopAt);
    // Records of 1000 bytes, so that some lie across the edge of a hole.
    constexpr int kRec = 1000;
    {
        QFile file("Memos.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Setting the size first and writing at a few places leaves the rest as holes where the
        // file system supports them; they read as zeros.
        QVERIFY(file.resize(size));
        for (qint64 at : written) {
            QVERIFY(file.seek(at));
            QByteArray data(3000, 'x');
            // Each letter depends on its position in the file, so bytes shifted by a few places do
            // not match.
            for (int i = 0; i < data.size(); ++i)
                data[i] = char('a' + (at + i) % 26);
            QCOMPARE(file.write(data), data.size());
        }
    }
    const QByteArray whole = test::readFile("Memos.dat").left(size / kRec * kRec);
    RecordFile f;
    QVERIFY(f.open("Memos.dat", kRec));
    QByteArray seen;
    qint64 expected = 1;
    bool inOrder = true;
    QVERIFY(f.scan([&](qint64 n, const char* r) {
        inOrder = inOrder && n == expected++;
        seen.append(r, kRec);
        return n != stopAt;
    }));
    QVERIFY(inOrder);
    // The same bytes as reading the file through, holes and all.
    QCOMPARE(seen.size(), stopAt ? stopAt * kRec : whole.size());
    QVERIFY(seen == whole.left(seen.size()));
}

void RecordFileTest::readAllRefusesAHugeFile() {
    // Larger than may be read at once, but taking no room: a sparse file.
    QFile sparse("Phone.dat");
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    if (!sparse.resize(RecordFile::kMaxReadAll + 160)) QSKIP("no sparse files here");
    sparse.close();
    RecordFile f;
    QVERIFY(f.open("Phone.dat", 160));
    QByteArray all("old");
    QVERIFY(!f.readAll(all));
    // A refused read clears the output, so the caller cannot take old for file contents.
    QVERIFY(all.isEmpty());
    QVERIFY(f.errorString().contains("too large"));
    // Scanning a part of it still works.
    int seen = 0;
    // Records count - 9 to count are 10 records. They lie in the hole and read as zeros, so each
    // adds 1 to seen.
    QVERIFY(f.scan(
        [&](qint64, const char* r) {
            seen += r[0] == 0;
            return true;
        },
        f.count() - 9, -1));
    QCOMPARE(seen, 10);
}

PENDRAKE_TEST_MAIN(RecordFileTest)
#include "tst_recordfile.moc"
