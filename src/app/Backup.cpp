// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Backup.h"

#include "AddressRecord.h"
#include "CallRecord.h"
#include "Dialogs.h"
#include "MemoRecord.h"
#include "RecordFile.h"
#include "UserRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace pendrake {

namespace {

// Copies the four record files to their backups or back again, with the same code for both
// directions. A constant Run holds the direction and what to say about it. copyAllFiles first
// looks for every source, then for files a window has open, and only then lets copyAll prepare all
// the copies and put them in place. The first step that fails ends the run with its own message
// box, so the order of the steps decides which reason is shown.
struct Pair {
    // A pointer, because a QString itself could not sit in a constexpr table. The name is read
    // only when a copy runs.
    const QString* data; // the record type's file name
    const char* backup;
};
// The order in which the files are copied.
constexpr std::array<Pair, 4> kCopyOrder{{{&MemoRecord::kFileName, "Memos.bak"},
                                          {&AddressRecord::kFileName, "Phone.bak"},
                                          {&UserRecord::kFileName, "Book.bak"},
                                          {&CallRecord::kFileName, "Log.bak"}}};
// The order in which they are checked.
constexpr std::array<int, 4> kCheckOrder{0, 3, 1, 2};

// Uses the same context as the QT_TRANSLATE_NOOP marks below. Under another one the lookup would
// find nothing and the English text would be shown.
QString tr(const char* text) {
    return QCoreApplication::translate("pendrake::Backup", text);
}

// What one direction says.
struct Run {
    // Chooses which name of each pair is read and which is replaced; the rest of the struct is
    // text.
    bool toBackups;
    const char* missing;
    const char* inUse;
    // Here and in notWritten, %1 is the file and %2 the reason.
    const char* notRead;
    const char* notWritten;
    const char* title;
    const char* done;
    const char* doneTitle;
};

const Run kBackUp{
    true,
    QT_TRANSLATE_NOOP("pendrake::Backup",
                      "One or more of the files do not exist, so backup cancelled"),
    QT_TRANSLATE_NOOP("pendrake::Backup",
                      "File backup cancelled because one or more of the data files "
                      "are in use.  Close all Pendrake modules, then try again."),
    QT_TRANSLATE_NOOP("pendrake::Backup", "File backup cancelled: '%1' could not be read: %2"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "File backup cancelled: '%1' could not be written: %2"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "Backup Cancelled"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "BackUp Successful"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "BackUp Complete")};

const Run kRestore{
    false,
    QT_TRANSLATE_NOOP("pendrake::Backup",
                      "Not All of the Backup files exist, so restore cancelled"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "File restore cancelled because one or more of the data "
                                          "files are in use.  Close all Pendrake modules, then try "
                                          "again."),
    QT_TRANSLATE_NOOP("pendrake::Backup", "File restore cancelled: '%1' could not be read: %2"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "File restore cancelled: '%1' could not be written: %2"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "Restore Cancelled"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "Restore Successful"),
    QT_TRANSLATE_NOOP("pendrake::Backup", "Restore Complete")};

// For the first pair, true gives MemoRecord::kFileName and false gives "Memos.bak"; targetOf gives
// the other one.
QString sourceOf(const Pair& p, bool toBackups) {
    return toBackups ? *p.data : QString::fromLatin1(p.backup);
}
QString targetOf(const Pair& p, bool toBackups) {
    return toBackups ? QString::fromLatin1(p.backup) : *p.data;
}

// The flag says which set must exist, the opposite sense of sourceOf's, hence the negation:
// backups = true asks sourceOf for the ".bak" names.
bool allExist(bool backups) {
    for (int i : kCheckOrder)
        if (!QFileInfo::exists(sourceOf(kCopyOrder[i], !backups))) return false;
    return true;
}

// Both names of each pair count in either direction, since one is read and the other replaced.
bool anyInUse() {
    for (const Pair& p : kCopyOrder)
        if (OpenFiles::isOpen(*p.data) || OpenFiles::isOpen(QString::fromLatin1(p.backup)))
            return true;
    return false;
}

// All four or none: every copy is complete on disk beside its target before the
// first target is replaced. The reason of a failure, or empty.
QString copyAll(const Run& run) {
    std::array<PendingReplace, 4> copies;
    QString error;
    PendingReplace::CopyFailure failure;
    // Captures by reference, so it reports failure and error as they stand when it is called.
    const auto failed = [&] {
        // A system error number gives the reason where there is one; with 0 the text in error is
        // used.
        const QString reason =
            failure.err ? QString::fromLocal8Bit(std::strerror(failure.err)) : error;
        // Both values go into one arg() call, so a "%2" inside a file name is not taken for a
        // placeholder.
        return tr(failure.reading ? run.notRead : run.notWritten).arg(failure.file, reason);
    };
    for (std::size_t i = 0; i < kCopyOrder.size(); ++i) {
        const Pair& p = kCopyOrder[i];
        if (!copies[i].prepareCopy(sourceOf(p, run.toBackups), targetOf(p, run.toBackups), &error,
                                   &failure))
            return failed(); // the prepared copies are thrown away
    }
    for (std::size_t i = 0; i < kCopyOrder.size(); ++i) {
        if (!copies[i].commit(&error)) {
            // commit() fills in only the text, so the rest is set here: the target's name, a
            // failed write, and 0 so that the lambda takes its reason from error.
            failure = {targetOf(kCopyOrder[i], run.toBackups), false, 0};
            return failed();
        }
    }
    return QString();
}

void copyAllFiles(Dialogs& dialogs, const Run& run) {
    if (!allExist(!run.toBackups)) {
        dialogs.message(tr(run.missing), tr(run.title));
        return;
    }
    // Refused before anything is copied.
    if (anyInUse()) {
        dialogs.message(tr(run.inUse), tr(run.title));
        return;
    }
    // The reason comes back already translated, so it does not go through tr() again.
    if (const QString why = copyAll(run); !why.isEmpty()) {
        dialogs.message(why, tr(run.title));
        return;
    }
    dialogs.message(tr(run.done), tr(run.doneTitle));
}

} // namespace

void backUpAllFiles(Dialogs& dialogs) {
    copyAllFiles(dialogs, kBackUp);
}

void restoreAllFiles(Dialogs& dialogs) {
    copyAllFiles(dialogs, kRestore);
}

} // namespace pendrake
