// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrinter.h"

#include "QtDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>

namespace pendrake {

QtPrinter::QtPrinter(Dialogs& dialogs) : dialogs_(dialogs) {}

QtPrinter::~QtPrinter() {
    if (painter_.isActive()) painter_.end();
}

QString QtPrinter::forcedPdfPath() const {
    if (!pdfOutput_.isEmpty()) return pdfOutput_;
    return qEnvironmentVariable("PENDRAKE_PDF_OUTPUT");
}

QString QtPrinter::nextForcedPath(const QString& base) const {
    if (!pdfFiles_.contains(base)) return base;
    QString stem = base;
    if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
        if (!pdfFiles_.contains(candidate)) return candidate;
    }
}

QString QtPrinter::fallbackFolder() const {
    if (!fallbackDirectory_.isEmpty()) return fallbackDirectory_;
    // Without HOME, Qt puts the documents folder under "/" ("//Documents").
    if (!qEnvironmentVariableIsEmpty("HOME")) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QDir().mkpath(documents)) return documents;
    }
    // The data directory, where the program works.
    return QDir::currentPath();
}

QString QtPrinter::fallbackPdfPath() const {
    const QString dir = fallbackFolder();
    QDir().mkpath(dir);
    const QString stem =
        QStringLiteral("Pendrake %1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    // Never over an earlier document.
    QString path = QDir(dir).filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

void QtPrinter::fail() {
    if (failed_) return;
    failed_ = true;
    const QString where =
        printer_ && printer_->outputFormat() == QPrinter::PdfFormat
            ? QCoreApplication::translate("pendrake::QtPrinter", "the file ") +
                  printer_->outputFileName() +
                  QCoreApplication::translate("pendrake::QtPrinter", " could not be written.")
            : QCoreApplication::translate("pendrake::QtPrinter",
                                          "the printer could not be started.");
    dialogs_.message(QCoreApplication::translate("pendrake::QtPrinter", "Printing failed: ") +
                         where,
                     kDefaultTitle, Buttons::Ok, Icon::Warning);
}

bool QtPrinter::begin() {
    if (begun_) return !failed_;
    begun_ = true;
    failed_ = false;
    pageUsed_ = false;
    pageClosed_ = false;
    pendingFallback_.clear();
    y_ = 0;
    page_ = 1;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(docName_);
    const QString forced = forcedPdfPath();
    if (!forced.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(nextForcedPath(forced));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (!names.isEmpty()) {
            printer_->setPrinterName(names.first());
        } else {
            pendingFallback_ = fallbackPdfPath();
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pendingFallback_);
        }
    }
    if (!painter_.begin(printer_.get())) {
        fail();
        return false;
    }
    // Any letter spacing turns ligatures off, so the PDF's text reads back
    // (and copies) as the letters printed rather than "fi" glyphs.
    QFont font = painter_.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    painter_.setFont(font);
    return true;
}

bool QtPrinter::ensurePage() {
    if (!pageClosed_) return true;
    if (!nextPage()) return false;
    pageUsed_ = false;
    pageClosed_ = false;
    return true;
}

bool QtPrinter::nextPage() {
    if (!printer_->newPage()) {
        fail();
        return false;
    }
    ++page_;
    y_ = 0;
    return true;
}

void QtPrinter::print(const QString& line) {
    if (!begin() || !ensurePage()) return;
    const QFont& font = painter_.font();
    const QFontMetricsF metrics(font, printer_.get());
    const qreal lineHeight = metrics.lineSpacing();
    const qreal width = printer_->width();
    const qreal height = printer_->height();
    // Tab stops every 8 average character widths, laid out here in the
    // printer's own units: Qt scales a QTextOption tab distance by the ratio
    // of the device to the screen resolution, which moves stops off the page.
    const qreal tabStop = 8 * metrics.averageCharWidth();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QStringList pieces = QtDialogs::lineBreaks(line).split(QLatin1Char('\n'));
    for (const QString& piece : pieces) {
        const bool tabbed = piece.contains(QLatin1Char('\t'));
        // Each piece is laid out once, and that layout both measures and draws it.
        // A long line without tabs wraps rather than running off the paper, its
        // lines spaced as drawText() in a rectangle spaces them.
        std::optional<QTextLayout> wrapped;
        qreal h = lineHeight;
        if (!piece.isEmpty() && !tabbed) {
            wrapped.emplace(piece, font, printer_.get());
            wrapped->setTextOption(wrapping);
            wrapped->beginLayout();
            qreal used = -metrics.leading();
            for (QTextLine l = wrapped->createLine(); l.isValid(); l = wrapped->createLine()) {
                l.setLineWidth(width);
                used = std::ceil(used + metrics.leading());
                l.setPosition(QPointF(0, used));
                used += l.ascent() + l.descent();
            }
            wrapped->endLayout();
            h = std::max(lineHeight, used);
        }
        if (pageUsed_ && y_ + h > height && !nextPage()) return;
        if (tabbed) {
            qreal x = 0;
            const QStringList parts = piece.split(QLatin1Char('\t'));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0) x = (std::floor(x / tabStop + 1e-6) + 1) * tabStop;
                if (parts.at(i).isEmpty()) continue;
                QTextLayout part(parts.at(i), font, printer_.get());
                part.beginLayout();
                QTextLine l = part.createLine();
                part.endLayout();
                // On the baseline drawText() at a point would use.
                l.draw(&painter_, QPointF(x, y_ + metrics.ascent() - l.ascent()));
                x += l.naturalTextWidth();
            }
        } else if (wrapped) {
            for (int i = 0; i < wrapped->lineCount(); ++i)
                wrapped->lineAt(i).draw(&painter_, QPointF(0, y_));
        }
        y_ += h;
        pageUsed_ = true;
    }
}

