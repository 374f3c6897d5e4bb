// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Twips.h"

#include <QFontMetrics>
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

struct Factors {
    double x = 1.0, y = 1.0;
};

Factors factorsFor(const QFont& font) {
    const QFontMetricsF m(font);
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double x = m.horizontalAdvance(letters) / letters.size() / kDesignCharWidth;
    // Lines are drawn in whole pixels: a control the layout makes one design line high
    // holds one line of the font, however its edges round.
    const double y = std::max(m.height(), double(QFontMetrics(font).height())) / kDesignCharHeight;
    return {x > 0 ? x : 1.0, y > 0 ? y : 1.0};
}

const Factors& factors() {
    // Asked for every control placed: measured again only when the font has changed.
    static QFont measured;
    static Factors scale;
    static bool known = false;
    const QFont now = QGuiApplication::font();
    if (!known || !(now == measured)) {
        measured = now;
        scale = factorsFor(now);
        known = true;
    }
    return scale;
}

int toPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}
} // namespace

double twipsScaleX() {
    return factors().x;
}
double twipsScaleY() {
    return factors().y;
}
double twipsScale() {
    return std::max(factors().x, factors().y);
}

double twipsScaleFor(const QFont& font) {
    const Factors f = factorsFor(font);
    return std::max(f.x, f.y);
}

int twipsToPixelsX(int twips) {
    return toPixels(twips, twipsScaleX());
}
int twipsToPixelsY(int twips) {
    return toPixels(twips, twipsScaleY());
}

QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixelsX(left), y = twipsToPixelsY(top);
    return QRect(x, y, twipsToPixelsX(left + width) - x, twipsToPixelsY(top + height) - y);
}

} // namespace pendrake
