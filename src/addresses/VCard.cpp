// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VCard.h"

#include "AddressRecord.h"
#include "AddressText.h"
#include "Ansi.h"
#include "Field.h"
#include "IntlPrefix.h"
#include "TextForms.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pendrake::vcard {

namespace {

using std::string_view;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool equalsNoCase(string_view a, string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool startsNoCase(string_view s, string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

string_view trimBlanks(string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

string_view trimEnd(string_view s) {
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Physical lines: LF, CR LF and a lone CR each end one.
class Lines {
public:
    Lines(const char* data, qsizetype size) : p_(data), end_(data + size) {}
    bool next(string_view& line) {
        if (p_ >= end_) return false;
        const char* s = p_;
        const char* e = s;
        while (e < end_ && *e != '\n' && *e != '\r')
            ++e;
        line = string_view(s, static_cast<std::size_t>(e - s));
        if (e < end_ && *e++ == '\r' && e < end_ && *e == '\n') ++e;
        p_ = e;
        return true;
    }
    // Where the next line begins.
    const char* at() const { return p_; }

private:
    const char* p_;
    const char* end_;
};

// Where the value begins: the first colon outside a quoted parameter value.
std::size_t colonAt(string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return string_view::npos;
}

// The property name without its group ("item1.TEL" is TEL).
string_view propertyName(string_view head) {
    const std::size_t semi = head.find(';');
    string_view name = head.substr(0, semi);
    if (const std::size_t dot = name.rfind('.'); dot != string_view::npos)
        name.remove_prefix(dot + 1);
    return trimBlanks(name);
}

std::vector<string_view> splitOutsideQuotes(string_view s, char sep) {
    std::vector<string_view> out;
    bool quoted = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == sep && !quoted) {
            out.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    }
    out.push_back(s.substr(from));
    return out;
}

string_view unquote(string_view s) {
    s = trimBlanks(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

enum class Encoding { Plain, QuotedPrintable, Base64 };

constexpr int kNotPreferred = 1000;

struct Params {
    Encoding encoding = Encoding::Plain;
    std::string charset;
    int pref = kNotPreferred; // lower is more preferred
    bool typed = false;       // some TYPE other than pref was given
    bool voice = false;
};

void addType(Params& p, string_view type) {
    type = unquote(type);
    if (type.empty()) return;
    if (equalsNoCase(type, "pref")) {
        p.pref = std::min(p.pref, 1);
        return;
    }
    p.typed = true;
    if (equalsNoCase(type, "voice")) p.voice = true;
}

Encoding encodingNamed(string_view v, Encoding otherwise) {
    if (equalsNoCase(v, "quoted-printable")) return Encoding::QuotedPrintable;
    if (equalsNoCase(v, "b") || equalsNoCase(v, "base64")) return Encoding::Base64;
    if (equalsNoCase(v, "8bit") || equalsNoCase(v, "7bit")) return Encoding::Plain;
    return otherwise;
}

// A PREF value, 1 (most preferred) to 100, a larger one counting as 100 however
// many digits it has; 0 when it is not a number.
int prefValue(string_view v) {
    constexpr int kLeast = 100;
    if (v.empty()) return 0;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return 0;
        n = std::min(n * 10 + (c - '0'), kLeast);
    }
    return std::max(n, 1);
}

// The parameters after the name: "KEY=value,value" of 3.0 and 4.0 and the bare
// values of 2.1 ("TEL;HOME;PREF;QUOTED-PRINTABLE").
Params parseParams(string_view head) {
    Params p;
    const std::vector<string_view> parts = splitOutsideQuotes(head, ';');
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const string_view part = trimBlanks(parts[i]);
        const std::size_t eq = part.find('=');
        if (eq == string_view::npos) {
            const Encoding e = encodingNamed(part, Encoding::Plain);
            if (e != Encoding::Plain || equalsNoCase(part, "8bit") || equalsNoCase(part, "7bit"))
                p.encoding = e;
            else
                addType(p, part);
            continue;
        }
        const string_view key = trimBlanks(part.substr(0, eq));
        const string_view value = part.substr(eq + 1);
        if (equalsNoCase(key, "encoding")) {
            p.encoding = encodingNamed(unquote(value), p.encoding);
        } else if (equalsNoCase(key, "charset")) {
            p.charset = std::string(unquote(value));
        } else if (equalsNoCase(key, "type")) {
            for (string_view t : splitOutsideQuotes(unquote(value), ','))
                addType(p, t);
        } else if (equalsNoCase(key, "pref")) {
            if (const int n = prefValue(unquote(value)); n > 0) p.pref = std::min(p.pref, n);
        }
    }
    return p;
}

// Whether a content line being unfolded is quoted-printable. Its head ends at
// the first colon outside quotes and does not change once found, so the line is
// looked at once however many lines continue it.
class QuotedPrintableCheck {
public:
    bool operator()(string_view line) {
        if (decided_) return quotedPrintable_;
        for (; scanned_ < line.size(); ++scanned_) {
            const char c = line[scanned_];
            if (c == '"') {
                quoted_ = !quoted_;
            } else if (c == ':' && !quoted_) {
                decided_ = true;
                quotedPrintable_ =
                    parseParams(line.substr(0, scanned_)).encoding == Encoding::QuotedPrintable;
                return quotedPrintable_;
            }
        }
        return false;
    }

private:
    std::size_t scanned_ = 0;
    bool quoted_ = false, decided_ = false, quotedPrintable_ = false;
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Quoted-printable, leniently: an "=" not followed by two hex digits stays as
// it is, as most readers keep it, so a damaged card still gives its text.
std::string decodeQuotedPrintable(string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '=') {
            out += s[i];
            continue;
        }
        if (i + 1 == s.size()) break; // a soft break at the very end
        const int hi = i + 2 < s.size() ? hexValue(s[i + 1]) : -1;
        const int lo = hi >= 0 ? hexValue(s[i + 2]) : -1;
        if (lo < 0) {
            out += '=';
            continue;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool isAscii(string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Turns the bytes of one value into text: by the card's CHARSET when it names
// one the system knows, else as UTF-8; bytes that are not UTF-8 are read as
// Windows-1252, which is what old exporters without a CHARSET wrote.
class Decoder {
public:
    QString text(string_view bytes, const std::string& charset) {
        if (isAscii(bytes)) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
        if (!charset.empty() && !equalsNoCase(charset, "utf-8") && !equalsNoCase(charset, "utf8")) {
            QStringDecoder& d = named(charset);
            if (d.isValid()) {
                d.resetState();
                QString s = d.decode(view);
                if (!d.hasError()) return s;
            }
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = utf8.decode(view);
        if (!utf8.hasError()) return s;
        return fromAnsi(bytes.data(), qsizetype(bytes.size()));
    }

private:
    QStringDecoder& named(const std::string& charset) {
        auto it = decoders_.find(charset);
        if (it == decoders_.end())
            it = decoders_
                     .emplace(charset, std::make_unique<QStringDecoder>(
                                           charset.c_str(), QStringDecoder::Flag::Stateless))
                     .first;
        return *it->second;
    }
    std::map<std::string, std::unique_ptr<QStringDecoder>> decoders_;
};

// Backslash escapes; 2.1 knows only "\;". Line breaks and other control
// characters become blanks: a field holds one line.
QString unescape(const QString& s, bool v21) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s.at(i + 1);
            if (n == QLatin1Char(';')) {
                out += n;
                ++i;
                continue;
            }
            if (!v21) {
                if (n == QLatin1Char('n') || n == QLatin1Char('N')) {
                    out += QLatin1Char(' ');
                    ++i;
                    continue;
                }
                if (n == QLatin1Char('\\') || n == QLatin1Char(',') || n == QLatin1Char(':')) {
                    out += n;
                    ++i;
                    continue;
                }
            }
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
        out += c;
    }
    return out;
}

QString trimmedText(const QString& s) {
    return text::trimBlanks(s);
}

struct Candidate {
    int pref = kNotPreferred;
    int voice = 1; // 0 for a voice number
    bool set = false;
    bool betterThan(const Candidate& other) const {
        if (!other.set) return true;
        if (pref != other.pref) return pref < other.pref;
        return voice < other.voice;
    }
};

// One card being read.
class CardReader {
public:
    CardReader(Decoder& decoder, bool v21) : decoder_(decoder), v21_(v21) {}

    void property(string_view line) {
        const std::size_t colon = colonAt(line);
        if (colon == string_view::npos) return;
        const string_view head = line.substr(0, colon);
        const string_view value = line.substr(colon + 1);
        const string_view name = propertyName(head);
        enum { FN, N, ORG, TEL, ADR, RATE } kind;
        if (equalsNoCase(name, "FN"))
            kind = FN;
        else if (equalsNoCase(name, "N"))
            kind = N;
        else if (equalsNoCase(name, "ORG"))
            kind = ORG;
        else if (equalsNoCase(name, "TEL"))
            kind = TEL;
        else if (equalsNoCase(name, "ADR"))
            kind = ADR;
        else if (equalsNoCase(name, kRateProperty))
            kind = RATE;
        else
            return;
        const Params params = parseParams(head);
        const std::vector<QString> parts = components(value, params);
        auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : QString(); };
        Candidate c;
        c.pref = params.pref;
        c.set = true;
        switch (kind) {
        case FN:
            if (const QString fn = trimmedText(joinAll(parts));
                !fn.isEmpty() && c.betterThan(fn_)) {
                fn_ = c;
                contact_.name = fn;
            }
            break;
        case N:
            if (nameFromN_.isEmpty()) {
                // prefix, given, additional names, family name, suffix
                nameFromN_ = joinWords({part(3), part(1), part(2), part(0), part(4)});
            }
            break;
        case ORG:
            if (org_.isEmpty()) org_ = trimmedText(part(0));
            break;
        case TEL: {
            // A number without a type is a voice number, the default of 2.1 and 3.0.
            c.voice = params.voice || !params.typed ? 0 : 1;
            const QString number = reducePhone(joinAll(parts));
            if (std::any_of(number.begin(), number.end(), [](QChar ch) { return ch.isDigit(); }) &&
                c.betterThan(tel_)) {
                tel_ = c;
                contact_.phone = number;
            }
            break;
        }
        case ADR: {
            QString street = trimmedText(part(2));
            const QString extended = trimmedText(part(1));
            if (!extended.isEmpty())
                street = street.isEmpty() ? extended : street + QStringLiteral(", ") + extended;
            if (street.isEmpty()) street = trimmedText(part(0));
            QString city = trimmedText(part(3));
            if (const QString region = trimmedText(part(4)); !region.isEmpty())
                city = city.isEmpty() ? region : city + QStringLiteral(", ") + region;
            if (const QString code = trimmedText(part(5)); !code.isEmpty())
                city = city.isEmpty() ? code : city + QLatin1Char(' ') + code;
            const QString country = trimmedText(part(6));
            if ((street.isEmpty() && city.isEmpty() && country.isEmpty()) || !c.betterThan(adr_))
                break;
            adr_ = c;
            contact_.street = street;
            contact_.city = city;
            contact_.country = country;
            break;
        }
        case RATE:
            if (contact_.rate.isEmpty()) {
                const QString rate = trimmedText(part(0));
                if (!text::readsAsNumber(rate)) break;
                contact_.rate = rate;
                const QString period = trimmedText(part(1));
                const bool hourly =
                    period.compare(QLatin1String("hour"), Qt::CaseInsensitive) == 0 ||
                    period == QLatin1String("1");
                contact_.ratePeriod = hourly ? QStringLiteral("1") : QStringLiteral("0");
            }
            break;
        }
    }

    Contact take() {
        if (contact_.name.isEmpty()) contact_.name = nameFromN_;
        if (contact_.name.isEmpty()) contact_.name = org_;
        return std::move(contact_);
    }

private:
    static QString joinAll(const std::vector<QString>& parts) {
        if (parts.size() == 1) return parts.front();
        QString out;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i) out += QLatin1Char(';');
            out += parts[i];
        }
        return out;
    }
    static QString joinWords(std::initializer_list<QString> words) {
        QString out;
        for (const QString& w : words) {
            const QString t = trimmedText(w);
            if (t.isEmpty()) continue;
            if (!out.isEmpty()) out += QLatin1Char(' ');
            out += t;
        }
        return out;
    }

    // The value's components, split at the semicolons that are not escaped,
    // each decoded from its transfer encoding and character set.
    std::vector<QString> components(string_view value, const Params& params) {
        std::string decoded;
        if (params.encoding == Encoding::Base64) {
            decoded = QByteArray::fromBase64(QByteArray(value.data(), qsizetype(value.size())))
                          .toStdString();
            value = decoded;
        }
        std::vector<QString> out;
        std::size_t from = 0;
        auto add = [&](std::size_t to) {
            string_view raw = value.substr(from, to - from);
            std::string qp;
            if (params.encoding == Encoding::QuotedPrintable) {
                qp = decodeQuotedPrintable(raw);
                raw = qp;
            }
            out.push_back(unescape(decoder_.text(raw, params.charset), v21_));
        };
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\') {
                ++i;
            } else if (value[i] == ';') {
                add(i);
                from = i + 1;
            }
        }
        add(value.size());
        return out;
    }

    Decoder& decoder_;
    bool v21_;
    Contact contact_;
    Candidate fn_, tel_, adr_;
    QString nameFromN_, org_;
};

// A card's lines as the stretches of the file that hold them (an agent's card
// nested inside is passed over, so it splits a stretch): no index per line, so
// memory follows the card's size, not its count of lines.
using Stretches = std::vector<std::pair<const char*, const char*>>;

// The lines of a card's stretches, one after another, with one line of look-ahead.
class CardLines {
public:
    explicit CardLines(const Stretches& stretches) : stretches_(stretches), lines_(nullptr, 0) {
        fetch();
    }
    bool peek(string_view& line) const {
        line = next_;
        return have_;
    }
    bool next(string_view& line) {
        if (!peek(line)) return false;
        fetch();
        return true;
    }

private:
    void fetch() {
        while (!(have_ = lines_.next(next_)) && at_ < stretches_.size()) {
            const auto& [from, to] = stretches_[at_++];
            lines_ = Lines(from, to - from);
        }
    }
    const Stretches& stretches_;
    std::size_t at_ = 0;
    Lines lines_;
    string_view next_;
    bool have_ = false;
};

bool isVersion21(const Stretches& stretches) {
    CardLines lines(stretches);
    string_view l;
    while (lines.next(l)) {
        if (l.empty() || isBlank(l.front()) || !startsNoCase(l, "VERSION:")) continue;
        const string_view v = trimBlanks(l.substr(8));
        return v == "2.1" || v == "2.0" || v == "1.0";
    }
    return false;
}

Contact readCard(const Stretches& stretches, Decoder& decoder) {
    const bool v21 = isVersion21(stretches);
    CardReader card(decoder, v21);
    CardLines lines(stretches);
    std::string line;
    string_view first, more;
    while (lines.next(first)) {
        // Blank lines end 2.1's base64 values; a stray continuation has no property.
        if (first.empty() || isBlank(first.front())) continue;
        line.assign(first);
        QuotedPrintableCheck quotedPrintable;
        while (lines.peek(more)) {
            // A soft line break first: the next line goes on as it is, blanks too.
            if (!line.empty() && line.back() == '=' && quotedPrintable(line)) {
                line.pop_back();
                line.append(more);
                lines.next(more);
                continue;
            }
            if (more.empty() || !isBlank(more.front())) break;
            // 2.1 folds before white space and keeps it; 3.0 and 4.0 insert one.
            line.append(v21 ? more : more.substr(1));
            lines.next(more);
        }
        card.property(line);
    }
    return card.take();
}

// "AGENT:" with an empty value: 2.1 writes the agent's own card on the lines after it.
bool opensAgentCard(string_view line) {
    const std::size_t colon = colonAt(line);
    return colon != string_view::npos && trimBlanks(line.substr(colon + 1)).empty() &&
           equalsNoCase(propertyName(line.substr(0, colon)), "AGENT");
}

using Sink = std::function<void(Contact&&)>;

// How many bytes are read between two reports.
constexpr qsizetype kReportEvery = qsizetype(1) << 20;

ReadResult readUtf8(const char* data, qsizetype size, const Sink& sink, const Report& report) {
    ReadResult r;
    const char* const start = data;
    const auto total = double(size);
    qsizetype nextReport = kReportEvery;
    if (size >= 3 && std::string_view(data, 3) == "\xEF\xBB\xBF") {
        data += 3;
        size -= 3;
    }
    Decoder decoder;
    Lines lines(data, size);
    Stretches card;
    const char* from = nullptr; // where the card's current stretch begins
    string_view last;           // the card's last line so far
    bool inCard = false;
    int nested = 0;
    string_view line;
    while (lines.next(line)) {
        if (const qsizetype at = lines.at() - start; report && at >= nextReport) {
            nextReport = at + kReportEvery;
            if (!report(double(at) / total)) {
                r.stopped = true;
                return r;
            }
        }
        const string_view t = trimEnd(line);
        if (equalsNoCase(t, "BEGIN:VCARD")) {
            if (inCard && (nested > 0 || (last.data() && opensAgentCard(last)))) {
                if (nested++ == 0 && from < line.data()) card.emplace_back(from, line.data());
                continue;
            }
            if (inCard) ++r.incomplete; // begun again before its end
            inCard = true;
            card.clear();
            from = lines.at();
            last = string_view();
            ++r.cards;
            continue;
        }
        if (!inCard) continue;
        if (equalsNoCase(t, "END:VCARD")) {
            if (nested > 0) {
                if (--nested == 0) from = lines.at();
                continue;
            }
            if (from < line.data()) card.emplace_back(from, line.data());
            sink(readCard(card, decoder));
            inCard = false;
            continue;
        }
        if (nested == 0) last = line;
    }
    if (inCard) ++r.incomplete;
    return r;
}

// --- writing ---

constexpr int kFold = 75;

// Appends one content line, folded so that no line exceeds 75 octets and no
// UTF-8 sequence is split.
void appendLine(QByteArray& out, const QByteArray& line) {
    qsizetype at = 0;
    qsizetype room = kFold;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.constData() + at, cut - at);
        out.append("\r\n ", 3);
        at = cut;
        room = kFold - 1;
    }
    out.append(line.constData() + at, line.size() - at);
    out.append("\r\n", 2);
}

