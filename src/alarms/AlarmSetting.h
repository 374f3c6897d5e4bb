// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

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

    friend bool operator==(const AlarmSetting&, const AlarmSetting&) = default;
};

// A memo whose alarm rang, as its notification keeps it: clicking the notification
// shows this memo in the memo pad, if it is still in the file.
struct RungMemo {
    qint64 record = 0;
    QString to;    // MemoTo, trimmed
    QString stamp; // MemoStamp, trimmed: with the recipient, which memo it was
};

namespace alarms {

// How often the alarm check runs: more often than once a minute, so that no minute
// of an alarm time goes by unchecked.
inline constexpr int kCheckIntervalMs = 56000;

// The announcement of a ringing alarm: it names the recipient, never the memo, which
// may be private.
inline const TrText kAnnouncementTitle{
    "pendrake::AlarmSetting", QT_TRANSLATE_NOOP("pendrake::AlarmSetting", "Incoming Alarm Memo!")};
inline QString announcementFor(const QString& to) {
    return QCoreApplication::translate("pendrake::AlarmSetting", "There is an Alarm Memo for ") +
           to + QLatin1Char('!');
}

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

// The first memo number from `from` to `last` whose key rings, or 0. `keys.at(n)`
// is memo n's key (entry 0 unused); `last` must be a memo the keys hold.
template <class Keys>
qint64 nextRinging(const Keys& keys, qint64 from, qint64 last, const MinuteKeys& now) {
    // Compared only where the lengths can match, so memos without an alarm and
    // alarms of other days cost one size test each.
    const qsizetype dated = now.dated.size(), time = now.time.size();
    for (qint64 i = from < 1 ? 1 : from; i <= last; ++i) {
        const QString& key = keys.at(i);
        const qsizetype n = key.size();
        if (n == 0 || (n != dated && n != time)) continue;
        if (rings(key, now)) return i;
    }
    return 0;
}
// The same over a plain list; a `last` beyond it stops at its end.
qint64 nextRinging(const QStringList& keys, qint64 from, qint64 last, const MinuteKeys& now);

} // namespace alarms
} // namespace pendrake

Q_DECLARE_METATYPE(pendrake::AlarmSetting)
Q_DECLARE_METATYPE(pendrake::RungMemo)
