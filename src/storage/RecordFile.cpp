#include "RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pendrake {

namespace {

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
    const int fd = ::open(native(path).constData(), flags | O_CLOEXEC, mode);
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
    ::fsync(dfd);
    ::close(dfd);
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Writes bytes to tempPath (replacing any left-over of that name), flushes it and
// renames it over target. On failure the target is untouched and the temporary
// file removed. mode is the new file's permission bits.
bool replaceThroughTemp(const QString& tempPath, const QString& target, const char* data,
                        qint64 size, mode_t mode, QString* error) {
    const QByteArray tmp = native(tempPath);
    ::unlink(tmp.constData()); // a left-over (or a link in its place) must not be reused
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QStringLiteral("Cannot create %1: %2").arg(shortName(tempPath), sysError(errno));
        return false;
    }
    ::fchmod(fd, mode);
    bool ok = writeFully(fd, data, size, 0);
    if (ok && ::fsync(fd) != 0) ok = false;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.constData());
        *error = QStringLiteral("Cannot write %1: %2").arg(shortName(tempPath), sysError(err));
        return false;
    }
    if (::rename(tmp.constData(), native(target).constData()) != 0) {
        err = errno;
        ::unlink(tmp.constData());
        *error = QStringLiteral("Cannot replace %1: %2").arg(shortName(target), sysError(err));
        return false;
    }
    syncDirectoryOf(target);
    return true;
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
    if (name.isEmpty()) return fail(QStringLiteral("No file name given"), 0);
    if (recordLength <= 0)
        return fail(QStringLiteral("Invalid record length %1 for %2").arg(recordLength).arg(name),
                    0);
    const QString path = absoluteName(name);
    int err = 0;
    const int fd = openRegular(path, O_RDWR | O_CREAT, 0600, &err);
    if (fd < 0) return fail(QStringLiteral("Cannot open %1").arg(name), err);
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
        fail(QStringLiteral("Cannot read %1").arg(name_), errno);
        return 0;
    }
    return static_cast<qint64>(st.st_size) / length_;
}

bool RecordFile::read(qint64 n, QByteArray& record) const {
    if (fd_ < 0) return fail(QStringLiteral("%1 is not open").arg(name_), 0);
    const qint64 total = count();
    if (n < 1 || n > total)
        return fail(
            QStringLiteral("Record %1 is not in %2 (%3 records)").arg(n).arg(name_).arg(total), 0);
    record.resize(length_);
    const qint64 got =
        readFully(fd_, record.data(), length_, static_cast<off_t>((n - 1) * length_));
    if (got < 0) return fail(QStringLiteral("Cannot read %1").arg(name_), errno);
    if (got != length_)
        return fail(QStringLiteral("Record %1 of %2 is incomplete").arg(n).arg(name_), 0);
    return true;
}

bool RecordFile::write(qint64 n, const QByteArray& record) {
    if (fd_ < 0) return fail(QStringLiteral("%1 is not open").arg(name_), 0);
    if (record.size() != length_)
        return fail(QStringLiteral("A record of %1 is %2 bytes, not %3")
                        .arg(name_)
                        .arg(length_)
                        .arg(record.size()),
                    0);
    struct stat st;
    if (::fstat(fd_, &st) != 0) return fail(QStringLiteral("Cannot write %1").arg(name_), errno);
    const qint64 oldSize = st.st_size;
    const qint64 total = oldSize / length_;
    // Only the next position grows the file: a gap would be records of NULs.
    if (n < 1 || n > total + 1)
        return fail(QStringLiteral("Record %1 cannot be written to %2 (%3 records)")
                        .arg(n)
                        .arg(name_)
                        .arg(total),
                    0);
    const off_t offset = static_cast<off_t>((n - 1) * length_);
    if (writeFully(fd_, record.constData(), length_, offset)) return true;
    const int err = errno;
    // A part-written new record must not count: cut the file back to whole records.
    if (offset + length_ > oldSize) {
        struct stat now;
        if (::fstat(fd_, &now) == 0 && now.st_size > offset) {
            while (::ftruncate(fd_, offset) != 0 && errno == EINTR) {
            }
        }
    }
    return fail(QStringLiteral("Cannot write record %1 of %2").arg(n).arg(name_), err);
}

