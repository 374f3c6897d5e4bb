// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing vCards, without a window.
#include "AddressList.h"
#include "AddressRecord.h"
#include "AddressText.h"
#include "IntlPrefix.h"
#include "RecordBytes.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TextForms.h"
#include "VCard.h"

#include <QFile>

#include <algorithm>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// Cards are written with LF here for reading ease; crlf() gives the CR LF form.
QByteArray crlf(QByteArray card) {
    // The text is a copy, so it can be changed in place. It must not hold CR LF already, or its
    // lines would end in CR CR LF.
    return card.replace("\n", "\r\n");
}

// For texts that must give exactly one contact. QCOMPARE cannot be used in a function that returns
// a value, so a wrong count ends the whole program through qFatal().
vcard::Contact only(const QByteArray& text) {
    const vcard::ReadResult r = vcard::read(text);
    if (r.contacts.size() != 1) qFatal("expected one card, got %zu", r.contacts.size());
    return r.contacts.front();
}

// Records are counted from 1, and `all` must hold at least n of them.
AddressRecord record(const QByteArray& all, qint64 n) {
    return AddressRecord::fromBytes(all.constData() + (n - 1) * AddressRecord::kLength);
}

} // namespace

// The tests go from bytes to contacts with read(), from contacts to records with toRecords() or
// straight from bytes with readRecords(), and back to cards with write(). Where two ways lead to
// the same records, their bytes are compared.
class TestVCard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so
    // no row sees the files of another.
    void init() { dir_ = std::make_unique<WorkDir>(); }
    void cleanup() { dir_.reset(); }

    void exporterCards_data();
    void exporterCards();
    void folding_data();
    void folding();
    void cardsInOrderAndNested();
    void badInput_data();
    void badInput();
    void hostileCards_data();
    void hostileCards();
    void largeFile();
    void largeUtf16File();
    void phoneReduction_data();
    void phoneReduction();
    void recordsFromContacts();
    void writtenCards();
    void roundTrip();
    void files();

private:
    std::unique_ptr<WorkDir> dir_;
};

