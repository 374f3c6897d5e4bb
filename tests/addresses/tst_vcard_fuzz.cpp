// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The vCard reader on random input: mutated cards from a fixed seed, a fixed
// number of them, so that every run (and the sanitizer run) reads the same ones.
#include "AddressRecord.h"
#include "AddressText.h"
#include "TestMain.h"
#include "VCard.h"

#include <QRandomGenerator>

#include <iterator>

using namespace pendrake;

namespace {

// Cards of every kind the reader knows, and the ones made to cost.
QList<QByteArray> seeds() {
    QByteArray softBreaks = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:";
    QByteArray folded = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:";
    QByteArray late = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;X-A=\r\n";
    for (int i = 0; i < 2000; ++i) {
        softBreaks += "a=\r\n";
        folded += "\r\n b";
        late += " b=\r\n";
    }
    return {
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Able;Ann;;;\r\nFN:Ann Able\r\nTEL;TYPE=voice:555 "
        "0101\r\nADR;TYPE=home:;;1 First St;Springfield;IL;62701;USA\r\nEND:VCARD\r\n",
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J="
        "\r\n=C3=B6rg\r\nTEL;HOME;PREF:555-1\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nEND:VCARD\r\n"
        "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n QUJD\r\n\r\nEND:VCARD\r\n",
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Firm\\, Inc.\r\nORG:Firm\r\nTEL;VALUE=uri;PREF=1:tel:+1-"
        "555-0100;ext=7\r\nTEL;PREF=99999999999:555 2\r\nitem1.ADR:;Suite 2;\"1;2\";Town\r\n"
        "X-PENDRAKE-RATE:0.25;hour\r\nEND:VCARD\r\n",
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Gaps\r\n" + QByteArray(3000, '\n') + "TEL:(" +
            QByteArray(30, ' ') + "1)\r\nEND:VCARD\r\n",
        softBreaks + "\r\nEND:VCARD\r\n",
        folded + "\r\nEND:VCARD\r\n",
        late + " :Wide\r\nEND:VCARD\r\n",
    };
}

// Pieces that steer the reader into its branches.
const char* const kPieces[] = {"\r\n",
                               "\r\n ",
                               "\n\t",
                               "\r",
                               "=",
                               "=\r\n",
                               ":",
                               ";",
                               "\"",
                               "\\",
                               ",",
                               "BEGIN:VCARD\r\n",
                               "END:VCARD\r\n",
                               "AGENT:\r\n",
                               "VERSION:2.1\r\n",
                               "VERSION:4.0\r\n",
                               "TEL;PREF=",
                               "99999999999999999999",
                               ";ENCODING=QUOTED-PRINTABLE",
                               ";ENCODING=b",
                               ";CHARSET=ISO-8859-1",
                               ";CHARSET=X-NONE",
                               "FN:",
                               "N:",
                               "ADR:",
                               "X-PENDRAKE-RATE:",
                               "tel:",
                               "\xEF\xBB\xBF",
                               "\xFF\xFE",
                               "\xC3",
                               "\x80"};

QByteArray mutate(QByteArray s, QRandomGenerator& rng) {
    const int edits = 1 + int(rng.bounded(8));
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = s.isEmpty() ? 0 : qsizetype(rng.bounded(quint32(s.size() + 1)));
        switch (rng.bounded(6)) {
        case 0: // a byte changed
            if (at < s.size()) s[at] = char(rng.bounded(256));
            break;
        case 1: // a piece put in
            s.insert(at, kPieces[rng.bounded(quint32(std::size(kPieces)))]);
            break;
        case 2: // a stretch removed
            s.remove(at, qsizetype(rng.bounded(64)));
            break;
        case 3: { // a stretch repeated
            const QByteArray part = s.mid(at, qsizetype(rng.bounded(128)));
            s.insert(at, part.repeated(1 + int(rng.bounded(4))));
            break;
        }
        case 4: // cut off
            s.truncate(at);
            break;
        default: // random bytes
            for (int i = int(rng.bounded(16)); i > 0; --i)
                s.insert(at, char(rng.bounded(256)));
        }
    }
    return s;
}

} // namespace

class TestVCardFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomInputReadsToSoundRecords();
};

void TestVCardFuzz::randomInputReadsToSoundRecords() {
    QRandomGenerator rng(23);
    const QList<QByteArray> start = seeds();
    QList<QByteArray> pool = start;
    constexpr int kInputs = 100000;
    qint64 cards = 0;
    for (int i = 0; i < kInputs; ++i) {
        // Half from the seeds, half from earlier inputs.
        const QList<QByteArray>& source = rng.bounded(2) ? start : pool;
        const QByteArray& from = source[qsizetype(rng.bounded(quint32(source.size())))];
        QByteArray input = mutate(from, rng);
        // Inputs keep growing where they can, within a size a test reads quickly.
        if (input.size() > 64 * 1024) input = start[i % start.size()];
        const vcard::ReadResult r = vcard::read(input);
        QVERIFY(r.incomplete >= 0);
        QCOMPARE(qsizetype(r.contacts.size()) + r.incomplete, qsizetype(r.cards));
        vcard::Records records;
        const vcard::ReadResult again =
            vcard::readRecords(input.constData(), input.size(), "Ann", records);
        QCOMPARE(again.cards, r.cards);
        QCOMPARE(records.added + records.empty, int(r.contacts.size()));
        QCOMPARE(records.bytes.size(), qsizetype(records.added) * AddressRecord::kLength);
        for (int n = 0; n < records.added; ++n) {
            const AddressRecord rec =
                AddressRecord::fromBytes(records.bytes.constData() + n * AddressRecord::kLength);
            const QString phone = rec.AddrPhone.trimmed();
            // A number to dial, or the prompt that asks for one.
            QVERIFY2(isEnterPhonePrompt(phone) || std::any_of(phone.begin(), phone.end(),
                                                              [](QChar c) { return c.isDigit(); }),
                     qPrintable(phone));
        }
        if (i % 16 == 0 && pool.size() < 256) pool.append(input);
        cards += r.cards;
    }
    // Most inputs still hold cards, or the loop tries little of the reader.
    QVERIFY(cards > kInputs / 2);
}

PENDRAKE_TEST_MAIN(TestVCardFuzz)
#include "tst_vcard_fuzz.moc"
