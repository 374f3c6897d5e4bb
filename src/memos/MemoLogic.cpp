#include "MemoLogic.h"

#include "Ansi.h"
#include "Field.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "Version.h"

#include <algorithm>

namespace pendrake::memos {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString toBoxText(const QString& stored) {
    QString s = stored;
    s.replace(kCrLf, QStringLiteral("\n"));
    return s;
}

QString toStoredText(const QString& boxText) {
    QString out;
    out.reserve(boxText.size() + boxText.count(QLatin1Char('\n')));
    for (qsizetype i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText.at(i);
        if (c == QLatin1Char('\n') && (i == 0 || boxText.at(i - 1) != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += c;
    }
    return out;
}

qsizetype storedLength(const QString& boxText) {
    return toStoredText(boxText).size();
}

std::vector<std::int32_t> listFor(const RecordFile& file, qint64 count, const QString& name) {
    std::vector<std::int32_t> list;
    const QString u = text::trimBlanks(name);
    const QByteArray all = toAnsi(kAll);
    const QByteArray own = toAnsi(u);
    // A name with characters Windows-1252 lacks is in no stored field.
    const bool ownPossible = u != kAll && fromAnsi(own) == u;
    if (count < 1) return list;
    file.scan(
        [&](qint64 n, const char* r) {
            const char* to = r + MemoRecord::kToOffset;
            if (field::holds(to, MemoRecord::kToWidth, all) ||
                (ownPossible && field::holds(to, MemoRecord::kToWidth, own)))
                list.push_back(std::int32_t(n));
            return true;
        },
        1, count);
    return list;
}

bool contains(const char* record, const QString& searchText) {
    // MemoTo, MemoFrom, MemoStamp and MemoText lie side by side: one decode for all four.
    const QString all = fromAnsi(record, MemoRecord::kAlarmTimeOffset);
    const QStringView v(all);
    const auto in = [&](int offset, int width) {
        return v.mid(offset, width).contains(searchText, Qt::CaseInsensitive);
    };
    return in(MemoRecord::kToOffset, MemoRecord::kToWidth) ||
           in(MemoRecord::kFromOffset, MemoRecord::kFromWidth) ||
           in(MemoRecord::kStampOffset, MemoRecord::kStampWidth) ||
           in(MemoRecord::kTextOffset, MemoRecord::kTextWidth);
}

QString alarmKey(const char* record) {
    const QByteArrayView date =
        field::trimmed(record + MemoRecord::kAlarmDateOffset, MemoRecord::kAlarmDateWidth);
    const QByteArrayView time =
        field::trimmed(record + MemoRecord::kAlarmTimeOffset, MemoRecord::kAlarmTimeWidth);
    if (date.isEmpty() && time.isEmpty()) return {};
    return fromAnsi(date.data(), date.size()) + fromAnsi(time.data(), time.size());
}

QString alarmKey(const MemoRecord& memo) {
    return alarmKey(memo.toBytes().constData());
}

void AlarmKeys::build(const RecordFile& file, qint64 count) {
    keys_.assign(std::size_t(std::max<qint64>(0, count)) + 1, QString());
    if (count < 1) return;
    file.scan(
        [&](qint64 n, const char* r) {
            keys_[std::size_t(n)] = alarmKey(r);
            return true;
        },
        1, count);
}

void AlarmKeys::set(qint64 n, const QString& key) {
    if (n < 0) return;
    if (std::size_t(n) >= keys_.size()) keys_.resize(std::size_t(n) + 1);
    keys_[std::size_t(n)] = key;
}

QString AlarmKeys::at(qint64 n) const {
    if (n < 0 || std::size_t(n) >= keys_.size()) return {};
    return keys_[std::size_t(n)];
}

QString positionLine(qint64 position, qint64 count, const QString& recipientBox, bool toAll) {
    QString line = QStringLiteral("Memo No. ") + text::number(position) + QStringLiteral(" 0f ") +
                   text::number(count) + QStringLiteral(" For ") + recipientBox;
    if (toAll) line += QStringLiteral(" (To All)");
    return line;
}

QString copyText(const QString& selected, const QString& whole, const QString& recipientBox,
                 const QString& fromAbout) {
    if (selected.isEmpty() || text::trimBlanks(selected) == text::trimBlanks(whole))
        return QStringLiteral("Memo to: ") + recipientBox + kCrLf +
               QStringLiteral("Memo From/About: ") + fromAbout + kCrLf + whole;
    return selected;
}

QStringList breakText(QString t) {
    constexpr int kWidth = 75;
    QStringList pieces;
    for (;;) {
        if (t.size() < kWidth) {
            pieces << t;
            return pieces;
        }
        const qsizetype p = t.indexOf(kCrLf);
        if (p >= 0 && p < kWidth) {
            pieces << t.left(p);
            t.remove(0, p + 2);
            continue;
        }
        // The first blank among characters 66 to 75 ends the line, the blank with it.
        qsizetype blank = -1;
        for (qsizetype i = kWidth - 10; i < kWidth; ++i)
            if (t.at(i) == QLatin1Char(' ')) {
                blank = i;
                break;
            }
        if (blank >= 0) {
            pieces << t.left(blank + 1);
            t.remove(0, blank + 1);
            continue;
        }
        pieces << t.left(kWidth) + QLatin1Char('-');
        t.remove(0, kWidth);
    }
}

QStringList printPieces(const QString& recipientBox, const QString& stamp, const QString& fromAbout,
                        const QString& storedText, const QString& positionLine) {
    QStringList pieces{QString(),
                       QString(),
                       QStringLiteral("Message to: ") + recipientBox,
                       QString(),
                       QStringLiteral("Date/Time:  ") + stamp,
                       QString(),
                       QStringLiteral("From/About: ") + fromAbout,
                       QString()};
    pieces << breakText(storedText);
    pieces << QString() << positionLine << QString()
           << QStringLiteral("Printed with Pendrake v" PENDRAKE_VERSION);
    return pieces;
}

} // namespace pendrake::memos
