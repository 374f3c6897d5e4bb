// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"
#include "Printer.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace pendrake {

// The default printer, in its default font. When the system has no printer the
// document goes to a PDF file in the user's documents folder, and one message
// says where. setPdfOutput() or the environment variable PENDRAKE_PDF_OUTPUT
// send every document to a PDF file instead (the first to that name, later ones
// to "<name>-2.pdf", "<name>-3.pdf" ...).
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(Dialogs& dialogs);
    ~QtPrinter() override;

    void print(const QString& line) override;
    void newPage() override;
    void printImage(const QImage& image) override;
    bool endDoc() override;
    void setDocName(const QString& name) override { docName_ = name; }
    void abort() override;
    int page() const override { return page_; }
    bool failed() const override { return begun_ && failed_; }

    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    // Where documents go when the system has no printer (default: the user's
    // documents folder).
    void setFallbackDirectory(const QString& directory) { fallbackDirectory_ = directory; }
    // Every PDF file written so far, in order.
    const QStringList& pdfFiles() const { return pdfFiles_; }

private:
    bool begin();
    bool ensurePage();
    bool nextPage();
    void finish();
    void fail();
    QString forcedPdfPath() const;
    QString nextForcedPath(const QString& base) const;
    QString fallbackFolder() const;
    QString fallbackPdfPath() const;

    Dialogs& dialogs_;
    QString pdfOutput_;
    QString fallbackDirectory_;
    QStringList pdfFiles_;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool begun_ = false;
    bool failed_ = false;
    bool pageUsed_ = false;   // something is on the current page
    bool pageClosed_ = false; // the current page holds an image: nothing more on it
    QString pendingFallback_; // where a document without a printer is going
    bool fallbackTold_ = false;
    qreal y_ = 0;
    int page_ = 1;
    QString docName_;
};

} // namespace pendrake
