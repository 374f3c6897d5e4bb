// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pendrake {

// Whether a command-line argument is a tel: or callto: link (as a browser or mail
// program passes one).
bool isPhoneLink(const QString& argument);

// The number of a phone link as the dialer takes it (digits, blanks, brackets,
// dashes; the leading "+" of a global number as the international prefix), or
// why the link has none.
struct PhoneLinkNumber {
    QString number;
    QString error; // the message to show; empty when there is a number
};
PhoneLinkNumber phoneLinkNumber(const QString& link, const QString& intlPrefix);

} // namespace pendrake
