// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoRecord.h"

#include "Ansi.h"
#include "Field.h"

namespace pendrake {

MemoRecord MemoRecord::fromBytes(const char* b) {
    // One decode for the whole record (one character per byte); the fields are slices.
    const QString all = fromAnsi(b, kLength);
    return {all.mid(kToOffset, kToWidth),
            all.mid(kFromOffset, kFromWidth),
            all.mid(kStampOffset, kStampWidth),
            all.mid(kTextOffset, kTextWidth),
            all.mid(kAlarmTimeOffset, kAlarmTimeWidth),
            all.mid(kAlarmDateOffset, kAlarmDateWidth)};
}

QByteArray MemoRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    field::put(r, kToOffset, kToWidth, MemoTo);
    field::put(r, kFromOffset, kFromWidth, MemoFrom);
    field::put(r, kStampOffset, kStampWidth, MemoStamp);
    field::put(r, kTextOffset, kTextWidth, MemoText);
    field::put(r, kAlarmTimeOffset, kAlarmTimeWidth, MemoAlarmTime);
    field::put(r, kAlarmDateOffset, kAlarmDateWidth, MemoAlarmDate);
    return r;
}

} // namespace pendrake
