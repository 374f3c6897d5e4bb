// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <algorithm>
#include <climits>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pendrake {

namespace {

// The fault point of the tests: every write, truncate, rename, removal and flush
// of the storage layer is counted, and with a limit set the process ends just
// before the step of that number. Unset, it is one compare per system call.
quint64 stepsTaken = 0;
quint64 stepLimit = 0;

void step() {
    ++stepsTaken;
    if (stepLimit != 0 && stepsTaken >= stepLimit) ::_exit(StorageSteps::kExitCode);
}

QString absoluteName(const QString& name) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString shortName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString sysError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// Every handle, by the absolute path of its file.
QHash<QString, QList<RecordFile*>>& table() {
    static QHash<QString, QList<RecordFile*>> t;
    return t;
}

// Writes made through any handle, by absolute path: a list read before a write
// is stale even when the file's times cannot show it.
QHash<QString, quint64>& writes() {
    static QHash<QString, quint64> w;
    return w;
}
void wrote(const QString& path) {
    ++writes()[path];
}

void enter(RecordFile* f, const QString& path) {
    table()[path].append(f);
}

void leave(RecordFile* f, const QString& path) {
    auto t = table().find(path);
    if (t == table().end()) return;
    t->removeOne(f);
    if (t->isEmpty()) table().erase(t);
}

int openRegular(const QString& path, int flags, mode_t mode, int* err) {
    // Non-blocking, so that a FIFO in the file's place is refused rather than
    // waited on for ever; a regular file is the same either way.
    const int fd = ::open(native(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) {
        *err = errno;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *err = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeFully(int fd, const char* data, qint64 size, off_t offset) {
    while (size > 0) {
        step();
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Short only at end of file.
qint64 readFully(int fd, char* data, qint64 size, off_t offset) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

// The rename is already done when this runs: a directory that cannot be
// synced does not undo it, so it is not reported as a failure.
void syncDirectoryOf(const QString& path) {
    const int dfd = ::open(native(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    step();
    ::fsync(dfd);
    ::close(dfd);
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

constexpr qint64 kBlock = 1 << 20;

// Where a replace must happen: the file a name leads to once symbolic links are
// followed (it need not exist yet).
QString followLinks(const QString& path) {
    QString at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(native(at).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        QByteArray link(static_cast<qsizetype>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(native(at).constData(), link.data(), link.size());
        if (n <= 0) return at;
        link.resize(n);
        at = QDir::cleanPath(QFileInfo(at).dir().absoluteFilePath(QFile::decodeName(link)));
    }
    return at;
}

// Owner, group and mode of the file being replaced, as far as the system lets us;
// the mode goes last, since a change of owner may clear set-id bits.
void keepOwnership(int fd, const struct stat& st) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Not allowed to give the file away: it stays ours, in our group.
    }
    ::fchmod(fd, st.st_mode & 07777);
}

// Bytes start..size of one file into another at the same offsets.
bool copyBytes(int from, int to, qint64 size, int* err, qint64 start = 0) {
    QByteArray block(static_cast<qsizetype>(std::min(size - start, kBlock)), '\0');
    for (qint64 at = start; at < size;) {
        const qint64 want = std::min<qint64>(block.size(), size - at);
        const qint64 got = readFully(from, block.data(), want, static_cast<off_t>(at));
        if (got != want) {
            *err = got < 0 ? errno : EIO;
            return false;
        }
        if (!writeFully(to, block.constData(), want, static_cast<off_t>(at))) {
            *err = errno;
            return false;
        }
        at += want;
    }
    return true;
}

bool flush(int fd) {
    step();
    return ::fsync(fd) == 0;
}

QString markPathOf(const QString& target) {
    return target + QStringLiteral(".replace");
}

// Writes size bytes of `from` over the file at target in place (creating it if
// it went), cuts it to that size and flushes it.
bool writeInPlace(int from, qint64 size, const QString& target, int* err) {
    const int out = ::open(native(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0) {
        *err = errno;
        return false;
    }
    bool ok = copyBytes(from, out, size, err);
    if (ok) {
        step();
        ok = ::ftruncate(out, static_cast<off_t>(size)) == 0;
        if (!ok) *err = errno;
    }
    if (ok && !flush(out)) {
        ok = false;
        *err = errno;
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        *err = errno;
    }
    return ok;
}

// A ready mark beside the file (its name and ".replace") holds the complete new
// contents of a replace in place that may not have ended: they are written over
// the file again, then the mark goes. Without a mark there is nothing to do.
bool finishReplace(const QString& target, QString* error) {
    const QString markPath = markPathOf(target);
    const QByteArray mark = native(markPath);
    const int in = ::open(mark.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0 && errno == ENOENT) return true;
    int err = in < 0 ? errno : 0;
    struct stat st;
    if (in >= 0 && ::fstat(in, &st) != 0) err = errno;
    if (in >= 0 && err == 0 && !S_ISREG(st.st_mode)) err = EINVAL;
    bool ok = err == 0 && writeInPlace(in, st.st_size, target, &err);
    if (in >= 0) ::close(in);
    if (ok) {
        step();
        ok = ::unlink(mark.constData()) == 0 || errno == ENOENT;
        if (!ok) err = errno;
    }
    if (!ok) {
        *error = QCoreApplication::translate("pendrake::RecordFile",
                                             "Cannot finish writing %1 from %2: %3")
                     .arg(shortName(target), shortName(markPath), sysError(err));
        return false;
    }
    // A mark that came back after a power cut would undo later writes.
    syncDirectoryOf(target);
    return true;
}

} // namespace

namespace StorageSteps {
void exitBefore(quint64 n) {
    stepLimit = n;
}
quint64 taken() {
    return stepsTaken;
}
} // namespace StorageSteps

bool finishPendingReplace(const QString& name, QString* error) {
    QString local;
    return finishReplace(followLinks(absoluteName(name)), error ? error : &local);
}

PendingReplace::~PendingReplace() {
    discard();
}

PendingReplace::PendingReplace(PendingReplace&& other) noexcept {
    *this = std::move(other);
}

PendingReplace& PendingReplace::operator=(PendingReplace&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::exchange(other.target_, QString());
        shownName_ = std::exchange(other.shownName_, QString());
        tempPath_ = std::exchange(other.tempPath_, QString());
    }
    return *this;
}

void PendingReplace::discard() {
    if (!tempPath_.isEmpty()) ::unlink(native(tempPath_).constData());
    tempPath_.clear();
}

bool PendingReplace::prepare(const QString& targetPath, const QString& tempName,
                             const std::function<bool(int fd, int* err)>& fill, QString* error) {
    discard();
    lastErrno_ = 0;
    const QString target = followLinks(targetPath);
    const QString tempPath = QFileInfo(target).dir().filePath(tempName);
    if (!isPlainName(tempName) || QDir::cleanPath(tempPath) == target ||
        tempPath == markPathOf(target)) {
        *error = QCoreApplication::translate("pendrake::RecordFile",
                                             "Invalid temporary file name \"%1\"")
                     .arg(tempName);
        return false;
    }
    // A replace interrupted before must be finished first: the new contents
    // are made from what the file holds.
    if (!finishReplace(target, error)) return false;
    struct stat old;
    const bool exists = ::stat(native(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        lastErrno_ = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        *error = QCoreApplication::translate("pendrake::RecordFile", "Cannot replace %1: %2")
                     .arg(shortName(targetPath), sysError(lastErrno_));
        return false;
    }
    const QByteArray tmp = native(tempPath);
    ::unlink(tmp.constData()); // a left-over (or a link in its place) must not be reused
    const int fd = ::open(tmp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        lastErrno_ = errno;
        *error = QCoreApplication::translate("pendrake::RecordFile", "Cannot create %1: %2")
                     .arg(tempName, sysError(lastErrno_));
        return false;
    }
    if (exists) keepOwnership(fd, old);
    int err = 0;
    bool ok = fill(fd, &err);
    if (ok && !flush(fd)) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.constData());
        lastErrno_ = err;
        *error = QCoreApplication::translate("pendrake::RecordFile", "Cannot write %1: %2")
                     .arg(tempName, sysError(err));
        return false;
    }
    target_ = target;
    shownName_ = shortName(targetPath);
    tempPath_ = tempPath;
    return true;
}

bool PendingReplace::commit(QString* error) {
    if (tempPath_.isEmpty()) {
        *error =
            QCoreApplication::translate("pendrake::RecordFile", "Nothing prepared to replace %1")
                .arg(shownName_);
        return false;
    }
    const QByteArray tmp = native(tempPath_);
    struct stat st;
    const bool linked = ::stat(native(target_).constData(), &st) == 0 && st.st_nlink > 1;
    // Renaming over a file with other names would leave them on the old
    // contents: it is written in place instead, from a ready mark that a kill
    // leaves for the next open to finish.
    const QString to = linked ? markPathOf(target_) : target_;
    step();
    if (::rename(tmp.constData(), native(to).constData()) != 0) {
        const int err = errno;
        discard();
        *error = QCoreApplication::translate("pendrake::RecordFile", "Cannot replace %1: %2")
                     .arg(shownName_, sysError(err));
        return false;
    }
    tempPath_.clear();
    syncDirectoryOf(target_);
    if (linked && !finishReplace(target_, error)) {
        *error += QCoreApplication::translate("pendrake::RecordFile",
                                              " (it is finished when the file is next opened)");
        return false;
    }
    return true;
}

bool PendingReplace::prepareCopy(const QString& from, const QString& to, QString* error,
                                 CopyFailure* failure) {
    QString local;
    QString& err = error ? *error : local;
    err.clear();
    discard();
    CopyFailure unused;
    CopyFailure& why = failure ? *failure : unused;
    why = CopyFailure{to, false, 0};
    if (OpenFiles::isOpen(from) || OpenFiles::isOpen(to)) {
        why.file = OpenFiles::isOpen(from) ? from : to;
        err = QCoreApplication::translate("pendrake::RecordFile", "%1 is in use").arg(why.file);
        return false;
    }
    if (!finishPendingReplace(from, &err)) {
        why.file = from;
        return false;
    }
    int e = 0;
    const int in = openRegular(absoluteName(from), O_RDONLY, 0, &e);
    if (in < 0) {
        why = CopyFailure{from, true, e};
        err = QCoreApplication::translate("pendrake::RecordFile", "Cannot open %1: %2")
                  .arg(from, sysError(e));
        return false;
    }
    // The copy's own temporary name, never read back.
    const QString tempName = QFileInfo(to).fileName() + QStringLiteral(".tmp");
    bool readFailed = false;
    const bool ok = prepare(
        absoluteName(to), tempName,
        [&](int out, int* werr) {
            // Fixed-size blocks up to the end the source has when read.
            QByteArray block(static_cast<qsizetype>(kBlock), '\0');
            for (off_t at = 0;;) {
                const qint64 got = readFully(in, block.data(), block.size(), at);
                if (got < 0) {
                    *werr = errno;
                    readFailed = true;
                    why = CopyFailure{from, true, errno};
                    return false;
                }
                if (got > 0 && !writeFully(out, block.constData(), got, at)) {
                    *werr = errno;
                    return false;
                }
                if (got < block.size()) return true;
                at += got;
            }
        },
        &err);
    ::close(in);
    if (!ok && !readFailed) why.err = lastErrno_;
    if (!ok && readFailed)
        err = QCoreApplication::translate("pendrake::RecordFile", "Cannot read %1: %2")
                  .arg(from, err);
    return ok;
}

namespace {

FileStamp stampFrom(const struct stat& st, const QString& path) {
    FileStamp s;
    s.writes = writes().value(path);
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// Bytes start..size of one file into another at the same offsets, in the
// kernel (copy_file_range shares the blocks on file systems that can), falling
// back to copying through a buffer where the kernel cannot.
bool copyInKernel(int from, int to, qint64 size, int* err, qint64 start = 0) {
    loff_t in = start, out = start;
    while (in < size) {
        const ssize_t n = ::copy_file_range(from, &in, to, &out, static_cast<size_t>(size - in), 0);
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) { // the source is shorter than counted
            *err = EIO;
            return false;
        }
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) {
            *err = errno;
            return false;
        }
        // What is left goes through user space.
        return copyBytes(from, to, size, err, in);
    }
    return true;
}

// The new contents go to tempName beside the file the target name leads to
// through fill(), are flushed, and then take the target's place (see
// PendingReplace). On failure the target is untouched, or, when the write in
// place failed, its ready mark keeps the new contents; the error says why.
bool replaceThroughTemp(const QString& targetPath, const QString& tempName,
                        const std::function<bool(int fd, int* err)>& fill, QString* error) {
    PendingReplace replace;
    return replace.prepare(targetPath, tempName, fill, error) && replace.commit(error);
}

} // namespace

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::fail(const QString& what, int err) const {
    error_ = err ? QStringLiteral("%1: %2").arg(what, sysError(err)) : what;
    return false;
}

bool RecordFile::open(const QString& name, int recordLength) {
    close();
    error_.clear();
    if (name.isEmpty())
        return fail(QCoreApplication::translate("pendrake::RecordFile", "No file name given"), 0);
    if (recordLength <= 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Invalid record length %1 for %2")
                .arg(recordLength)
                .arg(name),
            0);
    const QString path = absoluteName(name);
    QString unfinished;
    if (!finishReplace(followLinks(path), &unfinished)) return fail(unfinished, 0);
    int err = 0;
    const int fd = openRegular(path, O_RDWR | O_CREAT, 0600, &err);
    if (fd < 0)
        return fail(QCoreApplication::translate("pendrake::RecordFile", "Cannot open %1").arg(name),
                    err);
    fd_ = fd;
    name_ = name;
    path_ = path;
    length_ = recordLength;
    enter(this, path_);
    return true;
}

void RecordFile::close() {
    if (!path_.isEmpty()) leave(this, path_);
    path_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::isOpen() const {
    return fd_ >= 0;
}

qint64 RecordFile::count() const {
    if (fd_ < 0) return 0;
    struct stat st;
    if (::fstat(fd_, &st) != 0) {
        fail(QCoreApplication::translate("pendrake::RecordFile", "Cannot read %1").arg(name_),
             errno);
        return 0;
    }
    return static_cast<qint64>(st.st_size) / length_;
}

bool RecordFile::read(qint64 n, QByteArray& record) const {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    const qint64 total = count();
    if (n < 1 || n > total)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "Record %1 is not in %2 (%3 records)")
                        .arg(n)
                        .arg(name_)
                        .arg(total),
                    0);
    record.resize(length_);
    const qint64 got =
        readFully(fd_, record.data(), length_, static_cast<off_t>((n - 1) * length_));
    if (got < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Cannot read %1").arg(name_),
            errno);
    if (got != length_)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Record %1 of %2 is incomplete")
                .arg(n)
                .arg(name_),
            0);
    return true;
}

bool RecordFile::write(qint64 n, const QByteArray& record) {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    if (record.size() != length_)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "A record of %1 is %2 bytes, not %3")
                        .arg(name_)
                        .arg(length_)
                        .arg(record.size()),
                    0);
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Cannot write %1").arg(name_),
            errno);
    const qint64 oldSize = st.st_size;
    const qint64 total = oldSize / length_;
    // Only the next position grows the file: a gap would be records of NULs.
    if (n < 1 || n > total + 1)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "Record %1 cannot be written to %2 (%3 records)")
                        .arg(n)
                        .arg(name_)
                        .arg(total),
                    0);
    const off_t offset = static_cast<off_t>((n - 1) * length_);
    const bool ok = writeFully(fd_, record.constData(), length_, offset);
    wrote(path_);
    if (ok) return true;
    const int err = errno;
    // A part-written new record must not count: cut the file back to whole records.
    if (offset + length_ > oldSize) {
        struct stat now;
        if (::fstat(fd_, &now) == 0 && now.st_size > offset) {
            while (::ftruncate(fd_, offset) != 0 && errno == EINTR) {
            }
        }
    }
    return fail(QCoreApplication::translate("pendrake::RecordFile", "Cannot write record %1 of %2")
                    .arg(n)
                    .arg(name_),
                err);
}

