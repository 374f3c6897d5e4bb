// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"
#include "TextForms.h"

#include <cmath>

using namespace pendrake;

// Pins down the exact texts that the functions in the text namespace produce and accept: trimmed
// strings, dates, times, numbers and money. Most tests are pairs, a _data slot that lists inputs
// with expected results and a slot that runs once per row and makes the comparison. The formatting
// tests compare whole strings, so a leading blank or a missing zero counts as a failure. The
// parsing tests also list inputs that must be refused, which shows where the accepted forms end.
class TextFormsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { work_ = std::make_unique<test::WorkDir>(); }
    void cleanup() { work_.reset(); }
    void trimBlanks_data();
    void trimBlanks();
    void dateForms();
    void parseDate_data();
    void parseDate();
    void parseTime_data();
    void parseTime();
    void wholeNumbers_data();
    void wholeNumbers();
    void doubles_data();
    void doubles();
    void money_data();
    void money();
    void wholeNumber_data();
    void wholeNumber();
    void readsAsNumber_data();
    void readsAsNumber();
    void rounding_data();
    void rounding();

private:
    std::unique_ptr<test::WorkDir> work_;
};

// Only the ordinary space is cut from the ends. Tabs, line ends and the no-break space stay, which
// QString::trimmed would remove as well.
void TextFormsTest::trimBlanks_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("both ends") << "  Mary  "
                               << "Mary";
    QTest::newRow("inner blanks stay") << " a  b "
                                       << "a  b";
    QTest::newRow("tabs stay") << "\tx\t"
                               << "\tx\t";
    // Trimming stops at the first character that is not a space, so the outer spaces go and both
    // line ends are kept.
    QTest::newRow("CR LF stay") << " \r\nx\r\n "
                                << "\r\nx\r\n";
    QTest::newRow("only blanks") << "     "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no-break space stays")
        << QString(QChar(0xA0)) + " x" << QString(QChar(0xA0)) + " x";
}

void TextFormsTest::trimBlanks() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(text::trimBlanks(in), out);
}

void TextFormsTest::dateForms() {
    // Month, day and hour carry no leading zero and the year has two digits; 22:31:04 turns into
    // 10:31:04 PM.
    QCOMPARE(text::generalDate(QDateTime(QDate(1996, 3, 5), QTime(10, 15, 22))),
             QStringLiteral("3/5/96 10:15:22 AM"));
    QCOMPARE(text::generalDate(QDateTime(QDate(1996, 12, 21), QTime(22, 31, 4))),
             QStringLiteral("12/21/96 10:31:04 PM"));
    QCOMPARE(text::shortDate(QDate(1996, 12, 24)), QStringLiteral("12/24/96"));
    QCOMPARE(text::shortDate(QDate(2024, 1, 2)), QStringLiteral("1/2/24"));
    QCOMPARE(text::mediumTime(QTime(7, 0)), QStringLiteral("07:00 AM"));
    // Seconds are dropped, not rounded: 17:30:59 stays at 05:30.
    QCOMPARE(text::mediumTime(QTime(17, 30, 59)), QStringLiteral("05:30 PM"));
    // Hour 0 is written as 12 AM and hour 12 as 12 PM; a plain remainder by 12 would give 00 for
    // both.
    QCOMPARE(text::mediumTime(QTime(0, 5)), QStringLiteral("12:05 AM"));
    QCOMPARE(text::mediumTime(QTime(12, 0)), QStringLiteral("12:00 PM"));
    // The alarm check tells every-day keys from dated ones by this length.
    QCOMPARE(text::mediumTime(QTime(9, 9)).size(), 8);
}

void TextFormsTest::parseDate_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QDate>("out"); // invalid: not a date
    QTest::newRow("short form") << "12/24/96" << QDate(1996, 12, 24);
    QTest::newRow("four-digit year") << "12/24/1996" << QDate(1996, 12, 24);
    QTest::newRow("surrounding blanks") << "  3/5/96 " << QDate(1996, 3, 5);
    // The century depends on the two digits: 96 is 1996, while 24 is 2024.
    QTest::newRow("two-digit year this century") << "2/29/24" << QDate(2024, 2, 29);
    // 2000 was a leap year and 1900 was not, so reading 00 as 1900 would make this date invalid.
    QTest::newRow("leap day 2000") << "2/29/00" << QDate(2000, 2, 29);
    QTest::newRow("dashes") << "3-5-1996" << QDate(1996, 3, 5);
    // With the four-digit year in front the order is year, month, day; the dashed form in the row
    // before is month first.
    QTest::newRow("ISO") << "1996-03-05" << QDate(1996, 3, 5);
    QTest::newRow("month name") << "March 5, 1996" << QDate(1996, 3, 5);
    // The month comes first and is not swapped with the day, even where 13 January would make
    // sense.
    QTest::newRow("no 13th month") << "13/1/96" << QDate();
    QTest::newRow("no Feb 30") << "2/30/96" << QDate();
    QTest::newRow("not leap") << "2/29/97" << QDate();
    QTest::newRow("words") << "tomorrow" << QDate();
    // A missing year is not filled in from the current date.
    QTest::newRow("two parts") << "12/24" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("blanks") << "   " << QDate();
}

