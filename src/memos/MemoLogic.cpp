// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoLogic.h"

#include "Ansi.h"
#include "Field.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "Version.h"

#include <QCoreApplication>
#include <algorithm>

namespace pendrake::memos {

namespace {

// Holds the memo rules that need no window: line break conversion, choosing and finding records,
// alarm keys, and the texts for copying and printing. The record tests work on the raw bytes of a
// stored record, and the list, search and key functions apply them while RecordFile scans.
// AlarmKeys keeps its entries sorted by record number, which its lookups depend on. Copying and
// printing expect text with CR LF breaks, as toStoredText() makes it.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Only whole CR LF pairs are changed; a lone CR or LF stays as it is.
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
        // An LF that already follows a CR gets no second one, so converting stored text again
        // changes nothing. "a", LF, "b" grows from three characters to four.
        if (c == QLatin1Char('\n') && (i == 0 || boxText.at(i - 1) != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += c;
    }
    return out;
}

// Measured on the converted text itself, so a CR LF already present counts as two and not three.
qsizetype storedLength(const QString& boxText) {
    return toStoredText(boxText).size();
}

// The returned test owns copies of the name's bytes, so it may outlive the argument. It compares
// in the file's encoding and decodes no record.
std::function<bool(const char* record)> recipientTest(const QString& name) {
    const QString u = text::trimBlanks(name);
    // The name "All" is left out here because the first comparison below already covers it.
    const QByteArray own = toAnsi(u);
    // A name with characters Windows-1252 lacks is in no stored field.
    const bool ownPossible = u != kAll && fromAnsi(own) == u;
    return [all = toAnsi(kAll), own, ownPossible](const char* r) {
        const char* to = r + MemoRecord::kToOffset;
        return field::holds(to, MemoRecord::kToWidth, all) ||
               (ownPossible && field::holds(to, MemoRecord::kToWidth, own));
    };
}

// The scan runs upward from record 1, which gives the file order. A count below 1 gives an empty
// list without touching the file.
std::vector<qint64> listFor(const RecordFile& file, qint64 count, const QString& name) {
    std::vector<qint64> list;
    if (count < 1) return list;
    const auto listed = recipientTest(name);
    file.scan(
        [&](qint64 n, const char* r) {
            if (listed(r)) list.push_back(n);
            return true;
        },
        1, count);
    return list;
}

// Only the stored fields are trimmed here, so the caller must pass both texts trimmed or nothing
// matches.
qint64 findMemo(const RecordFile& file, qint64 count, qint64 hint, const QString& to,
                const QString& stamp) {
    const auto is = [&](const char* r) {
        const MemoRecord m = MemoRecord::fromBytes(r);
        return text::trimBlanks(m.MemoTo) == to && text::trimBlanks(m.MemoStamp) == stamp;
    };
    QByteArray bytes;
    // The hint is tried first to spare a scan, but its contents are compared too, since another
    // memo may now have that number.
    if (hint >= 1 && hint <= count && file.read(hint, bytes) && is(bytes.constData())) return hint;
    qint64 found = 0;
    file.scan(
        [&](qint64 n, const char* r) {
            if (is(r)) found = n;
            // Turns false at the first match, which ends the scan with that record's number in
            // found.
            return found == 0;
        },
        1, count);
    return found;
}

// Byte offsets serve as character offsets because Windows-1252 has one byte per character.
// Searching field by field keeps a match from running across the border between two fields.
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
    // One field alone is enough for a key; only when both are blank is there no alarm.
    if (date.isEmpty() && time.isEmpty()) return {};
    // A NUL (a hole of a sparse file, a torn write) never matches a formatted time, so
    // such a record holds no alarm and takes no room among the keys.
    if (date.contains('\0') || time.contains('\0')) return {};
    return fromAnsi(date.data(), date.size()) + fromAnsi(time.data(), time.size());
}

// Goes through the stored bytes, so a memo in memory gets its key by the same rules as a record in
// the file.
QString alarmKey(const MemoRecord& memo) {
    return alarmKey(memo.toBytes().constData());
}

void AlarmKeys::build(const RecordFile& file, qint64 count) {
    clear();
    // A negative count becomes 0, and records past the limit get no keys.
    count_ = std::clamp<qint64>(count, 0, RecordFile::kListLimit);
    if (count_ < 1) return;
    file.scan(
        [&](qint64 n, const char* r) {
            QString key = alarmKey(r);
            // Appending is enough to keep the entries sorted, because the scan delivers rising
            // record numbers.
            if (!key.isEmpty()) entries_.push_back({n, std::move(key)});
            return true;
        },
        1, count_);
}

// Finds the first entry whose record is n or higher. With entries for records 3 and 7, n = 5 gives
// the entry of 7 and n = 8 gives the end.
std::vector<AlarmKeys::Entry>::const_iterator AlarmKeys::lowerBound(qint64 n) const {
    return std::lower_bound(entries_.begin(), entries_.end(), n,
                            [](const Entry& e, qint64 record) { return e.record < record; });
}

// The count can grow here but never shrinks. With entries for 2 and 5, an empty key for 9 stores
// nothing and raises the count to 9, while an empty key for 5 removes that entry.
void AlarmKeys::set(qint64 n, const QString& key) {
    if (n < 1) return;
    count_ = std::max(count_, n);
    const auto at = entries_.begin() + (lowerBound(n) - entries_.cbegin());
    const bool there = at != entries_.end() && at->record == n;
    if (key.isEmpty()) {
        if (there) entries_.erase(at);
    } else if (there) {
        at->key = key;
    } else {
        // The place found by lowerBound() keeps the entries in order, without a second one for the
        // same record.
        entries_.insert(at, {n, key});
    }
}

QString AlarmKeys::at(qint64 n) const {
    const auto it = lowerBound(n);
    // The found entry may belong to a later record, so its number has to be compared.
    return it != entries_.end() && it->record == n ? it->key : QString();
}

QString positionLine(qint64 position, qint64 count, const QString& recipientBox, bool toAll) {
    QString line =
        QCoreApplication::translate("pendrake::MemoLogic", "Memo No. ") + text::number(position) +
        QCoreApplication::translate("pendrake::MemoLogic", " 0f ") + text::number(count) +
        QCoreApplication::translate("pendrake::MemoLogic", " For ") + recipientBox;
    if (toAll) line += QCoreApplication::translate("pendrake::MemoLogic", " (To All)");
    return line;
}

QString copyText(const QString& selected, const QString& whole, const QString& recipientBox,
                 const QString& fromAbout) {
    // A selection that differs from the whole text only by blanks at the ends counts as
    // everything, and the copy then takes the whole text with its heading.
    if (selected.isEmpty() || text::trimBlanks(selected) == text::trimBlanks(whole))
        return QCoreApplication::translate("pendrake::MemoLogic", "Memo to: ") + recipientBox +
               kCrLf + QCoreApplication::translate("pendrake::MemoLogic", "Memo From/About: ") +
               fromAbout + kCrLf + whole;
    return selected;
}

QStringList breakText(QString t) {
    constexpr int kWidth = 75;
    QStringList pieces;
    for (;;) {
        // What is left goes out as one last piece, with whatever CR LF breaks it still holds.
        // Beyond this test there are at least 75 characters, so the indexing below stays in range.
        if (t.size() < kWidth) {
            pieces << t;
            return pieces;
        }
        const qsizetype p = t.indexOf(kCrLf);
        // A break within reach wins over a blank. One at position 0 gives an empty piece, which
        // keeps a blank line blank.
        if (p >= 0 && p < kWidth) {
            pieces << t.left(p);
            t.remove(0, p + 2);
            continue;
        }
        // The first blank among characters 66 to 75 ends the line, the blank with it.
        qsizetype blank = -1;
        // The indexes run from 65 to 74; a blank at 65 makes a piece of 66 characters.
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
        // With no place to break, the hyphen is added after 75 characters, which makes 76 and
        // loses none of the text.
        pieces << t.left(kWidth) + QLatin1Char('-');
        t.remove(0, kWidth);
    }
}

QStringList printPieces(const QString& recipientBox, const QString& stamp, const QString& fromAbout,
                        const QString& storedText, const QString& positionLine) {
    QStringList pieces{
        QString(),
        QString(),
        QCoreApplication::translate("pendrake::MemoLogic", "Message to: ") + recipientBox,
        QString(),
        QCoreApplication::translate("pendrake::MemoLogic", "Date/Time:  ") + stamp,
        QString(),
        QCoreApplication::translate("pendrake::MemoLogic", "From/About: ") + fromAbout,
        QString()};
    // breakText() looks only for CR LF, so text taken from the memo box must be converted first.
    // An empty memo still adds one empty piece.
    pieces << breakText(storedText);
    pieces << QString() << positionLine << QString()
           << QCoreApplication::translate("pendrake::MemoLogic", "Printed with Pendrake v%1")
                  .arg(QLatin1String(kVersion));
    return pieces;
}

} // namespace pendrake::memos
