// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// The field's bytes without leading and trailing blanks (pointing into the field).
QByteArrayView trimmed(const char* field, int width);
// Whether the field, blanks trimmed, holds exactly these bytes.
bool holds(const char* field, int width, QByteArrayView bytes);

} // namespace pendrake::field