void TextFormsTest::parseDate() {
    QFETCH(QString, in);
    QFETCH(QDate, out);
    const auto got = text::parseDate(in);
    // An invalid QDate in the table means that no result is expected. The value is compared only
    // when there is one, because an empty optional must not be dereferenced.
    QCOMPARE(got.has_value(), out.isValid());
    if (got) QCOMPARE(*got, out);
}

void TextFormsTest::parseTime_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QTime>("out"); // invalid: not a time
    QTest::newRow("medium form") << "07:00 AM" << QTime(7, 0);
    QTest::newRow("one-digit hour") << "7:00 PM" << QTime(19, 0);
    QTest::newRow("lower case, no blank") << "7:05pm" << QTime(19, 5);
    QTest::newRow("seconds") << "10:15:22 AM" << QTime(10, 15, 22);
    QTest::newRow("24-hour") << "19:45" << QTime(19, 45);
    // An hour alone is enough when AM or PM follows; the bare "7" further down is refused.
    QTest::newRow("hour and designator") << "7 PM" << QTime(19, 0);
    QTest::newRow("midnight") << "12:00 AM" << QTime(0, 0);
    QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
    QTest::newRow("blanks around") << "  08:15 AM  " << QTime(8, 15);
    QTest::newRow("hour 25") << "25:00" << QTime();
    // 13 is an hour only on the 24-hour clock, so a designator after it makes the text invalid.
    QTest::newRow("13 PM") << "13:00 PM" << QTime();
    QTest::newRow("minute 60") << "7:60 AM" << QTime();
    QTest::newRow("bare number") << "7" << QTime();
    QTest::newRow("words") << "soon" << QTime();
    QTest::newRow("empty") << "" << QTime();
}

void TextFormsTest::parseTime() {
    QFETCH(QString, in);
    QFETCH(QTime, out);
    const auto got = text::parseTime(in);
    QCOMPARE(got.has_value(), out.isValid());
    if (got) QCOMPARE(*got, out);
}

void TextFormsTest::wholeNumbers_data() {
    QTest::addColumn<qint64>("in");
    QTest::addColumn<QString>("out");
    // A number that is not negative starts with a blank in the place where the minus would stand,
    // and digits are not grouped.
    QTest::newRow("3") << qint64(3) << " 3";
    QTest::newRow("0") << qint64(0) << " 0";
    QTest::newRow("negative") << qint64(-12) << "-12";
    QTest::newRow("large") << qint64(100000) << " 100000";
}

void TextFormsTest::wholeNumbers() {
    QFETCH(qint64, in);
    QFETCH(QString, out);
    QCOMPARE(text::number(in), out);
    // The blank of the number adds to the one in the caption, so 3 gives "Record No.  3" with two
    // blanks.
    QCOMPARE(QStringLiteral("Record No. ") + text::number(in), QStringLiteral("Record No. ") + out);
}

void TextFormsTest::doubles_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("whole") << 3.0 << " 3";
    QTest::newRow("fraction") << 1.5 << " 1.5";
    // No zero is written before the point, and the place for the sign stays: " .5" and "-.25".
    QTest::newRow("below one") << 0.5 << " .5";
    QTest::newRow("negative below one") << -0.25 << "-.25";
    QTest::newRow("zero") << 0.0 << " 0";
    // The sum is 0.30000000000000004 as a double; at fifteen significant digits the error
    // disappears.
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << " .3";
    QTest::newRow("large") << 1e20 << " 1E+20";
    QTest::newRow("small") << 0.00001 << " 1E-05";
    // Together with the row above this marks the switch to exponent form: 0.0001 is still written
    // out, 0.00001 is not.
    QTest::newRow("just fixed") << 0.0001 << " .0001";
}

