// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntlPrefix.h"

#include "SettingsStore.h"
#include "TextForms.h"

#include <algorithm>
#include <array>

namespace pendrake::phone {

namespace {

// Reading and writing the prefix share this application name and section, so a change here must
// serve both or stored values are no longer found.
const QString kApp = QStringLiteral("Pendrake");
const QString kSection = QStringLiteral("StartUp");

// The countries and territories that share country code 1.
constexpr std::array kNorthAmerican{QLocale::UnitedStates,
                                    QLocale::Canada,
                                    QLocale::AmericanSamoa,
                                    QLocale::Anguilla,
                                    QLocale::AntiguaAndBarbuda,
                                    QLocale::Bahamas,
                                    QLocale::Barbados,
                                    QLocale::Bermuda,
                                    QLocale::BritishVirginIslands,
                                    QLocale::CaymanIslands,
                                    QLocale::Dominica,
                                    QLocale::DominicanRepublic,
                                    QLocale::Grenada,
                                    QLocale::Guam,
                                    QLocale::Jamaica,
                                    QLocale::Montserrat,
                                    QLocale::NorthernMarianaIslands,
                                    QLocale::PuertoRico,
                                    QLocale::SaintKittsAndNevis,
                                    QLocale::SaintLucia,
                                    QLocale::SaintVincentAndGrenadines,
                                    QLocale::SintMaarten,
                                    QLocale::TrinidadAndTobago,
                                    QLocale::TurksAndCaicosIslands,
                                    QLocale::UnitedStatesOutlyingIslands,
                                    QLocale::UnitedStatesVirginIslands};

} // namespace

// A linear search of the table decides; a territory that is not listed, including an unspecified
// one, gets "00".
QString defaultIntlPrefix(QLocale::Territory territory) {
    const bool northAmerican =
        std::find(kNorthAmerican.begin(), kNorthAmerican.end(), territory) != kNorthAmerican.end();
    return northAmerican ? QStringLiteral("011") : QStringLiteral("00");
}

// The result is trimmed and has passed isIntlPrefix(), unless it is the fallback. A rejected
// stored value is left in the settings, not overwritten.
QString readIntlPrefix(const SettingsStore& settings) {
    const QString fallback = defaultIntlPrefix(QLocale::system().territory());
    const QString stored =
        text::trimBlanks(settings.read(kApp, kSection, kIntlPrefixKey, fallback));
    return isIntlPrefix(stored) ? stored : fallback;
}

bool isIntlPrefix(const QString& prefix) {
    // The digit test refuses text made up only of punctuation, and empty text, for which any_of is
    // false. Only ASCII 0 to 9 count as digits here.
    return text::isPhoneNumber(prefix) && std::any_of(prefix.begin(), prefix.end(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

// Stores the text unchecked and untrimmed; readIntlPrefix() does both when it reads the value
// back.
void writeIntlPrefix(SettingsStore& settings, const QString& prefix) {
    settings.write(kApp, kSection, kIntlPrefixKey, prefix);
}

QString withIntlPrefix(const QString& number, const QString& prefix) {
    qsizetype i = 0;
    while (i < number.size() && number[i] == QLatin1Char(' '))
        ++i;
    // The size test must come first: for an empty or all-blank number, i equals the size and
    // number[i] would be out of range.
    if (i == number.size() || number[i] != QLatin1Char('+')) return number;
    // Leading blanks stay and only the first "+" goes: "  +44 20" with "011" has i = 2 and gives "
    // 01144 20". No separator is added after the prefix.
    return number.left(i) + prefix + number.mid(i + 1);
}

} // namespace pendrake::phone