// The UTF-8 form of every Windows-1252 byte, with the escapes of a text value:
// the records are written straight from their bytes, without a QString each.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<unsigned char, 256> size{};
    Utf8Table() {
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            QByteArray utf8;
            if (c == '\\' || c == ',' || c == ';')
                utf8 = QByteArray("\\") + c;
            else if (c == '\r' || c == '\n')
                utf8 = "\\n";
            else
                utf8 = fromAnsi(&c, 1).toUtf8();
            size[std::size_t(b)] = static_cast<unsigned char>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), bytes[std::size_t(b)].begin());
        }
    }
};

const Utf8Table& utf8Table() {
    static const Utf8Table table;
    return table;
}

// Writes cards straight into the output: a line is folded only when it turns
// out longer than 75 octets, which few are.
class CardWriter {
public:
    explicit CardWriter(QByteArray& out) : out_(out) {}

    void begin(QByteArrayView prefix) {
        start_ = out_.size();
        raw(prefix);
    }
    void raw(QByteArrayView bytes) {
        const qsizetype at = out_.size();
        out_.resize(at + bytes.size());
        std::memcpy(out_.data() + at, bytes.data(), std::size_t(bytes.size()));
    }
    // Windows-1252 field bytes as an escaped UTF-8 text value.
    void text(QByteArrayView value) {
        const Utf8Table& t = utf8Table();
        const qsizetype at = out_.size();
        // No byte takes more than three; one more for the last copy of four.
        out_.resize(at + value.size() * 3 + 1);
        char* p = out_.data() + at;
        for (char c : value) {
            const auto b = static_cast<unsigned char>(c);
            std::memcpy(p, t.bytes[b].data(), 4);
            p += t.size[b];
        }
        out_.resize(p - out_.constData());
    }
    void end() {
        if (out_.size() - start_ > kFold) {
            const QByteArray line = out_.sliced(start_);
            out_.truncate(start_);
            appendLine(out_, line);
        } else {
            raw("\r\n");
        }
    }

private:
    QByteArray& out_;
    qsizetype start_ = 0;
};

