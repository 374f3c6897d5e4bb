// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "RecordLines.h"

#include <vector>

namespace pendrake::dialer {

// The grid's columns: widths in twips and header texts.
inline constexpr int kGridCols = 6;
inline constexpr int kColWidths[kGridCols] = {450, 1800, 1675, 550, 525, 1450};
QStringList gridHeaders();

// "Minute" for period "0", "Hour" otherwise.
QString periodName(const QString& ratePeriod);

// One grid entry's cells: position, name, phone, rate, period, owner.
QStringList gridCells(qint64 position, const char* record);
// One grid entry as tab-separated cells: position, name, phone, rate, period, owner.
QString gridEntry(qint64 position, const char* record);

// The grid entries for `user` from the first `count` records of `allRecords`.
QStringList gridEntries(const QByteArray& allRecords, qint64 count, const QString& user);

// The print lines of the phone records list for `user`, made from the file as they print.
RecordLines printLines(const RecordFile& file, const QString& user);

QString helpText();
inline const TrText kHelpTitle{"pendrake::DialerList",
                               QT_TRANSLATE_NOOP("pendrake::DialerList", "Phone Dialer Help")};

} // namespace pendrake::dialer
