#include "CallRecord.h"

#include "Field.h"

namespace pendrake {

CallRecord CallRecord::fromBytes(const char* b) {
    return {field::get(b, 0, kUserWidth), field::get(b, 25, kNameWidth),
            field::get(b, 50, kNumberWidth), field::get(b, kTimeOffset, kTimeWidth)};
}

QByteArray CallRecord::toBytes() const {
    QByteArray r(kLength, ' ');
    field::put(r, 0, kUserWidth, CallUser);
    field::put(r, 25, kNameWidth, CallName);
    field::put(r, 50, kNumberWidth, CallNumber);
    field::put(r, kTimeOffset, kTimeWidth, CallTime);
    return r;
}

} // namespace pendrake
