// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace pendrake {

class SettingsStore;

// The international call prefix the modem dials where a number is written with
// a leading "+": "Pendrake" / "StartUp" / "IntlPrefix".
namespace phone {

inline const QString kIntlPrefixKey = QStringLiteral("IntlPrefix");

// "011" in the countries of the North American numbering plan, "00" elsewhere.
QString defaultIntlPrefix(QLocale::Territory territory);
// What the modem can dial as a prefix: digits, with blanks, brackets or dashes.
bool isIntlPrefix(const QString& prefix);
// The stored prefix (blank-trimmed), or the default for the system locale's
// country when none or an unusable one is stored.
QString readIntlPrefix(const SettingsStore& settings);
void writeIntlPrefix(SettingsStore& settings, const QString& prefix);

// The number with a leading "+" (after any blanks) replaced by the prefix, so
// that the modem dials it as an international number; other numbers as they are.
QString withIntlPrefix(const QString& number, const QString& prefix);

} // namespace phone
} // namespace pendrake