bool RecordFile::readAll(QByteArray& records) const {
    if (fd_ < 0) return fail(QStringLiteral("%1 is not open").arg(name_), 0);
    const qint64 size = count() * length_;
    records.resize(size);
    const qint64 got = readFully(fd_, records.data(), size, 0);
    if (got < 0) {
        records.clear();
        return fail(QStringLiteral("Cannot read %1").arg(name_), errno);
    }
    // The file may have shrunk between the count and the read: keep whole records.
    records.resize(got - got % length_);
    return true;
}

bool RecordFile::replaceAll(const QByteArray& records, const QString& tempName) {
    if (fd_ < 0) return fail(QStringLiteral("%1 is not open").arg(name_), 0);
    if (records.size() % length_ != 0)
        return fail(
            QStringLiteral("%1 bytes are not whole records of %2").arg(records.size()).arg(name_),
            0);
    const QString tempPath = QFileInfo(path_).dir().filePath(tempName);
    if (!isPlainName(tempName) || QDir::cleanPath(tempPath) == path_)
        return fail(QStringLiteral("Invalid temporary file name \"%1\"").arg(tempName), 0);
    struct stat st;
    mode_t mode = 0600;
    if (::fstat(fd_, &st) == 0) mode = st.st_mode & 07777;
    QString error;
    if (!replaceThroughTemp(tempPath, path_, records.constData(), records.size(), mode, &error))
        return fail(error, 0);
    // Every handle on the file, this one too, still holds the old contents.
    bool ok = true;
    const QList<RecordFile*> handles = table().value(path_);
    for (RecordFile* h : handles) {
        if (!h->reopen() && h == this) ok = false;
    }
    return ok;
}

bool RecordFile::deleteRecord(qint64 k, const QString& tempName) {
    QByteArray all;
    if (!readAll(all)) return false;
    const qint64 total = all.size() / length_;
    if (k < 1 || k > total)
        return fail(
            QStringLiteral("Record %1 is not in %2 (%3 records)").arg(k).arg(name_).arg(total), 0);
    all.remove((k - 1) * length_, length_);
    return replaceAll(all, tempName);
}

bool RecordFile::keepOnly(const std::function<bool(const char* record)>& keep,
                          const QString& tempName) {
    QByteArray all;
    if (!readAll(all)) return false;
    QByteArray kept;
    kept.reserve(all.size());
    for (qsizetype at = 0; at < all.size(); at += length_) {
        const char* rec = all.constData() + at;
        if (keep(rec)) kept.append(rec, length_);
    }
    return replaceAll(kept, tempName);
}

bool RecordFile::reopen() {
    if (path_.isEmpty()) return fail(QStringLiteral("No file to reopen"), 0);
    int err = 0;
    const int fd = openRegular(path_, O_RDWR | O_CREAT, 0600, &err);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    // A handle that cannot follow the new file reads nothing rather than the old
    // contents; it stays in the table, as its window still holds it.
    if (fd < 0) return fail(QStringLiteral("Cannot open %1 again").arg(name_), err);
    error_.clear();
    return true;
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
    err.clear();
    if (OpenFiles::isOpen(from) || OpenFiles::isOpen(to)) {
        err = QStringLiteral("%1 is in use").arg(OpenFiles::isOpen(from) ? from : to);
        return false;
    }
    int e = 0;
    const int in = openRegular(absoluteName(from), O_RDONLY, 0, &e);
    if (in < 0) {
        err = QStringLiteral("Cannot open %1: %2").arg(from, sysError(e));
        return false;
    }
    QByteArray bytes;
    struct stat st;
    bool ok = ::fstat(in, &st) == 0;
    if (ok) {
        bytes.resize(static_cast<qsizetype>(st.st_size));
        const qint64 got = readFully(in, bytes.data(), bytes.size(), 0);
        ok = got >= 0;
        if (ok) bytes.resize(got);
    }
    e = errno;
    ::close(in);
    if (!ok) {
        err = QStringLiteral("Cannot read %1: %2").arg(from, sysError(e));
        return false;
    }
    const QString target = absoluteName(to);
    struct stat dst;
    mode_t mode = 0600;
    if (::stat(native(target).constData(), &dst) == 0) {
        if (!S_ISREG(dst.st_mode)) {
            err = QStringLiteral("Cannot replace %1: %2").arg(to, sysError(EISDIR));
            return false;
        }
        mode = dst.st_mode & 07777;
    }
    const QString tempPath = target + QStringLiteral(".tmp");
    return replaceThroughTemp(tempPath, target, bytes.constData(), bytes.size(), mode, &err);
}

} // namespace pendrake
