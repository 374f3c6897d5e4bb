// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

namespace pendrake::test {

// The text a screen reader reads for the object, as the program's accessibility
// interface gives it.
inline QString accessibleText(QObject* object, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(t) : QStringLiteral("<no interface>");
}

} // namespace pendrake::test
