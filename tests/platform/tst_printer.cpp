// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfText.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QFile>
#include <QMap>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace pendrake;

// Prints through QtPrinter into PDF files and reads them back with PDF tools to check text,
// layout, pages, images, titles and file names. Each test gets a new work directory and a printer
// aimed at a fixed PDF path, while one scripted dialogs object serves the whole run and is checked
// after each test. A document begins with the first output and ends with endDoc() or abort(), so a
// PDF is read only after endDoc(). Tests of the environment variable and of the fallback folder
// build their own printer, because a set output path would hide what they check.
class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        work_ = std::make_unique<test::WorkDir>();
        printer_ = std::make_unique<QtPrinter>(dialogs_);
        printer_->setPdfOutput(test::pdfOutputPath());
    }
    void cleanup() {
        // The printer goes before its directory, and the dialogs are checked last, so a message
        // raised while the printer is destroyed still counts.
        printer_.reset();
        work_.reset();
        PENDRAKE_VERIFY_DIALOGS(dialogs_);
    }

    void linesInOrder();
    void lineBreaksInsideALine_data();
    void lineBreaksInsideALine();
    void tabsAdvanceToStops();
    void fullPageBreaks();
    void newPageStartsAPage();
    void imageOnItsOwnPage();
    void longLineWrapsInsteadOfBeingCut();
    void eachDocumentItsOwnFile();
    void nothingPrintedNothingSent();
    void unwritableOutputIsReported();
    void environmentForcesPdf();
    void noPrinterWritesPdfAndSaysWhere();
    void documentNameAndPages();
    void abortLeavesNothing();
    void failureShowsUntilTheEnd();
    void withoutHomeThePdfGoesToTheDataDirectory();

private:
    // Blank lines, indentation and form feeds are dropped. Tests that care about empty lines or
    // page limits therefore read pdfToText() or pdfPages() directly.
    QStringList lines(const QString& pdf) {
        QStringList out;
        for (const QString& l : test::pdfToText(pdf).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) out << l.trimmed().remove(QLatin1Char('\f'));
        return out;
    }
    // Gives an empty string unless exactly one file was written, so a missing or an extra document
    // makes the caller's comparison fail.
    QString only() {
        if (printer_->pdfFiles().size() != 1) return QString();
        return printer_->pdfFiles().first();
    }

    // Declared before the printer and so destroyed after it, as the printer is built on it.
    test::ScriptedDialogs dialogs_;
    std::unique_ptr<test::WorkDir> work_;
    std::unique_ptr<QtPrinter> printer_;
};

void PrinterTest::linesInOrder() {
    printer_->print("Phone Log/Pendrake v1.5");
    printer_->print("");
    printer_->print("Printed with Pendrake v1.5");
    QVERIFY(printer_->endDoc());
    QCOMPARE(only(), test::pdfOutputPath());
    const QStringList got = lines(only());
    // This shows only the order, since lines() leaves out the empty line.
    QCOMPARE(got, QStringList({"Phone Log/Pendrake v1.5", "Printed with Pendrake v1.5"}));
    // The empty line is kept as an empty line between them.
    const QString text = test::pdfToText(only());
    // Two line ends with nothing but white space between them must separate the two texts.
    QVERIFY2(text.contains(QRegularExpression("v1\\.5\\n\\s*\\n\\s*Printed")), qPrintable(text));
}

void PrinterTest::lineBreaksInsideALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("CR LF") << "first\r\nsecond" << QStringList{"first", "second"};
    // lines() drops whatever blank lines the leading breaks produce, so only the text is expected.
    QTest::newRow("leading CR LFs")
        << "\r\n\r\nMessage to: Mary" << QStringList{"Message to: Mary"};
    QTest::newRow("LF alone") << "one\ntwo" << QStringList{"one", "two"};
    QTest::newRow("three pieces") << "a\r\nb\r\nc" << QStringList{"a", "b", "c"};
}

void PrinterTest::lineBreaksInsideALine() {
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    printer_->print(line);
    QVERIFY(printer_->endDoc());
    QCOMPARE(lines(only()), expected);
}