// Cards in the styles of different exporters, with the fields expected from them. The phone column
// is the number as read, before the international prefix is put in.
void TestVCard::exporterCards_data() {
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");

    // The cell number comes first in the card, but the one marked VOICE is taken. Without a region
    // the city is the town, a blank and the postal code.
    QTest::newRow("web address book 3.0: voice before cell")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Ada Lovelace\nN:Lovelace;Ada;;;\n"
                "EMAIL;TYPE=INTERNET:ada@example.org\nTEL;TYPE=CELL:+44 20 7946 0001\n"
                "TEL;TYPE=HOME,VOICE:020 7946 0002\n"
                "ADR;TYPE=HOME:;;12 St James's Square;London;;SW1Y 4JH;United Kingdom\n"
                "END:VCARD\n")
        << "Ada Lovelace"
        << "020 7946 0002"
        << "12 St James's Square"
        << "London SW1Y 4JH"
        << "United Kingdom";
    // "pref" outranks "voice", although the voice number comes first. The group name before the
    // dot, as in "item1.TEL", must not hide the property. With a region the city reads "Arlington,
    // VA 22201".
    QTest::newRow("mail program 3.0: groups, preferred before voice")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nPRODID:-//Example//Mail 1.0//EN\nN:Hopper;Grace;;;\n"
                "FN:Grace Hopper\nTEL;type=WORK;type=VOICE:555-010-0100\n"
                "item1.TEL;type=pref:(555) 010-0199\nitem1.X-ABLabel:_$!<Other>!$_\n"
                "item2.ADR;type=HOME;type=pref:;;1 Navy Way;Arlington;VA;22201;USA\n"
                "item2.X-ABADR:us\nEND:VCARD\n")
        << "Grace Hopper"
        << "(555) 010-0199"
        << "1 Navy Way"
        << "Arlington, VA 22201"
        << "USA";
    // The "=" at the end of a line joins "1" and "35" to the house number 135. The bytes must be
    // joined and decoded before the charset is applied.
    QTest::newRow("phone 2.1: UTF-8 quoted-printable with a soft line break")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;"
                "J=C3=BCrgen;;;\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen "
                "M=C3=BCller\n"
                "TEL;CELL:0171-555-0123\nTEL;HOME:030 555 0456\n"
                "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Stra=C3=9Fe des 17. Juni 1=\n"
                "35;Berlin;;10623;Deutschland\nEND:VCARD\n")
        << QString::fromUtf8("Jürgen Müller") << "0171-555-0123"
        << QString::fromUtf8("Straße des 17. Juni 135") << "Berlin 10623"
        << "Deutschland";
    // 2.1 allows PREF as a parameter without "TYPE=". There is no FN, so the name is built from N
    // with the given name first.
    QTest::newRow("phone 2.1: Latin-1, bare PREF, name from N")
        << crlf("BEGIN:VCARD\nVERSION:2.1\n"
                "N;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Lef=E8vre;Ren=E9\n"
                "TEL;WORK;VOICE:+33 1 55 55 01 02\nTEL;PREF;CELL:+33 6 55 55 01 03\nEND:VCARD\n")
        << QString::fromUtf8("René Lefèvre") << "+33 6 55 55 01 03"
        << ""
        << ""
        << "";
    // The folded photo data contains the text END:VCARD, which must not end the card; the e-mail,
    // the revision and the real end follow. The street literal is split after \xDF because the "e"
    // would otherwise be read as part of the hex escape.
    QTest::newRow("mail program 2.1: 8-bit text without a charset, label, base64 photo")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nN:Gau\xDF;Carl Friedrich\nFN:Carl Friedrich Gau\xDF\n"
                "ORG:Universit\xE4t G\xF6ttingen\nTEL;WORK;VOICE:(0551) 555-0150\n"
                "ADR;WORK;PREF:;;Bunsenstra\xDF"
                "e 3;G\xF6ttingen;;37073;Germany\n"
                "LABEL;WORK;PREF;ENCODING=QUOTED-PRINTABLE:Bunsenstra=DFe 3=0D=0A=\n"
                "G=F6ttingen 37073\n"
                "PHOTO;TYPE=JPEG;ENCODING=BASE64:\n    /9j/4AAQSkZJRgABAQEASABIAAD\n"
                "    AAAQABAAD:END:VCARD\n\nEMAIL;PREF;INTERNET:cfg@example.org\n"
                "REV:20260101T000000Z\nEND:VCARD\n")
        << QString::fromUtf8("Carl Friedrich Gauß") << "(0551) 555-0150"
        << QString::fromUtf8("Bunsenstraße 3") << QString::fromUtf8("Göttingen 37073") << "Germany";
    // In 4.0 a lower PREF is the better one, so the cell number with 1 beats the voice number with
    // 2. The quoted LABEL has to be skipped as a whole to find the colon before the value, and the
    // unit is put behind the street.
    QTest::newRow("4.0: URIs, PREF numbers, escapes, extended address")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Smith\\, Jones & Co.\nORG:Smith\\, Jones & Co.\n"
                "TEL;VALUE=uri;TYPE=\"work,voice\";PREF=2:tel:+1-555-555-0110;ext=42\n"
                "TEL;VALUE=uri;TYPE=cell;PREF=1:tel:+1-555-555-0111\n"
                "ADR;TYPE=work;LABEL=\"400 Elm St\\nSpringfield\":;Unit B;400 Elm St\\; rear;"
                "Springfield;IL;62701;USA\nEND:VCARD\n")
        << "Smith, Jones & Co."
        << "+1-555-555-0111"
        << "400 Elm St; rear, Unit B"
        << "Springfield, IL 62701"
        << "USA";
    // FN and N are there but empty, so the first part of ORG becomes the name. The line break in
    // the street becomes a blank, and the second address is ignored.
    QTest::newRow("4.0: a firm's card, name from ORG, first of two addresses")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nKIND:org\nFN:\nN:;;;;\n"
                "ORG:Acme Plumbing;Emergency Service\nTEL;TYPE=work:555-0123\n"
                "ADR:;;9 Pipe Row\\nBack door;Leeds;;;\nADR:;;1 Other Rd;York;;;\nEND:VCARD\n")
        << "Acme Plumbing"
        << "555-0123"
        << "9 Pipe Row Back door"
        << "Leeds"
        << "";
    // Property names, BEGIN and END are recognised in either case, and LF alone ends a line. The
    // fax number comes first but is not taken while there is another.
    QTest::newRow("3.0 in lower case with LF only, fax passed over")
        << QByteArray("begin:vcard\nversion:3.0\nfn:Linus\ntel;type=fax:555 0300\n"
                      "tel:555 0301\nend:vcard\n")
        << "Linus"
        << "555 0301"
        << ""
        << ""
        << "";
    // The name itself is base64 and must be decoded. The photo's last line has no blank in front,
    // so it does not continue the line before it; having no colon either, it is passed over and
    // TEL is still found.
    QTest::newRow("3.0 base64 text and an ignored photo")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN;ENCODING=b:"
                "SMOpbMOobmUgQm91Y2hlcg==\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABI\n"
                " AAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQER\n"
                "MUFRUVDA8XGBYUGBIUFRT/\nTEL:555-0400\nEND:VCARD\n")
        << QString::fromUtf8("Hélène Boucher") << "555-0400"
        << ""
        << ""
        << "";
}

void TestVCard::exporterCards() {
    QFETCH(QByteArray, card);
    const vcard::Contact c = only(card);
    QTEST(c.name, "name");
    QTEST(c.phone, "phone");
    QTEST(c.street, "street");
    QTEST(c.city, "city");
    QTEST(c.country, "country");
    // The cards carry no X-PENDRAKE-RATE, so no rate may be made up at this stage. The default
    // comes with toRecords().
    QVERIFY(c.rate.isEmpty());
    // The record dials the international prefix for the number's "+".
    const QString stored =
        AddressRecord::fromBytes(vcard::toRecords({c}, "Ann", "011").bytes).AddrPhone;
    QFETCH(QString, phone);
    // Here "+1-555-555-0111" is stored as "0111-555-555-0111". A number without "+" is stored as
    // it was read.
    QCOMPARE(stored.trimmed(), phone.startsWith('+') ? "011" + phone.mid(1) : phone);
}