qint64 RecordFile::recordsInHole(qint64 n, qint64 most) const {
    const off_t at = static_cast<off_t>((n - 1) * length_);
    off_t data = ::lseek(fd_, at, SEEK_DATA);
    if (data < 0) {
        // No data after `at`: a hole up to the end of the file, as it is now. Any other
        // failure (no holes known here) reads the file as it is.
        struct stat st;
        if (errno != ENXIO || ::fstat(fd_, &st) != 0) return 0;
        data = st.st_size;
    }
    return data > at ? std::min<qint64>((data - at) / length_, most) : 0;
}

FileStamp RecordFile::stamp() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return FileStamp();
    return stampFrom(st, path_);
}

bool RecordFile::scan(const std::function<bool(qint64 n, const char* record)>& visit, qint64 first,
                      qint64 last) const {
    return scanBlocks(
        [this, &visit](qint64 n, const char* records, qint64 count) {
            for (qint64 i = 0; i < count; ++i)
                if (!visit(n + i, records + i * length_)) return false;
            return true;
        },
        first, last);
}

bool RecordFile::scanBlocks(
    const std::function<bool(qint64 first, const char* records, qint64 count)>& visit, qint64 first,
    qint64 last) const {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    const qint64 total = count();
    first = std::max<qint64>(first, 1);
    last = last < 0 ? total : std::min(last, total);
    if (first > last) return true;
    const qint64 perBlock = std::max<qint64>(1, kScanBlock / length_);
    const qint64 blockRecords = std::min(perBlock, last - first + 1);
    // Every byte is read into it before it is handed over: no need to clear it first.
    QByteArray block(static_cast<qsizetype>(blockRecords * length_), Qt::Uninitialized);
    QByteArray zeros;
    for (qint64 n = first; n <= last;) {
        // Records wholly inside a hole of a sparse file read as zeros: they are
        // handed over from zeroed records without reading the hole.
        if (qint64 inHole = recordsInHole(n, last - n + 1); inHole > 0) {
            if (zeros.isEmpty()) zeros = QByteArray(block.size(), '\0');
            while (inHole > 0) {
                const qint64 some = std::min(inHole, blockRecords);
                if (!visit(n, zeros.constData(), some)) return true;
                n += some;
                inHole -= some;
            }
            continue;
        }
        const qint64 want = std::min(perBlock, last - n + 1) * length_;
        const qint64 got =
            readFully(fd_, block.data(), want, static_cast<off_t>((n - 1) * length_));
        if (got < 0)
            return fail(
                QCoreApplication::translate("pendrake::RecordFile", "Cannot read %1").arg(name_),
                errno);
        // The file may have shrunk since it was counted: whole records only.
        const qint64 whole = got / length_;
        if (whole > 0 && !visit(n, block.constData(), whole)) return true;
        n += whole;
        if (got < want) break;
    }
    return true;
}

