// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace pendrake {

// The default printer, used the way the windows print: line by line into one
// document that endDoc() sends. The first print of a document begins the job.
class Printer {
public:
    virtual ~Printer() = default;

    // One print line. CR LF inside it breaks it; a tab advances to the next
    // stop of 8 average character widths; a full page breaks onto a new one.
    virtual void print(const QString& line) = 0;
    virtual void newPage() = 0;
    // An image of a window, on a page of its own.
    virtual void printImage(const QImage& image) = 0;
    // Ends the document and sends it. False when nothing could be printed; the
    // printer has then already told the person why.
    virtual bool endDoc() = 0;

    // The name the print queue shows for the next document; set before its first line.
    virtual void setDocName(const QString& name) = 0;
    // Ends the document without sending it (a cancelled job, or one whose lines
    // could not all be read); nothing more is said.
    virtual void abort() = 0;
    // The page the next line goes on, from 1.
    virtual int page() const { return 1; }
    // True once the document has failed and the person has been told; what is
    // printed after that is dropped.
    virtual bool failed() const { return false; }
};

} // namespace pendrake