void appendCard(CardWriter& w, const char* rec) {
    using R = AddressRecord;
    const QByteArrayView name = field::trimmed(rec + R::kNameOffset, R::kNameWidth);
    const QByteArrayView phone = field::trimmed(rec + R::kPhoneOffset, R::kPhoneWidth);
    const QByteArrayView rate = field::trimmed(rec + R::kRateOffset, R::kRateWidth);
    const bool hourly = rec[R::kRatePeriodOffset] == '1';
    const QByteArrayView street = field::trimmed(rec + R::kStreetOffset, R::kStreetWidth);
    const QByteArrayView city = field::trimmed(rec + R::kCityOffset, R::kCityWidth);
    const QByteArrayView country = field::trimmed(rec + R::kCountryOffset, R::kCountryWidth);

    w.raw("BEGIN:VCARD\r\nVERSION:4.0\r\n");
    w.begin("FN:");
    w.text(name);
    w.end();

    // The family name is the last word of the name; the words before it are given names.
    const qsizetype blank = name.lastIndexOf(' ');
    QByteArrayView given = blank < 0 ? QByteArrayView() : name.first(blank);
    while (!given.isEmpty() && given.back() == ' ')
        given.chop(1);
    w.begin("N:");
    w.text(name.sliced(blank + 1));
    w.raw(";");
    w.text(given);
    w.raw(";;;");
    w.end();

    // A record that asks for its number has none to give.
    static const QByteArray prompt = toAnsi(kEnterPhonePrompt.left(AddressRecord::kPhoneWidth));
    if (!phone.isEmpty() && phone != QByteArrayView(prompt)) {
        w.begin("TEL;VALUE=text:");
        w.text(phone);
        w.end();
    }
    if (!street.isEmpty() || !city.isEmpty() || !country.isEmpty()) {
        w.begin("ADR:;;");
        w.text(street);
        w.raw(";");
        w.text(city);
        w.raw(";;;");
        w.text(country);
        w.end();
    }
    w.begin(kRateProperty);
    w.raw(":");
    w.text(rate);
    w.raw(hourly ? QByteArrayView(";hour") : QByteArrayView(";minute"));
    w.end();
    w.raw("END:VCARD\r\n");
}

} // namespace

