// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pendrake {

// One memo of "Memos.dat". Fields hold the stored text at full width, blanks
// included; MemoText keeps its line breaks as CR LF, as the file does.
struct MemoRecord {
    static constexpr int kLength = 1080;
    static inline const QString kFileName = QStringLiteral("Memos.dat");
    static constexpr int kToWidth = 25, kFromWidth = 25, kStampWidth = 30, kTextWidth = 940,
                         kAlarmTimeWidth = 30, kAlarmDateWidth = 30;
    static_assert(kToWidth + kFromWidth + kStampWidth + kTextWidth + kAlarmTimeWidth +
                      kAlarmDateWidth ==
                  kLength);
    static constexpr int kToOffset = 0, kFromOffset = kToOffset + kToWidth,
                         kStampOffset = kFromOffset + kFromWidth,
                         kTextOffset = kStampOffset + kStampWidth,
                         kAlarmTimeOffset = kTextOffset + kTextWidth,
                         kAlarmDateOffset = kAlarmTimeOffset + kAlarmTimeWidth;
    static_assert(kAlarmDateOffset + kAlarmDateWidth == kLength);

    QString MemoTo;
    QString MemoFrom;
    QString MemoStamp;
    QString MemoText;
    QString MemoAlarmTime;
    QString MemoAlarmDate;

    static MemoRecord fromBytes(const char* bytes);
    static MemoRecord fromBytes(const QByteArray& bytes) { return fromBytes(bytes.constData()); }
    // Each field cut to its width or padded with blanks; "?" for what Windows-1252 lacks.
    QByteArray toBytes() const;
};

} // namespace pendrake
