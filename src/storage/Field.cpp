// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Field.h"

#include "Ansi.h"

#include <algorithm>
#include <cstring>

namespace pendrake::field {

namespace {

bool inside(qsizetype size, int offset, int width) {
    // Comparing width with what is left after offset avoids an offset + width sum that could
    // overflow: in 10 bytes, offset 8 with width 3 fails, as 3 > 2.
    return offset >= 0 && width >= 0 && offset <= size && width <= size - offset;
}

} // namespace

void put(QByteArray& record, int offset, int width, const QString& value) {
    if (!inside(record.size(), offset, width)) return;
    const QByteArray bytes = toAnsi(value); // "?" for what Windows-1252 lacks
    // Windows-1252 has one byte per character, so the cut never splits one.
    const int n = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    char* dst = record.data() + offset;
    std::memcpy(dst, bytes.constData(), n);
    std::memset(dst + n, ' ', width - n);
}

// No size comes with the pointer, so the caller must ensure the field lies inside the record.
QString get(const char* record, int offset, int width) {
    return fromAnsi(record + offset, width);
}

QString get(const QByteArray& record, int offset, int width) {
    if (!inside(record.size(), offset, width)) return {};
    return get(record.constData(), offset, width);
}

QByteArrayView trimmed(const char* field, int width) {
    int begin = 0, end = width;
    while (begin < end && field[begin] == ' ')
        ++begin;
    // In an all-blank field begin has already reached end, giving an empty view.
    while (end > begin && field[end - 1] == ' ')
        --end;
    return QByteArrayView(field + begin, end - begin);
}

// Only the field is trimmed: bytes with a blank at either end never match, and empty bytes match
// an all-blank field.
bool holds(const char* field, int width, QByteArrayView bytes) {
    return trimmed(field, width) == bytes;
}

} // namespace pendrake::field
