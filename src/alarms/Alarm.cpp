// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

#include "Dialogs.h"
#include "HelpBox.h"
#include "Platform.h"
#include "TextForms.h"
#include "TrText.h"
#include "Twips.h"
#include "ValueLabel.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace pendrake {

namespace {

// Shows a memo's alarm for editing and holds the answer to hand back. take() must run before
// load(), which works out the box texts and the date choice from given_. After that the option
// slots fill or clear the date box, while OK and No Alarm write result_ and close. Because result_
// starts as a copy of given_, a refused OK leaves the old alarm as the answer. timeChanged_ links
// the time box to the date, which follows a typed time only under Today/Next occurrence.
const TrText kInvalidTime{"pendrake::Alarm",
                          QT_TRANSLATE_NOOP("pendrake::Alarm", "Invalid time setting, try again!")};

} // namespace

const TrText kAlarmHelpTitle{"pendrake::Alarm",
                             QT_TRANSLATE_NOOP("pendrake::Alarm", "Set Alarm Help")};
const TrText kAlarmHelpText{
    "pendrake::Alarm",
    QT_TRANSLATE_NOOP(
        "pendrake::Alarm",
        "Use this form to set an alarm for a memo.\r\n\r\n"
        "OK: Accepts the displayed alarm time and date settings.\r\n"
        "No Alarm: Remove or set no alarm for the current memo.\r\n"
        "Exit: Leaves the Set Alarm form,  no changes will be made.\r\n"
        "Now: Displays the current date & time for the computer.\r\n"
        "Alarm Time: Shows the time for the alarm.\r\n"
        "Alarm Date: Date options for the alarm.\r\n"
        "Today/Next Occurrence: The alarm memo will appear the next time the 'Alarm Time' "
        "happens.\r\n"
        "Everyday: The alarm memo will display every day at the 'Alarm Time'.\r\n"
        "Other: Enter the desired date in the box on the bottom, the present "
        "date will be displayed as the default.  Use the same format.")};

Alarm::Alarm(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kAlarm, parent) {
    setWindowTitle(tr("Set Alarm"));
    setWindowModality(Qt::ApplicationModal);

    okPicture_ = toolPicture("Image2", tr("OK"), "dialog-ok", 240, 0, 375);
    noAlarmPicture_ = toolPicture("Image1", tr("No Alarm"), "appointment-missed", 840, 0, 375);
    helpPicture_ = toolPicture("Image4", tr("Help"), "help-contents", 1440, 0, 375);
    exitPicture_ = toolPicture("Image3", tr("Exit"), "application-exit", 2040, 0, 375);
    picturesCaption_ = named(new QLabel(tr("       OK   No Alarm   Help       Exit")), "Label4");
    place(picturesCaption_, 0, 360, 2415, 255);

    nowLabel_ = named(new ValueLabel(tr("Now:")), "Label2");
    place(nowLabel_, 0, 600, 2415, 375);
    timeCaption_ = named(new QLabel(tr("Alarm Time")), "Label1");
    place(timeCaption_, 0, 960, 2415, 255);
    timeBox_ = named(new QLineEdit, "Text1");
    place(timeBox_, 0, 1200, 2415, 420);
    timeCaption_->setBuddy(timeBox_);

    dateFrame_ = named(new QGroupBox(tr("Alarm Date")), "Frame1");
    place(dateFrame_, 0, 1680, 2415, 1455);
    // The buttons are children of the frame, so their positions count from its corner, and Qt lets
    // only one of them be checked at a time: the setChecked() below needs no matching uncheck.
    auto option = [this](const char* name, const QString& caption, int top) {
        auto* b = named(new QRadioButton(caption, dateFrame_), name);
        b->setGeometry(twipsRect(120, top, 2175, 195));
        return b;
    };
    nextOccurrenceOption_ = option("Option1", tr("Today/Next occurrence"), 240);
    everydayOption_ = option("Option2", tr("Everyday"), 480);
    otherDateOption_ = option("Option3", tr("Other (Specify Below)"), 720);
    nextOccurrenceOption_->setChecked(true);
    dateBox_ = named(new QLineEdit(dateFrame_), "Text2");
    dateBox_->setGeometry(twipsRect(120, 960, 2175, 420));
    dateBox_->setAccessibleName(tr("Alarm date"));

    addStandardKeys({.exit = "Image3", .help = "Image4", .escape = "Image3"});
    setInnerSize(2475, 3165);
    move(twipsToPixelsX(4560), twipsToPixelsY(2070));

    setTabOrder(timeBox_, nextOccurrenceOption_);
    setTabOrder(nextOccurrenceOption_, everydayOption_);
    setTabOrder(everydayOption_, otherDateOption_);
    setTabOrder(otherDateOption_, dateBox_);
    setTabOrder(dateBox_, okPicture_);
    setTabOrder(okPicture_, noAlarmPicture_);
    setTabOrder(noAlarmPicture_, helpPicture_);
    setTabOrder(helpPicture_, exitPicture_);
    // The dialog opens on the time, not on the picture built first.
    timeBox_->setFocus();

    connect(okPicture_, &QToolButton::clicked, this, &Alarm::setAlarm);
    connect(noAlarmPicture_, &QToolButton::clicked, this, &Alarm::removeAlarm);
    connect(helpPicture_, &QToolButton::clicked, this, &Alarm::help);
    connect(exitPicture_, &QToolButton::clicked, this, &Alarm::leave);
    // clicked comes from the person and not from setChecked(), so checking an option in code runs
    // no slot. That is why select() calls the slot itself after checking the button.
    connect(nextOccurrenceOption_, &QRadioButton::clicked, this, &Alarm::nextOccurrence);
    connect(everydayOption_, &QRadioButton::clicked, this, &Alarm::everyday);
    connect(otherDateOption_, &QRadioButton::clicked, this, &Alarm::otherDate);
    connect(timeBox_, &QLineEdit::textChanged, this, [this] { timeChanged_ = true; });
    // The date follows a new time when the person leaves the box or presses Enter,
    // so no message interrupts the typing.
    connect(timeBox_, &QLineEdit::editingFinished, this, &Alarm::finishTypingTime);
}

