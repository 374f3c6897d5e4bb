// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"
#include "PasswordCheck.h"
#include "RecordFile.h"
#include "TestMain.h"
#include "TextForms.h"
#include "UserBoxList.h"
#include "UsersFixture.h"

using namespace pendrake;
using namespace pendrake::test;

// Tests the password check made for a chosen user, the wording of its prompts, and the list of
// names for a user box. Each row of the check writes a users file, opens it as a RecordFile,
// announces the expected boxes to the fake dialogs and only then calls checkPassword. The result
// tells granted, refused and not asked apart, while cleanup verifies the dialogs, so the boxes
// count as much as the result. The two enums are declared as metatypes so that they can serve as
// table columns.
Q_DECLARE_METATYPE(pendrake::Access)
Q_DECLARE_METATYPE(pendrake::PasswordMatch)

class PasswordCheckTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
    }
    // The dialogs belong to tp, so they are verified before it is reset. Qt Test calls this after
    // each data row, and init then makes new fakes, so no expectation reaches the next row.
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        tp.reset();
        dir.reset();
    }

    void check_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<PasswordMatch>("match");
        QTest::addColumn<QString>("typed"); // "-" for no prompt
        QTest::addColumn<Access>("access");
        const auto first = PasswordMatch::FirstRecord;
        const auto withPw = PasswordMatch::FirstWithPassword;
        QTest::newRow("granted") << "Ann" << first << "Secret" << Access::Granted;
        QTest::newRow("blanks around typed") << "Ann" << first << "  Secret " << Access::Granted;
        QTest::newRow("blanks around chosen name")
            << " Ann  " << first << "Secret" << Access::Granted;
        QTest::newRow("wrong case refused") << "Ann" << first << "secret" << Access::Refused;
        QTest::newRow("prefix refused") << "Ann" << first << "Secre" << Access::Refused;
        QTest::newRow("empty refused") << "Ann" << first << "" << Access::Refused;
        QTest::newRow("no password, no prompt") << "Bob" << first << "-" << Access::NoPrompt;
        QTest::newRow("no such user") << "Zed" << first << "-" << Access::NoPrompt;
        QTest::newRow("name compared case-sensitively")
            << "ann" << first << "-" << Access::NoPrompt;
        QTest::newRow("All is never checked") << "All" << first << "-" << Access::NoPrompt;
        QTest::newRow("stored with leading blanks by another tool")
            << "Cy" << first << "pw" << Access::Granted;
        // Two records are called Dup, the earlier without a password and the later with "two".
        // FirstRecord settles on the earlier one and asks nothing; FirstWithPassword goes on to
        // the later one.
        QTest::newRow("first record of a name has none")
            << "Dup" << first << "-" << Access::NoPrompt;
        QTest::newRow("first record of a name with one")
            << "Dup" << withPw << "two" << Access::Granted;
        QTest::newRow("first with one, wrong") << "Dup" << withPw << "one" << Access::Refused;
        QTest::newRow("ten characters whole") << "Max" << first << "0123456789" << Access::Granted;
        // The first ten characters are right, so cutting the typed text to the width of the field
        // before comparing would grant access.
        QTest::newRow("longer than the field is refused")
            << "Max" << first << "0123456789X" << Access::Refused;
    }
    void check() {
        QFETCH(QString, chosen);
        QFETCH(PasswordMatch, match);
        QFETCH(QString, typed);
        QFETCH(Access, access);
        QByteArray all = recordsOf({makeUser("Ann", "", "", "", "", "Secret"), makeUser("Bob"),
                                    makeUser("Dup"), makeUser("Dup", "", "", "", "", "two"),
                                    makeUser("Max", "", "", "", "", "0123456789")});
        // A record written by another tool: blanks before the name.
        all += makeUser("   Cy", "", "", "", "", "pw").toBytes();
        writeFile("Book.dat", all);
        RecordFile book;
        QVERIFY(book.open("Book.dat", UserRecord::kLength));
        // The prompt is built from the trimmed name, so the row that chooses " Ann  " expects to
        // be asked for 'Ann'.
        const QString prompt = passwordPromptFor(text::trimBlanks(chosen));
        // Expectations must be set before the call, because the boxes come up while it runs. A row
        // with "-" sets none, which makes any prompt an unexpected one.
        if (typed != "-") tp->dialogs.expectPassword(prompt, typed);
        if (access == Access::Refused) tp->dialogs.expectMessage("Invalid Password");
        QCOMPARE(checkPassword(tp->dialogs, book, chosen, prompt, match), access);
    }

    // A failed read has to give Refused: NoPrompt would treat the user as one who has no password.
    void unreadableUsersFileRefuses() {
        RecordFile closed; // never opened: reading it fails
        QCOMPARE(checkPassword(tp->dialogs, closed, "Ann", passwordPromptFor("Ann"),
                               PasswordMatch::FirstRecord),
                 Access::Refused);
        // The reason is the storage layer's own; the box must come, with it, and nothing else.
        const QStringList failures = tp->dialogs.takeFailures();
        // A single failure also shows that no password was asked for. It is taken out here so that
        // cleanup does not report the same box.
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains("unexpected message box \"The users file could not be "
                                           "read, so the password cannot be checked: "),
                 qPrintable(failures.first()));
    }

    void prompts() {
        QCOMPARE(passwordPromptFor("Ann Lee"), QString("Input Password for 'Ann Lee'"));
        QCOMPARE(kDialerPasswordPrompt, QString("Enter Password"));
    }

    // With no record to match, the user counts as having no password, and the prompt "p" that is
    // passed in must not appear.
    void emptyFileAsksNothing() {
        RecordFile book;
        QVERIFY(book.open("Book.dat", UserRecord::kLength));
        QCOMPARE(checkPassword(tp->dialogs, book, "Ann", "p", PasswordMatch::FirstRecord),
                 Access::NoPrompt);
    }

    // A user box lists "All" and the names at full width, in file order or sorted.
    void userBoxItemsInOrder() {
        // userBoxItems is given just the name column, 25 bytes for each user with nothing between
        // them, and not whole records.
        QByteArray stored;
        for (const char* name : {"bob", "Zed", "ann", "Carl"})
            stored += QByteArray(name).leftJustified(UserRecord::kNameWidth);
        const auto pad = [](const char* n) { return QString(n).leftJustified(25); };
        QCOMPARE(userBoxItems(stored),
                 (QStringList{"All", pad("bob"), pad("Zed"), pad("ann"), pad("Carl")}));
        // Sorting ignores letter case; by character code Carl and Zed would come before ann and
        // bob.
        QCOMPARE(userBoxItems(stored, UserOrder::Sorted),
                 (QStringList{"All", pad("ann"), pad("bob"), pad("Carl"), pad("Zed")}));
        // Sorted, "All" stands among the names.
        QCOMPARE(userBoxItems(QByteArray("Aaron").leftJustified(25), UserOrder::Sorted),
                 (QStringList{pad("Aaron"), "All"}));
    }
};

PENDRAKE_TEST_MAIN(PasswordCheckTest)
#include "tst_passwordcheck.moc"