void TestVCard::folding_data() {
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("name");
    // In 2.1 only the line break is removed, so the blank that starts the next line is part of the
    // name.
    QTest::newRow("2.1 keeps the white space it folded before")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nFN:Charles\n Babbage\nEND:VCARD\n") << "Charles Babbage";
    // In 3.0 the first blank goes with the line break: "Char" and "les" join directly, while the
    // second of the two blanks before "Babbage" stays.
    QTest::newRow("3.0 drops the one inserted")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Char\n les\n  Babbage\nEND:VCARD\n")
        << "Charles Babbage";
    // The fold falls between the two bytes of "ü", C3 and BC. The lines must therefore be joined
    // as bytes before the text is decoded.
    QTest::newRow("4.0 folded inside a UTF-8 sequence and a parameter")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN;LANGU\n AGE=de:M\xC3\n \xBC"
                "ller\nEND:VCARD\n")
        << QString::fromUtf8("Müller");
    // How to unfold depends on the version, which is not known yet when the folded line comes. A
    // reader that settles this line by line would drop the tab.
    QTest::newRow("version after the folded line")
        << crlf("BEGIN:VCARD\nFN:Ada\n\tLovelace\nVERSION:2.1\nEND:VCARD\n")
        << "Ada\tLovelace"; // a tab is kept by 2.1 ...
    // After a soft break the next line is taken whole, with its leading blank.
    QTest::newRow("2.1 quoted-printable soft breaks over three lines")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE:Gra=\nce=\n Hopper\nEND:VCARD\n")
        << "Grace Hopper";
}

void TestVCard::folding() {
    QFETCH(QByteArray, card);
    QFETCH(QString, name);
    // ... and then made a blank, like every control character.
    name.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QCOMPARE(only(card).name, name);
}

void TestVCard::cardsInOrderAndNested() {
    // The card inside AGENT belongs to the one around it: it is not counted, and its name and
    // number must not replace those of James Bond. The last card ends without a line end after
    // END:VCARD.
    const QByteArray text =
        crlf("BEGIN:VCARD\nVERSION:2.1\nN:Bond;James\nTEL:555-0007\nAGENT:\nBEGIN:VCARD\n"
             "VERSION:2.1\nN:Moneypenny;Eve\nTEL:555-0008\nEND:VCARD\nEND:VCARD\n"
             "BEGIN:VCARD\nVERSION:3.0\nFN:Second\nTEL:2\nEND:VCARD\n"
             "some text between cards\n"
             "BEGIN:VCARD\nVERSION:4.0\nFN:Third\nTEL:3\nEND:VCARD");
    const vcard::ReadResult r = vcard::read(text);
    QCOMPARE(r.cards, 3);
    QCOMPARE(r.incomplete, 0);
    QCOMPARE(r.contacts.size(), std::size_t(3));
    QCOMPARE(r.contacts[0].name, QString("James Bond"));
    QCOMPARE(r.contacts[0].phone, QString("555-0007"));
    QCOMPARE(r.contacts[1].name, QString("Second"));
    QCOMPARE(r.contacts[2].name, QString("Third"));
}

