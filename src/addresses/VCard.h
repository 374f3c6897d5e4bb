// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSaveFile;

namespace pendrake::vcard {

// Address records to and from vCard files (2.1, 3.0 and 4.0 read; 4.0 written).

// One contact as a card gives it, decoded to text and not yet cut to a record's widths.
struct Contact {
    QString name;   // FN, else put together from N, else the organisation
    QString phone;  // the chosen TEL reduced to what a record accepts, with the leading "+"
                    // of an international number; empty when none
    QString street; // street, then the extended address
    QString city;   // locality, region and postal code on one line
    QString country;
    QString rate;       // from the rate property; empty when the card has none
    QString ratePeriod; // "0" per minute, "1" per hour; empty when the card has none
};

struct ReadResult {
    std::vector<Contact> contacts;
    int cards = 0;        // cards begun
    int incomplete = 0;   // of those, cards that stop before END:VCARD: left out
    bool stopped = false; // the report asked to stop before the end
};

// Called now and then while cards are read (every megabyte) with the share of
// the bytes read so far; returning false stops the reading there. It runs on the
// thread that reads.
using Report = std::function<bool(double share)>;

// Every complete card of the text, in order. Never fails: what cannot be read
// is left out, and a text without cards gives none.
ReadResult read(const char* data, qsizetype size);
inline ReadResult read(const QByteArray& data) {
    return read(data.constData(), data.size());
}

// The digits, blanks, brackets and dashes of a number, blank-trimmed, after the
// leading "+" of an international number; a "tel:" URI first loses its scheme
// and parameters.
QString reducePhone(const QString& number);

// Contacts made into records of "Phone.dat" for one owner; a number's leading "+"
// becomes the international prefix (and is dropped when none is given).
struct Records {
    QByteArray bytes; // whole records, in card order
    int added = 0;
    int cut = 0;           // records whose name, address or number did not fit its field
    int withoutNumber = 0; // records that ask for a number, as a record being added does
    int empty = 0;         // contacts with nothing to store: left out
};
Records toRecords(const std::vector<Contact>& contacts, const QString& owner,
                  const QString& intlPrefix = QString());

// The records (numbers from 1 into the concatenated records) as vCard 4.0 in UTF-8,
// lines folded at 75 octets and ended by CR LF.
QByteArray write(const QByteArray& allRecords, const std::vector<qint64>& numbers);

// Reads the cards straight into records for the owner (as toRecords makes
// them) without holding every contact at once; the result has no contacts.
ReadResult readRecords(const char* data, qsizetype size, const QString& owner, Records& records,
                       const QString& intlPrefix = QString(), const Report& report = {});

// readRecords on a whole vCard file. False, with the reason in the person's
// words, when the file cannot be read or is far too large for an address book;
// false with no reason, and nothing read, when the report stopped it. Touches
// nothing but the file, so it may run on a thread of its own.
bool readFile(const QString& path, const QString& owner, const QString& intlPrefix,
              ReadResult& result, Records& records, QString* error, const Report& report = {});
// Writes the cards to the file in one step: it holds either all of them or, on
// failure, what it held before.
bool writeFile(const QString& path, const QByteArray& cards, QString* error);

// A vCard file written as the records are handed over, a buffer at a time, so
// that no export holds all its cards; like writeFile it is replaced in one step
// at commit(), and a file given up (cancel(), or destroyed before commit) stays
// as it was, with no part of the cards left anywhere.
class CardFile {
public:
    explicit CardFile(const QString& path);
    ~CardFile();
    CardFile(const CardFile&) = delete;
    CardFile& operator=(const CardFile&) = delete;

    bool open(QString* error);
    // One record's card. False once writing has failed (commit then says why).
    bool add(const char* record);
    bool commit(QString* error);
    void cancel();

    static constexpr qsizetype kBuffer = 1 << 20;

private:
    bool flush();
    QString failure() const;

    std::unique_ptr<QSaveFile> file_;
    QByteArray buffer_;
    bool failed_ = false;
};

// The closing message of an import of the file's cards as records for the owner.
QString importMessage(const ReadResult& read, const Records& records, const QString& owner);

// The largest file read; a vCard file of photos from a phone stays far below it.
inline constexpr qint64 kLargestFile = qint64(256) << 20;

// The name of the property that carries the rate and its period.
inline constexpr char kRateProperty[] = "X-PENDRAKE-RATE";

} // namespace pendrake::vcard
