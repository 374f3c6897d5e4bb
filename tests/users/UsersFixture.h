// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestFiles.h"
#include "UserFiles.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

namespace pendrake::test {

// Decodes the bytes of Book.dat into users, and pads or cuts an expected value to a field's width,
// as stored fields keep their trailing blanks.
inline QList<UserRecord> usersIn(const QByteArray& all) {
    return recordsIn<UserRecord>(all);
}

inline QString padded(const QString& s, int width) {
    return s.leftJustified(width, ' ', true);
}

} // namespace pendrake::test