// The first row gives the scale: "Name" marks the left edge and "Phone" the first stop. The other
// rows are then measured in multiples of that distance.
void PrinterTest::tabsAdvanceToStops() {
    printer_->print("Name\tPhone");
    printer_->print("\t\t\t\t\tSmith Street");
    printer_->print("abcdefgh\tX"); // exactly one stop of text: the tab goes to the next
    printer_->print("\t\t\tMary\tJones");
    QVERIFY(printer_->endDoc());
    QMap<QString, test::PdfWord> at;
    // The map is keyed by the word, and a repeated word would replace the earlier one, so every
    // word printed here is different.
    for (const test::PdfWord& w : test::pdfWords(only()))
        at.insert(w.text, w);
    // Checked first because at[] on a missing word would quietly insert an empty entry and compare
    // its coordinates.
    for (const char* word : {"Name", "Phone", "Smith", "Street", "abcdefgh", "X", "Mary", "Jones"})
        QVERIFY2(at.contains(word), word);
    const double left = at["Name"].x;
    const double stop = at["Phone"].x - left;
    // A stop is 8 average character widths of a 9-12 point font, in points.
    QVERIFY2(stop > 25 && stop < 60, qPrintable(QString::number(stop)));
    QCOMPARE(at["Phone"].y, at["Name"].y);
    // Five leading tabs put the text five stops from the left edge, within half a point.
    QVERIFY(qAbs(at["Smith"].x - left - 5 * stop) < 0.5);
    // Only a lower bound, so it does not matter which stop at or after the first one X lands on.
    QVERIFY(at["X"].x - left >= stop - 0.5);
    QVERIFY(qAbs(at["Mary"].x - left - 3 * stop) < 0.5);
    // "Mary" starts at stop 3 and is shorter than a stop, so one more tab leads to stop 4.
    QVERIFY(qAbs(at["Jones"].x - left - 4 * stop) < 0.5);
    // Everything stays on the page (A4 or Letter: under 612 points wide).
    QVERIFY(at["Street"].x < 612);
}

void PrinterTest::fullPageBreaks() {
    for (int i = 1; i <= 150; ++i)
        printer_->print(QStringLiteral("Line %1").arg(i));
    QVERIFY(printer_->endDoc());
    const QStringList pages = test::pdfPages(only());
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    QVERIFY(pages.first().contains(QRegularExpression("\\bLine 1\\b")));
    QVERIFY(!pages.first().contains("Line 150"));
    QVERIFY(pages.last().contains("Line 150"));
    // Nothing lost or doubled across the break.
    QStringList all;
    for (const QString& l : lines(only()))
        all << l;
    QCOMPARE(all.size(), 150);
    for (int i = 0; i < 150; ++i)
        QCOMPARE(all.at(i), QStringLiteral("Line %1").arg(i + 1));
}

void PrinterTest::newPageStartsAPage() {
    printer_->print("one");
    printer_->newPage();
    printer_->print("two");
    QVERIFY(printer_->endDoc());
    const QStringList pages = test::pdfPages(only());
    // Exactly two pages also shows that newPage() leaves no blank page between the texts.
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(0).contains("one") && !pages.at(0).contains("two"));
    QVERIFY(pages.at(1).contains("two"));
}

void PrinterTest::imageOnItsOwnPage() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    printer_->print("Before");
    // There is no newPage() call here: printImage() itself has to break the page before and after
    // the picture, which gives three pages.
    printer_->printImage(image);
    printer_->print("After");
    QVERIFY(printer_->endDoc());
    const QStringList pages = test::pdfPages(only());
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.at(0).contains("Before"));
    // The picture's page carries no text, so its extracted text is empty.
    QVERIFY(pages.at(1).trimmed().isEmpty());
    QVERIFY(pages.at(2).contains("After"));
    QProcess images;
    images.start("pdfimages", {"-list", only()});
    QVERIFY(images.waitForFinished(60000));
    const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split('\n');
    // Header lines, then one row per image, the page number first.
    QStringList imageRows;
    // A row starts with page, number and type. Asking for the type "image" passes over the header
    // and entries of other types, and simplified() strips the padding, so a row for page 2 starts
    // with "2 ".
    for (const QString& r : rows)
        if (r.contains(QRegularExpression("^\\s*\\d+\\s+\\d+\\s+image")))
            imageRows << r.simplified();
    QCOMPARE(imageRows.size(), 1);
    QVERIFY2(imageRows.first().startsWith("2 "), qPrintable(imageRows.first()));
}

