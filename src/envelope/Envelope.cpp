#include "Envelope.h"

#include "Dialogs.h"
#include "HelpBox.h"
#include "Platform.h"
#include "Printer.h"
#include "TextForms.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace pendrake {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

const QString kEnvelopeHelpTitle = QStringLiteral("Print Envelope Help");
const QString kEnvelopeHelpText =
    QStringLiteral("Return Address: The return address for the envelope/s. Supplied by the "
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
                   "Cancel: Exits.\r\n");

Envelope::Envelope(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kEnvelope, parent) {
    setWindowTitle(QStringLiteral("Print Envelope"));
    setWindowModality(Qt::ApplicationModal);

    Frame1 = named(new QGroupBox(QStringLiteral("Envelope Type")), "Frame1");
    place(Frame1, 0, 0, 2535, 975);
    Option1 = named(new QRadioButton(QStringLiteral("Business/Big  (9-12)"), Frame1), "Option1");
    Option1->setGeometry(twipsRect(120, 240, 2175, 255));
    Option2 =
        named(new QRadioButton(QStringLiteral("Personal/Small (Under 9)"), Frame1), "Option2");
    Option2->setGeometry(twipsRect(120, 600, 2175, 255));
    Option1->setChecked(true);

    Label3 = named(new QLabel(QStringLiteral("Return Address")), "Label3");
    place(Label3, 0, 1080, 2535, 255);
    // Four address lines, one under the other, each announced with its place.
    auto lines = [this](QLineEdit*(&edits)[4], int first, int left, int top, int step, int width,
                        int height, const QString& role) {
        for (int i = 0; i < 4; ++i) {
            edits[i] = new QLineEdit;
            edits[i]->setObjectName(QStringLiteral("Text%1").arg(first + i));
            edits[i]->setAccessibleName(role.arg(i + 1));
            place(edits[i], left, top + step * i, width, height);
        }
    };
    QLineEdit* ret[4];
    lines(ret, 1, 0, 1320, 240, 2535, 285, QStringLiteral("Return address line %1"));
    Text1 = ret[0], Text2 = ret[1], Text3 = ret[2], Text4 = ret[3];
    Label3->setBuddy(Text1);

    Label2 = named(new QLabel(QStringLiteral("Number to Print")), "Label2");
    place(Label2, 2640, 120, 1575, 375);
    Label1 = named(new QLabel(QStringLiteral("1")), "Label1");
    whiteBackground(Label1);
    QFont big = Label1->font();
    big.setPointSize(18);
    Label1->setFont(big);
    place(Label1, 2640, 480, 1215, 495);
    // A vertical bar has its minimum at the top: the down arrow raises the number.
    VScroll1 = named(new QScrollBar(Qt::Vertical), "VScroll1");
    VScroll1->setRange(1, 200);
    VScroll1->setValue(1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setAccessibleName(QStringLiteral("Number to Print"));
    // Reached by Tab, so the number can be set from the keyboard (Down raises it).
    VScroll1->setFocusPolicy(Qt::TabFocus);
    place(VScroll1, 3840, 480, 375, 495);
    Label2->setBuddy(VScroll1);

    Label4 = named(new QLabel(QStringLiteral("Mailing Address")), "Label4");
    place(Label4, 2640, 2040, 2775, 255);
    QLineEdit* mail[4];
    lines(mail, 5, 2640, 2280, 360, 2775, 375, QStringLiteral("Mailing address line %1"));
    Text5 = mail[0], Text6 = mail[1], Text7 = mail[2], Text8 = mail[3];
    Label4->setBuddy(Text5);

    Command1 = named(new QPushButton(QStringLiteral("&Print")), "Command1");
    place(Command1, 4320, 120, 1095, 375);
    Command2 = named(new QPushButton(QStringLiteral("&Cancel")), "Command2");
    place(Command2, 4320, 600, 1095, 375);
    Command3 = named(new QPushButton(QStringLiteral("&Help")), "Command3");
    place(Command3, 4320, 1080, 1095, 375);

    setInnerSize(5445, 3840);
    move(twipsToPixels(2130), twipsToPixels(1605));

    connect(VScroll1, &QScrollBar::valueChanged, this, &Envelope::VScroll1_Change);
    connect(Command1, &QPushButton::clicked, this, &Envelope::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Envelope::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Envelope::Command3_Click);
}

void Envelope::take(const QVariant& value) {
    addresses_ = value.value<EnvelopeAddresses>();
}

void Envelope::load() {
    const auto line = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setText(text::trimBlanks(line(addresses_.returnAddress, i)));
        boxes[i + 4]->setText(text::trimBlanks(line(addresses_.mailingAddress, i)));
    }
}

void Envelope::VScroll1_Change(int value) {
    Label1->setText(QString::number(value));
}

void Envelope::Command1_Click() {
    const QString count = Label1->text();
    if (platform().dialogs.message(
            QStringLiteral("Printing ") + count + QStringLiteral(" envelope/s.") + kCrLf +
                QStringLiteral("Make sure envelopes are inserted in printer and then push ") +
                QStringLiteral("'OK' or push 'Cancel' to quit."),
            QStringLiteral("Print?"), Buttons::OkCancel) != Answer::Ok)
        return;
    const QStringList lines = envelopeLines(
        {Text1->text(), Text2->text(), Text3->text(), Text4->text()},
        {Text5->text(), Text6->text(), Text7->text(), Text8->text()}, Option1->isChecked());
    const int n = count.toInt();
    Printer& printer = platform().printer;
    for (int i = 0; i < n; ++i) {
        for (const QString& line : lines)
            printer.print(line);
        // One sheet per envelope; after a failed job (already explained) stop asking.
        if (!printer.endDoc()) break;
    }
}

void Envelope::Command2_Click() {
    close();
}

void Envelope::Command3_Click() {
    showHelp(platform().dialogs, kEnvelopeHelpText, kEnvelopeHelpTitle);
}

} // namespace pendrake