bool RecordFile::readAll(QByteArray& records) const {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    const qint64 size = count() * length_;
    if (size > kMaxReadAll) {
        records.clear();
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "%1 is too large to be read at once")
                        .arg(name_),
                    0);
    }
    records.resize(size);
    const qint64 got = readFully(fd_, records.data(), size, 0);
    if (got < 0) {
        records.clear();
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Cannot read %1").arg(name_),
            errno);
    }
    // The file may have shrunk between the count and the read: keep whole records.
    records.resize(got - got % length_);
    return true;
}

bool RecordFile::checkTempName(const QString& tempName) const {
    if (isPlainName(tempName) && tempName != QFileInfo(path_).fileName()) return true;
    return fail(
        QCoreApplication::translate("pendrake::RecordFile", "Invalid temporary file name \"%1\"")
            .arg(tempName),
        0);
}

bool RecordFile::replaceWith(const std::function<bool(int fd, int* err)>& fill,
                             const QString& tempName) {
    QString error;
    const bool replaced = replaceThroughTemp(path_, tempName, fill, &error);
    return followReplace(replaced, error);
}

bool RecordFile::followReplace(bool replaced, const QString& error) {
    wrote(path_);
    // A write in place that failed part-way leaves its ready mark: the handles
    // must not read the torn file, so they reopen, which tries it again.
    if (!replaced && !QFileInfo::exists(markPathOf(followLinks(path_)))) return fail(error, 0);
    // Every handle on the file, this one too, still holds the old contents.
    bool ok = true;
    const QList<RecordFile*> handles = table().value(path_);
    for (RecordFile* h : handles) {
        if (!h->reopen() && h == this) ok = false;
    }
    if (!replaced) return fail(error, 0);
    return ok;
}

