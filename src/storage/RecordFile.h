// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace pendrake {

// What a file is now, to tell whether a list read from it still holds: which
// file a name leads to, its size and times, and how many writes this program
// made to it. Equal stamps mean the same contents.
struct FileStamp {
    quint64 device = 0, inode = 0;
    qint64 size = -1, modifiedNs = 0, changedNs = 0;
    quint64 writes = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file by name (in the working directory); size -1 when it
// cannot be looked at.
FileStamp stampOf(const QString& name);

// The record numbers a window lists for one user, in file order, and what they
// were listed from: they stand while the file's stamp, the user and the number
// of records looked at are the same.
struct RecordListing {
    std::vector<qint64> numbers;
    QString user;
    FileStamp stamp;
    qint64 limit = -1; // records 1..limit were looked at; -1: nothing stands

    bool standsFor(const FileStamp& s, const QString& u, qint64 l) const {
        return limit >= 0 && l == limit && u == user && s == stamp;
    }
    void made(const FileStamp& s, const QString& u, qint64 l) {
        stamp = s;
        user = u;
        limit = l;
    }
};

class PendingReplace;

// A handle on one data file of fixed-length records in the working directory.
// Records are numbered from 1. Each handle is entered in the table of open files.
// Every operation that can fail returns false and leaves errorString() set; the
// file then stays as the last successful write left it.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Opens (creating it empty, owner-only, if missing) for reading and writing;
    // a replace a kill interrupted is finished first (see PendingReplace).
    bool open(const QString& name, int recordLength);
    void close();
    bool isOpen() const;

    const QString& name() const { return name_; }
    int recordLength() const { return length_; }
    QString errorString() const { return error_; }

    // Whole records in the file now (a trailing partial record does not count);
    // 0 when closed or unreadable.
    qint64 count() const;
    // What the file this handle reads is now (not whatever the name leads to).
    FileStamp stamp() const;

    bool read(qint64 n, QByteArray& record) const;
    // Straight to the file: any other handle reads it at once.
    bool write(qint64 n, const QByteArray& record);
    bool append(const QByteArray& record) { return write(count() + 1, record); }

    // Hands the records first..last (clipped to the count; last -1 for all) to
    // visit, in order, with their numbers, reading them a fixed-size block at a
    // time so that no file is held in memory whatever its size. Stops early when
    // visit returns false. False only when the file cannot be read.
    bool scan(const std::function<bool(qint64 n, const char* record)>& visit, qint64 first = 1,
              qint64 last = -1) const;
    // The same, a block of consecutive records at a time: visit gets the number
    // of the first, the records one after another, and how many there are.
    bool
    scanBlocks(const std::function<bool(qint64 first, const char* records, qint64 count)>& visit,
               qint64 first = 1, qint64 last = -1) const;
    static constexpr qint64 kScanBlock = 1 << 20;

    // Every whole record in one read, concatenated; refused for a file larger
    // than kMaxReadAll (lists and copies scan instead).
    bool readAll(QByteArray& records) const;
    static constexpr qint64 kMaxReadAll = qint64(1) << 30;

    // The most records a list of record numbers holds: a window lists the
    // records of a larger file up to this many, and says so.
    static constexpr qint64 kListLimit = 10'000'000;

    // Replaces the file's records with these records (a sort rewrites them in
    // place, so the bytes of a trailing partial record stay behind them): written
    // to the temporary file, flushed, then renamed over the data file in one step,
    // after which every open handle on the file reads the new contents. A symbolic link
    // stays a link (the rename happens beside the file it leads to); a file with
    // other hard links is written over in place from a ready mark (see
    // PendingReplace); owner, group and mode are kept where the system allows.
    bool replaceAll(const QByteArray& records, const QString& tempName);
    // Rewrites the first order.size() records in this order (order[i] is the number
    // of the record that goes to place i + 1, each of 1..order.size() once), the
    // records after them and a trailing partial record staying as they are, through
    // the temporary file as replaceAll does. The records are gathered from the file
    // in a few sequential passes through a fixed-size buffer, so memory stays
    // bounded whatever the file's size. Fails when the file no longer holds them.
    bool rewriteInOrder(const std::vector<quint32>& order, const QString& tempName,
                        qint64 bufferBytes = kGatherBuffer);
    static constexpr qint64 kGatherBuffer = qint64(32) << 20;
    // Appends whole records in one step: the file's records, then these, are
    // written to the temporary file and replace the file as replaceAll does, so
    // the file gets all of them or, on failure, stays as it was. A trailing
    // partial record is not carried over, as an append writes over it too.
    bool appendAll(const QByteArray& records, const QString& tempName);
    // The same append in two steps, for a window that shows its progress (the
    // event loop may run between slices). prepareAppend() writes the file's
    // bytes, copied in the kernel, and the records after them to the temporary
    // file in slices, calling step(share) between them, and notes what the file
    // was in `from`; step() returning false gives up, leaving no temporary file.
    // commitAppend() runs no event loop: it puts the copy in place only while
    // the file is still the one copied from, so that nothing another handle or
    // program wrote meanwhile is lost; otherwise the copy is dropped. A `from`
    // that already holds a stamp (taken by stamp() when the command began) must
    // still be the file's, or prepareAppend() copies nothing and gives Changed.
    enum class Staged { Done, Cancelled, Changed, Failed };
    Staged prepareAppend(PendingReplace& replace, FileStamp& from, const QByteArray& records,
                         const QString& tempName, const std::function<bool(double share)>& step);
    Staged commitAppend(PendingReplace& replace, const FileStamp& from);
    static constexpr qint64 kAppendSlice = qint64(8) << 20;
    // Removes record k through the temporary file, closing the gap.
    bool deleteRecord(qint64 k, const QString& tempName);
    // Keeps the records for which keep() is true, in order, through the temporary file.
    bool keepOnly(const std::function<bool(const char* record)>& keep, const QString& tempName);
    // The same, deciding by record number too; the file is streamed, never held whole.
    bool keepOnlyNumbers(const std::function<bool(qint64 n, const char* record)>& keep,
                         const QString& tempName);

