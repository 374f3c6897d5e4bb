// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace pendrake {

// A fixed text the person sees, kept in English as a constant and translated each
// time it is used, so it follows the translation installed at start. Write it with
// QT_TRANSLATE_NOOP, naming the same context, so lupdate finds it.
struct TrText {
    const char* context;
    const char* source;

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
    QString arg(const QString& a) const { return text().arg(a); }
};

} // namespace pendrake
