#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace pendrake {

// The alarm of one memo as the memo window holds it: the time in the "Medium
// time" form and the date as accepted (empty for every day). Both empty: no alarm.
// This is the value the memo window hands the alarm dialog and gets back.
struct AlarmSetting {
    QString time;
    QString date;

    bool isSet() const { return !(date + time).isEmpty(); }
    friend bool operator==(const AlarmSetting&, const AlarmSetting&) = default;
};

namespace alarms {

// The alarm time box read as a time of day: written in the "Medium time" form
// first, so the seconds go and 07:00:40 AM is 07:00 AM. Empty when it does not
// read as a time.
std::optional<QTime> readTime(const QString& text);
// The text in the "Medium time" form, or unchanged when it does not read as a time.
QString mediumForm(const QString& text);

// The date of the next time the alarm minute comes: today when it is the current
// minute or later, tomorrow when it has passed today.
QDate nextOccurrence(const QTime& alarm, const QDateTime& now);

// Whether a typed date reads as a date (in any form people write one).
bool readsAsDate(const QString& text);

// The three ways the date may be chosen in the dialog.
enum class DateChoice { NextOccurrence, Everyday, Other };

// What the dialog shows when it opens for an alarm.
struct Opening {
    QString now;  // " Now: " and the general date and time
    QString time; // the time box
    DateChoice choice = DateChoice::NextOccurrence;
    QString date; // the date box
};
Opening openingFor(const AlarmSetting& alarm, const QDateTime& now);

// The keys an alarm is compared with in one minute: today's short date followed at
// once by the "Medium time", and the "Medium time" alone.
struct MinuteKeys {
    QString dated;
    QString time;
};
MinuteKeys keysAt(const QDateTime& now);

// A stored key (trimmed date joined to trimmed time) rings with these keys: one
// longer than 11 characters is dated, a shorter one rings every day.
bool rings(const QString& key, const MinuteKeys& keys);

// The first memo number from `from` on (keys[0] is unused) whose key rings, or 0.
// `last` is the last memo number looked at.
int nextRinging(const QStringList& keys, int from, int last, const MinuteKeys& now);

} // namespace alarms
} // namespace pendrake

Q_DECLARE_METATYPE(pendrake::AlarmSetting)