// `cards` counts the cards begun, including those in `incomplete`. The names are those of the
// contacts that come out.
void TestVCard::badInput_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("incomplete");
    QTest::addColumn<QStringList>("names");

    QByteArray binary(4096, '\0');
    // 37 is odd, so the sequence runs through all 256 byte values before it repeats.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xFF);
    QTest::newRow("not a vCard") << QByteArray("Name,Phone\r\nAda,555\r\n") << 0 << 0
                                 << QStringList{};
    QTest::newRow("binary") << binary << 0 << 0 << QStringList{};
    QTest::newRow("empty") << QByteArray() << 0 << 0 << QStringList{};
    QTest::newRow("no END:VCARD at the end")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Whole\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\n"
                "FN:Cut off\nTEL:55")
        << 2 << 1 << QStringList{"Whole"};
    // Unlike the card in AGENT, this BEGIN means that the first card was never finished. The first
    // is counted as incomplete and the second is read.
    QTest::newRow("begun again before its end")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Lost\nBEGIN:VCARD\nVERSION:3.0\nFN:Kept\n"
                "END:VCARD\n")
        << 2 << 1 << QStringList{"Kept"};
    // Reading sets no limit to a value. Cutting to the width of a field is left to the step that
    // makes records.
    QTest::newRow("a line of 100 kB")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nNOTE:" + QByteArray(100 * 1024, 'x') +
                "\nFN:" + QByteArray(100 * 1024, 'y') + "\nEND:VCARD\n")
        << 1 << 0 << QStringList{QString(100 * 1024, QLatin1Char('y'))};
    // Escapes that are not valid stay in the text as they are. In the second card the "=" would
    // join the next line, but that line is END:VCARD and must still end the card.
    QTest::newRow("invalid quoted-printable")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:Bad=ZZ=4\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:Ends=\nEND:VCARD\n")
        << 2 << 0 << QStringList{"Bad=ZZ=4", "Ends"};
    // One invalid sequence makes the whole value read as Windows-1252: E9 becomes "é", 80 becomes
    // "€" and C3 becomes "Ã". C0 AF is an overlong form, which counts as invalid in UTF-8.
    QTest::newRow("invalid UTF-8 reads as Windows-1252")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Caf\xE9 \x80\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nFN:Cut \xC3\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nFN:Overlong \xC0\xAF\nEND:VCARD\n")
        << 3 << 0
        << QStringList{QString::fromUtf8("Café €"), QString::fromUtf8("Cut Ã"),
                       QString::fromUtf8("Overlong À¯")};
    // With a charset nobody knows, the value is read as if none were given, and here the bytes are
    // valid UTF-8.
    QTest::newRow("unknown charset falls back")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=X-NOWHERE:Jos\xC3\xA9\nEND:VCARD\n") << 1 << 0
        << QStringList{QString::fromUtf8("José")};
    QTest::newRow("lines without colons and stray continuations")
        << crlf("BEGIN:VCARD\n continued\nVERSION:3.0\nno colon here\n:no name\nFN:Fine\n"
                "END:VCARD\n")
        << 1 << 0 << QStringList{"Fine"};
    const QString utf16 =
        QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë\r\nEND:VCARD\r\n");
    // utf16() gives the units in the byte order of the machine, while the mark FF FE says
    // little-endian, so the row needs a little-endian machine. The size in bytes is twice the
    // number of units.
    QTest::newRow("UTF-16 with byte order mark")
        << QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(utf16.utf16()), 2 * utf16.size())
        << 1 << 0 << QStringList{QString::fromUtf8("Zoë")};
}

void TestVCard::badInput() {
    QFETCH(QByteArray, text);
    const vcard::ReadResult r = vcard::read(text);
    QTEST(r.cards, "cards");
    QTEST(r.incomplete, "incomplete");
    QStringList names;
    for (const vcard::Contact& c : r.contacts)
        names << c.name;
    QTEST(names, "names");
}

// Cards made to cost: many continuation lines, many blank lines, numbers too
// large for an integer, a number cut to nothing. Each reads to its one record.
void TestVCard::hostileCards_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone"); // as stored, trimmed

    // Joining so many pieces must take time in proportion to their length. Copying the whole value
    // again for each line would make these rows run very long.
    QByteArray softBreaks = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:";
    QByteArray folded = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:";
    for (int i = 0; i < 320000; ++i) {
        softBreaks += "a=\r\n";
        folded += "\r\n b";
    }
    QTest::newRow("320,000 soft line breaks") << softBreaks + "\r\nTEL:555 1\r\nEND:VCARD\r\n"
                                              << QString(320000, 'a') << "555 1";
    QTest::newRow("320,000 folded lines") << folded + "\r\nTEL:555 2\r\nEND:VCARD\r\n"
                                          << QString(320000, 'b') << "555 2";
    // An "=" at the end of a line before the colon belongs to the parameter and is no soft break.
    // The lines are joined by folding alone, and the value starts at the colon in the last one.
    QByteArray late = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;X-A=\r\n";
    for (int i = 0; i < 320000; ++i)
        late += " b=\r\n";
    QTest::newRow("320,000 folded lines ending in = before the colon")
        << late + " :Wide\r\nTEL:555 9\r\nEND:VCARD\r\n"
        << "Wide"
        << "555 9";
    QTest::newRow("a million blank lines inside a card")
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Gaps\r\n" + QByteArray(1000000, '\n') +
               "TEL:555 3\r\nEND:VCARD\r\n"
        << "Gaps"
        << "555 3";
    // The first number does not fit into 32 bits and the third not even into 64. Both must rank
    // behind 99 instead of wrapping round to some better value or failing.
    QTest::newRow("PREF too large for an integer counts as least preferred")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Pref\nTEL;PREF=99999999999:555 4\n"
                "TEL;PREF=99:555 5\nTEL;PREF=999999999999999999999999:555 6\nEND:VCARD\n")
        << "Pref"
        << "555 5";
    // If the value beyond 32 bits ranked behind 100, the cell number would win. Equal rank leaves
    // the choice to the type.
    QTest::newRow("PREF of 100 and more are equal: the voice number wins")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Pref\nTEL;TYPE=cell;PREF=100:555 7\n"
                "TEL;TYPE=voice;PREF=4294967297:555 8\nEND:VCARD\n")
        << "Pref"
        << "555 8";
    // The field takes 25 characters, here "(" and 24 blanks, so the digits are lost in the cut.
    // The record must then hold the prompt, not a number that cannot be dialed.
    QTest::newRow("a number cut to its field without a digit asks for one")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Cut\nTEL:(" + QByteArray(30, ' ') +
                "555)\nEND:VCARD\n")
        << "Cut" << kEnterPhonePrompt.left(AddressRecord::kPhoneWidth).trimmed();
}

