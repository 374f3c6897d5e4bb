// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>

#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace pendrake;
using pendrake::test::readFile;
using pendrake::test::WorkDir;
using pendrake::test::writeFile;

namespace {

constexpr int kLen = 10;

QByteArray recs(const QByteArray& letters) {
    QByteArray out;
    for (char c : letters)
        out += QByteArray(kLen, c);
    return out;
}

struct stat lstatOf(const QString& name) {
    struct stat st {};
    ::lstat(QFile::encodeName(name).constData(), &st);
    return st;
}

// The ways a data file is replaced: a delete, a rewrite (sort) and a restore copy.
enum class How { Delete, Rewrite, Copy };

// Replaces name's contents "abc" by "bc" the given way.
bool replaceFile(How how, const QString& name, QString* error) {
    if (how == How::Copy) {
        writeFile("source.bak", recs("bc"));
        return copyFileReplacing("source.bak", name, error);
    }
    RecordFile f;
    if (!f.open(name, kLen)) return false;
    const bool ok =
        how == How::Delete ? f.deleteRecord(1, "phone.tem") : f.replaceAll(recs("bc"), "phone.tem");
    *error = f.errorString();
    return ok;
}

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ReplaceLinksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<WorkDir>(); }
    void cleanup() { dir_.reset(); }

    void symbolicLinkStaysALink_data();
    void symbolicLinkStaysALink();
    void danglingLinkGetsItsTarget();
    void hardLinksShareTheNewContents_data();
    void hardLinksShareTheNewContents();
    void ownerGroupAndModeKept_data();
    void ownerGroupAndModeKept();

private:
    std::unique_ptr<WorkDir> dir_;
};

void ReplaceLinksTest::symbolicLinkStaysALink_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("chain");
    QTest::newRow("delete") << int(How::Delete) << false;
    QTest::newRow("rewrite") << int(How::Rewrite) << false;
    QTest::newRow("copy") << int(How::Copy) << false;
    QTest::newRow("delete through two links") << int(How::Delete) << true;
    QTest::newRow("copy through two links") << int(How::Copy) << true;
}

void ReplaceLinksTest::symbolicLinkStaysALink() {
    QFETCH(int, how);
    QFETCH(bool, chain);
    // The data lives elsewhere; the working folder holds a relative link to it.
    QVERIFY(QDir().mkpath("store/deep"));
    writeFile("store/deep/phones.bin", recs("abc"));
    if (chain) {
        QVERIFY(::symlink("deep/phones.bin", "store/middle") == 0);
        QVERIFY(::symlink("store/middle", "Phone.dat") == 0);
    } else {
        QVERIFY(::symlink("store/deep/phones.bin", "Phone.dat") == 0);
    }
    // A copy refuses open files; the other ways must bring open handles along.
    RecordFile other;
    if (How(how) != How::Copy) QVERIFY(other.open("Phone.dat", kLen));

    QString error;
    QVERIFY2(replaceFile(How(how), "Phone.dat", &error), qPrintable(error));

    QVERIFY(S_ISLNK(lstatOf("Phone.dat").st_mode));
    if (chain) QVERIFY(S_ISLNK(lstatOf("store/middle").st_mode));
    QCOMPARE(readFile("store/deep/phones.bin"), recs("bc"));
    QCOMPARE(readFile("Phone.dat"), recs("bc"));
    // No temporary file stays behind, here or beside the target.
    QCOMPARE(filesIn("store/deep"), QStringList{"phones.bin"});
    QVERIFY(!filesIn(".").contains("phone.tem"));
    if (How(how) != How::Copy) {
        QCOMPARE(other.count(), 2);
        QByteArray r;
        QVERIFY(other.read(1, r));
        QCOMPARE(r, recs("b"));
    }
}

void ReplaceLinksTest::danglingLinkGetsItsTarget() {
    // A backup name that is a link to a file not made yet: the copy lands there.
    QVERIFY(QDir().mkdir("backups"));
    QVERIFY(::symlink("backups/book.copy", "Book.bak") == 0);
    writeFile("Book.dat", recs("xy"));
    QString error;
    QVERIFY2(copyFileReplacing("Book.dat", "Book.bak", &error), qPrintable(error));
    QVERIFY(S_ISLNK(lstatOf("Book.bak").st_mode));
    QCOMPARE(readFile("backups/book.copy"), recs("xy"));
    QCOMPARE(filesIn("backups"), QStringList{"book.copy"});
}

void ReplaceLinksTest::hardLinksShareTheNewContents_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("delete") << int(How::Delete);
    QTest::newRow("rewrite") << int(How::Rewrite);
    QTest::newRow("copy") << int(How::Copy);
}

void ReplaceLinksTest::hardLinksShareTheNewContents() {
    QFETCH(int, how);
    QVERIFY(QDir().mkdir("elsewhere"));
    writeFile("Phone.dat", recs("abc") + "tail");
    QVERIFY(::link("Phone.dat", "elsewhere/phones") == 0);
    const ino_t inode = lstatOf("Phone.dat").st_ino;
    RecordFile other;
    if (How(how) != How::Copy) QVERIFY(other.open("Phone.dat", kLen));

    QString error;
    QVERIFY2(replaceFile(How(how), "Phone.dat", &error), qPrintable(error));

    // Still the one file under both names, shorter now, with the new records (a
    // rewrite keeps the partial record behind them).
    const QByteArray expected = How(how) == How::Rewrite ? recs("bc") + "tail" : recs("bc");
    const struct stat st = lstatOf("Phone.dat");
    QCOMPARE(st.st_ino, inode);
    QCOMPARE(st.st_nlink, nlink_t(2));
    QCOMPARE(readFile("Phone.dat"), expected);
    QCOMPARE(readFile("elsewhere/phones"), expected);
    QVERIFY(!filesIn(".").contains("phone.tem"));
    QVERIFY(!filesIn(".").contains("Phone.dat.tmp"));
    if (How(how) != How::Copy) QCOMPARE(other.count(), 2);
}

void ReplaceLinksTest::ownerGroupAndModeKept_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("delete") << int(How::Delete);
    QTest::newRow("copy") << int(How::Copy);
}

void ReplaceLinksTest::ownerGroupAndModeKept() {
    QFETCH(int, how);
    writeFile("Phone.dat", recs("abc"));
    QVERIFY(::chmod("Phone.dat", 0640) == 0);
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        // Root may give the file to anyone: another owner and group must survive.
        uid = 65534;
        gid = 65534;
    } else {
        // Anyone else may only move it to another of their groups.
        gid_t groups[64];
        const int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != gid) {
                gid = groups[i];
                break;
            }
        if (gid == ::getegid()) QSKIP("needs root or a second group of this user");
    }
    QVERIFY(::chown("Phone.dat", uid, gid) == 0);
    QVERIFY(::chmod("Phone.dat", 0640) == 0);

    QString error;
    QVERIFY2(replaceFile(How(how), "Phone.dat", &error), qPrintable(error));
    const struct stat st = lstatOf("Phone.dat");
    QCOMPARE(readFile("Phone.dat"), recs("bc"));
    QCOMPARE(st.st_uid, uid);
    QCOMPARE(st.st_gid, gid);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

PENDRAKE_TEST_MAIN(ReplaceLinksTest)
#include "tst_replace_links.moc"
