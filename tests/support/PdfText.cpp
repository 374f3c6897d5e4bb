// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace pendrake::test {

namespace {

// Runs the tool once and returns all it writes; the final "-" argument sends the text to standard
// output instead of a file.
QString runPdfToText(const QString& mode, const QString& pdfPath) {
    QProcess process;
    // Arguments go straight to the program, no shell in between.
    process.start(
        QStringLiteral("pdftotext"),
        {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    // A tool that cannot start, takes over 60 seconds, crashes or exits with an error code gives a
    // null string, so callers get no text rather than part of it.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescape(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand must come last: "&amp;lt;" then ends as the literal text "&lt;", where
    // decoding it first would go on to make "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

} // namespace

QString pdfToText(const QString& pdfPath) {
    return runPdfToText(QStringLiteral("-layout"), pdfPath);
}

QList<PdfWord> pdfWords(const QString& pdfPath) {
    // One pattern finds page starts and words alike, so matches come in document order and a word
    // belongs to the last page tag before it.
    static const QRegularExpression re(
        QStringLiteral("<page\\b|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    const QString xml = runPdfToText(QStringLiteral("-bbox"), pdfPath);
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append(
            {unescape(m.captured(3)), page, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

QStringList pdfPages(const QString& pdfPath) {
    QStringList pages = pdfToText(pdfPath).split(QLatin1Char('\f'));
    // "one\ftwo\f" splits into three pieces, the last one empty. A failed run splits into one
    // empty piece, so the list ends up empty.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString pdfOutputPath(const QString& name) {
    return QDir::current().filePath(name);
}

} // namespace pendrake::test
