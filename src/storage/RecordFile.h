#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace pendrake {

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

    // Opens (creating it empty, owner-only, if missing) for reading and writing.
    bool open(const QString& name, int recordLength);
    void close();
    bool isOpen() const;

    const QString& name() const { return name_; }
    int recordLength() const { return length_; }
    QString errorString() const { return error_; }

    // Whole records in the file now (a trailing partial record does not count);
    // 0 when closed or unreadable.
    qint64 count() const;

    bool read(qint64 n, QByteArray& record) const;
    // Straight to the file: any other handle reads it at once.
    bool write(qint64 n, const QByteArray& record);
    bool append(const QByteArray& record) { return write(count() + 1, record); }

    // Every whole record in one read, concatenated.
    bool readAll(QByteArray& records) const;

    // Replaces the file's whole contents with these records: written to the
    // temporary file, flushed, then renamed over the data file in one step, after
    // which every open handle on the file reads the new contents.
    bool replaceAll(const QByteArray& records, const QString& tempName);
    // Removes record k through the temporary file, closing the gap.
    bool deleteRecord(qint64 k, const QString& tempName);
    // Keeps the records for which keep() is true, in order, through the temporary file.
    bool keepOnly(const std::function<bool(const char* record)>& keep, const QString& tempName);

    // Used by the table of open files after a replace.
    bool reopen();

private:
    bool fail(const QString& what, int err) const;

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

// Copies a whole file over another, atomically; refuses when either is open in
// the program. Used by backup and restore.
bool copyFileReplacing(const QString& from, const QString& to, QString* error);

} // namespace pendrake
