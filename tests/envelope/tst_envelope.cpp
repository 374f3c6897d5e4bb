// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The envelope window, opened from the records window.
#include "Envelope.h"

#include "../addresses/RecordBytes.h"
#include "AddressRecord.h"
#include "HelpBox.h"
#include "PdfText.h"
#include "PendRecs.h"
#include "QtPrinter.h"
#include "TestFiles.h"
#include "Twips.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace pendrake;
using namespace pendrake::test;

namespace {
// Takes the count so that a test states how many envelopes the window should announce:
// printQuestion(3) begins "Printing 3 envelope/s." and goes to expectMessage as the full text.
QString printQuestion(int n) {
    return "Printing " + QString::number(n) +
           " envelope/s.\r\nMake sure envelopes are inserted in printer and then push 'OK' or "
           "push 'Cancel' to quit.";
}

// The lines a printer puts on the sheet, from its print items.
QStringList sheetLines(const QStringList& items) {
    QStringList lines;
    // One print item may hold several lines, so each is split at its CR LF breaks. Empty parts
    // stay in the list, an empty item counting as one blank line, so index i is line i + 1 on the
    // sheet.
    for (const QString& item : items)
        lines << item.split("\r\n");
    return lines;
}

// The envelope window, opened by a records window on the same fakes as the person
// opens it there.
struct EnvelopeFixture : WindowFixture<Envelope> {
    std::unique_ptr<PendRecs> records;
    // Stays null while tests print to the fake printer; printOnPaper fills it, and the platform
    // made there is given a raw pointer to it.
    std::unique_ptr<QtPrinter> paper;

    EnvelopeFixture() { setUp(); }
    // The order matters: the envelope window goes first, then the records window whose click
    // opened it, then what tearDown releases, and last the printer, since the platform from
    // printOnPaper does not own it.
    void close() {
        w.reset();
        records.reset();
        tearDown();
        paper.reset();
    }

    // Windows opened from now on print to a PDF file.
    void printOnPaper(const QString& pdf) {
        // Uses tp, so setUp must have run, as it has in the constructor. Call this before
        // openFromRecords, since the records window is handed whatever *platform is at that
        // moment.
        paper = std::make_unique<QtPrinter>(tp->dialogs);
        paper->setPdfOutput(pdf);
        platform = std::make_unique<Platform>(tp->platform({.printer = paper.get()}));
    }

    // The records window shows the record of Bea: Ann's with Ann picked, or a shared one.
    void openFromRecords(bool pickAnn = true) {
        // Both files must be there before load(). Ann's street is written with two leading blanks,
        // which loadsTrimmedAddresses expects to be gone from the box.
        writeFile("Book.dat", userBytes("Ann", {}, "  1 Ann St", "Annville, AN 1", "Annland"));
        writeFile("Phone.dat", addrBytes("Bea Box", pickAnn ? "Ann" : "All", "1", "9 Bee Rd",
                                         "0.10", "0", "Beetown", "Beeland"));
        records = std::make_unique<PendRecs>(*platform);
        records->load();
        recordsControl<QAbstractButton>("Command2")->click(); // View
        if (pickAnn) pickUser("Ann");
        // Must be set before the click on Image1: the handler opens the envelope window with the
        // last value the records window passed, which fills w for the tests.
        tp->windows.handlers["Envelope"] = [this] { open(tp->windows.values.last()); };
        recordsControl<QAbstractButton>("Image1")->click(); // Envelope
        QVERIFY(w);
    }
    // The fixture's get() serves the envelope window, so the records window needs its own lookup
    // by object name. A missing or wrongly typed control aborts the run through qFatal, so callers
    // need no null check.
    template <class T> T* recordsControl(const char* name) const {
        T* c = records->findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("no records control %s", name);
        return c;
    }
    void pickUser(const QString& trimmedName) {
        auto* users = recordsControl<QComboBox>("Combo1");
        for (int i = 0; i < users->count(); ++i)
            if (users->itemText(i).trimmed() == trimmedName) {
                // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made
                // by the person, so the signal is emitted by hand as well.
                users->setCurrentIndex(i);
                emit users->activated(i);
                return;
            }
        QFAIL(qPrintable("no user " + trimmedName));
    }
};

// The street of record n of "Phone.dat", as stored.
QString storedStreet(qint64 n) {
    // Records count from 1 while bytes count from 0: record 1 starts at offset 0, record 2 at
    // kLength.
    return AddressRecord::fromBytes(
               readFile("Phone.dat").mid((n - 1) * AddressRecord::kLength, AddressRecord::kLength))
        .AddrStreet.trimmed();
}
} // namespace

