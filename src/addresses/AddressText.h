// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "RecordLines.h"

namespace pendrake {

// Texts and checks of the records window that touch no control.

// Digits, blanks, "-", "(" and ")" only; the empty text is handled by the caller.

// The phone label's text while a record has no number yet. A record stored
// with it (an imported card without a number) holds it cut to the field.
extern const QString kEnterPhonePrompt;
// Whether a stored number, trimmed, is that prompt.
bool isEnterPhonePrompt(const QString& storedPhone);

// Whether the text occurs, ignoring case, in the name, phone, rate, street,
// country or city of the record, each taken at full width with its blanks.
bool addressContains(const char* record, const QString& text);

// The print items of "Print This User's Records", one Printer::print call each:
// the records of the file the user box text sees, in file order, made as they print.
RecordLines userRecordsPrintout(const RecordFile& file, const QString& userBoxText);

// The "Basic Help" box of the records window.
extern const TrText kAddressHelpTitle;
QString addressHelpText();

} // namespace pendrake