// The 60 words and their spaces make 410 characters, too many for one line of the page.
// simplified() turns the wrapped line ends into single spaces, so the comparison holds only if no
// word is lost and no break falls inside a word.
void PrinterTest::longLineWrapsInsteadOfBeingCut() {
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    printer_->print(words.join(' '));
    printer_->print("next");
    QVERIFY(printer_->endDoc());
    const QString text = test::pdfToText(only()).simplified();
    QVERIFY2(text.startsWith(words.join(' ')), qPrintable(text));
    QVERIFY(text.endsWith("next"));
}

void PrinterTest::eachDocumentItsOwnFile() {
    printer_->print("copy one");
    QVERIFY(printer_->endDoc());
    printer_->print("copy two");
    QVERIFY(printer_->endDoc());
    const QStringList files = printer_->pdfFiles();
    // The output path was set once, in init(). The printer makes the second name itself by adding
    // "-2", and pdfFiles() keeps the files of earlier documents.
    QCOMPARE(files, QStringList({test::pdfOutputPath(), test::pdfOutputPath("printed-2.pdf")}));
    QCOMPARE(lines(files.at(0)), QStringList{"copy one"});
    QCOMPARE(lines(files.at(1)), QStringList{"copy two"});
}

void PrinterTest::nothingPrintedNothingSent() {
    // Ending a document that was never begun counts as success and creates no file.
    QVERIFY(printer_->endDoc());
    QVERIFY(printer_->pdfFiles().isEmpty());
    QVERIFY(!QFile::exists(test::pdfOutputPath()));
}

void PrinterTest::unwritableOutputIsReported() {
    // The folders do not exist, so the file cannot be opened.
    const QString bad = work_->file("no/such/folder/out.pdf");
    printer_->setPdfOutput(bad);
    // Expected once, although two lines are printed and endDoc() fails as well: a failed document
    // brings a single box.
    dialogs_.expectMessage("Printing failed: the file " + bad + " could not be written.",
                           kDefaultTitle, Buttons::Ok, Answer::Ok, Icon::Warning);
    printer_->print("lost");
    printer_->print("still one message");
    QVERIFY(!printer_->endDoc());
    // A failed document is not listed, which is why only() finds just the later one below.
    QVERIFY(printer_->pdfFiles().isEmpty());
    // The next document starts afresh.
    printer_->setPdfOutput(test::pdfOutputPath());
    printer_->print("fine");
    QVERIFY(printer_->endDoc());
    QCOMPARE(lines(only()), QStringList{"fine"});
}

void PrinterTest::environmentForcesPdf() {
    const QString path = test::pdfOutputPath("env.pdf");
    // Set before the printer is built and kept until endDoc() is over, so it covers the printer's
    // whole use.
    qputenv("PENDRAKE_PDF_OUTPUT", path.toLocal8Bit());
    QtPrinter printer(dialogs_);
    printer.print("from the environment");
    // The result is kept so that the variable is removed before a failing check can leave the
    // function.
    const bool ok = printer.endDoc();
    qunsetenv("PENDRAKE_PDF_OUTPUT");
    QVERIFY(ok);
    QCOMPARE(printer.pdfFiles(), QStringList{path});
    QCOMPARE(lines(path), QStringList{"from the environment"});
}

void PrinterTest::noPrinterWritesPdfAndSaysWhere() {
    // With a printer present the document would not take the PDF fallback tested here.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this machine has a printer");
    QtPrinter printer(dialogs_);
    const QString folder = work_->file("Documents");
    printer.setFallbackDirectory(folder);
    printer.print("no printer here");
    // The message names the file; check it after the fact.
    dialogs_.expectMessage(QString(), kDefaultTitle, Buttons::Ok, Answer::Ok, Icon::Information);
    QVERIFY(printer.endDoc());
    // The expectation above has an empty text, so the real text is recorded as a mismatch. Taking
    // the failures out gives the test that text and keeps the planned mismatch from failing
    // cleanup().
    const QStringList failures = dialogs_.takeFailures();
    QCOMPARE(printer.pdfFiles().size(), 1);
    const QString path = printer.pdfFiles().first();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(failures.size(), 1); // only the text differed from the placeholder
    // The recorded failure shows line breaks as the characters \r\n, hence the doubled
    // backslashes.
    QVERIFY2(failures.first().contains("No printer is set up on this computer, so the document "
                                       "was saved as a PDF file:\\r\\n" +
                                       path +
                                       "\\r\\nLater documents are saved in the same folder."),
             qPrintable(failures.first()));
    QCOMPARE(lines(path), QStringList{"no printer here"});
    // A second document does not overwrite the first, and brings no second box.
    printer.print("second");
    QVERIFY(printer.endDoc());
    // An empty list means that no unexpected box came up for the second document.
    QCOMPARE(dialogs_.takeFailures(), QStringList());
    QCOMPARE(printer.pdfFiles().size(), 2);
    QVERIFY(printer.pdfFiles().at(0) != printer.pdfFiles().at(1));
    QCOMPARE(lines(printer.pdfFiles().at(0)), QStringList{"no printer here"});
}

