#pragma once

#include "EnvelopeAddresses.h"
#include "ModuleWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace pendrake {

extern const QString kEnvelopeHelpTitle;
extern const QString kEnvelopeHelpText;

// The modal envelope window, opened by the records window with the EnvelopeAddresses.
class Envelope : public ModuleWindow {
    Q_OBJECT
public:
    explicit Envelope(Platform& platform, QWidget* parent = nullptr);

    // The addresses it is opened with (EnvelopeAddresses), shown by load().
    void take(const QVariant& value) override;
    void load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QScrollBar* VScroll1;
    QPushButton *Command1, *Command2, *Command3;

private:
    EnvelopeAddresses addresses_;

private slots:
    void VScroll1_Change(int value);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

} // namespace pendrake