bool RecordFile::checkWholeRecords(const QByteArray& records, const QString& tempName) const {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    if (records.size() % length_ != 0)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "%1 bytes are not whole records of %2")
                        .arg(records.size())
                        .arg(name_),
                    0);
    if (!checkTempName(tempName)) return false;
    return true;
}

bool RecordFile::replaceAll(const QByteArray& records, const QString& tempName) {
    if (!checkWholeRecords(records, tempName)) return false;
    return replaceWith(
        [&](int fd, int* err) {
            if (!writeFully(fd, records.constData(), records.size(), 0)) {
                *err = errno;
                return false;
            }
            // The records are rewritten in place: the bytes of a trailing partial
            // record stay behind them.
            struct stat st;
            if (::fstat(fd_, &st) != 0) {
                *err = errno;
                return false;
            }
            const qint64 whole = static_cast<qint64>(st.st_size) / length_ * length_;
            QByteArray tail(static_cast<qsizetype>(st.st_size - whole), '\0');
            const qint64 got = readFully(fd_, tail.data(), tail.size(), static_cast<off_t>(whole));
            if (got != tail.size()) {
                *err = got < 0 ? errno : EIO;
                return false;
            }
            if (writeFully(fd, tail.constData(), tail.size(), static_cast<off_t>(records.size())))
                return true;
            *err = errno;
            return false;
        },
        tempName);
}

