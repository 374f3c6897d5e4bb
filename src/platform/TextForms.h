// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace pendrake::text {

// Removes blanks (0x20) only, at both ends; tabs, CR and LF stay.
QString trimBlanks(const QString& s);

// Dates and times in the locale's forms (US English: "3/5/96 10:15:22 AM",
// "12/24/96", "07:00 AM").
QString generalDate(const QDateTime& dt); // short date, blank, time with seconds
QString shortDate(const QDate& d);
QString mediumTime(const QTime& t);
std::optional<QDate> parseDate(const QString& s);
std::optional<QTime> parseTime(const QString& s);

// The standard number-to-text conversion: one leading blank when not negative.
QString number(qint64 n);
QString number(double d);
QString money(double d);       // "#,###,##0.00"
QString wholeNumber(double d); // "#,##0"

// Whether the text reads as a number, and its value when it does.
bool readsAsNumber(const QString& s);

// The phone-number rule of every window: digits, "-", "(", ")" and blanks only
// (an empty text passes).
bool isPhoneCharacter(QChar c);
bool isPhoneNumber(const QString& number);
double numberValue(const QString& s); // 0 when it does not read as a number

double roundHalfEven(double d); // nearest whole number, ties to even
double wholeAtOrBelow(double d);

} // namespace pendrake::text
