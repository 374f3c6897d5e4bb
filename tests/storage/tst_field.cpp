// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Field.h"
#include "TestMain.h"

using namespace pendrake;

// Checks how text is stored in and read from a fixed-width field inside a byte record. The table
// test writes a value with field::put, compares the raw bytes, then reads the same range with
// field::get, which returns the padding too. The other tests cover the bytes around a field, the
// full byte range and fields that do not fit the record.
class FieldTest : public QObject {
    Q_OBJECT

private slots:
    void putCutsAndPads_data();
    void putCutsAndPads();
    void putLeavesNeighboursAlone();
    void getKeepsEveryByte();
    void outOfRangeIsIgnored();
};

void FieldTest::putCutsAndPads_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("shorter is padded") << "Ann" << 6 << QByteArray("Ann   ") << "Ann   ";
    QTest::newRow("exact width") << "Annabel" << 7 << QByteArray("Annabel") << "Annabel";
    QTest::newRow("longer is cut") << "Annabelle Lee" << 5 << QByteArray("Annab") << "Annab";
    QTest::newRow("empty is all blanks") << "" << 4 << QByteArray("    ") << "    ";
    QTest::newRow("blanks kept") << "  a " << 6 << QByteArray("  a   ") << "  a   ";
    QTest::newRow("zero width") << "abc" << 0 << QByteArray() << "";
    // Eight characters take eight bytes here, against twelve in UTF-8, so width 9 leaves one
    // blank. The literal is split after \x80 because a hex escape would take in the 5 that
    // follows.
    QTest::newRow("windows-1252 letters") << QString::fromUtf8("Zoë €5 ß") << 9
                                          << QByteArray("Zo\xeb \x80"
                                                        "5 \xdf ")
                                          << QString::fromUtf8("Zoë €5 ß ");
    QTest::newRow("unencodable becomes ?")
        << QString::fromUtf8("a\u4e2db\u0416") << 5 << QByteArray("a?b? ") << "a?b? ";
    QTest::newRow("surrogate pair is one ?")
        << QString::fromUtf8("x\U0001F600y") << 4 << QByteArray("x?y ") << "x?y ";
    QTest::newRow("lone surrogate is ?")
        << QString(QChar(0xd800)) + "z" << 3 << QByteArray("?z ") << "?z ";
    QTest::newRow("real control 0x1A stays")
        << QString(QChar(0x1a)) + QString::fromUtf8("\u4e2d") << 3 << QByteArray("\x1a? ")
        << QString(QChar(0x1a)) + "? ";
    QTest::newRow("unencodable cut at width")
        << QString::fromUtf8("ab\u4e2d\u4e2d") << 3 << QByteArray("ab?") << "ab?";
}

void FieldTest::putCutsAndPads() {
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);

    // The # filler shows up in the comparison if put leaves a byte of the field unwritten.
    QByteArray record(width, '#');
    field::put(record, 0, width, value);
    QCOMPARE(record, stored);
    QCOMPARE(field::get(record, 0, width), readBack);
}

void FieldTest::putLeavesNeighboursAlone() {
    QByteArray record(12, 'x');
    field::put(record, 3, 4, QStringLiteral("abcdefgh"));
    QCOMPARE(record, QByteArray("xxxabcdxxxxx"));
    // The shorter value must blank out bcd from the first write, or old text would show behind the
    // new.
    field::put(record, 3, 4, QStringLiteral("z"));
    QCOMPARE(record, QByteArray("xxxz   xxxxx"));
}

void FieldTest::getKeepsEveryByte() {
    // NUL and the whole upper half come back as characters, one per byte, and
    // go back to the same bytes.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    const QString text = field::get(all, 0, 256);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0), QChar(0));
    QCOMPARE(text.at(0x80), QChar(0x20ac));
    QCOMPARE(text.at(0xe9), QChar(0xe9));
    QByteArray again(256, ' ');
    field::put(again, 0, 256, text);
    QCOMPARE(again, all);
    // The byte at offset 0x41 has the value 0x41, so three bytes from there read as ABC.
    QCOMPARE(field::get(all.constData(), 0x41, 3), QStringLiteral("ABC"));
}

void FieldTest::outOfRangeIsIgnored() {
    // The same in every build: a field past the record writes nothing beyond it.
    QByteArray record("abcd");
    // 2 + 5 is past the 4 bytes, and not even the two bytes that would fit are written.
    field::put(record, 2, 5, QStringLiteral("zzzzz"));
    field::put(record, -1, 2, QStringLiteral("zz"));
    QCOMPARE(record, QByteArray("abcd"));
    QCOMPARE(field::get(record, 3, 2), QString());
    QCOMPARE(field::get(record, -1, 1), QString());
    // A field that ends exactly at the end of the record is in range.
    QCOMPARE(field::get(record, 0, 4), QString("abcd"));
}

PENDRAKE_TEST_MAIN(FieldTest)
#include "tst_field.moc"