Alarm::~Alarm() {
    // Going away takes the focus from the time box: its editing-finished signal must not
    // reach a dialog that is half destroyed.
    timeBox_->disconnect(this);
}

// A value of another type converts to an empty AlarmSetting, which means no alarm.
void Alarm::take(const QVariant& value) {
    given_ = value.value<AlarmSetting>();
    result_ = given_;
}

void Alarm::load() {
    const alarms::Opening o = alarms::openingFor(given_, platform().clock.now());
    nowLabel_->setText(o.now);
    timeBox_->setText(o.time);
    // Selecting a choice runs its rule; the box then gets the date worked out above.
    if (o.choice != alarms::DateChoice::NextOccurrence) select(o.choice);
    // This must follow select(): for a stored date other than today, otherDate() has just put
    // today's date in the box, and this line replaces it with the stored one.
    dateBox_->setText(o.date);
    // setText() above also emits textChanged and so sets the flag. Left set, it would make merely
    // leaving the untouched time box work out the date again.
    timeChanged_ = false;
}

void Alarm::select(alarms::DateChoice choice) {
    switch (choice) {
    case alarms::DateChoice::NextOccurrence:
        nextOccurrenceOption_->setChecked(true);
        nextOccurrence();
        break;
    case alarms::DateChoice::Everyday:
        everydayOption_->setChecked(true);
        everyday();
        break;
    case alarms::DateChoice::Other:
        otherDateOption_->setChecked(true);
        otherDate();
        break;
    }
}

void Alarm::nextOccurrence() {
    // Cleared before the message can open: the message takes the focus from the time box, whose
    // editingFinished would otherwise find the flag still set and report the same bad time twice.
    timeChanged_ = false;
    const std::optional<QTime> t = alarms::readTime(timeBox_->text());
    if (!t) {
        platform().dialogs.message(kInvalidTime, tr("Invalid time!"));
        return;
    }
    const QDateTime now = platform().clock.now();
    dateBox_->setText(text::shortDate(alarms::nextOccurrence(*t, now)));
}

// The empty box is only for show, since setAlarm() goes by the checked option and stores an empty
// date whatever the box holds.
void Alarm::everyday() {
    dateBox_->clear();
}

void Alarm::otherDate() {
    dateBox_->setText(text::shortDate(platform().clock.now().date()));
}

// Enter and the later loss of focus can both emit editingFinished, and the cleared flag makes the
// second do nothing. Under the other two options the flag may be dropped too, because clicking
// Today/Next occurrence works out the date afresh.
void Alarm::finishTypingTime() {
    if (timeChanged_ && nextOccurrenceOption_->isChecked()) nextOccurrence();
    timeChanged_ = false;
}

void Alarm::setAlarm() {
    // A time typed just before OK still moves the date, as leaving the box would;
    // a time that does not read is reported by the check below.
    if (timeChanged_ && nextOccurrenceOption_->isChecked() && alarms::readTime(timeBox_->text()))
        nextOccurrence();
    const QString notSet = tr("Alarm not set yet!");
    // Everyday has no date to read, so only the other two options are checked. Each failed check
    // returns before result_ is touched and leaves the dialog open for another try.
    if (!everydayOption_->isChecked() && !alarms::readsAsDate(dateBox_->text())) {
        platform().dialogs.message(tr("Invalid date setting, try again!"), notSet);
        return;
    }
    const std::optional<QTime> t = alarms::readTime(timeBox_->text());
    if (!t) {
        platform().dialogs.message(kInvalidTime, notSet);
        return;
    }
    result_.date = everydayOption_->isChecked() ? QString() : dateBox_->text();
    // Alarms ring by exact comparison of texts, so the time is stored in the form keysAt()
    // produces: 07:00:40 AM typed here is kept as 07:00 AM.
    result_.time = text::mediumTime(*t);
    close();
}

void Alarm::removeAlarm() {
    // Time and date both empty stand for no alarm, so the boxes need no check here.
    result_ = AlarmSetting{};
    close();
}

void Alarm::help() {
    showHelp(platform().dialogs, kAlarmHelpText, kAlarmHelpTitle);
}

void Alarm::leave() {
    result_ = given_;
    close();
}

} // namespace pendrake
