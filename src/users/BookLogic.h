// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordLines.h"
#include "TrText.h"
#include "UserRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pendrake::book {

// The width of UserPassword: longer passwords are refused when set.
constexpr int kMaxPasswordLength = UserRecord::kPasswordWidth;

extern const TrText kHelpTitle;
extern const TrText kHelpText;

// "User No.  3 0f  12".
QString positionText(qint64 current, qint64 count);

// Find over records read in one go: whether the text occurs, ignoring case, in
// UserName, UserAddress, UserCity, UserCountry or UserPhone at full width: the next matching record
// after `after` (1-based; 0 to start), up to `last`; 0 when there is none.
class UserSearch {
public:
    UserSearch(const QByteArray& records, const QString& text);
    qint64 next(qint64 after, qint64 last) const;
    qint64 count() const { return count_; }

private:
    QString decoded_; // Windows-1252 is one character per byte, so offsets carry over.
    QString text_;
    qint64 count_;
};

// The Yes/No box after each match of Find.
QString foundText(qint64 matches, const QString& answer);

// The printed users list, one entry per print line.
QStringList printLines(const QByteArray& records);
// The same from the users file, made as it prints.
RecordLines printLines(const RecordFile& file);

// Why a new password (already trimmed) cannot be stored, or nothing when it can.
// `changing` picks the closing words ("not set" or "not changed").
std::optional<QString> newPasswordProblem(const QString& trimmed, bool changing);

} // namespace pendrake::book