void TestVCard::hostileCards() {
    QFETCH(QByteArray, text);
    QFETCH(QString, phone);
    // The card goes through both ways of reading, first into a contact and then straight into a
    // record.
    QTEST(only(text).name, "name");
    vcard::Records records;
    const vcard::ReadResult r = vcard::readRecords(text.constData(), text.size(), "Ann", records);
    QCOMPARE(r.cards, 1);
    QCOMPARE(records.added, 1);
    QCOMPARE(record(records.bytes, 1).AddrPhone.trimmed(), phone);
    // Only the row whose number lost its digits is counted as having none.
    QCOMPARE(records.withoutNumber, isEnterPhonePrompt(phone) ? 1 : 0);
}

// Size alone must change nothing: the cards after the huge one have to be found, and reading
// straight into records has to match reading into contacts first.
void TestVCard::largeFile() {
    // 50 MB: two thousand ordinary cards around one with a 50 MB folded photo.
    QByteArray text;
    auto card = [&text](int i) {
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + QByteArray::number(i) +
                "\r\nTEL:555 " + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    };
    for (int i = 0; i < 1000; ++i)
        card(i);
    text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Photo\r\nPHOTO;ENCODING=b;TYPE=JPEG:";
    // A continuation line of one blank and 73 characters, with the line break in front: 76 bytes
    // for each round of the loop.
    const QByteArray chunk = "\r\n " + QByteArray(73, 'A');
    while (text.size() < 50 * 1000 * 1000)
        text += chunk;
    text += "\r\nEND:VCARD\r\n";
    for (int i = 1000; i < 2000; ++i)
        card(i);
    const vcard::ReadResult r = vcard::read(text);
    QCOMPARE(r.contacts.size(), std::size_t(2001));
    // Index 1000 is the photo's card, after the thousand numbered 0 to 999, so the card numbered
    // 1999 is found at index 2000.
    QCOMPARE(r.contacts[1000].name, QString("Photo"));
    QCOMPARE(r.contacts[2000].phone, QString("555 1999"));
    // Read straight into records, the same ones.
    vcard::Records records;
    QCOMPARE(vcard::readRecords(text.constData(), text.size(), "Ann", records).cards, 2001);
    // The photo's card has no TEL and is the only one to get the prompt.
    QCOMPARE(records.withoutNumber, 1);
    QCOMPARE(records.bytes, vcard::toRecords(r.contacts, "Ann").bytes);

    // Reported as it goes, by the share of the bytes read, to the same records;
    // a report that says stop ends the reading there.
    std::vector<double> shares;
    vcard::Records reported;
    // Makes a report that notes the share and asks to go on until the call numbered `until`. With
    // 2 the first call returns true and the second false; 1000 is far more than the calls
    // expected, so that reading runs to its end.
    const auto report = [&shares](std::size_t until) {
        return [&shares, until](double share) {
            shares.push_back(share);
            return shares.size() < until;
        };
    };
    QVERIFY(!vcard::readRecords(text.constData(), text.size(), "Ann", reported, {}, report(1000))
                 .stopped);
    QCOMPARE(reported.bytes, records.bytes);
    // 50,000,000 bytes are about 47.7 steps of 1,048,576, so 40 leaves some room.
    QVERIFY(shares.size() >= 40); // a megabyte at a time
    // The shares lie strictly between 0 and 1, so the end is shown by the return and not by a last
    // report of 1.
    QVERIFY(shares.front() > 0 && shares.back() < 1);
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    shares.clear();
    QVERIFY(
        vcard::readRecords(text.constData(), text.size(), "Ann", reported, {}, report(2)).stopped);
    // Exactly two: once a report has said stop, it must not be called again.
    QCOMPARE(shares.size(), std::size_t(2));
}

