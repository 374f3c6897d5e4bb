// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrefixDialog.h"

#include "Dialogs.h"
#include "IntlPrefix.h"
#include "TextForms.h"

#include <QCoreApplication>

namespace pendrake::dialer {

// Asks for a new international prefix, offering the present one as the default, and stores it only
// after it has been trimmed and checked. An empty answer, a rejected one and an accepted one each
// take their own way out, and only the last reaches the settings.
void changeIntlPrefix(Dialogs& dialogs, SettingsStore& settings) {
    const QString present = phone::readIntlPrefix(settings);
    const QString answer = dialogs.input(
        QCoreApplication::translate("pendrake::Phonelst",
                                    "The present international prefix is %1   Enter the digits "
                                    "your telephone line dials before a country code, in place "
                                    "of the \"+\" of an international number (00 in most "
                                    "countries, 011 in North America).")
            .arg(present),
        QCoreApplication::translate("pendrake::Phonelst", "Set International Prefix"), present);
    // An empty answer leaves without a message. One made of blanks alone is not empty yet, so it
    // goes on to the check below.
    if (answer.isEmpty()) return;
    const QString prefix = text::trimBlanks(answer);
    // The check sees the trimmed text, the same string that is written, so blanks typed around the
    // digits neither fail it nor get stored.
    if (!phone::isIntlPrefix(prefix)) {
        dialogs.message(
            QCoreApplication::translate("pendrake::Phonelst",
                                        "Invalid prefix International Prefix not changed"),
            QCoreApplication::translate("pendrake::Phonelst", "Bad International Prefix"));
        return;
    }
    phone::writeIntlPrefix(settings, prefix);
    dialogs.message(
        QCoreApplication::translate("pendrake::Phonelst", "International Prefix Setting Updated"),
        QCoreApplication::translate("pendrake::Phonelst", "Prefix Updated"));
}

} // namespace pendrake::dialer