bool RecordFile::rewriteInOrder(const std::vector<quint32>& order, const QString& tempName,
                                qint64 bufferBytes) {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    if (!checkTempName(tempName)) return false;
    const qint64 k = static_cast<qint64>(order.size());
    if (k > count())
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 changed since it was counted")
                .arg(name_),
            0);
    // Where each record goes; a number out of range or given twice is refused.
    std::vector<quint32> place(static_cast<std::size_t>(k), 0);
    for (qint64 i = 0; i < k; ++i) {
        const quint32 n = order[static_cast<std::size_t>(i)];
        if (n < 1 || n > k || place[n - 1] != 0)
            return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                    "Invalid order of the records of %1")
                            .arg(name_),
                        0);
        place[n - 1] = static_cast<quint32>(i + 1);
    }
    bool changed = false;
    const bool ok = replaceWith(
        [&](int out, int* err) {
            const qint64 perPass = std::max<qint64>(1, bufferBytes / length_);
            QByteArray buffer(
                static_cast<qsizetype>(std::min(perPass, std::max<qint64>(k, 1)) * length_),
                Qt::Uninitialized);
            for (qint64 lo = 1; lo <= k; lo += perPass) {
                const qint64 hi = std::min(k, lo + perPass - 1);
                qint64 gathered = 0;
                if (!scan(
                        [&](qint64 n, const char* r) {
                            const qint64 to = place[static_cast<std::size_t>(n - 1)];
                            if (to >= lo && to <= hi) {
                                std::memcpy(buffer.data() + (to - lo) * length_, r,
                                            static_cast<std::size_t>(length_));
                                ++gathered;
                            }
                            return true;
                        },
                        1, k)) {
                    *err = EIO;
                    return false;
                }
                if (gathered != hi - lo + 1) {
                    changed = true;
                    *err = EIO;
                    return false;
                }
                if (!writeFully(out, buffer.constData(), gathered * length_,
                                static_cast<off_t>((lo - 1) * length_))) {
                    *err = errno;
                    return false;
                }
            }
            // The records after them and any partial record's bytes, as they are.
            struct stat st;
            if (::fstat(fd_, &st) != 0) {
                *err = errno;
                return false;
            }
            const qint64 from = k * length_;
            const qint64 rest = static_cast<qint64>(st.st_size) - from;
            if (rest <= 0) return true;
            QByteArray block(static_cast<qsizetype>(std::min(rest, kBlock)), Qt::Uninitialized);
            for (qint64 at = 0; at < rest;) {
                const qint64 want = std::min<qint64>(block.size(), rest - at);
                const qint64 got =
                    readFully(fd_, block.data(), want, static_cast<off_t>(from + at));
                if (got < 0) {
                    *err = errno;
                    return false;
                }
                if (got > 0 &&
                    !writeFully(out, block.constData(), got, static_cast<off_t>(from + at))) {
                    *err = errno;
                    return false;
                }
                if (got < want) break; // shrunk meanwhile: what there is
                at += got;
            }
            return true;
        },
        tempName);
    if (!ok && changed)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "%1 changed while it was being rewritten")
                        .arg(name_),
                    0);
    return ok;
}

