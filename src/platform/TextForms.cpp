// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextForms.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pendrake::text {

QString trimBlanks(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && s.at(last - 1) == QLatin1Char(' '))
        --last;
    return s.mid(first, last - first);
}

namespace {

// The locale's long time format without its time zone part, so the general
// form shows the time with seconds and nothing after it.
QString timeWithSecondsFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    out = out.trimmed();
    if (!out.contains(QLatin1Char('s'))) out = QStringLiteral("h:mm:ss AP");
    return out;
}

} // namespace

QString generalDate(const QDateTime& dt) {
    const QLocale locale;
    return shortDate(dt.date()) + QLatin1Char(' ') +
           locale.toString(dt.time(), timeWithSecondsFormat(locale));
}

QString shortDate(const QDate& d) {
    return QLocale().toString(d, QLocale::ShortFormat);
}

QString mediumTime(const QTime& t) {
    const QLocale locale;
    int hour = t.hour() % 12;
    if (hour == 0) hour = 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? locale.amText() : locale.pmText());
}

namespace {

// A two-digit year as people mean it: 00-29 in this century, 30-99 in the last.
int windowYear(int year, qsizetype digits) {
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// The order of day, month and year in the locale's short date form.
QString fieldOrder(const QLocale& locale) {
    QString order;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        const QChar lower = c.toLower();
        if ((lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) &&
            !order.contains(lower))
            order += lower;
    }
    return order.size() == 3 ? order : QStringLiteral("mdy");
}

std::optional<QDate> parseNumericDate(const QString& s, const QLocale& locale) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,4})\\s*[/.-]\\s*(\\d{1,4})\\s*[/.-]\\s*(\\d{1,4})$"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) return std::nullopt;
    QString order = fieldOrder(locale);
    // A leading four-digit part is a year, whatever the locale says.
    if (m.captured(1).size() > 2) order = QStringLiteral("ymd");
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString part = m.captured(i + 1);
        const int value = part.toInt();
        switch (order.at(i).toLatin1()) {
        case 'd':
            if (part.size() > 2) return std::nullopt;
            day = value;
            break;
        case 'm':
            if (part.size() > 2) return std::nullopt;
            month = value;
            break;
        default:
            if (part.size() == 3) return std::nullopt;
            year = windowYear(value, part.size());
            break;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> parseDate(const QString& s) {
    const QLocale locale;
    const QString text = s.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (auto date = parseNumericDate(text, locale)) return date;
    const QStringList formats = {
        locale.dateFormat(QLocale::LongFormat), locale.dateFormat(QLocale::NarrowFormat),
        QStringLiteral("MMMM d, yyyy"),         QStringLiteral("MMM d, yyyy"),
        QStringLiteral("d MMMM yyyy"),          QStringLiteral("d MMM yyyy")};
    for (const QString& format : formats) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid()) return date;
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString& s) {
    const QLocale locale;
    QString text = s.trimmed();
    if (text.isEmpty()) return std::nullopt;

    // The day-half designator, when the text ends in one.
    int half = 0; // 0 none, 1 AM, 2 PM
    const auto takeSuffix = [&text](const QString& word) {
        if (word.isEmpty() || !text.endsWith(word, Qt::CaseInsensitive)) return false;
        text.chop(word.size());
        text = text.trimmed();
        return true;
    };
    if (takeSuffix(locale.amText()) || takeSuffix(QStringLiteral("AM")))
        half = 1;
    else if (takeSuffix(locale.pmText()) || takeSuffix(QStringLiteral("PM")))
        half = 2;
    else if (takeSuffix(QStringLiteral("A")))
        half = 1;
    else if (takeSuffix(QStringLiteral("P")))
        half = 2;

    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?:\\s*:\\s*(\\d{1,2})(?:\\s*:\\s*(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // A bare number is an hour only with a designator ("7 PM"); "7" alone is not a time.
    if (m.captured(2).isEmpty() && half == 0) return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (half != 0) {
        if (hour > 12) return std::nullopt;
        if (hour == 12) hour = 0;
        if (half == 2) hour += 12;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid()) return std::nullopt;
    return time;
}

QString number(qint64 n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString number(double d) {
    if (std::isnan(d)) return QStringLiteral(" NaN");
    if (std::isinf(d)) return d < 0 ? QStringLiteral("-Inf") : QStringLiteral(" Inf");
    if (d == 0) return QStringLiteral(" 0");
    // Fifteen significant digits, no trailing zeros, no zero before the point,
    // and an upper-case exponent with a sign and at least two digits.
    QString digits = QString::number(std::abs(d), 'g', 15);
    if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
    const qsizetype e = digits.indexOf(QLatin1Char('e'));
    if (e >= 0) digits[e] = QLatin1Char('E');
    return (d < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

namespace {

// Rounds |d| to `decimals` places, ties away from zero, on its 15-digit decimal
// form (so 1.005 gives 1.01, as the person reads the number), and writes it with
// a comma between groups of three digits.
QString grouped(double d, int decimals) {
    if (!std::isfinite(d)) return number(d).trimmed();
    const bool negative = d < 0;
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::abs(d), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    // sci is "D.DDDDDDDDDDDDDDe[+-]XX": 15 significant digits.
    const std::size_t ePos = sci.find('e');
    std::string mantissa = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    // Digits of the integer part and the kept decimals, with the rounding digit after.
    const int keep = exponent + 1 + decimals; // how many mantissa digits are kept
    std::string kept;
    bool roundUp = false;
    if (keep < 0) {
        kept = "";
    } else if (keep >= static_cast<int>(mantissa.size())) {
        kept = mantissa + std::string(keep - mantissa.size(), '0');
    } else {
        kept = mantissa.substr(0, keep);
        roundUp = mantissa[keep] >= '5';
    }
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    // Pad so there is at least one digit before the point.
    if (static_cast<int>(kept.size()) < decimals + 1)
        kept.insert(0, decimals + 1 - kept.size(), '0');
    const std::string intPart = kept.substr(0, kept.size() - decimals);
    const std::string fracPart = kept.substr(kept.size() - decimals);
    std::string out;
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
        out += intPart[i];
    }
    if (decimals > 0) out += '.' + fracPart;
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (negative && !zero) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

QString money(double d) {
    return grouped(d, 2);
}

QString wholeNumber(double d) {
    return grouped(d, 0);
}

namespace {

// Leading and trailing blanks and tabs around a number are allowed; a sign,
// digits (with thousands commas after the first), a decimal point and an
// exponent (E or D) make it up.
std::optional<double> parseNumber(const QString& s) {
    static const QRegularExpression re(QStringLiteral(
        "^[ \\t]*([+-])?[ \\t]*((?:\\d[\\d,]*)?(?:\\.\\d*)?)(?:[eEdD]([+-]?\\d+))?[ \\t]*$"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) return std::nullopt;
    QString mantissa = m.captured(2);
    mantissa.remove(QLatin1Char(','));
    // At least one digit somewhere in the mantissa.
    if (mantissa.isEmpty() || mantissa == QLatin1String(".")) return std::nullopt;
    QString text = m.captured(1) + mantissa;
    if (!m.captured(3).isEmpty()) text += QLatin1Char('e') + m.captured(3);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

bool isPhoneCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(' ');
}

bool isPhoneNumber(const QString& number) {
    return std::all_of(number.begin(), number.end(), isPhoneCharacter);
}

bool readsAsNumber(const QString& s) {
    return parseNumber(s).has_value();
}

double numberValue(const QString& s) {
    return parseNumber(s).value_or(0.0);
}

double roundHalfEven(double d) {
    if (!std::isfinite(d)) return d;
    const double lower = std::floor(d);
    const double diff = d - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double wholeAtOrBelow(double d) {
    return std::floor(d);
}

} // namespace pendrake::text