void QtPrinter::newPage() {
    if (!begin() || !ensurePage()) return;
    if (!nextPage()) return;
    pageUsed_ = false;
}

void QtPrinter::printImage(const QImage& image) {
    if (image.isNull() || !begin() || !ensurePage()) return;
    if (pageUsed_ && !nextPage()) return;
    // At the size it had on the screen, shrunk to fit the page when larger.
    const qreal imageDpi = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : qreal(96);
    qreal scale = printer_->resolution() / imageDpi;
    scale = std::min({scale, printer_->width() / qreal(image.width()),
                      printer_->height() / qreal(image.height())});
    painter_.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    pageUsed_ = true;
    pageClosed_ = true;
}

bool QtPrinter::endDoc() {
    if (!begun_) return true; // nothing was printed, nothing to send
    begun_ = false;
    if (painter_.isActive() && !painter_.end()) fail();
    const bool ok = !failed_;
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    if (ok && pdf) {
        pdfFiles_ << printer_->outputFileName();
        // Said once a run: a command that prints many documents (envelopes) must not
        // bring up a box for each of them.
        if (!pendingFallback_.isEmpty() && !fallbackTold_) {
            fallbackTold_ = true;
            dialogs_.message(
                QCoreApplication::translate("pendrake::QtPrinter",
                                            "No printer is set up on this computer, so the "
                                            "document was saved as a PDF file:\r\n") +
                    pendingFallback_ +
                    QCoreApplication::translate(
                        "pendrake::QtPrinter", "\r\nLater documents are saved in the same folder."),
                kDefaultTitle, Buttons::Ok, Icon::Information);
        }
    }
    finish();
    return ok;
}

void QtPrinter::abort() {
    if (!begun_) {
        docName_.clear();
        return;
    }
    begun_ = false;
    // A printer's queue drops the job; a PDF that was begun is ended and removed,
    // so that no part of the document is left behind.
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    const bool dropped = painter_.isActive() && !pdf && printer_->abort();
    if (painter_.isActive()) painter_.end();
    if (pdf && !dropped) QFile::remove(printer_->outputFileName());
    finish();
}

void QtPrinter::finish() {
    printer_.reset();
    failed_ = false;
    pendingFallback_.clear();
    docName_.clear();
}

} // namespace pendrake