bool RecordFile::appendAll(const QByteArray& records, const QString& tempName) {
    PendingReplace replace;
    FileStamp from;
    const auto noStops = [](double) { return true; };
    return prepareAppend(replace, from, records, tempName, noStops) == Staged::Done &&
           commitAppend(replace, from) == Staged::Done;
}

RecordFile::Staged RecordFile::prepareAppend(PendingReplace& replace, FileStamp& from,
                                             const QByteArray& records, const QString& tempName,
                                             const std::function<bool(double share)>& step) {
    if (!checkWholeRecords(records, tempName)) return Staged::Failed;
    const FileStamp now = stamp();
    if (now.size < 0) {
        fail(name_, errno);
        return Staged::Failed;
    }
    if (from.size >= 0 && from != now) return changedMeanwhile();
    from = now;
    const qint64 at = count() * length_;
    const qint64 total = at + records.size();
    bool cancelled = false;
    QString error;
    const bool ok = replace.prepare(
        path_, tempName,
        [&](int out, int* err) {
            for (qint64 done = 0; done < total;) {
                const qint64 end = std::min(total, done + kAppendSlice);
                if (done < at && !copyInKernel(fd_, out, std::min(end, at), err, done))
                    return false;
                if (end > at) {
                    const qint64 begin = std::max(done, at);
                    if (!writeFully(out, records.constData() + (begin - at), end - begin,
                                    static_cast<off_t>(begin))) {
                        *err = errno;
                        return false;
                    }
                }
                done = end;
                if (!step(double(done) / double(total))) {
                    cancelled = true;
                    *err = ECANCELED;
                    return false;
                }
            }
            return true;
        },
        &error);
    if (cancelled) return Staged::Cancelled;
    if (ok) return Staged::Done;
    fail(error, 0);
    return Staged::Failed;
}

