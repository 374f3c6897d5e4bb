// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Envelope.h"

#include "Dialogs.h"
#include "HelpBox.h"
#include "Platform.h"
#include "Printer.h"
#include "TextForms.h"
#include "TrText.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace pendrake {

namespace {

// Shows a modal window with a return and a mailing address of four lines each, and prints the
// chosen number of envelopes from them. take() keeps the addresses and load() copies them into the
// boxes, so take() has to come first. From then on the boxes hold the text that counts: printing
// reads them and not addresses_, which is how edits reach the paper. The number travels from the
// scroll bar through its label, whose text printEnvelopes() reads back.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it untranslated, because a
// constant at namespace scope is set up before a translator can be installed. The extern
// declaration in the header gives these two constants external linkage.
const TrText kEnvelopeHelpTitle{"pendrake::Envelope",
                                QT_TRANSLATE_NOOP("pendrake::Envelope", "Print Envelope Help")};
const TrText kEnvelopeHelpText{
    "pendrake::Envelope",
    QT_TRANSLATE_NOOP("pendrake::Envelope",
                      "Return Address: The return address for the envelope/s. Supplied by the "
                      "'User' displayed in the Addresses/Phone Records form.\r\n"
                      "Mailing Address: The Mailing address for the envelope/s. Supplied by "
                      "the record shown in the Addresses/Phone Records form.\r\n"
                      "This information can be changed by clicking the appropriate boxes and "
                      "entering the desired information.\r\n\r\n"
                      "Envelope Type: Select whether the envelope/s to be printed are Business "
                      "(Sizes 9-12), or Personal (Sizes smaller than 9).\r\n"
                      "Number to Print: Use the arrow to increase or decrease the number of "
                      "envelopes.\r\n"
                      "Print: Prints the envelope/s.\r\n"
                      "Cancel: Exits.\r\n")};

// buildControls() has to run before the connects, which use the pointers it sets. Those members
// have no initial value of their own.
Envelope::Envelope(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kEnvelope, parent) {
    setWindowTitle(tr("Print Envelope"));
    setWindowModality(Qt::ApplicationModal);
    buildControls();
    addStandardKeys(
        {.exit = "Command2", .help = "Command3", .print = "Command1", .escape = "Command2"});
    setInnerSize(5445, 3840);
    move(twipsToPixelsX(2130), twipsToPixelsY(1605));

    connect(numberBar_, &QScrollBar::valueChanged, this, &Envelope::showNumberToPrint);
    connect(printButton_, &QPushButton::clicked, this, &Envelope::printEnvelopes);
    connect(cancelButton_, &QPushButton::clicked, this, &Envelope::cancel);
    connect(helpButton_, &QPushButton::clicked, this, &Envelope::help);
}

// Built in the tab order.
void Envelope::buildControls() {
    typeFrame_ = named(new QGroupBox(tr("Envelope Type")), "Frame1");
    place(typeFrame_, 0, 0, 2535, 975);
    // Having the group box as common parent makes the two radio buttons exclude each other, and
    // makes their positions relative to the frame.
    businessOption_ = named(new QRadioButton(tr("Business/Big  (9-12)"), typeFrame_), "Option1");
    businessOption_->setGeometry(twipsRect(120, 240, 2175, 255));
    personalOption_ =
        named(new QRadioButton(tr("Personal/Small (Under 9)"), typeFrame_), "Option2");
    personalOption_->setGeometry(twipsRect(120, 600, 2175, 255));
    // One choice is set from the start. printEnvelopes() asks only this button, so personal is
    // simply the case where it is not checked.
    businessOption_->setChecked(true);

    returnCaption_ = named(new QLabel(tr("Return Address")), "Label3");
    place(returnCaption_, 0, 1080, 2535, 255);
    // Four address lines, one under the other, each announced with its place.
    auto lines = [this](std::array<QLineEdit*, 4>& edits, int first, int left, int top, int step,
                        int width, int height, const QString& role) {
        // With first = 5 the names run from Text5 to Text8, while the spoken role counts from 1 to
        // 4. The %1 in role survives tr() and is filled here.
        for (int i = 0; i < 4; ++i) {
            edits[i] = named(new QLineEdit, QStringLiteral("Text%1").arg(first + i));
            edits[i]->setAccessibleName(role.arg(i + 1));
            place(edits[i], left, top + step * i, width, height);
        }
    };
    // With a step of 240 from 1320, the tops are 1320, 1560, 1800 and 2040 twips.
    lines(returnBoxes_, 1, 0, 1320, 240, 2535, 285, tr("Return address line %1"));
    returnCaption_->setBuddy(returnBoxes_[0]);

    numberCaption_ = named(new QLabel(tr("Number to Print")), "Label2");
    place(numberCaption_, 2640, 120, 1575, 375);
    // The text must match the bar's starting value. The bar is set to 1 before its signal is
    // connected, so showNumberToPrint() does not run for it.
    numberLabel_ = named(new QLabel(QStringLiteral("1")), "Label1");
    entryBackground(numberLabel_);
    QFont big = numberLabel_->font();
    big.setPointSize(18);
    numberLabel_->setFont(big);
    place(numberLabel_, 2640, 480, 1215, 495);
    // A vertical bar has its minimum at the top: the down arrow raises the number.
    numberBar_ = named(new QScrollBar(Qt::Vertical), "VScroll1");
    numberBar_->setRange(1, 200);
    numberBar_->setValue(1);
    numberBar_->setSingleStep(1);
    // A click beside the slider moves by one envelope too, like the arrows.
    numberBar_->setPageStep(1);
    numberBar_->setAccessibleName(tr("Number to Print"));
    // Reached by Tab, so the number can be set from the keyboard (Down raises it).
    numberBar_->setFocusPolicy(Qt::TabFocus);
    place(numberBar_, 3840, 480, 375, 495);
    numberCaption_->setBuddy(numberBar_);

    mailingCaption_ = named(new QLabel(tr("Mailing Address")), "Label4");
    place(mailingCaption_, 2640, 2040, 2775, 255);
    lines(mailingBoxes_, 5, 2640, 2280, 360, 2775, 375, tr("Mailing address line %1"));
    mailingCaption_->setBuddy(mailingBoxes_[0]);

    printButton_ = named(new QPushButton(tr("&Print")), "Command1");
    place(printButton_, 4320, 120, 1095, 375);
    cancelButton_ = named(new QPushButton(tr("&Cancel")), "Command2");
    place(cancelButton_, 4320, 600, 1095, 375);
    helpButton_ = named(new QPushButton(tr("&Help")), "Command3");
    place(helpButton_, 4320, 1080, 1095, 375);
}

// A QVariant holding another type gives a default EnvelopeAddresses, with both lists empty, and
// load() then shows blank boxes.
void Envelope::take(const QVariant& value) {
    addresses_ = value.value<EnvelopeAddresses>();
}

// A list with fewer than four lines gives empty strings for the rest, so an empty return address
// clears its boxes instead of reading past the end.
void Envelope::load() {
    const auto line = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
    for (int i = 0; i < 4; ++i) {
        returnBoxes_[i]->setText(text::trimBlanks(line(addresses_.returnAddress, i)));
        mailingBoxes_[i]->setText(text::trimBlanks(line(addresses_.mailingAddress, i)));
    }
}

// More than display: this text is the count that printEnvelopes() uses, so it has to stay a plain
// number.
void Envelope::showNumberToPrint(int value) {
    numberLabel_->setText(QString::number(value));
}

void Envelope::printEnvelopes() {
    // Read once, so the question and the loop below use the same number.
    const QString count = numberLabel_->text();
    if (platform().dialogs.message(
            tr("Printing ") + count + tr(" envelope/s.") + kCrLf +
                tr("Make sure envelopes are inserted in printer and then push ") +
                tr("'OK' or push 'Cancel' to quit."),
            tr("Print?"), Buttons::OkCancel) != Answer::Ok)
        return;
    const auto texts = [](const std::array<QLineEdit*, 4>& boxes) {
        QStringList out;
        for (const QLineEdit* box : boxes)
            out << box->text();
        return out;
    };
    // The items are put together once, after the question is answered, and repeated unchanged for
    // each envelope.
    const QStringList lines =
        envelopeLines(texts(returnBoxes_), texts(mailingBoxes_), businessOption_->isChecked());
    // The label holds either its first "1" or QString::number() of a bar value, so the conversion
    // succeeds and gives 1 to 200.
    const int n = count.toInt();
    Printer& printer = platform().printer;
    // Each pass is a document of its own, named, filled and ended. With a count of 3 and a failure
    // at the second endDoc(), the third is never started.
    for (int i = 0; i < n; ++i) {
        printer.setDocName(tr("Pendrake \u2013 Envelope"));
        for (const QString& line : lines)
            printer.print(line);
        // One sheet per envelope; after a failed job (already explained) stop asking.
        if (!printer.endDoc()) break;
    }
}

// Edits in the boxes are not copied back to addresses_.
void Envelope::cancel() {
    close();
}

void Envelope::help() {
    showHelp(platform().dialogs, kEnvelopeHelpText, kEnvelopeHelpTitle);
}

} // namespace pendrake
