// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserSort.h"

#include "UserRecord.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace pendrake {

namespace {
// Address and city lie side by side, one key part.
constexpr int kName = UserRecord::kNameOffset, kPhone = UserRecord::kPhoneOffset,
              kAddressCity = UserRecord::kAddressOffset;
constexpr int kNameWidth = UserRecord::kNameWidth, kPhoneWidth = UserRecord::kPhoneWidth,
              kAddressCityWidth = UserRecord::kAddressWidth + UserRecord::kCityWidth;
} // namespace

// Joins the fields in the order compareUserKeys() weighs them, so a memcmp of two of these keys
// has the same sign as that function's result. The record must hold all its bytes: the widths are
// fixed and no terminator is looked for.
QByteArray userSortKey(const char* r) {
    QByteArray key;
    key.reserve(kNameWidth + kAddressCityWidth + kPhoneWidth);
    key.append(r + kName, kNameWidth);
    key.append(r + kAddressCity, kAddressCityWidth);
    key.append(r + kPhone, kPhoneWidth);
    return key;
}

// Returns at the first part that differs, without building either key, which spares a sort two
// allocations per comparison.
int compareUserKeys(const char* a, const char* b) {
    // memcmp compares as unsigned char, which is the binary order wanted.
    if (int c = std::memcmp(a + kName, b + kName, kNameWidth)) return c;
    if (int c = std::memcmp(a + kAddressCity, b + kAddressCity, kAddressCityWidth)) return c;
    return std::memcmp(a + kPhone, b + kPhone, kPhoneWidth);
}

std::vector<qsizetype> userSortOrder(const QByteArray& records) {
    // Whole-number division leaves a partial record at the end out of the order.
    const qsizetype n = records.size() / UserRecord::kLength;
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const char* base = records.constData();
    // Positions are sorted, not records, so no record bytes move here. The stable sort is what
    // keeps equal keys in file order.
    std::stable_sort(order.begin(), order.end(), [base](qsizetype a, qsizetype b) {
        return compareUserKeys(base + a * UserRecord::kLength, base + b * UserRecord::kLength) < 0;
    });
    return order;
}

// Entry i of order names the old record that goes to place i: {2, 0, 1} puts the third record
// first.
static QByteArray inOrder(const QByteArray& records, const std::vector<qsizetype>& order) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(order.size()) * UserRecord::kLength);
    for (qsizetype i : order)
        out.append(records.constData() + i * UserRecord::kLength, UserRecord::kLength);
    return out;
}

QByteArray sortUsers(const QByteArray& records) {
    return inOrder(records, userSortOrder(records));
}

} // namespace pendrake
