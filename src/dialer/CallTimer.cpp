// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallTimer.h"

#include "TextForms.h"

#include <QCoreApplication>

namespace pendrake {

// Turns elapsed seconds and a typed rate into the texts of a running call. A tick measures the
// seconds from the stored start, and the texts are computed afresh from that total, so late or
// skipped ticks add no error.
QString CallTimer::durationText(qint64 secs) {
    const qint64 h = secs / 3600;
    const qint64 m = secs / 60 - 60 * h;
    // 3725 seconds give h = 1, m = 62 - 60 = 2 and s = 3725 - 3600 - 120 = 5, shown as "1:02:05".
    const qint64 s = secs - 3600 * h - 60 * m;
    return QStringLiteral("%1:%2:%3")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

float CallTimer::callCost(qint64 secs, const QString& rateText, bool perMinute) {
    const QString rate = text::trimBlanks(rateText);
    if (!text::readsAsNumber(rate)) return 0;
    const double value = text::numberValue(rate);
    // Worked out in double and narrowed only at the end: 90 seconds at 0.20 per minute, or at 12
    // per hour, cost 0.30.
    return static_cast<float>(static_cast<double>(secs) * value / (perMinute ? 60.0 : 3600.0));
}

CallTimer::Texts CallTimer::texts(qint64 secs, const QString& rateText, bool perMinute) {
    Texts t;
    const QString duration = durationText(secs);
    t.callCost = callCost(secs, rateText, perMinute);
    const QString money = text::money(t.callCost);
    t.duration = QStringLiteral("  ") + duration;
    t.caption = QCoreApplication::translate("pendrake::CallTimer", "Timer:") + duration +
                QCoreApplication::translate("pendrake::CallTimer", ", Cost:$") + money +
                QCoreApplication::translate("pendrake::CallTimer", ", Phone Dialer");
    t.cost = QStringLiteral(" $ ") + money;
    return t;
}

std::optional<CallTimer::Texts> CallTimer::tick(const QDateTime& now, const QString& rateText,
                                                bool perMinute) const {
    // Until the first start there is no start time to measure from.
    if (!running_) return std::nullopt;
    return texts(start_.secsTo(now), rateText, perMinute);
}

} // namespace pendrake
