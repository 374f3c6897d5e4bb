// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmMinutes.h"

#include "TextForms.h"

#include <algorithm>

namespace pendrake::alarms {

namespace {

QDateTime atMinute(qint64 minute) {
    return QDateTime::fromSecsSinceEpoch(minute * 60);
}

} // namespace

qint64 minuteOf(const QDateTime& t) {
    const qint64 secs = t.toSecsSinceEpoch();
    return secs / 60 - (secs % 60 < 0 ? 1 : 0);
}

MinuteSpan::MinuteSpan(qint64 first, qint64 last) : first_(first), last_(last) {
    if (last < first) return;
    if (first == last) {
        one_ = keysAt(atMinute(first));
        return;
    }
    for (int m = 0; m < 1440; ++m) {
        const QString t = text::mediumTime(QTime(m / 60, m % 60));
        timeOfDay_.insert(t, m);
        if (!timeLengths_.contains(t.size())) timeLengths_ << t.size();
    }
    // Day by day in local time, so a day of 23 or 25 hours is covered whole.
    for (qint64 from = first; from <= last;) {
        const QDateTime at = atMinute(from);
        const QDate day = at.date();
        const qint64 dayEnd = minuteOf(QDateTime(day.addDays(1), QTime(0, 0))) - 1;
        const qint64 to = std::max(from, std::min(last, dayEnd));
        const int a = at.time().hour() * 60 + at.time().minute();
        const int b = int(std::min<qint64>(1439, a + (to - from)));
        days_[text::shortDate(day)].emplace_back(a, b);
        for (int m = a; m <= b; ++m)
            times_.set(std::size_t(m));
        from = to + 1;
    }
}

bool MinuteSpan::rings(const QString& key) const {
    if (isEmpty() || key.isEmpty()) return false;
    if (first_ == last_) return alarms::rings(key, one_);
    if (key.size() <= 11) {
        const auto t = timeOfDay_.constFind(key);
        return t != timeOfDay_.constEnd() && times_.test(std::size_t(*t));
    }
    // A dated key is a short date followed at once by a time: try each time length.
    for (const qsizetype n : timeLengths_) {
        if (key.size() <= n) continue;
        const auto t = timeOfDay_.constFind(key.right(n));
        if (t == timeOfDay_.constEnd()) continue;
        const auto d = days_.constFind(key.left(key.size() - n));
        if (d == days_.constEnd()) continue;
        for (const auto& [a, b] : *d)
            if (*t >= a && *t <= b) return true;
    }
    return false;
}

void DueMinutes::fellDue(const QDateTime& now) {
    const qint64 n = minuteOf(now);
    if (last_ && n < *last_) setBack_ = true;
    if (!due_) due_ = n;
}

MinuteSpan DueMinutes::owed(const QDateTime& now) const {
    const qint64 n = minuteOf(now);
    qint64 first = n;
    if (last_) {
        first = *last_ + 1;
        // A second check within the minute last checked rings it again.
        if (due_ && *due_ == *last_ && !setBack_) first = *last_;
        // Set back: those minutes have rung. Far back: the clock was wrong before.
        if (n < first) return *last_ - n > kBackMinutes ? MinuteSpan(n, n) : MinuteSpan();
    } else if (due_) {
        first = std::min(*due_, n);
    }
    return MinuteSpan(std::max(first, n - kMostMinutes + 1), n);
}

void DueMinutes::done(const MinuteSpan& span) {
    due_.reset();
    if (span.isEmpty()) return;
    last_ = span.last();
    setBack_ = false;
}

MinuteSpan DueMinutes::take(const QDateTime& now) {
    MinuteSpan span = owed(now);
    done(span);
    return span;
}

bool DueMinutes::behind(const QDateTime& now) const {
    return last_ && minuteOf(now) > *last_;
}

} // namespace pendrake::alarms
