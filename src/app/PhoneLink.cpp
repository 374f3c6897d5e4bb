// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhoneLink.h"
#include "IntlPrefix.h"
#include "TextForms.h"

#include "ModemDialer.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace pendrake {

namespace {

const QLatin1String kSchemes[] = {QLatin1String("tel:"), QLatin1String("callto:")};

// Long links are shortened in messages; the box should stay readable.
QString shown(const QString& link) {
    constexpr int kMax = 60;
    return link.size() <= kMax ? link : link.left(kMax - 3) + QStringLiteral("...");
}

} // namespace

bool isPhoneLink(const QString& argument) {
    for (const QLatin1String& scheme : kSchemes)
        if (argument.startsWith(scheme, Qt::CaseInsensitive)) return true;
    return false;
}

PhoneLinkNumber phoneLinkNumber(const QString& link, const QString& intlPrefix) {
    QString rest = link;
    for (const QLatin1String& scheme : kSchemes)
        if (rest.startsWith(scheme, Qt::CaseInsensitive)) rest = rest.mid(scheme.size());
    // callto://number and the odd tel://number
    if (rest.startsWith(QLatin1String("//"))) rest = rest.mid(2);
    // Parameters (;ext=, ;phone-context=, ;isub=) follow a ";", a query or a fragment
    // may follow a "?" or "#"; only the number before them is dialed.
    const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[;?#]")));
    if (end >= 0) rest.truncate(end);
    const QString decoded = QUrl::fromPercentEncoding(rest.toUtf8());

    qsizetype start = 0;
    while (start < decoded.size() && decoded[start].isSpace())
        ++start;
    // The modem dials the international prefix for the "+" of a global number.
    const QString dialed = phone::withIntlPrefix(decoded.mid(start), intlPrefix);
    // The prefix alone is no number.
    const bool digits = std::any_of(decoded.begin(), decoded.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    QString number;
    for (const QChar c : dialed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('/')) {
            // visual separators the dialer does not take
        } else if (c.isSpace()) {
            number += QLatin1Char(' ');
        } else if (text::isPhoneCharacter(c)) {
            number += c;
        } else {
            return {QString(), QCoreApplication::translate(
                                   "pendrake::PhoneLink",
                                   "The phone link \"%1\" cannot be dialed: \"%2\" is not a digit, "
                                   "and the dialer takes only digits, blanks, brackets and dashes.")
                                   .arg(shown(link), c)};
        }
    }
    // Only the blank counts as padding in the number box.
    while (number.startsWith(QLatin1Char(' ')))
        number.remove(0, 1);
    while (number.endsWith(QLatin1Char(' ')))
        number.chop(1);
    if (!digits)
        return {QString(),
                QCoreApplication::translate("pendrake::PhoneLink",
                                            "The phone link \"%1\" holds no number to dial.")
                    .arg(shown(link))};
    return {number, QString()};
}

} // namespace pendrake
