#include "AddressList.h"

#include "AddressRecord.h"
#include "Ansi.h"
#include "RecordFile.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace pendrake {

namespace {

constexpr int kLen = AddressRecord::kLength;
constexpr char kAll[] = "All";

struct Segment {
    int offset, width;
};
// Name, street, phone, rate and period; the dialer's key is the first 60 bytes.
constexpr Segment kRecordsWindowKey[] = {{0, 25}, {60, 25}, {25, 25}, {50, 10}};
constexpr Segment kDialerKey[] = {{0, 60}};

QByteArrayView trimmedBlanks(const char* p, qsizetype n) {
    qsizetype b = 0, e = n;
    while (b < e && p[b] == ' ')
        ++b;
    while (e > b && p[e - 1] == ' ')
        --e;
    return QByteArrayView(p + b, e - b);
}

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
    if (o.valid) o.bytes = trimmedBlanks(encoded.constData(), encoded.size()).toByteArray();
    return o;
}

bool owns(const char* record, const Owner& owner) {
    const QByteArrayView stored =
        trimmedBlanks(record + AddressRecord::kOwnerOffset, AddressRecord::kOwnerWidth);
    if (stored == QByteArrayView(kAll)) return true;
    return owner.valid && stored == QByteArrayView(owner.bytes);
}

template <std::size_t N> int compareKeys(const char* a, const char* b, const Segment (&key)[N]) {
    for (const Segment& s : key)
        if (int c = std::memcmp(a + s.offset, b + s.offset, s.width); c != 0)
            return c; // memcmp compares as unsigned char
    return 0;
}

template <std::size_t N> void sortBy(QByteArray& all, const Segment (&key)[N]) {
    const qsizetype n = all.size() / kLen;
    if (n < 2) return;
    const char* base = all.constData();
    std::vector<qint32> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [base, &key](qint32 x, qint32 y) {
        return compareKeys(base + qsizetype(x) * kLen, base + qsizetype(y) * kLen, key) < 0;
    });
    QByteArray sorted(n * kLen, Qt::Uninitialized);
    char* out = sorted.data();
    for (qsizetype i = 0; i < n; ++i)
        std::memcpy(out + i * kLen, base + qsizetype(order[std::size_t(i)]) * kLen, kLen);
    // A trailing partial record is not a record; it is not carried over.
    all = sorted;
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
        if (trimmedBlanks(p + AddressRecord::kOwnerOffset, AddressRecord::kOwnerWidth) ==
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

std::function<bool(const char* record)> ownerTest(const QString& user) {
    return [owner = ownerBytes(user)](const char* record) { return owns(record, owner); };
}

void sortAddresses(QByteArray& allRecords, AddressOrder order) {
    if (order == AddressOrder::RecordsWindow)
        sortBy(allRecords, kRecordsWindowKey);
    else
        sortBy(allRecords, kDialerKey);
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
