// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "Grid.h"
#include "TestMain.h"
#include "Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <fcntl.h>
#include <unistd.h>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// A file of `bytes` that takes no room on disk (all of it a hole).
bool makeSparse(const char* name, qint64 bytes) {
    // O_TRUNC drops any earlier content, so the file grows from zero length and its whole size is
    // a hole.
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The result is kept rather than returned at once, so that the descriptor is closed on failure
    // too.
    const bool ok = ::ftruncate(fd, bytes) == 0;
    ::close(fd);
    return ok;
}

// The cast comes before the shift because 30 << 30 does not fit a 32-bit int. The value is
// 32212254720.
constexpr qint64 k30GB = qint64(30) << 30;

} // namespace

// Data files far larger than memory, opened by the real windows.
class TestLargeFiles : public QObject, AppFixture {
    Q_OBJECT

private slots:
    void init() {
        start();
        registerWindows(*registry, *platform);
        // Skipping here keeps the test function from running on files that were never made at full
        // size.
        if (!makeSparse("Phone.dat", k30GB) || !makeSparse("Log.dat", k30GB))
            QSKIP("this file system cannot hold a 30 GB sparse file");
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void windowsOpenAndSayHowFarTheyList() {
        // Record lengths in bytes turn the size into counts: 32212254720 / 160 is exactly
        // 201326592. Dividing by 105 gives 306783378, and the 30 bytes left over are dropped.
        const QString phoneCount = QString::number(k30GB / 160);
        const QString logCount = QString::number(k30GB / 105);

        registry->open("PendRecs");
        QWidget* recs = registry->find("PendRecs");
        // The message is announced before the click, since the click is what brings it up.
        tp->dialogs.expectMessage("Phone.dat holds " + phoneCount +
                                  " records; the list holds those among the first 10000000.");
        recs->findChild<QPushButton*>("Command2")->click();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        // A hole reads as zero bytes, so the millions of records looked at yield nothing to list.
        QCOMPARE(recs->findChild<QLabel*>("Label6")->text(), QString("No Address/Phone Records"));
        // Still usable: the view stops as ever.
        recs->findChild<QPushButton*>("Command2")->click();
        QCOMPARE(recs->findChild<QPushButton*>("Command2")->text(),
                 QString("View Address/Phone Records"));

        tp->dialogs.expectMessage("Phone.dat holds " + phoneCount +
                                  " records; the dialer lists those among the first 10000000.");
        registry->open("Phonelst");
        // Runs the event loop for a moment, so that work the window puts off until after open() is
        // done before the checks.
        QTest::qWait(50);
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        QWidget* dialer = registry->find("Phonelst");
        QCOMPARE(dialer->findChild<Grid*>("Grid1")->rows(), 2);
        // Typing a name that no record holds must leave the grid at the same two rows.
        dialer->findChild<QComboBox*>("Combo1")->setEditText("Nobody");
        QCOMPARE(dialer->findChild<Grid*>("Grid1")->rows(), 2);

        tp->dialogs.expectMessage("Log.dat holds " + logCount +
                                  " calls; the phone log lists those among the first 10000000.");
        registry->open("PhoneLog");
        QTest::qWait(50);
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        QCOMPARE(registry->find("PhoneLog")->findChild<Grid*>("Grid1")->rows(), 2);
    }

    void memoPadStopsItsBoxWhereTheOthersDo() {
        if (!makeSparse("Book.dat", k30GB)) QSKIP("no second sparse file here");
        // 32212254720 / 135 gives 238609294 whole records, far past the box's limit of 32767.
        tp->dialogs.expectMessage("Book.dat holds " + QString::number(k30GB / 135) +
                                  " users; the user box lists the first 32767.");
        registry->open("NotePad");
        QTest::qWait(50);
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        auto* box = registry->find("NotePad")->findChild<QComboBox*>("Combo1");
        QCOMPARE(box->count(), 32768); // "All" and the first 32767
        QCOMPARE(box->currentText(), QString("All"));
    }
};

PENDRAKE_TEST_MAIN(TestLargeFiles)
#include "tst_largefiles.moc"
