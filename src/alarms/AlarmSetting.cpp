// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmSetting.h"

#include "TextForms.h"

#include <QCoreApplication>
#include <algorithm>

namespace pendrake::alarms {

// Turns alarm texts and the clock into what the dialog shows and what the alarm check compares.
// openingFor() builds the dialog's first state, while keysAt() gives the two texts of a minute
// that rings() matches against a stored key. Nothing is kept between calls, as the caller passes
// in the time.
std::optional<QTime> readTime(const QString& text) {
    const std::optional<QTime> t = text::parseTime(text);
    if (!t) return std::nullopt;
    return QTime(t->hour(), t->minute());
}

QString mediumForm(const QString& text) {
    const std::optional<QTime> t = text::parseTime(text);
    return t ? text::mediumTime(*t) : text;
}

QDate nextOccurrence(const QTime& alarm, const QDateTime& now) {
    // Seconds are left out: at 09:30 an alarm for 07:00 gives 420 - 570 = -150 and falls tomorrow,
    // while one for 09:30 gives 0 and stays today.
    const int minutes =
        (alarm.hour() * 60 + alarm.minute()) - (now.time().hour() * 60 + now.time().minute());
    return minutes < 0 ? now.date().addDays(1) : now.date();
}

bool readsAsDate(const QString& text) {
    return text::parseDate(text).has_value();
}

Opening openingFor(const AlarmSetting& alarm, const QDateTime& now) {
    Opening o;
    o.now =
        QCoreApplication::translate("pendrake::AlarmSetting", " Now: ") + text::generalDate(now);
    o.time = alarm.time.isEmpty() ? text::mediumTime(now.time()) : mediumForm(alarm.time);
    const QString today = text::shortDate(now.date());
    if (alarm.date.isEmpty()) {
        if (alarm.time.isEmpty()) {
            o.date = today;
        } else {
            o.choice = DateChoice::Everyday;
            o.date.clear();
        }
    } else {
        if (alarm.date != today) o.choice = DateChoice::Other;
        o.date = alarm.date;
    }
    return o;
}

MinuteKeys keysAt(const QDateTime& now) {
    const QString time = text::mediumTime(now.time());
    return {text::shortDate(now.date()) + time, time};
}

bool rings(const QString& key, const MinuteKeys& keys) {
    if (key.isEmpty()) return false;
    return key == (key.size() > 11 ? keys.dated : keys.time);
}

qint64 nextRinging(const QStringList& keys, qint64 from, qint64 last, const MinuteKeys& now) {
    // The explicit template argument matters: without it the call would choose this same function
    // and never end. An empty list makes the limit -1, so the result is 0.
    return nextRinging<QStringList>(keys, from, std::min<qint64>(last, keys.size() - 1), now);
}

} // namespace pendrake::alarms
