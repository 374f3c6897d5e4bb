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

// The repeated neighbour exchanges as the order was first defined: each pass
// walks from the last record down to the second, swapping a record with the one
// before it when its key is strictly smaller, until a pass swaps nothing.
// Quadratic: kept to show that sortUsers() gives the same order.
QByteArray sortUsersByExchanges(const QByteArray& records);

} // namespace pendrake
