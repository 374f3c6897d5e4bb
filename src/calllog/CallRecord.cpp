// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallRecord.h"

#include "Field.h"
#include "TextForms.h"

namespace pendrake {

CallRecord CallRecord::fromBytes(const char* b) {
    return {field::get(b, kUserOffset, kUserWidth), field::get(b, kNameOffset, kNameWidth),
            field::get(b, kNumberOffset, kNumberWidth), field::get(b, kTimeOffset, kTimeWidth)};
}

QByteArray CallRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    // Trimmed first, so a value with blanks around it is cut to what it says.
    field::put(r, kUserOffset, kUserWidth, text::trimBlanks(CallUser));
    field::put(r, kNameOffset, kNameWidth, text::trimBlanks(CallName));
    field::put(r, kNumberOffset, kNumberWidth, text::trimBlanks(CallNumber));
    field::put(r, kTimeOffset, kTimeWidth, text::trimBlanks(CallTime));
    return r;
}

} // namespace pendrake
