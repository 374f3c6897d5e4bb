#pragma once

#include "ModuleWindow.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace pendrake {

// The print items of one envelope, one Printer::print call each: the return
// address, then the mailing address after five (business) or three (personal) tabs.
QStringList envelopeLines(const QStringList& returnAddress, const QStringList& mailingAddress,
                          bool business);

extern const QString kEnvelopeHelpTitle;
extern const QString kEnvelopeHelpText;

// The modal envelope window, opened by the records window.
class Envelope : public ModuleWindow {
    Q_OBJECT
public:
    explicit Envelope(Platform& platform, QWidget* parent = nullptr);

    // Takes the addresses from the open records window.
    void load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QScrollBar* VScroll1;
    QPushButton *Command1, *Command2, *Command3;

private slots:
    void VScroll1_Change(int value);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

} // namespace pendrake
