// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake {

// Windows-1252, the only character set the data files hold. Characters it
// cannot hold are written as "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const char* bytes, qsizetype size);
inline QString fromAnsi(const QByteArray& bytes) {
    return fromAnsi(bytes.constData(), bytes.size());
}

} // namespace pendrake
