// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AddressList.h"

#include "AddressRecord.h"
#include "Ansi.h"
#include "Field.h"
#include "RecordFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace pendrake {

namespace {

constexpr int kLen = AddressRecord::kLength;
constexpr char kAll[] = "All";

struct Segment {
    int offset, width;
};
using R = AddressRecord;
// Name, street, phone, rate and period; the dialer's key is name, phone, rate and
// period as they lie, side by side, held as its fields so that each loses its own
// trailing blanks (the order of fixed-width parts one after another is that of the
// whole).
constexpr Segment kRecordsWindowKey[] = {{R::kNameOffset, R::kNameWidth},
                                         {R::kStreetOffset, R::kStreetWidth},
                                         {R::kPhoneOffset, R::kPhoneWidth},
                                         {R::kRateOffset, R::kRateWidth + R::kRatePeriodWidth}};
constexpr Segment kDialerKey[] = {{R::kNameOffset, R::kNameWidth},
                                  {R::kPhoneOffset, R::kPhoneWidth},
                                  {R::kRateOffset, R::kRateWidth + R::kRatePeriodWidth}};
static_assert(R::kNameOffset + R::kNameWidth == R::kPhoneOffset &&
              R::kPhoneOffset + R::kPhoneWidth == R::kRateOffset);

// The user as stored bytes, or nothing when its text cannot be stored at all
// (a name with characters outside Windows-1252 owns no record).
struct Owner {
    QByteArray bytes;
    bool valid = false;
};

Owner ownerBytes(const QString& user) {
    const QByteArray encoded = toAnsi(user);
    Owner o;
    o.valid = fromAnsi(encoded) == user;
    if (o.valid) o.bytes = field::trimmed(encoded.constData(), int(encoded.size())).toByteArray();
    return o;
}

bool owns(const char* record, const Owner& owner) {
    const QByteArrayView stored =
        field::trimmed(record + AddressRecord::kOwnerOffset, AddressRecord::kOwnerWidth);
    if (stored == QByteArrayView(kAll)) return true;
    return owner.valid && stored == QByteArrayView(owner.bytes);
}

// Sort keys held without their trailing blanks, so that a million records' keys
// take a fraction of the records' size. Each segment is stored as a length byte
// and its bytes up to the last non-blank; two segments compare as their blank-padded
// forms do (unsigned bytes), so the order is that of the full-width keys.
class KeyTable {
public:
    struct Entry {
        quint64 prefix; // the key's first 8 bytes, blank-padded, as a big-endian number
        quint32 number; // record number, the tie-break that keeps equal keys in file order
        quint32 at;     // where the segments are: chunk index << kChunkBits | offset
    };

    template <std::size_t N> void add(const char* record, quint32 number, const Segment (&key)[N]) {
        unsigned char padded[8];
        std::memset(padded, ' ', sizeof padded);
        int filled = 0;
        std::size_t need = 0;
        for (const Segment& s : key)
            need += 1 + std::size_t(s.width);
        if (chunks_.empty() || used_ + need > kChunk) {
            chunks_.push_back(std::make_unique<char[]>(kChunk));
            used_ = 0;
        }
        char* out = chunks_.back().get() + used_;
        const quint32 at = quint32((chunks_.size() - 1) << kChunkBits | used_);
        for (const Segment& s : key) {
            const char* p = record + s.offset;
            int w = s.width;
            while (w > 0 && p[w - 1] == ' ')
                --w;
            *out++ = char(w);
            std::memcpy(out, p, std::size_t(w));
            out += w;
            for (int i = 0; i < s.width && filled < 8; ++i)
                padded[filled++] = static_cast<unsigned char>(p[i]);
        }
        used_ = std::size_t(out - chunks_.back().get());
        quint64 prefix = 0;
        for (unsigned char c : padded)
            prefix = prefix << 8 | c;
        entries_.push_back({prefix, number, at});
    }

    void reserve(std::size_t n) { entries_.reserve(n); }

    // The record numbers in key order; equal keys keep their file order (the
    // entries are made in file order, and a merge sort has no worst case).
    template <std::size_t N> std::vector<quint32> sortedNumbers(const Segment (&)[N]) {
        std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry& x, const Entry& y) {
            if (x.prefix != y.prefix) return x.prefix < y.prefix;
            return compare<N>(x.at, y.at) < 0;
        });
        std::vector<quint32> numbers;
        numbers.reserve(entries_.size());
        for (const Entry& e : entries_)
            numbers.push_back(e.number);
        return numbers;
    }

private:
    static constexpr int kChunkBits = 20;
    static constexpr std::size_t kChunk = std::size_t(1) << kChunkBits;

    const char* keyAt(quint32 at) const {
        return chunks_[at >> kChunkBits].get() + (at & (kChunk - 1));
    }

    template <std::size_t N> int compare(quint32 xa, quint32 ya) const {
        const char* x = keyAt(xa);
        const char* y = keyAt(ya);
        for (std::size_t s = 0; s < N; ++s) {
            const int lx = static_cast<unsigned char>(*x++), ly = static_cast<unsigned char>(*y++);
            const int common = std::min(lx, ly);
            if (const int c = std::memcmp(x, y, std::size_t(common)); c != 0) return c;
            if (lx != ly) {
                // The shorter one goes on in blanks: the longer one's first other byte decides.
                const char* rest = lx > ly ? x + common : y + common;
                while (*rest == ' ')
                    ++rest;
                const int longerFirst = static_cast<unsigned char>(*rest) > ' ' ? 1 : -1;
                return lx > ly ? longerFirst : -longerFirst;
            }
            x += lx;
            y += ly;
        }
        return 0;
    }

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t used_ = 0;
};