namespace {

ReadResult readEach(const char* data, qsizetype size, const Sink& sink, const Report& report = {}) {
    // A UTF-16 file (some Windows exporters write one) is read as its UTF-8 form.
    if (size >= 2) {
        const auto b0 = static_cast<unsigned char>(data[0]);
        const auto b1 = static_cast<unsigned char>(data[1]);
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
            QStringDecoder utf16(b0 == 0xFF ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            // Converted a slice at a time, so the progress moves and a stop is heard on a
            // large file too, and no copy of the whole file is held as UTF-16 text.
            constexpr double kConverting = 0.2; // of the progress, a guess at its share
            const QByteArrayView body(data + 2, size - 2);
            QByteArray utf8;
            utf8.reserve(body.size() / 2);
            QString piece;
            for (qsizetype at = 0; at < body.size(); at += kReportEvery) {
                const qsizetype slice = std::min(kReportEvery, body.size() - at);
                piece += utf16.decode(body.sliced(at, slice));
                // A character's first half waits for its second, in the next slice.
                const bool split =
                    at + slice < body.size() && !piece.isEmpty() && piece.back().isHighSurrogate();
                utf8 += QStringView(piece).chopped(split ? 1 : 0).toUtf8();
                piece = split ? QString(piece.back()) : QString();
                if (report && !report(kConverting * double(at + slice) / double(body.size()))) {
                    ReadResult r;
                    r.stopped = true;
                    return r;
                }
            }
            Report rest;
            if (report)
                rest = [&report](double share) {
                    return report(kConverting + (1 - kConverting) * share);
                };
            return readUtf8(utf8.constData(), utf8.size(), sink, rest);
        }
    }
    return readUtf8(data, size, sink, report);
}

// Makes records of contacts one at a time, so that a large file's contacts are
// never all held at once.
class RecordMaker {
public:
    RecordMaker(const QString& owner, const QString& intlPrefix)
        : owner_(text::trimBlanks(owner)), intlPrefix_(intlPrefix) {}

