// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace pendrake {

// The call timer and cost: when it started and the texts each tick shows.
class CallTimer {
public:
    struct Texts {
        QString duration; // Label2
        QString cost;     // Label6
        QString caption;  // the window's caption
        float callCost = 0;
    };

    static inline const QString kZeroDuration = QStringLiteral("  0:00:00");
    static inline const QString kZeroCost = QStringLiteral("  0.00");
    static constexpr TrText kCaption{"pendrake::CallTimer",
                                     QT_TRANSLATE_NOOP("pendrake::CallTimer", "Phone Dialer")};

    // "h:mm:ss", hours without leading zeros.
    static QString durationText(qint64 secs);
    // secs x rate / 60 (per minute) or / 3600; 0 when the rate text is not a number.
    static float callCost(qint64 secs, const QString& rateText, bool perMinute);
    static Texts texts(qint64 secs, const QString& rateText, bool perMinute);

    void start(const QDateTime& now) {
        start_ = now;
        running_ = true;
    }
    void stop() { running_ = false; }

    // The texts for this tick, or nothing while stopped.
    std::optional<Texts> tick(const QDateTime& now, const QString& rateText, bool perMinute) const;

private:
    bool running_ = false;
    QDateTime start_;
};

} // namespace pendrake