void TextFormsTest::doubles() {
    QFETCH(double, in);
    QFETCH(QString, out);
    QCOMPARE(text::number(in), out);
}

void TextFormsTest::money_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("grouping") << 1234.5 << "1,234.50";
    QTest::newRow("below one") << 0.1 << "0.10";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
    // 0.125 is exact in binary, so this is a true tie. It goes away from zero; rounding half to
    // even would give 0.12.
    QTest::newRow("tie up") << 0.125 << "0.13";
    // The nearest double lies slightly below 1.005, so rounding the binary value would give 1.00.
    // The expected 1.01 needs the tie to be judged on the decimal digits.
    QTest::newRow("decimal tie") << 1.005 << "1.01";
    // Rounding comes before grouping: the carry creates a fourth digit, which then needs its
    // comma.
    QTest::newRow("carry") << 999.995 << "1,000.00";
    // The cost is computed in float and then widened, so it is only near 0.15; that small error
    // must not reach the cents.
    QTest::newRow("float cost") << double(90 * 0.10f / 60) << "0.15";
    QTest::newRow("negative") << -1234.5 << "-1,234.50";
    // A negative amount that rounds to nothing loses its minus sign.
    QTest::newRow("negative to zero") << -0.001 << "0.00";
    QTest::newRow("three") << 3.0 << "3.00";
}

void TextFormsTest::money() {
    QFETCH(double, in);
    QFETCH(QString, out);
    QCOMPARE(text::money(in), out);
}

void TextFormsTest::wholeNumber_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("thousands") << 32767.0 << "32,767";
    QTest::newRow("million") << 1000000.0 << "1,000,000";
    // Ties go up here, while roundHalfEven turns the same 2.5 into 2. The two functions are not
    // interchangeable.
    QTest::newRow("round") << 2.5 << "3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -1234.0 << "-1,234";
}

void TextFormsTest::wholeNumber() {
    QFETCH(double, in);
    QFETCH(QString, out);
    QCOMPARE(text::wholeNumber(in), out);
}

void TextFormsTest::readsAsNumber_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    QTest::newRow("rate") << "0.10" << true << 0.10;
    QTest::newRow("no leading zero") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("blanks around") << "  3  " << true << 3.0;
    QTest::newRow("negative") << "-2.5" << true << -2.5;
    QTest::newRow("plus") << "+4" << true << 4.0;
    // The comma is skipped as a grouping mark, so texts made by money can be read back.
    QTest::newRow("thousands") << "1,000" << true << 1000.0;
    QTest::newRow("exponent") << "1E3" << true << 1000.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    // The whole text must be a number; the leading 12 is not taken on its own.
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "   " << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    // A value beyond the range of a double is refused and gives 0, not infinity.
    QTest::newRow("overflow") << "1e999" << false << 0.0;
}

void TextFormsTest::readsAsNumber() {
    QFETCH(QString, in);
    QFETCH(bool, reads);
    QFETCH(double, value);
    QCOMPARE(text::readsAsNumber(in), reads);
    // Also checked for refused texts, where the value is 0. A caller that must tell "0" from an
    // unreadable text has to ask readsAsNumber.
    QCOMPARE(text::numberValue(in), value);
}

// The column "even" expects ties to go to the even neighbor, and "below" expects the next whole
// number downwards, which for negatives is away from zero: -2.5 gives -2 and -3.
void TextFormsTest::rounding_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("even");
    QTest::addColumn<double>("below");
    QTest::newRow("2.5") << 2.5 << 2.0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0 << 3.0;
    QTest::newRow("-2.5") << -2.5 << -2.0 << -3.0;
    QTest::newRow("-3.5") << -3.5 << -4.0 << -4.0;
    QTest::newRow("2.4") << 2.4 << 2.0 << 2.0;
    QTest::newRow("2.6") << 2.6 << 3.0 << 2.0;
    QTest::newRow("0.5") << 0.5 << 0.0 << 0.0;
    // Cutting off the fraction would give 0 here; both functions must give -1.
    QTest::newRow("-0.7") << -0.7 << -1.0 << -1.0;
    QTest::newRow("whole") << 7.0 << 7.0 << 7.0;
}

void TextFormsTest::rounding() {
    QFETCH(double, in);
    QFETCH(double, even);
    QFETCH(double, below);
    QCOMPARE(text::roundHalfEven(in), even);
    QCOMPARE(text::wholeAtOrBelow(in), below);
}

PENDRAKE_TEST_MAIN(TextFormsTest)
#include "tst_textforms.moc"