    void add(const Contact& c) {
        AddressRecord rec;
        rec.AddrName = text::trimBlanks(c.name);
        rec.AddrStreet = text::trimBlanks(c.street);
        rec.AddrCity = text::trimBlanks(c.city);
        rec.AddrCountry = text::trimBlanks(c.country);
        rec.AddrPhone = text::trimBlanks(phone::withIntlPrefix(c.phone, intlPrefix_));
        if (rec.AddrName.isEmpty() && rec.AddrStreet.isEmpty() && rec.AddrCity.isEmpty() &&
            rec.AddrCountry.isEmpty() && rec.AddrPhone.isEmpty()) {
            ++records.empty;
            return;
        }
        if (tooLong(rec.AddrName, AddressRecord::kNameWidth) ||
            tooLong(rec.AddrStreet, AddressRecord::kStreetWidth) ||
            tooLong(rec.AddrCity, AddressRecord::kCityWidth) ||
            tooLong(rec.AddrCountry, AddressRecord::kCountryWidth) ||
            tooLong(rec.AddrPhone, AddressRecord::kPhoneWidth))
            ++records.cut;
        if (!keepsADigit(rec.AddrPhone)) {
            rec.AddrPhone = kEnterPhonePrompt;
            ++records.withoutNumber;
        }
        rec.AddrRate = c.rate.isEmpty() ? AddressRecord::kDefaultRate : c.rate;
        rec.AddrRatePeriod = c.ratePeriod.isEmpty() ? QStringLiteral("0") : c.ratePeriod;
        rec.AddrOwner = owner_;
        records.bytes += rec.toBytes();
        ++records.added;
    }