// Each test gets a new fixture from init and drops it in cleanup, which Qt Test also runs after a
// failed test. Apart from layout, the tests reach the window through openFromRecords, so the
// addresses travel from the two data files through the records window into the text boxes. An
// expected message is registered before the click that raises it.
class TestEnvelope : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvelopeFixture> f;

    void openFromRecords(bool pickAnn = true) { f->openFromRecords(pickAnn); }
    QString box(const char* name) { return f->text(name); }

private slots:
    void init() { f = std::make_unique<EnvelopeFixture>(); }
    void cleanup() {
        f->close();
        f.reset();
    }

    void layout() {
        Envelope& e = f->open();
        QCOMPARE(e.objectName(), QString("Envelope"));
        QCOMPARE(e.windowTitle(), QString("Print Envelope"));
        QCOMPARE(e.centralWidget()->size(), QSize(twipsToPixelsX(5445), twipsToPixelsY(3840)));
        QCOMPARE(e.windowModality(), Qt::ApplicationModal);
        QCOMPARE(f->get<QGroupBox>("Frame1")->title(), QString("Envelope Type"));
        QCOMPARE(f->get<QRadioButton>("Option1")->text(), QString("Business/Big  (9-12)"));
        // The business type is the default, so printedLines only has to switch for the personal
        // case.
        QVERIFY(f->get<QRadioButton>("Option1")->isChecked());
        QCOMPARE(f->get<QRadioButton>("Option2")->text(), QString("Personal/Small (Under 9)"));
        QCOMPARE(f->get<QLabel>("Label1")->text(), QString("1"));
        QCOMPARE(f->get<QLabel>("Label1")->font().pointSize(), 18);
        QCOMPARE(f->get<QLabel>("Label2")->text(), QString("Number to Print"));
        QCOMPARE(f->get<QLabel>("Label3")->text(), QString("Return Address"));
        QCOMPARE(f->get<QLabel>("Label4")->text(), QString("Mailing Address"));
        QCOMPARE(f->get<QPushButton>("Command1")->text(), QString("&Print"));
        QCOMPARE(f->get<QPushButton>("Command2")->text(), QString("&Cancel"));
        QCOMPARE(f->get<QPushButton>("Command3")->text(), QString("&Help"));
        // menuWidget() is asked rather than menuBar(), because QMainWindow::menuBar() creates an
        // empty bar when there is none.
        QVERIFY(e.menuWidget() == nullptr);
    }

    void loadsTrimmedAddresses() {
        openFromRecords();
        QCOMPARE(box("Text1"), QString("Ann"));
        QCOMPARE(box("Text2"), QString("1 Ann St"));
        QCOMPARE(box("Text3"), QString("Annville, AN 1"));
        QCOMPARE(box("Text4"), QString("Annland"));
        QCOMPARE(box("Text5"), QString("Bea Box"));
        QCOMPARE(box("Text6"), QString("9 Bee Rd"));
        QCOMPARE(box("Text7"), QString("Beetown"));
        QCOMPARE(box("Text8"), QString("Beeland"));
    }

    void numberToPrint() {
        openFromRecords();
        auto* bar = f->get<QScrollBar>("VScroll1");
        auto* label = f->get<QLabel>("Label1");
        QCOMPARE(bar->orientation(), Qt::Vertical);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the down arrow
        QCOMPARE(label->text(), QString("2"));
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // the up arrow
        // From 2 the first step up reaches 1 and this second one changes nothing, so 1 is the
        // lower bound.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(label->text(), QString("1"));
        // setValue clamps to the bar's range, so 500 ends up as the maximum, 200.
        bar->setValue(500);
        QCOMPARE(label->text(), QString("200"));
    }

    void numberFromTheKeyboard() {
        openFromRecords();
        f->w->show();
        // Keyboard focus needs a window that is on screen, so the test waits until it is exposed
        // before it calls setFocus.
        QVERIFY(QTest::qWaitForWindowExposed(f->w.get()));
        auto* bar = f->get<QScrollBar>("VScroll1");
        auto* label = f->get<QLabel>("Label1");
        QCOMPARE(bar->focusPolicy(), Qt::TabFocus);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Down);
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(label->text(), QString("3"));
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(label->text(), QString("2"));
    }

    // firstMailLine counts from 1, so 12 means eleven blank lines above the mailing block; tabs is
    // the indent expected before each of its four lines.
    void printedLines_data() {
        QTest::addColumn<bool>("business");
        QTest::addColumn<int>("firstMailLine");
        QTest::addColumn<QString>("tabs");
        QTest::newRow("business") << true << 12 << "\t\t\t\t\t";
        QTest::newRow("personal") << false << 10 << "\t\t\t";
    }
    void printedLines() {
        QFETCH(bool, business);
        QFETCH(int, firstMailLine);
        QFETCH(QString, tabs);
        openFromRecords(false); // "All" picked: no return address
        if (!business) f->get<QRadioButton>("Option2")->setChecked(true);
        f->get<QLineEdit>("Text6")->setText("Edited Rd");
        f->get<QScrollBar>("VScroll1")->setValue(3);
        f->dialogs().expectMessage(printQuestion(3), "Print?", Buttons::OkCancel, Answer::Ok);
        f->click("Command1");
        // Three copies are three separate documents with the same content, not one document of
        // three pages.
        QCOMPARE(f->tp->printer.documents.size(), 3);
        QCOMPARE(f->tp->printer.documents[1], f->tp->printer.documents[0]);
        QCOMPARE(f->tp->printer.docNames, QStringList(3, "Pendrake \u2013 Envelope"));
        const QStringList lines = sheetLines(f->tp->printer.documents[0]);
        QStringList expected(firstMailLine - 1, QString());
        expected << tabs + "Bea Box" << tabs + "Edited Rd" << tabs + "Beetown" << tabs + "Beeland";
        // The whole sheet is compared, so text in the return address lines or after Beeland would
        // fail too.
        QCOMPARE(lines, expected);
        // The edit of Text6 reaches the paper but not the file: record 1 keeps its old street.
        QCOMPARE(storedStreet(1), QString("9 Bee Rd"));
    }

    void printCancelled() {
        openFromRecords();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Cancel);
        f->click("Command1");
        QVERIFY(f->tp->printer.documents.isEmpty());
    }

    void returnAddressLines() {
        openFromRecords();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Ok);
        f->click("Command1");
        const QStringList lines = sheetLines(f->tp->printer.documents.value(0));
        QCOMPARE(lines.mid(0, 7),
                 QStringList({"", "", "Ann", "1 Ann St", "Annville, AN 1", "Annland", ""}));
    }

    void businessEnvelopeOnPaper() {
        const QString pdf = pdfOutputPath("envelope.pdf");
        f->printOnPaper(pdf);
        openFromRecords();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Ok);
        f->click("Command1");
        const QString text = pdfToText(pdf);
        QStringList lines = text.split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        // The end anchor matters, as Annville and Annland start with the same letters. No leading
        // blank is allowed, so this also checks that the return address stands at the left edge of
        // the extracted text.
        const int ann = int(lines.indexOf(QRegularExpression("^Ann\\s*$")));
        QVERIFY2(ann >= 0, qPrintable(text));
        const int bea = int(lines.indexOf(QRegularExpression("^\\s+Bea Box\\s*$")));
        QVERIFY2(bea > ann, qPrintable(text));
        QCOMPARE(lines[bea + 1].trimmed(), QString("9 Bee Rd"));
        QCOMPARE(lines[bea + 3].trimmed(), QString("Beeland"));
        // The mailing block stands well to the right of the return address.
        QVERIFY2(lines[bea].indexOf("Bea") > 10, qPrintable(lines[bea]));
        // Name, street, town, country: the fourth line of the block is three below the first.
        QVERIFY(lines[ann + 3].startsWith("Annland"));
    }

    void helpAndCancel() {
        openFromRecords();
        f->dialogs().expectMessage(kEnvelopeHelpText, "Print Envelope Help", Buttons::Ok,
                                   Answer::Ok, Icon::Information);
        f->click("Command3");
        // The box is compared with this same constant, so a change in its wording would go
        // unnoticed there; these checks pin parts of the text itself.
        QVERIFY(
            kEnvelopeHelpText.text().contains("desired information.\r\n\r\nEnvelope Type: Select "
                                              "whether the envelope/s to be printed are Business "
                                              "(Sizes 9-12)"));
        QVERIFY(kEnvelopeHelpText.text().endsWith(
            "Print: Prints the envelope/s.\r\nCancel: Exits.\r\n"));
        // A window not yet shown is invisible anyway, so it is shown first to make the last check
        // prove that Cancel hid it.
        f->w->show();
        f->click("Command2");
        QVERIFY(!f->w->isVisible());
    }
};

PENDRAKE_TEST_MAIN(TestEnvelope)
#include "tst_envelope.moc"
