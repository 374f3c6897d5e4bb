#include "CallRecord.h"

#include "Field.h"
#include "TextForms.h"

namespace pendrake {

CallRecord CallRecord::fromBytes(const char* b) {
    return {field::get(b, 0, kUserWidth), field::get(b, 25, kNameWidth),
            field::get(b, 50, kNumberWidth), field::get(b, kTimeOffset, kTimeWidth)};
}

QByteArray CallRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    // Trimmed first, so a value with blanks around it is cut to what it says.
    field::put(r, 0, kUserWidth, text::trimBlanks(CallUser));
    field::put(r, 25, kNameWidth, text::trimBlanks(CallName));
    field::put(r, 50, kNumberWidth, text::trimBlanks(CallNumber));
    field::put(r, kTimeOffset, kTimeWidth, text::trimBlanks(CallTime));
    return r;
}

} // namespace pendrake