namespace {
// The document's title as the PDF carries it.
QString pdfTitle(const QString& pdf) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    // The result is empty when pdfinfo does not finish in time, and also when the PDF has no title
    // line.
    if (!info.waitForFinished(10000)) return QString();
    // "Title:" is six characters long, so mid(6) starts right after the colon and trimmed()
    // removes the padding.
    for (const QString& l : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Title:")) return l.mid(6).trimmed();
    return QString();
}
} // namespace

void PrinterTest::documentNameAndPages() {
    printer_->setDocName("Pendrake \u2013 Dialer");
    // The page number is 1 even before anything has been printed.
    QCOMPARE(printer_->page(), 1);
    for (int i = 1; i <= 150; ++i)
        printer_->print(QStringLiteral("Line %1").arg(i));
    // Read before endDoc(), while the document is still open, and compared afterwards with the
    // pages really in the file.
    const int pages = printer_->page();
    QVERIFY(!printer_->failed());
    QVERIFY(printer_->endDoc());
    QCOMPARE(pages, test::pdfPages(only()).size());
    QVERIFY(pages >= 2);
    QCOMPARE(pdfTitle(only()), QString("Pendrake \u2013 Dialer"));
    // The name is for that document only.
    printer_->print("next");
    QVERIFY(printer_->endDoc());
    // Without a new setDocName() the second PDF has no title.
    QCOMPARE(pdfTitle(printer_->pdfFiles().last()), QString());
}

void PrinterTest::abortLeavesNothing() {
    printer_->setDocName("Pendrake \u2013 Phone Log");
    for (int i = 1; i <= 150; ++i)
        printer_->print(QStringLiteral("Line %1").arg(i));
    // By now the document has run over more than one page, so abort() has real output to discard.
    printer_->abort();
    QVERIFY(printer_->pdfFiles().isEmpty());
    QVERIFY(!QFile::exists(test::pdfOutputPath()));
    printer_->abort(); // nothing begun: nothing happens
    printer_->print("after");
    QVERIFY(printer_->endDoc());
    // The aborted document used up no file name and left no lines behind, and its title is gone as
    // well.
    QCOMPARE(lines(only()), QStringList{"after"});
    QCOMPARE(pdfTitle(only()), QString());
}

void PrinterTest::failureShowsUntilTheEnd() {
    const QString bad = work_->file("no/such/folder/out.pdf");
    printer_->setPdfOutput(bad);
    dialogs_.expectMessage("Printing failed: the file " + bad + " could not be written.",
                           kDefaultTitle, Buttons::Ok, Answer::Ok, Icon::Warning);
    printer_->print("lost");
    // The failure can be seen right after print(), so a caller can stop early. endDoc() then
    // returns false and clears the state for the next document.
    QVERIFY(printer_->failed());
    QVERIFY(!printer_->endDoc());
    QVERIFY(!printer_->failed());
}

void PrinterTest::withoutHomeThePdfGoesToTheDataDirectory() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this machine has a printer");
    // Kept so that HOME can be put back before the checks, since a failing check would leave the
    // function early and affect later tests.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    QtPrinter printer(dialogs_);
    printer.print("no home");
    dialogs_.expectMessage(QString(), kDefaultTitle, Buttons::Ok, Answer::Ok, Icon::Information);
    const bool ok = printer.endDoc();
    qputenv("HOME", home);
    dialogs_.takeFailures(); // the text names the file
    QVERIFY(ok);
    QCOMPARE(printer.pdfFiles().size(), 1);
    // No fallback directory is set on this printer, so the file is expected in the process's
    // current directory.
    QCOMPARE(QFileInfo(printer.pdfFiles().first()).absolutePath(),
             QFileInfo(QDir::currentPath()).absoluteFilePath());
    QCOMPARE(lines(printer.pdfFiles().first()), QStringList{"no home"});
}

PENDRAKE_TEST_MAIN(PrinterTest)
#include "tst_printer.moc"
