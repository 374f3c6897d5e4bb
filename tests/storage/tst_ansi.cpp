// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows-1252 table every field is written in.
#include "Ansi.h"
#include "TestMain.h"

#include <QStringDecoder>

using namespace pendrake;

// Checks that fromAnsi and toAnsi are exact inverses over the 256 byte values and that Qt's own
// windows-1252 decoder gives the same characters. A round trip of real text then shows one byte
// per character, and a table of characters outside the code page shows what toAnsi writes in their
// place.
class AnsiTest : public QObject {
    Q_OBJECT
private slots:
    void ansiDecodesEveryByte();
    void ansiRoundTrip();
    void ansiUnencodable_data();
    void ansiUnencodable();
};

void AnsiTest::ansiDecodesEveryByte() {
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString decoded = fromAnsi(all);
    QCOMPARE(decoded.size(), 256);
    // The system's own Windows-1252 converter agrees on every byte.
    QStringDecoder system("windows-1252");
    QVERIFY(system.isValid());
    QCOMPARE(decoded, system.decode(all));
    QCOMPARE(toAnsi(decoded), all);
}

void AnsiTest::ansiRoundTrip() {
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u201cquoted\u201d \u0160koda \u00ff");
    const QByteArray bytes = toAnsi(text);
    QCOMPARE(bytes.size(), text.size());
    // One byte per character means an index into the text also indexes the bytes: the euro sign is
    // at 5 in both.
    QCOMPARE(uchar(bytes.at(text.indexOf(QChar(0x20AC)))), uchar(0x80));
    QCOMPARE(fromAnsi(bytes), text);
}

void AnsiTest::ansiUnencodable_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("Cyrillic") << QStringLiteral("a\u0416b") << QByteArray("a?b");
    QTest::newRow("emoji is one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("two emoji") << QStringLiteral("\U0001F600\U0001F601") << QByteArray("??");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("?x");
    // Byte 0x80 decodes to the euro sign, so U+0080 has no byte of its own and becomes a question
    // mark.
    QTest::newRow("C1 control with a 1252 meaning") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("SUB stays SUB") << QString(QChar(0x1A)) << QByteArray("\x1a");
}

void AnsiTest::ansiUnencodable() {
    QFETCH(QString, in);
    QFETCH(QByteArray, out);
    QCOMPARE(toAnsi(in), out);
}

PENDRAKE_TEST_MAIN(AnsiTest)
#include "tst_ansi.moc"
