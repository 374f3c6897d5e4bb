// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookLogic.h"
#include "TestMain.h"
#include "TextForms.h"
#include "UsersFixture.h"

using namespace pendrake;
using namespace pendrake::test;

// Checks the logic behind the user book by calling its functions directly: the position text, the
// phone number rule, the text search, the printed page and the rules for a new password. A slot
// ending in _data fills a table, and Qt Test feeds its rows one by one to the slot of the same
// name, which fetches the columns by name, so a column must be renamed in both places. Records are
// built in memory with makeUser and recordsOf, and no slot relies on what another one did.
class BookLogicTest : public QObject {
    Q_OBJECT

private slots:
    void positionText_data() {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("third of twelve") << qint64(3) << qint64(12) << "User No.  3 0f  12";
        QTest::newRow("one of one") << qint64(1) << qint64(1) << "User No.  1 0f  1";
        // The numbers appear whole, without separators between thousands, so the text must not be
        // built with a locale's digit grouping.
        QTest::newRow("large") << qint64(32767) << qint64(40000) << "User No.  32767 0f  40000";
    }
    void positionText() {
        QFETCH(qint64, current);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(book::positionText(current, count), expected);
    }

    // The rule looks at single characters and asks for no shape or length: three blanks alone are
    // valid. A tab does not count as a blank.
    void phone_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "5551234" << true;
        QTest::newRow("area code, blank, hyphen") << "(555) 123-4567" << true;
        QTest::newRow("blanks only") << "   " << true;
        QTest::newRow("full stop") << "555.1234" << false;
        QTest::newRow("letter") << "555-CALL" << false;
        QTest::newRow("plus") << "+44 20" << false;
        QTest::newRow("tab") << "555\t1" << false;
        // QChar::isDigit is true for these digits too, so a check built on it would accept this
        // row.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٥٥٥") << false;
    }
    void phone() {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(text::isPhoneNumber(number), valid);
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("name, any case") << "SMITH" << QList<qint64>{1, 3};
        QTest::newRow("city") << "springfield" << QList<qint64>{2};
        QTest::newRow("country") << "canada" << QList<qint64>{3};
        QTest::newRow("phone") << "555-01" << QList<qint64>{1};
        QTest::newRow("password is not searched") << "secret" << QList<qint64>{};
        QTest::newRow("trailing blanks of a field match") << "smith   " << QList<qint64>{1, 3};
        // Joining the trimmed name and address of the first user would give "Ann Smith1 Main St",
        // which holds this text; each field has to be searched by itself.
        QTest::newRow("does not run across fields") << "Smith1 Main" << QList<qint64>{};
        QTest::newRow("nowhere") << "zzz" << QList<qint64>{};
        QTest::newRow("accented, any case") << QString::fromUtf8("ÉCOLE") << QList<qint64>{2};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, found);
        const QList<UserRecord> users{
            makeUser("Ann Smith", "1 Main St", "Boston", "USA", "555-0101", "secret"),
            makeUser("Bob", QString::fromUtf8("2 École Rd"), "Springfield", "", "555-9"),
            makeUser("Carl Smith", "3 Elm", "Toronto", "Canada", "(416) 1")};
        const book::UserSearch s(recordsOf(users), text);
        QList<qint64> got;
        // next(after, last) gives the first matching record number above after, and 0 when there
        // is none. Numbers start at 1, which leaves 0 free as both start and end: for "SMITH" the
        // calls return 1, 3 and 0. The limit of 100 lies past the three records, so the search
        // must also stop where the data ends.
        for (qint64 i = s.next(0, 100); i != 0; i = s.next(i, 100))
            got << i;
        QCOMPARE(got, found);
    }

    // The third record matches too but lies past the limit of 2, so the last call gives 0. The
    // limit itself is still searched, as next(1, 2) shows.
    void searchStopsAtLast() {
        const book::UserSearch s(recordsOf({makeUser("x"), makeUser("x"), makeUser("x")}), "x");
        QCOMPARE(s.next(0, 2), 1);
        QCOMPARE(s.next(1, 2), 2);
        QCOMPARE(s.next(2, 2), 0);
    }

    void foundText() {
        QCOMPARE(book::foundText(2, " ab "),
                 QString("Displayed is User Record Number  2 containing the Text ' ab '\n\rWould "
                         "you like to find the next user containing this Text?"));
    }

    void printLines() {
        const QList<UserRecord> users{makeUser("Ann", "1 Main", "Boston MA", "USA", "555")};
        const QStringList expected{"",
                                   "",
                                   "User Records/Pendrake v1.5",
                                   "",
                                   "User Records",
                                   "",
                                   "",
                                   "User Name: " + padded("Ann", 25),
                                   "Address:   " + padded("1 Main", 25),
                                   "           " + padded("Boston MA", 30),
                                   "           " + padded("USA", 20),
                                   "Telephone: " + padded("555", 25),
                                   "",
                                   "",
                                   "",
                                   "Printed with Pendrake v1.5"};
        QCOMPARE(book::printLines(recordsOf(users)), expected);
        // Without users, seven heading lines, one blank line and the closing line remain, nine in
        // all. The single user above adds seven more: five lines of fields and two blank ones.
        const QStringList none = book::printLines(QByteArray());
        QCOMPARE(none, (QStringList{"", "", "User Records/Pendrake v1.5", "", "User Records", "",
                                    "", "", "Printed with Pendrake v1.5"}));
    }

    void newPassword_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty removes") << "" << true << "";
        QTest::newRow("ten") << "0123456789" << false << "";
        QTest::newRow("eleven, new")
            << "0123456789a" << false
            << "Password too long, at most 10 characters, Password not set!";
        QTest::newRow("eleven, change") << "0123456789a" << true
                                        << "Password too long, at most 10 characters, Password not "
                                           "changed!";
        // The euro sign exists in Windows-1252 but not in Latin-1, so a check that converts to
        // Latin-1 would turn this row down.
        QTest::newRow("windows-1252 letters") << QString::fromUtf8("Grüße€") << false << "";
        QTest::newRow("outside windows-1252")
            << QString::fromUtf8("пароль") << false
            << "Password holds characters that cannot be stored, Password not set!";
    }
    // The emoji is one character but two UTF-16 units, so QString::size() is 11 here. The expected
    // answer is still the one about characters, so a length test on size() must not speak first.
    void newPasswordWithEmoji() {
        QCOMPARE(book::newPasswordProblem(QString::fromUtf8("123456789😀"), false).value_or(""),
                 QString("Password holds characters that cannot be stored, Password not set!"));
    }
    void newPassword() {
        QFETCH(QString, password);
        QFETCH(bool, changing);
        QFETCH(QString, problem);
        // No problem comes back as an empty optional; value_or turns it into an empty string,
        // which equals the empty text in the table.
        QCOMPARE(book::newPasswordProblem(password, changing).value_or(QString()), problem);
    }
};

// The Q_OBJECT class stands in a .cpp file, so the moc output has to be included below it by hand.
PENDRAKE_TEST_MAIN(BookLogicTest)
#include "tst_booklogic.moc"
