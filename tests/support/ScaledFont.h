// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QFont>

namespace pendrake::test {

// The application font at `factor` times the desktop's size (and `stretch` percent of its
// width) while it lives; windows made meanwhile are laid out for it.
class ScaledFont {
public:
    explicit ScaledFont(double factor, int stretch = QFont::Unstretched)
        : old_(QApplication::font()) {
        QFont f = old_;
        f.setPointSizeF(old_.pointSizeF() * factor);
        if (stretch != QFont::Unstretched) f.setStretch(stretch);
        QApplication::setFont(f);
    }
    ~ScaledFont() { QApplication::setFont(old_); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont old_;
};

} // namespace pendrake::test
