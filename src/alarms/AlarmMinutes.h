// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AlarmSetting.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace pendrake::alarms {

// Whole minutes counted from the epoch: the unit the alarm check works in.
qint64 minuteOf(const QDateTime& t);

// The minutes one check rings, first..last: a memo rings once when its key falls on
// any of them, however many.
class MinuteSpan {
public:
    MinuteSpan() = default;
    MinuteSpan(qint64 first, qint64 last);

    bool isEmpty() const { return last_ < first_; }
    qint64 first() const { return first_; }
    qint64 last() const { return last_; }
    bool rings(const QString& key) const;

private:
    qint64 first_ = 0, last_ = -1;
    // One minute (the usual check): its two keys.
    MinuteKeys one_;
    // Several minutes: each "Medium time" text of a day and its minute of the day,
    // the minutes of the day covered on some day, and per short date the minutes
    // of that day covered.
    QHash<QString, int> timeOfDay_;
    QList<qsizetype> timeLengths_;
    std::bitset<1440> times_;
    QHash<QString, std::vector<std::pair<int, int>>> days_;
};

// Which minutes the alarm check still owes. A check rings every minute since the one
// that ran last, however late it runs (a box, a modal window, a menu or a wait held
// it up, or the computer slept), and no minute twice: a clock set back by up to a
// day rings nothing until it passes the minutes already rung. Two checks within one
// minute both ring it, as the 56-second timer always has.
class DueMinutes {
public:
    // The timer fell due: the check that runs, however late, covers this minute.
    void fellDue(const QDateTime& now);
    // The minutes a check running now rings (empty: none); done() marks them rung.
    MinuteSpan owed(const QDateTime& now) const;
    void done(const MinuteSpan& span);
    // owed() and done() together, for a check that cannot fail.
    MinuteSpan take(const QDateTime& now);
    // Minutes have passed since the last check: a long check owes the new ones too.
    bool behind(const QDateTime& now) const;

    // A catch-up covers at most this many minutes (the last year); a clock set back
    // further than kBackMinutes starts afresh from its new minute.
    static constexpr qint64 kMostMinutes = 366 * 1440;
    static constexpr qint64 kBackMinutes = 1440;

private:
    std::optional<qint64> last_; // every memo was checked for the minutes up to this
    std::optional<qint64> due_;  // the minute a check still to run fell due
    bool setBack_ = false;       // the clock went back since the last minute rung
};

} // namespace pendrake::alarms
