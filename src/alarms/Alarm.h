#pragma once

#include "AlarmSetting.h"
#include "ModuleWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace pendrake {

extern const QString kAlarmHelpTitle;
extern const QString kAlarmHelpText;

// The modal "Set Alarm" dialog over the memo window. It is handed the memo's
// alarm (an AlarmSetting) when it opens and hands back the alarm to keep.
class Alarm : public ModuleWindow {
    Q_OBJECT
public:
    explicit Alarm(Platform& platform, QWidget* parent = nullptr);

    void take(const QVariant& value) override;
    // The opening steps: the time now, the time box, the date choice.
    void load() override;
    QVariant answer() const override { return QVariant::fromValue(result_); }

    QToolButton *okPicture, *noAlarmPicture, *helpPicture, *exitPicture;
    QLabel *picturesCaption, *nowLabel, *timeCaption;
    QLineEdit *timeBox, *dateBox;
    QGroupBox* dateFrame;
    QRadioButton *nextOccurrenceOption, *everydayOption, *otherDateOption;

private slots:
    void setAlarm();
    void removeAlarm();
    void help();
    void leave();
    void nextOccurrence();
    void everyday();
    void otherDate();
    void timeEdited();

private:
    void select(alarms::DateChoice choice);

    AlarmSetting given_;
    AlarmSetting result_;
    // The time box has changed since the date was last worked out from it.
    bool timeChanged_ = false;
};

} // namespace pendrake
