// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake {

// One user of "Book.dat". Fields hold the stored text at full width, blanks included.
struct UserRecord {
    static constexpr int kLength = 135;
    static inline const QString kFileName = QStringLiteral("Book.dat");
    // The pseudo-user whose records every user's lists include.
    static inline const QString kAll = QStringLiteral("All");
    // The most users the book holds and a user box lists: the book's scroll bar has
    // 16-bit positions.
    static constexpr qint64 kMaxUsers = 32767;
    static constexpr int kNameWidth = 25, kPhoneWidth = 25, kAddressWidth = 25, kCityWidth = 30,
                         kCountryWidth = 20, kPasswordWidth = 10;
    static_assert(kNameWidth + kPhoneWidth + kAddressWidth + kCityWidth + kCountryWidth +
                      kPasswordWidth ==
                  kLength);
    static constexpr int kNameOffset = 0, kPhoneOffset = kNameOffset + kNameWidth,
                         kAddressOffset = kPhoneOffset + kPhoneWidth,
                         kCityOffset = kAddressOffset + kAddressWidth,
                         kCountryOffset = kCityOffset + kCityWidth,
                         kPasswordOffset = kCountryOffset + kCountryWidth;
    static_assert(kPasswordOffset + kPasswordWidth == kLength);

    QString UserName;
    QString UserPhone;
    QString UserAddress;
    QString UserCity;
    QString UserCountry;
    QString UserPassword;

    static UserRecord fromBytes(const char* bytes);
    static UserRecord fromBytes(const QByteArray& bytes) { return fromBytes(bytes.constData()); }
    QByteArray toBytes() const;
};

} // namespace pendrake
