#include "Field.h"

#include "Ansi.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace pendrake::field {

namespace {

constexpr char kSub = '\x1a';

// The Windows-1252 encoder writes SUB (0x1A) for a character it cannot hold;
// the files hold "?" there. Only a real U+001A stays 0x1A.
QByteArray encode(const QString& value) {
    QByteArray bytes = toAnsi(value);
    if (!bytes.contains(kSub)) return bytes;
    QByteArray out;
    out.reserve(value.size());
    QStringEncoder encoder("windows-1252");
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype n =
            (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate())
                ? 2
                : 1;
        if (n == 1 && value[i].unicode() == 0x1a) {
            out.append(kSub);
        } else {
            const QByteArray one = encoder.encode(QStringView(value).mid(i, n));
            out.append(one == QByteArray(1, kSub) || one.isEmpty() ? QByteArray("?") : one);
        }
        i += n;
    }
    return out;
}

bool inside(qsizetype size, int offset, int width) {
    return offset >= 0 && width >= 0 && offset <= size && width <= size - offset;
}

} // namespace

void put(QByteArray& record, int offset, int width, const QString& value) {
    Q_ASSERT(inside(record.size(), offset, width));
    if (!inside(record.size(), offset, width)) return;
    const QByteArray bytes = encode(value);
    const int n = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    char* dst = record.data() + offset;
    std::memcpy(dst, bytes.constData(), n);
    std::memset(dst + n, ' ', width - n);
}

QString get(const char* record, int offset, int width) {
    return fromAnsi(record + offset, width);
}

QString get(const QByteArray& record, int offset, int width) {
    Q_ASSERT(inside(record.size(), offset, width));
    if (!inside(record.size(), offset, width)) return {};
    return get(record.constData(), offset, width);
}

} // namespace pendrake::field