    // Used by the table of open files after a replace.
    bool reopen();

private:
    bool fail(const QString& what, int err) const;
    // How many of the records from n on (at most `most`) lie wholly in a hole.
    qint64 recordsInHole(qint64 n, qint64 most) const;
    bool checkTempName(const QString& tempName) const;
    Staged changedMeanwhile() const;
    // The file is open, `records` holds whole records and the temporary name is sound.
    bool checkWholeRecords(const QByteArray& records, const QString& tempName) const;
    bool replaceWith(const std::function<bool(int fd, int* err)>& fill, const QString& tempName);
    // After a replace (done or failed): every handle on the file follows it.
    bool followReplace(bool replaced, const QString& error);

    QString name_;
    QString path_; // absolute, as resolved at open time
    int length_ = 0;
    int fd_ = -1;
    mutable QString error_;
};

// The table of open files: how many handles the program holds on each file.
namespace OpenFiles {
int handles(const QString& name);
inline bool isOpen(const QString& name) {
    return handles(name) > 0;
}
} // namespace OpenFiles

// A replace in two steps, so that several files can be made ready before any
// of them changes. prepare() writes the complete new contents to tempName beside
// the file the target leads to (symbolic links followed) and flushes them;
// commit() puts them in place: one rename, or, for a file with other hard links,
// a rename to the ready mark "<file>.replace" (flushed with its directory), the
// copy in place, and the mark's removal. Opening the file through the storage
// layer finishes a mark a kill left, so the file always reads as the old or the
// new contents. Owner, group and mode are kept where the system allows. A
// prepared replace that is never committed is thrown away.
class PendingReplace {
public:
    PendingReplace() = default;
    PendingReplace(PendingReplace&& other) noexcept;
    PendingReplace& operator=(PendingReplace&& other) noexcept;
    PendingReplace(const PendingReplace&) = delete;
    PendingReplace& operator=(const PendingReplace&) = delete;
    ~PendingReplace();

    // fill() writes the new contents to fd (at offset 0 on); on failure it
    // sets *err to the errno.
    bool prepare(const QString& targetPath, const QString& tempName,
                 const std::function<bool(int fd, int* err)>& fill, QString* error);
    // Which file of a copy failed, and the system's reason (0 when there is no
    // errno to tell: the error text says it).
    struct CopyFailure {
        QString file;
        bool reading = false;
        int err = 0;
    };
    // The whole of `from`, copied in fixed-size blocks, as the new contents of
    // `to` (temporary file "<to>.tmp"); refused when either is open in the program.
    bool prepareCopy(const QString& from, const QString& to, QString* error,
                     CopyFailure* failure = nullptr);
    bool isPrepared() const { return !tempPath_.isEmpty(); }
    // On failure the target is as it was, or, when the write in place failed,
    // its ready mark keeps the new contents for the next open.
    bool commit(QString* error);
    void discard();

private:
    QString target_, shownName_, tempPath_;
    int lastErrno_ = 0; // of prepare's last failure, 0 when it has none
};

// Finishes a replace in place that a kill interrupted (see PendingReplace);
// true when there was none or it is done now.
bool finishPendingReplace(const QString& name, QString* error);

// Copies a whole file over another in fixed-size blocks, replacing it as
// replaceAll does (links, owner and mode kept); refuses when either is open in
// the program. Used by backup and restore.
bool copyFileReplacing(const QString& from, const QString& to, QString* error);

// For tests of what a kill leaves: the storage layer counts the writes,
// truncates, renames, removals and flushes it makes, and with a limit set the
// process ends (_exit(kExitCode)) just before the step of that number.
namespace StorageSteps {
constexpr int kExitCode = 86;
void exitBefore(quint64 n); // 0: never
quint64 taken();
} // namespace StorageSteps

} // namespace pendrake