// A UTF-16 file is converted a megabyte at a time: a character whose halves fall in two
// slices reads whole, the progress moves while it converts, and a stop ends it there.
void TestVCard::largeUtf16File() {
    // A slice of one megabyte holds 524,288 UTF-16 units of two bytes.
    constexpr qsizetype unitsPerSlice = (qsizetype(1) << 20) / 2;
    QString text = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:");
    const QString name = QStringLiteral("\r\nFN:Zo");
    // Fills the note so that the text ends one unit short of a slice, at 524,287. The next
    // character takes two units: its first half is the last unit of the first slice and its second
    // half starts the next.
    text += QString(unitsPerSlice - 1 - text.size() - name.size(), QLatin1Char('x')) + name;
    QCOMPARE(text.size(), unitsPerSlice - 1);
    // U+1F600, which lies outside the range of a single UTF-16 unit and is stored as a surrogate
    // pair.
    text += QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\r\nEND:VCARD\r\n");
    for (int i = 0; i < 40000; ++i)
        text +=
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person %1\r\nEND:VCARD\r\n").arg(i);
    const QByteArray file =
        QByteArray("\xFF\xFE") +
        QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
    // Makes sure that the conversion takes more than four slices, which the count of early reports
    // below relies on.
    QVERIFY(file.size() > 4 * (qsizetype(1) << 20));

    const vcard::ReadResult r = vcard::read(file);
    QCOMPARE(r.contacts.size(), std::size_t(40001));
    // A character converted half by half would come out here as two replacement characters.
    QCOMPARE(r.contacts.front().name, QString::fromUtf8("Zo\xF0\x9F\x98\x80"));
    QCOMPARE(r.contacts.back().name, QString("Person 39999"));

    std::vector<double> shares;
    vcard::Records records;
    QVERIFY(!vcard::readRecords(file.constData(), file.size(), "Ann", records, {},
                                [&shares](double share) {
                                    shares.push_back(share);
                                    return true;
                                })
                 .stopped);
    QCOMPARE(records.added, 40001);
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    // The conversion takes up the first fifth of the progress. At least four reports must fall
    // into it, one for each full slice.
    QVERIFY(std::count_if(shares.begin(), shares.end(), [](double s) { return s <= 0.2; }) >= 4);
    QVERIFY(shares.back() < 1);
    // Stopped at its first report, while converting: no records.
    vcard::Records stopped;
    QVERIFY(vcard::readRecords(file.constData(), file.size(), "Ann", stopped, {}, [](double) {
                return false;
            }).stopped);
    QCOMPARE(stopped.added, 0);
}

// Digits, blanks, hyphens, parentheses and a leading "+" stay. Dots, letters, "tel:" and what
// follows a semicolon go.
void TestVCard::phoneReduction_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("reduced");
    QTest::newRow("as a record keeps it") << "(555) 123-4567"
                                          << "(555) 123-4567";
    QTest::newRow("international") << "+44 20 7946 0958"
                                   << "+44 20 7946 0958";
    QTest::newRow("dots") << "555.123.4567"
                          << "5551234567";
    QTest::newRow("URI with extension") << "tel:+1-555-0100;ext=7"
                                        << "+1-555-0100";
    // The letters are dropped and not turned into digits, and the hyphen before them stays.
    QTest::newRow("letters") << "1-800-FLOWERS"
                             << "1-800-";
    QTest::newRow("nothing left") << "ask reception"
                                  << "";
}

void TestVCard::phoneReduction() {
    QFETCH(QString, number);
    const QString reduced = vcard::reducePhone(number);
    QTEST(reduced, "reduced");
    // Whatever is left must pass as a phone number once the "+" is replaced by the prefix, "+44 20
    // 7946 0958" as "0044 20 7946 0958". This covers the empty result too.
    QVERIFY(text::isPhoneNumber(phone::withIntlPrefix(reduced, "00")));
}

void TestVCard::recordsFromContacts() {
    // The members are filled in the order name, phone, street, city, country, rate and rate
    // period. The contacts are a full one, one too long, one without a number, an empty one and
    // one with just a country.
    std::vector<vcard::Contact> contacts(5);
    contacts[0] = {"Ann Able", "555 0101", "1 First St", "Springfield", "USA", "2.5", "1"};
    contacts[1] = {
        QString(30, QLatin1Char('N')), "555", QString::fromUtf8("Ωmega Way"), "", "", "", ""};
    contacts[2] = {"No Number", "", "", "", "", "", ""};
    contacts[3] = {"", "", "", "", "", "", ""};
    contacts[4] = {"", "", "", "", "Nowhere", "", ""};
    // The blanks behind the owner's name are not part of it. They are removed before the field is
    // filled up to 25 again.
    const vcard::Records r = vcard::toRecords(contacts, "Bob  ");
    QCOMPARE(r.added, 4);
    QCOMPARE(r.cut, 1);
    // Two: "No Number" and the contact with just a country. The empty contact is not counted here
    // because no record is made of it.
    QCOMPARE(r.withoutNumber, 2);
    QCOMPARE(r.empty, 1);
    QCOMPARE(r.bytes.size(), 4 * AddressRecord::kLength);
    const AddressRecord a = record(r.bytes, 1);
    QCOMPARE(a.AddrName, QString("Ann Able").leftJustified(25));
    QCOMPARE(a.AddrPhone, QString("555 0101").leftJustified(25));
    QCOMPARE(a.AddrRate, QString("2.5").leftJustified(9));
    QCOMPARE(a.AddrRatePeriod, QString("1"));
    QCOMPARE(a.AddrOwner, QString("Bob").leftJustified(25));
    const AddressRecord b = record(r.bytes, 2);
    QCOMPARE(b.AddrName, QString(25, QLatin1Char('N')));
    // A character that the record's character set lacks becomes "?", so the text keeps its length
    // and the fields behind it keep their places.
    QCOMPARE(b.AddrStreet, QString("?mega Way").leftJustified(25));
    // A contact without a rate gets 0.10 by the minute.
    QCOMPARE(b.AddrRate, QString("0.10").leftJustified(9));
    QCOMPARE(b.AddrRatePeriod, QString("0"));
    const AddressRecord c = record(r.bytes, 3);
    // The prompt is longer than the field, so records hold its first 25 characters, and that short
    // form must still be recognised as the prompt.
    QCOMPARE(c.AddrPhone, kEnterPhonePrompt.left(25));
    QVERIFY(isEnterPhonePrompt(c.AddrPhone.trimmed()));

    // The result stands for 6 cards begun, 1 of them incomplete. The other 5 are the contacts
    // above: 4 added and 1 empty.
    const QString message = vcard::importMessage(vcard::ReadResult{{}, 6, 1}, r, "Bob  ");
    QCOMPARE(message, QString("4 Address/Phone Records added for 'Bob'.\r\n"
                              "In 1 of them a name, address or number was too long and has "
                              "been cut.\r\n"
                              "2 cards had no phone number; Update asks for one.\r\n"
                              "1 card without END:VCARD left out.\r\n"
                              "1 card without a name, address or number left out."));
    // One record takes the singular, and a line whose count is 0 is left out.
    QCOMPARE(vcard::importMessage({}, vcard::toRecords({contacts[0]}, "All"), "All"),
             QString("1 Address/Phone Record added for 'All'."));
}

