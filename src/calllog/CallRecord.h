// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake {

// One logged call of "Log.dat". Fields hold the stored text at full width.
struct CallRecord {
    static constexpr int kLength = 105;
    static inline const QString kFileName = QStringLiteral("Log.dat");
    static constexpr int kUserWidth = 25, kNameWidth = 25, kNumberWidth = 25, kTimeWidth = 30;
    static_assert(kUserWidth + kNameWidth + kNumberWidth + kTimeWidth == kLength);
    static constexpr int kUserOffset = 0, kNameOffset = kUserOffset + kUserWidth,
                         kNumberOffset = kNameOffset + kNameWidth,
                         kTimeOffset = kNumberOffset + kNumberWidth;
    static_assert(kTimeOffset + kTimeWidth == kLength);

    QString CallUser;
    QString CallName;
    QString CallNumber;
    QString CallTime;

    static CallRecord fromBytes(const char* bytes);
    static CallRecord fromBytes(const QByteArray& bytes) { return fromBytes(bytes.constData()); }
    QByteArray toBytes() const;
};

} // namespace pendrake
