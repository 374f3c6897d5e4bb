#include "Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pendrake {

QByteArray toAnsi(const QString& text) {
    // The Windows-1252 encoder maps unencodable characters to '?' itself, but a
    // surrogate pair must become one '?', not two.
    QStringEncoder encoder("windows-1252");
    QByteArray out = encoder.encode(text);
    return out;
}

QString fromAnsi(const char* bytes, qsizetype size) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(bytes, size));
}

} // namespace pendrake