void TestVCard::writtenCards() {
    // The first record has the characters that need a backslash, the second holds the prompt in
    // place of a number, and the third has enough two-byte letters to make long lines.
    const QByteArray all =
        addrBytes("Jean-Luc de la Tour", "Ann", "(555) 010-0100", "1 Rue; Cour, B\\2", "0.25", "1",
                  "Paris 75001", "France") +
        addrBytes("Solo", "Ann", "Click here to enter phone number") +
        addrBytes(QString::fromLatin1("G\xFCnther \xC6\xD8\xC5 Z\xFCrich-Stra\xDF"
                                      "e"),
                  "Ann", "1", QString(25, QChar(0xE9)), "0.10", "0", QString(30, QChar(0xE9)),
                  QString(20, QChar(0xE9)));
    const QByteArray cards = vcard::write(all, {1, 2, 3});
    // The last word of the name becomes the family name in N and the rest the given name. The city
    // field goes out whole as the town, since the record does not tell the postal code apart.
    const QByteArray expected1 = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Jean-Luc de la Tour\r\n"
                                 "N:Tour;Jean-Luc de la;;;\r\nTEL;VALUE=text:(555) 010-0100\r\n"
                                 "ADR:;;1 Rue\\; Cour\\, B\\\\2;Paris 75001;;;France\r\n"
                                 "X-PENDRAKE-RATE:0.25;hour\r\nEND:VCARD\r\n";
    // The prompt is not written as a number and an empty address gives no ADR line, so the import
    // can ask for the number again. A single word counts as the family name.
    const QByteArray expected2 = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Solo\r\nN:Solo;;;;\r\n"
                                 "X-PENDRAKE-RATE:0.10;minute\r\nEND:VCARD\r\n";
    QVERIFY2(cards.startsWith(expected1 + expected2), cards.constData());
    // Every line of 75 octets at most, folded between whole UTF-8 characters.
    const QList<QByteArray> lines = cards.split('\n');
    int folded = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        QVERIFY(line.endsWith('\r'));
        // The CR left at the end of the piece is not part of the 75 octets.
        QVERIFY2(line.size() - 1 <= 75, line.constData());
        if (line.startsWith(' ')) {
            ++folded;
            // UTF-8 bytes of the form 10xxxxxx continue a character. One of them right after the
            // fold's blank would mean that a letter was cut in two.
            QVERIFY((static_cast<unsigned char>(line[1]) & 0xC0) != 0x80);
        }
    }
    // The third address alone takes 25 + 30 + 20 letters of two bytes, 150 octets besides its
    // punctuation, so it needs three lines.
    QVERIFY(folded >= 2);
    // Which read back whole.
    const vcard::ReadResult back = vcard::read(cards);
    QCOMPARE(back.contacts.size(), std::size_t(3));
    QCOMPARE(back.contacts[2].street, QString(25, QChar(0xE9)));
    QCOMPARE(back.contacts[2].city, QString(30, QChar(0xE9)));
    QCOMPARE(back.contacts[2].country, QString(20, QChar(0xE9)));
}

