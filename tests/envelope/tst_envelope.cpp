// The envelope window, opened from the records window.
#include "Envelope.h"

#include "../addresses/RecsFixture.h"
#include "HelpBox.h"
#include "PdfText.h"
#include "QtServices.h"

#include <QGroupBox>
#include <QPushButton>

using namespace pendrake;
using namespace pendrake::test;

namespace {
QString printQuestion(int n) {
    return "Printing " + QString::number(n) +
           " envelope/s.\r\nMake sure envelopes are inserted in printer and then push 'OK' or "
           "push 'Cancel' to quit.";
}

// The lines a printer puts on the sheet, from its print items.
QStringList sheetLines(const QStringList& items) {
    QStringList lines;
    for (const QString& item : items)
        lines << item.split("\r\n");
    return lines;
}
} // namespace

class TestEnvelope : public QObject {
    Q_OBJECT
    std::unique_ptr<RecsFixture> f;
    std::unique_ptr<Envelope> env;

    // The records window shows the record of Bea: Ann's with Ann picked, or a shared one.
    void openFromRecords(bool pickAnn = true) {
        writeFile("Book.dat", userBytes("Ann", {}, "  1 Ann St", "Annville, AN 1", "Annland"));
        writeFile("Phone.dat", addrBytes("Bea Box", pickAnn ? "Ann" : "All", "1", "9 Bee Rd",
                                         "0.10", "0", "Beetown", "Beeland"));
        f->open();
        f->click("Command2");
        if (pickAnn) f->pick("Ann");
        f->tp->windows.handlers["Envelope"] = [this] {
            env = std::make_unique<Envelope>(*f->platform);
            env->take(f->tp->windows.values.last());
            env->load();
        };
        f->click("Image1");
        QVERIFY(env);
    }
    QString box(const char* name) { return env->findChild<QLineEdit*>(name)->text(); }

private slots:
    void init() { f = std::make_unique<RecsFixture>(); }
    void cleanup() {
        env.reset();
        f->w.reset();
        PENDRAKE_VERIFY_DIALOGS(f->dialogs());
        f.reset();
    }

    void layout() {
        Envelope e(*f->platform);
        QCOMPARE(e.objectName(), QString("Envelope"));
        QCOMPARE(e.windowTitle(), QString("Print Envelope"));
        QCOMPARE(e.centralWidget()->size(), QSize(363, 256)); // 5445 x 3840 twips
        QCOMPARE(e.windowModality(), Qt::ApplicationModal);
        QCOMPARE(e.findChild<QGroupBox*>("Frame1")->title(), QString("Envelope Type"));
        QCOMPARE(e.findChild<QRadioButton*>("Option1")->text(), QString("Business/Big  (9-12)"));
        QVERIFY(e.findChild<QRadioButton*>("Option1")->isChecked());
        QCOMPARE(e.findChild<QRadioButton*>("Option2")->text(),
                 QString("Personal/Small (Under 9)"));
        QCOMPARE(e.findChild<QLabel*>("Label1")->text(), QString("1"));
        QCOMPARE(e.findChild<QLabel*>("Label1")->font().pointSize(), 18);
        QCOMPARE(e.findChild<QLabel*>("Label2")->text(), QString("Number to Print"));
        QCOMPARE(e.findChild<QLabel*>("Label3")->text(), QString("Return Address"));
        QCOMPARE(e.findChild<QLabel*>("Label4")->text(), QString("Mailing Address"));
        QCOMPARE(e.findChild<QPushButton*>("Command1")->text(), QString("&Print"));
        QCOMPARE(e.findChild<QPushButton*>("Command2")->text(), QString("&Cancel"));
        QCOMPARE(e.findChild<QPushButton*>("Command3")->text(), QString("&Help"));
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
        auto* bar = env->findChild<QScrollBar*>("VScroll1");
        auto* label = env->findChild<QLabel*>("Label1");
        QCOMPARE(bar->orientation(), Qt::Vertical);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the down arrow
        QCOMPARE(label->text(), QString("2"));
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // the up arrow
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(label->text(), QString("1"));
        bar->setValue(500);
        QCOMPARE(label->text(), QString("200"));
    }

