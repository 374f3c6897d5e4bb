#include "PdfText.h"

#include <QDir>
#include <QProcess>

namespace pendrake::test {

QString pdfToText(const QString& pdfPath) {
    QProcess process;
    // Arguments go straight to the program, no shell in between.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                   pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPages(const QString& pdfPath) {
    QStringList pages = pdfToText(pdfPath).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString pdfOutputPath(const QString& name) {
    return QDir::current().filePath(name);
}

} // namespace pendrake::test