RecordFile::Staged RecordFile::changedMeanwhile() const {
    fail(QStringLiteral("%1 changed while the records were being added").arg(name_), 0);
    return Staged::Changed;
}

RecordFile::Staged RecordFile::commitAppend(PendingReplace& replace, const FileStamp& from) {
    if (stampOf(name_) != from) {
        replace.discard();
        return changedMeanwhile();
    }
    QString error;
    const bool replaced = replace.commit(&error);
    return followReplace(replaced, error) ? Staged::Done : Staged::Failed;
}

bool RecordFile::deleteRecord(qint64 k, const QString& tempName) {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    const qint64 total = count();
    if (k < 1 || k > total)
        return fail(QCoreApplication::translate("pendrake::RecordFile",
                                                "Record %1 is not in %2 (%3 records)")
                        .arg(k)
                        .arg(name_)
                        .arg(total),
                    0);
    return keepOnlyNumbers([k](qint64 n, const char*) { return n != k; }, tempName);
}

bool RecordFile::keepOnly(const std::function<bool(const char* record)>& keep,
                          const QString& tempName) {
    return keepOnlyNumbers([&keep](qint64, const char* r) { return keep(r); }, tempName);
}

bool RecordFile::keepOnlyNumbers(const std::function<bool(qint64 n, const char* record)>& keep,
                                 const QString& tempName) {
    if (fd_ < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "%1 is not open").arg(name_), 0);
    if (!checkTempName(tempName)) return false;
    return replaceWith(
        [&](int out, int* err) {
            // Kept records are gathered a block at a time: one write per block.
            QByteArray pending;
            pending.reserve(static_cast<qsizetype>(kScanBlock / length_ * length_ + length_));
            off_t at = 0;
            bool ok = true;
            const auto flush = [&] {
                if (!writeFully(out, pending.constData(), pending.size(), at)) return false;
                at += pending.size();
                pending.clear();
                return true;
            };
            const bool read = scan(
                [&](qint64 n, const char* r) {
                    if (keep(n, r)) pending.append(r, length_);
                    if (pending.size() + length_ > kScanBlock) ok = flush();
                    return ok;
                },
                1, -1);
            if (ok && read) ok = flush();
            if (!read) {
                *err = EIO;
                return false;
            }
            if (!ok) *err = errno;
            return ok;
        },
        tempName);
}

