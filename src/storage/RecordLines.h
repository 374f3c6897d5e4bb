// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordFile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pendrake {

// The lines of a document printed from a file's records: its head, the lines
// made from each of the records counted when it began, and its tail, handed out a
// block of records at a time so that no large file is ever held in memory. A file
// that shrinks meanwhile gives the records it still has; none is read past its end.
class RecordLines {
public:
    using Make = std::function<void(const char* record, QStringList& lines)>;

    RecordLines(const RecordFile& file, QStringList head, Make make, QStringList tail);

    // Appends the next lines. False when there are no more: the document is
    // complete, or the file could not be read (failed()).
    bool next(QStringList& lines);
    // How far through the records, from 0 to 1.
    double share() const;
    bool failed() const { return failed_; }
    QString errorString() const { return file_.errorString(); }

    static constexpr qint64 kBlock = 1024; // records per piece

private:
    const RecordFile& file_;
    QStringList head_, tail_;
    Make make_;
    qint64 count_, next_ = 1;
    bool started_ = false, done_ = false, failed_ = false;
};

} // namespace pendrake