    void numberFromTheKeyboard() {
        openFromRecords();
        env->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.get()));
        auto* bar = env->findChild<QScrollBar*>("VScroll1");
        auto* label = env->findChild<QLabel*>("Label1");
        QCOMPARE(bar->focusPolicy(), Qt::TabFocus);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Down);
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(label->text(), QString("3"));
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(label->text(), QString("2"));
    }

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
        if (!business) env->findChild<QRadioButton*>("Option2")->setChecked(true);
        env->findChild<QLineEdit*>("Text6")->setText("Edited Rd");
        env->findChild<QScrollBar*>("VScroll1")->setValue(3);
        f->dialogs().expectMessage(printQuestion(3), "Print?", Buttons::OkCancel, Answer::Ok);
        env->findChild<QPushButton*>("Command1")->click();
        QCOMPARE(f->tp->printer.documents.size(), 3);
        QCOMPARE(f->tp->printer.documents[1], f->tp->printer.documents[0]);
        const QStringList lines = sheetLines(f->tp->printer.documents[0]);
        QStringList expected(firstMailLine - 1, QString());
        expected << tabs + "Bea Box" << tabs + "Edited Rd" << tabs + "Beetown" << tabs + "Beeland";
        QCOMPARE(lines, expected);
        QCOMPARE(storedRecord(1).AddrStreet.trimmed(), QString("9 Bee Rd"));
    }

    void printCancelled() {
        openFromRecords();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Cancel);
        env->findChild<QPushButton*>("Command1")->click();
        QVERIFY(f->tp->printer.documents.isEmpty());
    }

    void returnAddressLines() {
        openFromRecords();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Ok);
        env->findChild<QPushButton*>("Command1")->click();
        const QStringList lines = sheetLines(f->tp->printer.documents.value(0));
        QCOMPARE(lines.mid(0, 7),
                 QStringList({"", "", "Ann", "1 Ann St", "Annville, AN 1", "Annland", ""}));
    }

    void businessEnvelopeOnPaper() {
        openFromRecords();
        QtPrinter printer(f->tp->dialogs);
        const QString pdf = pdfOutputPath("envelope.pdf");
        printer.setPdfOutput(pdf);
        Platform real{f->tp->dialogs,    f->tp->clock,     f->tp->settings,
                      printer,           f->tp->clipboard, f->tp->beeper,
                      f->tp->nullSerial, f->tp->windows,   f->tp->activation};
        Envelope e(real);
        e.take(f->tp->windows.values.last());
        e.load();
        f->dialogs().expectMessage(printQuestion(1), "Print?", Buttons::OkCancel, Answer::Ok);
        e.findChild<QPushButton*>("Command1")->click();
        const QString text = pdfToText(pdf);
        QStringList lines = text.split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        const int ann = int(lines.indexOf(QRegularExpression("^Ann\\s*$")));
        QVERIFY2(ann >= 0, qPrintable(text));
        const int bea = int(lines.indexOf(QRegularExpression("^\\s+Bea Box\\s*$")));
        QVERIFY2(bea > ann, qPrintable(text));
        QCOMPARE(lines[bea + 1].trimmed(), QString("9 Bee Rd"));
        QCOMPARE(lines[bea + 3].trimmed(), QString("Beeland"));
        // The mailing block stands well to the right of the return address.
        QVERIFY2(lines[bea].indexOf("Bea") > 10, qPrintable(lines[bea]));
        QVERIFY(lines[ann + 3].startsWith("Annland"));
    }

    void helpAndCancel() {
        openFromRecords();
        f->dialogs().expectMessage(kEnvelopeHelpText, "Print Envelope Help", Buttons::Ok,
                                   Answer::Ok, Icon::Information);
        env->findChild<QPushButton*>("Command3")->click();
        QVERIFY(kEnvelopeHelpText.contains("desired information.\r\n\r\nEnvelope Type: Select "
                                           "whether the envelope/s to be printed are Business "
                                           "(Sizes 9-12)"));
        QVERIFY(kEnvelopeHelpText.endsWith("Print: Prints the envelope/s.\r\nCancel: Exits.\r\n"));
        env->show();
        env->findChild<QPushButton*>("Command2")->click();
        QVERIFY(!env->isVisible());
    }
};

PENDRAKE_TEST_MAIN(TestEnvelope)
#include "tst_envelope.moc"