bool RecordFile::reopen() {
    if (path_.isEmpty())
        return fail(QCoreApplication::translate("pendrake::RecordFile", "No file to reopen"), 0);
    QString unfinished;
    int err = 0;
    const int fd = finishReplace(followLinks(path_), &unfinished)
                       ? openRegular(path_, O_RDWR | O_CREAT, 0600, &err)
                       : -1;
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    // A handle that cannot follow the new file reads nothing rather than the old
    // contents; it stays in the table, as its window still holds it.
    if (fd < 0 && !unfinished.isEmpty()) return fail(unfinished, 0);
    if (fd < 0)
        return fail(
            QCoreApplication::translate("pendrake::RecordFile", "Cannot open %1 again").arg(name_),
            err);
    error_.clear();
    return true;
}

FileStamp stampOf(const QString& name) {
    const QString path = absoluteName(name);
    struct stat st;
    if (::stat(native(path).constData(), &st) != 0) {
        FileStamp s;
        s.writes = writes().value(path);
        return s;
    }
    return stampFrom(st, path);
}

namespace OpenFiles {
int handles(const QString& name) {
    if (name.isEmpty()) return 0;
    return static_cast<int>(table().value(absoluteName(name)).size());
}
} // namespace OpenFiles

bool copyFileReplacing(const QString& from, const QString& to, QString* error) {
    QString local;
    QString& err = error ? *error : local;
    PendingReplace copy;
    const bool ok = copy.prepareCopy(from, to, &err) && copy.commit(&err);
    wrote(absoluteName(to));
    return ok;
}

} // namespace pendrake
