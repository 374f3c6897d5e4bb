// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pendrake::test {

// The text of a PDF file as `pdftotext -layout` reads it back; empty when the
// file cannot be read. Pages are separated by form feeds ('\f').
QString pdfToText(const QString& pdfPath);

// The same, one entry per page (without the trailing empty entry).
QStringList pdfPages(const QString& pdfPath);

// One word of a PDF as `pdftotext -bbox` places it: its page (from 1) and the
// top-left corner of its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    int page = 0;
    double x = 0, y = 0;
};
QList<PdfWord> pdfWords(const QString& pdfPath);

// A path for a test's PDF output inside the current working directory. Point a
// QtPrinter at it with setPdfOutput(), or set PENDRAKE_PDF_OUTPUT to it.
QString pdfOutputPath(const QString& name = QStringLiteral("printed.pdf"));

} // namespace pendrake::test
