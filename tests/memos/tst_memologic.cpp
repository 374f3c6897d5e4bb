// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo record, and the plain logic beside the memo window: lists, finds,
// alarm keys, print layouts, clipboard text.
#include "MemoFixture.h"
#include "MemoLogic.h"
#include "RecordFile.h"

using namespace pendrake;
using namespace pendrake::test;

// Each test runs in its own WorkDir, made by init and dropped by cleanup, so the tests can all use
// the relative name Memos.dat. Some tests work on strings or on the bytes of one record; those for
// lists and alarm keys write a file first and read it through RecordFile.
class TestMemoLogic : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkDir> dir;

    static QString repeat(QChar c, int n) { return QString(n, c); }

private slots:
    void init() { dir = std::make_unique<WorkDir>(); }
    void cleanup() { dir.reset(); }

    void recordLayout() {
        const MemoRecord m =
            memo("Mary", "Bob", "Hello\r\nthere", "12/21/96 10:31:14 AM", "12/24/96", "07:00 AM");
        const QByteArray b = m.toBytes();
        // The field widths add up to the record length: 25 + 25 + 30 + 940 + 30 + 30 = 1080.
        QCOMPARE(b.size(), 1080);
        QCOMPARE(b.mid(0, 25), QByteArray("Mary").leftJustified(25));
        QCOMPARE(b.mid(25, 25), QByteArray("Bob").leftJustified(25));
        QCOMPARE(b.mid(50, 30), QByteArray("12/21/96 10:31:14 AM").leftJustified(30));
        QCOMPARE(b.mid(80, 940), QByteArray("Hello\r\nthere").leftJustified(940));
        // The file holds the alarm time at 1020, ahead of the date at 1050, while memo() takes the
        // date first.
        QCOMPARE(b.mid(1020, 30), QByteArray("07:00 AM").leftJustified(30));
        QCOMPARE(b.mid(1050, 30), QByteArray("12/24/96").leftJustified(30));
        const MemoRecord back = MemoRecord::fromBytes(b);
        // fromBytes keeps the padding, so code that compares a field with a plain name has to trim
        // it.
        QCOMPARE(back.MemoTo, QString("Mary").leftJustified(25));
        QCOMPARE(back.MemoText.size(), 940);
        QCOMPARE(back.MemoAlarmDate, QString("12/24/96").leftJustified(30));
    }

    void fieldsAreCutAndEncoded() {
        MemoRecord m = memo(repeat('t', 30), "\u4e2d\u00e9\u20ac", repeat('x', 1000));
        const QByteArray b = m.toBytes();
        // Thirty letters are cut to the field's 25, so the excess does not run into MemoFrom,
        // which starts at byte 25.
        QCOMPARE(b.mid(0, 25), QByteArray(25, 't'));
        // Not in Windows-1252: "?"; é and € are.
        QCOMPARE(b.mid(25, 3), QByteArray("?\xe9\x80"));
        QCOMPARE(b.mid(80, 940), QByteArray(940, 'x'));
        // Alarm strings left null are stored as blanks; the 60 bytes cover both alarm fields.
        QCOMPARE(b.mid(1020, 60), QByteArray(60, ' '));
    }

    void highBytesAndNulsSurvive() {
        QByteArray raw(1080, ' ');
        // A NUL must not end the text, and 0x81, which has no character in Windows-1252, must come
        // back as U+0081. Otherwise reading a record and writing it again would change its bytes.
        raw[80] = '\0';
        raw[81] = char(0x81);
        raw[82] = char(0xff);
        raw[83] = 'z';
        const MemoRecord m = MemoRecord::fromBytes(raw);
        QCOMPARE(m.MemoText.left(4), QString(QChar(0)) + QChar(0x81) + QChar(0xff) + 'z');
        QCOMPARE(m.toBytes(), raw);
    }

    void lineBreaks_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << "abc"
                              << "abc";
        QTest::newRow("two lines") << "a\nb"
                                   << "a\r\nb";
        QTest::newRow("empty lines") << "\n\na\n"
                                     << "\r\n\r\na\r\n";
    }
    void lineBreaks() {
        QFETCH(QString, box);
        QFETCH(QString, stored);
        QCOMPARE(memos::toStoredText(box), stored);
        QCOMPARE(memos::toBoxText(stored), box);
        // The stored length counts a line break as two characters: "a\nb" is 3 long in the box and
        // 4 in the file.
        QCOMPARE(memos::storedLength(box), stored.size());
    }

    void listsByRecordNumber() {
        writeMemos({memo("All", "", "1"), memo("Mary", "", "2"), memo("Bob", "", "3"),
                    memo("  Mary  ", "", "4"), memo("mary", "", "5"), memo("All  ", "", "6")});
        // A partial record at the end is never read.
        QByteArray bytes = readFile("Memos.dat");
        writeFile("Memos.dat", bytes + QByteArray(500, 'M'));
        RecordFile f;
        QVERIFY(f.open("Memos.dat", MemoRecord::kLength));
        QCOMPARE(f.count(), 6);
        using L = std::vector<qint64>;
        // The lists hold record numbers counted from 1. Blanks around a name are ignored on both
        // sides, so "All  " and "  Mary  " match, but case counts: record 5, "mary", is not in
        // Mary's list. Memos to All appear in the list of whoever is asked for, even a name with
        // no memos.
        QCOMPARE(memos::listFor(f, f.count(), "All"), (L{1, 6}));
        QCOMPARE(memos::listFor(f, f.count(), "Mary                     "), (L{1, 2, 4, 6}));
        QCOMPARE(memos::listFor(f, f.count(), "Nobody"), (L{1, 6}));
        QCOMPARE(memos::listFor(f, f.count(), "\u4e2d"), (L{1, 6}));
        // The second argument limits the scan to the first records: with 3, the memo to All in
        // record 6 is left out.
        QCOMPARE(memos::listFor(f, 3, "Bob"), (L{1, 3}));
    }

    void findMatching_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("found");
        QTest::newRow("text, other case") << "hello" << true;
        QTest::newRow("recipient") << "MARY" << true;
        QTest::newRow("from") << "bob" << true;
        QTest::newRow("year in the stamp") << "96" << true;
        QTest::newRow("alarm fields are not searched") << "07:00" << false;
        QTest::newRow("across two fields") << "Mary Bob" << false;
        QTest::newRow("absent") << "zebra" << false;
        QTest::newRow("accented, other case") << "\u00c9t\u00c9" << true;
    }
    void findMatching() {
        QFETCH(QString, search);
        QFETCH(bool, found);
        const QByteArray r =
            memo("Mary", "Bob", "Hello, \u00e9t\u00e9", "12/21/96 10:31:14 AM", "", "07:00 AM")
                .toBytes();
        // The search takes the raw bytes of a record, so a caller need not build a MemoRecord for
        // each one it looks at.
        QCOMPARE(memos::contains(r.constData(), search), found);
    }

    void alarmKeys() {
        writeMemos({memo("All", "", "no alarm"),
                    memo("All", "", "dated", "x", "12/24/96", "07:00 AM"),
                    memo("All", "", "every day", "x", "", "05:30 PM")});
        RecordFile f;
        QVERIFY(f.open("Memos.dat", MemoRecord::kLength));
        memos::AlarmKeys keys;
        keys.build(f, f.count());
        QCOMPARE(keys.count(), 3);
        QCOMPARE(keys.at(0), QString());
        QCOMPARE(keys.at(1), QString());
        // A key is the trimmed date directly followed by the trimmed time, with no separator. An
        // alarm without a date has the time alone as its key, as record 3 shows.
        QCOMPARE(keys.at(2), QString("12/24/9607:00 AM"));
        QCOMPARE(keys.at(3), QString("05:30 PM"));
        // Numbers outside 1 to count(), here 0 and 4, give an empty key, the same answer as for a
        // memo without an alarm.
        QCOMPARE(keys.at(4), QString());
        keys.append("x");
        QCOMPARE(keys.count(), 4);
        keys.set(2, QString());
        QCOMPARE(keys.at(2), QString());
    }

    void alarmKeysStopAtTheListLimit() {
        writeMemos({memo("All", "", "every day", "x", "", "05:30 PM")});
        RecordFile f;
        QVERIFY(f.open("Memos.dat", MemoRecord::kLength));
        memos::AlarmKeys keys;
        // The file has one record but the count passed in is above the limit, so build must cap it
        // and cope with numbers that have no record behind them.
        keys.build(f, RecordFile::kListLimit + 5);
        QCOMPARE(keys.count(), RecordFile::kListLimit);
        QCOMPARE(keys.entries().size(), std::size_t(1)); // nothing kept for memos without one
        QCOMPARE(keys.at(1), QString("05:30 PM"));
    }

    void recordsOfNulsHoldNoAlarm() {
        // A sparse file's hole reads as NULs: such records must not each keep a key.
        QByteArray r = memo("All", "", "every day", "x", "", "05:30 PM").toBytes();
        QCOMPARE(memos::alarmKey(r.constData()), QString("05:30 PM"));
        r.fill('\0');
        QCOMPARE(memos::alarmKey(r.constData()), QString());
        QFile file("Memos.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing the new, empty file gives it 1000 records of zero bytes without writing any of
        // them.
        QVERIFY(file.resize(qint64(MemoRecord::kLength) * 1000));
        file.close();
        RecordFile f;
        QVERIFY(f.open("Memos.dat", MemoRecord::kLength));
        memos::AlarmKeys keys;
        keys.build(f, f.count());
        // The records still count even though none has an entry, so count() cannot be taken from
        // the size of entries().
        QCOMPARE(keys.count(), 1000);
        QVERIFY(keys.entries().empty());
    }

    void positionLine() {
        QCOMPARE(memos::positionLine(3, 5, "Mary", false), QString("Memo No.  3 0f  5 For Mary"));
        // The name is trimmed before use, and the flag adds the note for a memo to All after two
        // blanks.
        QCOMPARE(memos::positionLine(1, 2, "Ann ", true),
                 QString("Memo No.  1 0f  2 For Ann  (To All)"));
    }

    // Text shorter than 75 characters comes back whole. Longer text is cut piece by piece: at a CR
    // LF, which is dropped; else after the first blank at positions 66 to 75, which stays at the
    // end of the piece; else after 75 characters, with a hyphen added. The rows cover the edges of
    // these rules.
    void breaking_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        const QString a74 = repeat('a', 74), a75 = repeat('a', 75);
        QTest::newRow("empty") << QString() << QStringList{""};
        QTest::newRow("under 75") << a74 << QStringList{a74};
        // The limit itself already counts as long, so 75 letters give a hyphenated piece and an
        // empty rest.
        QTest::newRow("exactly 75") << a75 << QStringList{a75 + "-", ""};
        QTest::newRow("160 without blanks")
            << repeat('b', 160)
            << QStringList{repeat('b', 75) + "-", repeat('b', 75) + "-", repeat('b', 10)};
        // After the break 86 characters remain: "second" and 69 letters fill 75, the hyphen is
        // added, and 11 letters are left.
        QTest::newRow("CR LF inside")
            << "first line\r\nsecond" + repeat('c', 80)
            << QStringList{"first line", "second" + repeat('c', 69) + "-", repeat('c', 11)};
        QTest::newRow("short text keeps its CR LF") << "one\r\ntwo" << QStringList{"one\r\ntwo"};
        // The CR is character 75 and the LF character 76, so the pair has to be recognised across
        // the limit.
        QTest::newRow("CR LF at 75")
            << repeat('d', 74) + "\r\nrest" << QStringList{repeat('d', 74), "rest"};
        QTest::newRow("blank at 66") << repeat('e', 65) + " " + repeat('f', 20)
                                     << QStringList{repeat('e', 65) + " ", repeat('f', 20)};
        QTest::newRow("first of two blanks in 66-75")
            << repeat('e', 68) + " g " + repeat('f', 20)
            << QStringList{repeat('e', 68) + " ", "g " + repeat('f', 20)};
        // The blank is one position too early to break at, so the piece runs on to 64 + 1 + 10 =
        // 75 characters and gets a hyphen.
        QTest::newRow("blank at 65 is too early")
            << repeat('e', 64) + " " + repeat('f', 20)
            << QStringList{repeat('e', 64) + " " + repeat('f', 10) + "-", repeat('f', 10)};
        QTest::newRow("blank at 75")
            << repeat('h', 74) + " " + "tail" << QStringList{repeat('h', 74) + " ", "tail"};
    }
    void breaking() {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(memos::breakText(text), pieces);
    }

    void printLayout() {
        // The recipient is printed as passed, trailing blank included, whereas positionLine trims
        // it.
        QCOMPARE(memos::printPieces("Mary ", "3/1/96 9:00:00 AM", "Bob", "Hi", "Memo No.  1 0f  1"),
                 (QStringList{"", "", "Message to: Mary ", "", "Date/Time:  3/1/96 9:00:00 AM", "",
                              "From/About: Bob", "", "Hi", "", "Memo No.  1 0f  1", "",
                              "Printed with Pendrake v1.5"}));
    }

    // With nothing selected, or the whole text apart from blanks around it, the copy gets the two
    // heading lines before the memo; a partial selection is copied alone.
    void copyText_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("copied");
        const QString whole = "Dear Ann\r\nlunch?";
        const QString three = "Memo to: Ann\r\nMemo From/About: Bob\r\n" + whole;
        QTest::newRow("nothing selected") << "" << three;
        QTest::newRow("everything selected") << whole << three;
        QTest::newRow("everything, with blanks around") << "  " + whole + " " << three;
        QTest::newRow("a word") << "lunch"
                                << "lunch";
    }
    void copyText() {
        QFETCH(QString, selected);
        QFETCH(QString, copied);
        QCOMPARE(memos::copyText(selected, "Dear Ann\r\nlunch?", "Ann", "Bob"), copied);
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included after it.
PENDRAKE_TEST_MAIN(TestMemoLogic)
#include "tst_memologic.moc"
