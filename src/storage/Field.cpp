#include "Field.h"

#include "Ansi.h"

#include <cstring>

namespace pendrake::field {

void put(QByteArray& record, int offset, int width, const QString& value) {
    Q_ASSERT(offset + width <= record.size());
    const QByteArray bytes = toAnsi(value);
    const int n = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    char* dst = record.data() + offset;
    std::memcpy(dst, bytes.constData(), n);
    std::memset(dst + n, ' ', width - n);
}

QString get(const char* record, int offset, int width) { return fromAnsi(record + offset, width); }

QString get(const QByteArray& record, int offset, int width) {
    Q_ASSERT(offset + width <= record.size());
    return get(record.constData(), offset, width);
}

} // namespace pendrake::field
