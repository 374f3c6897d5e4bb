// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <vector>

namespace pendrake {

// The users' order: UserName, UserAddress, UserCity and UserPhone at full width
// (105 bytes), compared as unsigned Windows-1252 bytes.
QByteArray userSortKey(const char* record);
// Negative, zero or positive, as memcmp on the two keys.
int compareUserKeys(const char* a, const char* b);

// Records 1..n (concatenated, whole records only) in ascending key order; equal
// keys keep their order. The 0-based positions of the old records, in new order.
std::vector<qsizetype> userSortOrder(const QByteArray& records);
QByteArray sortUsers(const QByteArray& records);

} // namespace pendrake