    Records records;

private:
    static bool tooLong(const QString& value, int width) { return toAnsi(value).size() > width; }
    // A number cut to its field can be left without a digit ("(" of a long
    // one): that is no number to dial, so the record asks for one.
    static bool keepsADigit(const QString& phone) {
        const QString stored = phone.left(AddressRecord::kPhoneWidth);
        return std::any_of(stored.begin(), stored.end(), [](QChar c) { return c.isDigit(); });
    }
    QString owner_;
    QString intlPrefix_;
};

} // namespace

ReadResult read(const char* data, qsizetype size) {
    std::vector<Contact> contacts;
    ReadResult r =
        readEach(data, size, [&contacts](Contact&& c) { contacts.push_back(std::move(c)); });
    r.contacts = std::move(contacts);
    return r;
}

ReadResult readRecords(const char* data, qsizetype size, const QString& owner, Records& records,
                       const QString& intlPrefix, const Report& report) {
    RecordMaker maker(owner, intlPrefix);
    const ReadResult r = readEach(
        data, size, [&maker](Contact&& c) { maker.add(c); }, report);
    records = std::move(maker.records);
    return r;
}

QString reducePhone(const QString& number) {
    QString n = text::trimBlanks(number);
    if (n.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        n = n.mid(4);
        if (const qsizetype semi = n.indexOf(QLatin1Char(';')); semi >= 0) n.truncate(semi);
    }
    QString out;
    out.reserve(n.size());
    // The "+" of an international number stays: a record takes the dialing prefix for it.
    if (n.startsWith(QLatin1Char('+'))) out += QLatin1Char('+');
    for (QChar c : n)
        if (text::isPhoneCharacter(c)) out += c;
    return text::trimBlanks(out);
}

