// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtClipboard.h"

#include <QApplication>
#include <QClipboard>

namespace pendrake {

// Forwards clipboard text and the beep to Qt's application-wide objects and keeps no state of its
// own, so the application object must exist first.
void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void QtBeeper::beep() {
    QApplication::beep();
}

} // namespace pendrake
