// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include "AlarmSetting.h"
#include "ModuleWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace pendrake {

class ValueLabel;

extern const TrText kAlarmHelpTitle;
extern const TrText kAlarmHelpText;

// The modal "Set Alarm" dialog over the memo window. It is handed the memo's
// alarm (an AlarmSetting) when it opens and hands back the alarm to keep.
class Alarm : public ModuleWindow {
    Q_OBJECT
public:
    explicit Alarm(Platform& platform, QWidget* parent = nullptr);
    ~Alarm() override;

    void take(const QVariant& value) override;
    // The opening steps: the time now, the time box, the date choice.
    void load() override;
    QVariant answer() const override { return QVariant::fromValue(result_); }

private slots:
    // The person's operations, each beside the control that runs it.
    void setAlarm();         // Image2 OK: the alarm as shown, when time and date read
    void removeAlarm();      // Image1 No Alarm
    void help();             // Image4 Help
    void leave();            // Image3 Exit, Escape: the alarm as it was
    void nextOccurrence();   // Option1 Today/Next occurrence
    void everyday();         // Option2 Everyday
    void otherDate();        // Option3 Other (Specify Below)
    void finishTypingTime(); // Text1 left, or Enter pressed in it

private:
    void select(alarms::DateChoice choice);

    // Controls, by role; each carries its given name as objectName.
    QToolButton* okPicture_;             // Image2
    QToolButton* noAlarmPicture_;        // Image1
    QToolButton* helpPicture_;           // Image4
    QToolButton* exitPicture_;           // Image3
    QLabel* picturesCaption_;            // Label4
    ValueLabel* nowLabel_;               // Label2
    QLabel* timeCaption_;                // Label1
    QLineEdit* timeBox_;                 // Text1
    QGroupBox* dateFrame_;               // Frame1
    QRadioButton* nextOccurrenceOption_; // Option1
    QRadioButton* everydayOption_;       // Option2
    QRadioButton* otherDateOption_;      // Option3
    QLineEdit* dateBox_;                 // Text2

    AlarmSetting given_;
    AlarmSetting result_;
    // The time box has changed since the date was last worked out from it.
    bool timeChanged_ = false;
};

} // namespace pendrake
