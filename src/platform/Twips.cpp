// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace pendrake {

namespace {
constexpr double kTwipsPerPixel = 15.0;
// The classic 8-point dialog font's average letter at 96 DPI (dialog units round it to 6).
constexpr double kDesignCharWidth = 5.8;
constexpr double kDesignCharHeight = 13.0;
} // namespace

double twipsScaleFor(const QFont& font) {
    const QFontMetricsF m(font);
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double width = m.horizontalAdvance(letters) / letters.size();
    const double scale = std::max(width / kDesignCharWidth, m.height() / kDesignCharHeight);
    return scale > 0 ? scale : 1.0;
}

double twipsScale() {
    // Asked for every control placed: measured again only when the font has changed.
    static QFont measured;
    static double scale = 0;
    const QFont now = QGuiApplication::font();
    if (scale == 0 || !(now == measured)) {
        measured = now;
        scale = twipsScaleFor(now);
    }
    return scale;
}

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips * twipsScale() / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixels(left), y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

} // namespace pendrake
