#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake::field {

// Fixed-width, blank-padded Windows-1252 fields of a record buffer. A field that
// does not lie inside the buffer is left alone, in every build: put() writes
// nothing and get() gives an empty text.
// put() cuts the value to the width or pads it with blanks.
void put(QByteArray& record, int offset, int width, const QString& value);
// All the field's bytes, trailing blanks included.
QString get(const QByteArray& record, int offset, int width);
QString get(const char* record, int offset, int width);

} // namespace pendrake::field