Records toRecords(const std::vector<Contact>& contacts, const QString& owner,
                  const QString& intlPrefix) {
    RecordMaker maker(owner, intlPrefix);
    maker.records.bytes.reserve(qsizetype(contacts.size()) * AddressRecord::kLength);
    for (const Contact& c : contacts)
        maker.add(c);
    return std::move(maker.records);
}

QByteArray write(const QByteArray& allRecords, const std::vector<qint64>& numbers) {
    QByteArray out;
    out.reserve(qsizetype(numbers.size()) * 256);
    const qint64 inFile = allRecords.size() / AddressRecord::kLength;
    CardWriter writer(out);
    for (qint64 n : numbers)
        if (n >= 1 && n <= inFile)
            appendCard(writer, allRecords.constData() + (n - 1) * AddressRecord::kLength);
    return out;
}

namespace {
// A reading stopped by its report gives nothing, not the cards up to there.
bool stoppedOrRead(ReadResult& result, Records& records, QString* error) {
    if (!result.stopped) return true;
    result = ReadResult();
    result.stopped = true;
    records = Records();
    error->clear();
    return false;
}
} // namespace

bool readFile(const QString& path, const QString& owner, const QString& intlPrefix,
              ReadResult& result, Records& records, QString* error, const Report& report) {
    result = ReadResult();
    records = Records();
    const QFileInfo info(path);
    const QString shown = info.fileName();
    // Only a plain file: a device or a pipe could be read for ever.
    if (!info.isFile()) {
        *error = QStringLiteral("'%1' is not a file that can be read.").arg(shown);
        return false;
    }
    if (info.size() > kLargestFile) {
        *error = QStringLiteral("'%1' is too large to be a file of vCards (%2 MB).")
                     .arg(shown)
                     .arg(info.size() >> 20);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("'%1' could not be opened: %2").arg(shown, file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size == 0) return true;
    // Mapped rather than copied: a large file of photos costs no second copy.
    if (const uchar* mapped = file.map(0, size)) {
        result = readRecords(reinterpret_cast<const char*>(mapped), size, owner, records,
                             intlPrefix, report);
        file.unmap(const_cast<uchar*>(mapped));
        return stoppedOrRead(result, records, error);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("'%1' could not be read: %2").arg(shown, file.errorString());
        return false;
    }
    result = readRecords(bytes.constData(), bytes.size(), owner, records, intlPrefix, report);
    return stoppedOrRead(result, records, error);
}

bool writeFile(const QString& path, const QByteArray& cards, QString* error) {
    QSaveFile file(path);
    const QString shown = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size() || !file.commit()) {
        *error = QCoreApplication::translate("pendrake::VCard",
                                             "The vCards could not be written to '%1': %2")
                     .arg(shown, file.errorString());
        return false;
    }
    return true;
}

