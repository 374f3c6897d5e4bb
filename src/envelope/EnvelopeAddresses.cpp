// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnvelopeAddresses.h"

namespace pendrake {

// Lays out one envelope as eight items, using line breaks inside some items for the vertical
// spacing.
QStringList envelopeLines(const QStringList& ret, const QStringList& mail, bool business) {
    const QString crLf = QStringLiteral("\r\n");
    // A line the list lacks becomes an empty item, so the lines after it keep their places.
    auto line = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
    QStringList items;
    items << crLf + crLf + line(ret, 0) << line(ret, 1) << line(ret, 2)
          << line(ret, 3) + crLf + crLf + crLf;
    const QString tabs(business ? 5 : 3, QLatin1Char('\t'));
    items << (business ? crLf + crLf : QString()) + tabs + line(mail, 0) << tabs + line(mail, 1)
          << tabs + line(mail, 2) << tabs + line(mail, 3);
    return items;
}

} // namespace pendrake