// Records written as cards and read for another user must be the same bytes up to the owner field.
// That covers padding, full-width fields, escaped characters, the prompt and a record without a
// name.
void TestVCard::roundTrip() {
    QByteArray all;
    all += addrBytes("Ann Able", "Ann", "(555) 010-0101", "1 First St", "0.10", "0", "Springfield",
                     "USA");
    all += addrBytes("Shared", "All", "555");
    all += addrBytes("Bea; Comma, Back\\slash", "Ann", "5 5 5", "", "12.5", "1");
    // Name, number, street, city, country and rate all fill their fields to the last character, so
    // anything added on the way would be cut and counted in `cut`.
    all += addrBytes(QString(25, QLatin1Char('W')), "Ann", QString(25, QLatin1Char('9')),
                     QString(25, QLatin1Char('S')), "123.45678", "1", QString(30, QLatin1Char('C')),
                     QString(20, QLatin1Char('K')));
    all += addrBytes(QString::fromUtf8("Zoë Ærø"), "Ann", "Click here to enter phone", "", "0.10",
                     "0", "", QString::fromUtf8("Côte d’Ivoire"));
    all += addrBytes("", "Ann", "1", "");
    const std::vector<qint64> own = recordsOwnedBy(all, "Ann");
    // Record numbers counted from 1. Number 2 belongs to "All" and is left out.
    QCOMPARE(own, (std::vector<qint64>{1, 3, 4, 5, 6}));
    const vcard::Records r = vcard::toRecords(vcard::read(vcard::write(all, own)).contacts, "Bob");
    QCOMPARE(r.added, 5);
    QCOMPARE(r.cut, 0);
    // Record 5 holds the prompt. It goes out without a number and comes back with the same prompt.
    QCOMPARE(r.withoutNumber, 1);
    for (int i = 0; i < 5; ++i) {
        // own[i] is the number of the source record, while the result has no gaps, so i is enough
        // there.
        QByteArray before =
            all.mid((own[std::size_t(i)] - 1) * AddressRecord::kLength, AddressRecord::kLength);
        QByteArray after = r.bytes.mid(i * AddressRecord::kLength, AddressRecord::kLength);
        QCOMPARE(after.mid(AddressRecord::kOwnerOffset).trimmed(), QByteArray("Bob"));
        // From here only the part before the owner is compared, as the owners differ by intent.
        before.truncate(AddressRecord::kOwnerOffset);
        after.truncate(AddressRecord::kOwnerOffset);
        QCOMPARE(after, before);
    }
}

void TestVCard::files() {
    QString error;
    // The card has no VERSION line and must still be read.
    QVERIFY(vcard::writeFile("out.vcf", "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n", &error));
    vcard::ReadResult r;
    vcard::Records records;
    QVERIFY(vcard::readFile("out.vcf", "Ann", "00", r, records, &error));
    QCOMPARE(r.cards, 1);
    QCOMPARE(records.added, 1);
    QCOMPARE(record(records.bytes, 1).AddrOwner.trimmed(), QString("Ann"));
    writeFile("empty.vcf", {});
    // An empty file is no error. The counts of the read before must be replaced, since `r` and
    // `records` are used again.
    QVERIFY(vcard::readFile("empty.vcf", "Ann", "00", r, records, &error));
    QCOMPARE(r.cards, 0);
    QCOMPARE(records.added, 0);

    QVERIFY(!vcard::readFile("missing.vcf", "Ann", "00", r, records, &error));
    QCOMPARE(error, QString("'missing.vcf' is not a file that can be read."));
    // A device without an end must be refused before it is read, or the call would not return. A
    // folder is refused as well.
    QVERIFY(!vcard::readFile("/dev/zero", "Ann", "00", r, records, &error));
    QVERIFY(!vcard::readFile(".", "Ann", "00", r, records, &error));
    {
        QFile big("big.vcf"); // sparse: no disk is used
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        QVERIFY(big.resize(vcard::kLargestFile + 1));
    }
    QVERIFY(!vcard::readFile("big.vcf", "Ann", "00", r, records, &error));
    QCOMPARE(error, QString("'big.vcf' is too large to be a file of vCards (256 MB)."));

    // Stopped by its report: nothing read, and no reason to give.
    QByteArray many;
    // More than three megabytes, so that the report is called at least twice at one call for each
    // megabyte.
    while (many.size() < (3 << 20))
        many += "BEGIN:VCARD\r\nFN:Many\r\nTEL:555\r\nEND:VCARD\r\n";
    writeFile("many.vcf", many);
    int reports = 0;
    QVERIFY(!vcard::readFile("many.vcf", "Ann", "00", r, records, &error,
                             [&reports](double) { return ++reports < 2; }));
    QCOMPARE(reports, 2);
    // `error` still held the text about the size from the call before, so an empty string shows
    // that readFile() clears it. A caller can tell a stop from a failure by this and by `stopped`.
    QVERIFY(error.isEmpty());
    QVERIFY(r.stopped);
    QCOMPARE(r.cards, 0);
    QCOMPARE(records.added, 0);
    QVERIFY(records.bytes.isEmpty());

    QVERIFY(!vcard::writeFile("no/such/folder/out.vcf", "x", &error));
    QVERIFY2(error.startsWith("The vCards could not be written to 'out.vcf': "), qPrintable(error));
    // The failed write was meant for a file of the same name in a folder that does not exist. The
    // one in the test's own folder must be as it was.
    QCOMPARE(readFile("out.vcf"), QByteArray("BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n"));
}

PENDRAKE_TEST_MAIN(TestVCard)
#include "tst_vcard.moc"