CardFile::CardFile(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {}

CardFile::~CardFile() {
    cancel();
}

QString CardFile::failure() const {
    return QStringLiteral("The vCards could not be written to '%1': %2")
        .arg(QFileInfo(file_->fileName()).fileName(), file_->errorString());
}

bool CardFile::open(QString* error) {
    if (file_->open(QIODevice::WriteOnly)) {
        buffer_.reserve(kBuffer + 4096);
        return true;
    }
    *error = failure();
    failed_ = true;
    return false;
}

bool CardFile::flush() {
    if (!failed_ && file_->write(buffer_) != buffer_.size()) failed_ = true;
    buffer_.clear();
    return !failed_;
}

bool CardFile::add(const char* record) {
    if (failed_) return false;
    CardWriter writer(buffer_);
    appendCard(writer, record);
    return buffer_.size() < kBuffer || flush();
}

bool CardFile::commit(QString* error) {
    if (flush() && file_->commit()) return true;
    *error = failure();
    cancel();
    return false;
}

void CardFile::cancel() {
    if (file_->isOpen()) file_->cancelWriting();
    if (file_->isOpen()) file_->commit(); // discards what was written, as cancelled
    buffer_.clear();
}

namespace {
QString count(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}
} // namespace

QString importMessage(const ReadResult& read, const Records& records, const QString& owner) {
    QStringList lines;
    lines << count(records.added, "Address/Phone Record", "Address/Phone Records") +
                 QStringLiteral(" added for '") + text::trimBlanks(owner) + QStringLiteral("'.");
    if (records.cut > 0)
        lines << (records.cut == 1
                      ? QStringLiteral("In 1 of them a name, address or number was too long "
                                       "and has been cut.")
                      : QStringLiteral("In %1 of them a name, address or number was too long "
                                       "and has been cut.")
                            .arg(records.cut));
    if (records.withoutNumber > 0)
        lines << count(records.withoutNumber, "card", "cards") +
                     QStringLiteral(" had no phone number; Update asks for one.");
    if (read.incomplete > 0)
        lines << count(read.incomplete, "card", "cards") +
                     QStringLiteral(" without END:VCARD left out.");
    if (records.empty > 0)
        lines << count(records.empty, "card", "cards") +
                     QStringLiteral(" without a name, address or number left out.");
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace pendrake::vcard
