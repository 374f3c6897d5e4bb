// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstring>

namespace pendrake::test {

// The repeated neighbour exchanges as the sort orders were first defined: each pass
// walks from the last record down to the second, swapping a record with the one
// before it when `less(record, before)`, until a pass swaps nothing. Quadratic: the
// reference the program's stable sorts are checked against. Bytes after the last
// whole record stay where they are.
template <class Less> QByteArray sortByExchanges(QByteArray records, qsizetype length, Less less) {
    const qsizetype n = records.size() / length;
    QByteArray held(length, '\0');
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (qsizetype i = n - 1; i >= 1; --i) {
            char* before = records.data() + (i - 1) * length;
            char* at = records.data() + i * length;
            if (less(at, before)) {
                std::memcpy(held.data(), before, length);
                std::memcpy(before, at, length);
                std::memcpy(at, held.constData(), length);
                exchanged = true;
            }
        }
    }
    return records;
}

} // namespace pendrake::test