template <std::size_t N> void sortBy(QByteArray& all, const Segment (&key)[N]) {
    const qsizetype n = all.size() / kLen;
    if (n < 2) return;
    const char* base = all.constData();
    KeyTable keys;
    keys.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        keys.add(base + i * kLen, quint32(i + 1), key);
    const std::vector<quint32> order = keys.sortedNumbers(key);
    QByteArray sorted(n * kLen, Qt::Uninitialized);
    char* out = sorted.data();
    for (qsizetype i = 0; i < n; ++i)
        std::memcpy(out + i * kLen, base + qsizetype(order[std::size_t(i)] - 1) * kLen, kLen);
    // A trailing partial record is not a record; it is not carried over.
    all = sorted;
}

template <std::size_t N>
bool sortFile(const RecordFile& file, qint64 count, const Segment (&key)[N],
              std::vector<quint32>& numbers, QString& error) {
    numbers.clear();
    if (count > RecordFile::kListLimit) {
        error = QStringLiteral("%1 is too large to be sorted (more than %2 records)")
                    .arg(file.name())
                    .arg(RecordFile::kListLimit);
        return false;
    }
    KeyTable keys;
    keys.reserve(std::size_t(std::max<qint64>(count, 0)));
    qint64 seen = 0;
    if (!file.scan(
            [&](qint64 n, const char* r) {
                keys.add(r, quint32(n), key);
                ++seen;
                return true;
            },
            1, count)) {
        error = file.errorString();
        return false;
    }
    if (seen != count) {
        error = QStringLiteral("%1 changed while it was being sorted").arg(file.name());
        return false;
    }
    numbers = keys.sortedNumbers(key);
    return true;
}

} // namespace

std::vector<qint64> ownedRecords(const QByteArray& allRecords, const QString& user) {
    const Owner owner = ownerBytes(user);
    const qsizetype n = allRecords.size() / kLen;
    std::vector<qint64> list;
    const char* p = allRecords.constData();
    for (qsizetype i = 0; i < n; ++i, p += kLen)
        if (owns(p, owner)) list.push_back(i + 1);
    return list;
}

std::vector<qint64> recordsOwnedBy(const QByteArray& allRecords, const QString& user) {
    const Owner owner = ownerBytes(user);
    std::vector<qint64> list;
    if (!owner.valid) return list;
    const qsizetype n = allRecords.size() / kLen;
    const char* p = allRecords.constData();
    for (qsizetype i = 0; i < n; ++i, p += kLen)
        if (field::trimmed(p + AddressRecord::kOwnerOffset, AddressRecord::kOwnerWidth) ==
            QByteArrayView(owner.bytes))
            list.push_back(i + 1);
    return list;
}

bool ownedRecords(const RecordFile& file, const QString& user, qint64 last,
                  std::vector<qint64>& list) {
    const Owner owner = ownerBytes(user);
    list.clear();
    return file.scan(
        [&](qint64 n, const char* r) {
            if (owns(r, owner)) list.push_back(n);
            return true;
        },
        1, last);
}

bool ownedBy(const char* record, const QString& user) {
    return owns(record, ownerBytes(user));
}

OwnedBy::OwnedBy(const QString& user, bool withShared) : withShared_(withShared) {
    Owner o = ownerBytes(user);
    owner_ = std::move(o.bytes);
    valid_ = o.valid && owner_.size() <= AddressRecord::kOwnerWidth;
    if (valid_) padded_ = owner_.leftJustified(AddressRecord::kOwnerWidth, ' ');
}

bool OwnedBy::operator()(const char* record) const {
    const char* field = record + AddressRecord::kOwnerOffset;
    // Most fields start with their text: then only the padded form can match.
    if (field[0] != ' ' && (!withShared_ || field[0] != 'A'))
        return valid_ && std::memcmp(field, padded_.constData(), AddressRecord::kOwnerWidth) == 0;
    const QByteArrayView stored =
        field::trimmed(record + AddressRecord::kOwnerOffset, AddressRecord::kOwnerWidth);
    if (withShared_ && stored == QByteArrayView(kAll)) return true;
    return valid_ && stored == QByteArrayView(owner_);
}

std::function<bool(const char* record)> ownerTest(const QString& user) {
    return OwnedBy(user);
}

void sortAddresses(QByteArray& allRecords, AddressOrder order) {
    if (order == AddressOrder::RecordsWindow)
        sortBy(allRecords, kRecordsWindowKey);
    else
        sortBy(allRecords, kDialerKey);
}

bool sortedOrder(const RecordFile& file, qint64 count, AddressOrder order,
                 std::vector<quint32>& numbers, QString& error) {
    if (order == AddressOrder::RecordsWindow)
        return sortFile(file, count, kRecordsWindowKey, numbers, error);
    return sortFile(file, count, kDialerKey, numbers, error);
}

QByteArray addressSortKey(const char* record, AddressOrder order) {
    QByteArray key;
    auto add = [&](const auto& segments) {
        for (const Segment& s : segments)
            key.append(record + s.offset, s.width);
    };
    if (order == AddressOrder::RecordsWindow)
        add(kRecordsWindowKey);
    else
        add(kDialerKey);
    return key;
}

} // namespace pendrake
