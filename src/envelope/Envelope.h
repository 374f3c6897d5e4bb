// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include "EnvelopeAddresses.h"
#include "ModuleWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace pendrake {

extern const TrText kEnvelopeHelpTitle;
extern const TrText kEnvelopeHelpText;

// The modal envelope window, opened by the records window with the EnvelopeAddresses.
class Envelope : public ModuleWindow {
    Q_OBJECT
public:
    explicit Envelope(Platform& platform, QWidget* parent = nullptr);

    // The addresses it is opened with (EnvelopeAddresses), shown by load().
    void take(const QVariant& value) override;
    void load() override;

private slots:
    // The person's operations, by the control that runs them.
    void showNumberToPrint(int value); // VScroll1 changed: Label1 shows the number
    void printEnvelopes();             // Print (Command1)
    void cancel();                     // Cancel (Command2)
    void help();                       // Help (Command3)

private:
    void buildControls();

    // Controls, by role; each carries its given name as objectName.
    QGroupBox* typeFrame_;                   // Frame1
    QRadioButton* businessOption_;           // Option1
    QRadioButton* personalOption_;           // Option2
    QLabel* returnCaption_;                  // Label3
    std::array<QLineEdit*, 4> returnBoxes_;  // Text1..Text4
    QLabel* numberCaption_;                  // Label2
    QLabel* numberLabel_;                    // Label1
    QScrollBar* numberBar_;                  // VScroll1
    QLabel* mailingCaption_;                 // Label4
    std::array<QLineEdit*, 4> mailingBoxes_; // Text5..Text8
    QPushButton* printButton_;               // Command1
    QPushButton* cancelButton_;              // Command2
    QPushButton* helpButton_;                // Command3

    EnvelopeAddresses addresses_;
};

} // namespace pendrake
