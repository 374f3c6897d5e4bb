// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"
#include "RecordFile.h"
#include "TestMain.h"
#include "UserBoxList.h"
#include "UserFiles.h"
#include "UserRecordList.h"
#include "UsersFixture.h"

#include <QDir>
#include <QStringListModel>

using namespace pendrake;
using namespace pendrake::test;

using Numbers = std::vector<qint64>;
// Tests a list that shows one user's records out of a shared file of fixed-length records, and the
// user box whose names come from the users file. The list gets the file's name, layout and wording
// through a Rules object, so a small made-up item format serves here. A test opens the list on
// prepared items, calls list() with a user and a count, and then works with positions. Positions
// count within the listing and record numbers within the file, both from 1, with 0 for none. After
// deletions and outside changes the tests check that listing, position and file still agree.
Q_DECLARE_METATYPE(Numbers)

namespace {

// A small record of its own: the owner in 8 bytes, then 12 of text.
constexpr int kLength = 20;
const QString kFile = QStringLiteral("Items.dat");

// leftJustified pads but does not cut, so an owner over 8 bytes or a text over 12 would make the
// record longer than kLength and shift all records behind it.
QByteArray item(const char* owner, const char* text) {
    return QByteArray(owner).leftJustified(8, ' ') + QByteArray(text).leftJustified(12, ' ');
}

// The predicates get a pointer to the raw bytes of one record, with no terminating zero, so they
// must take their parts by offset and length.
UserRecordList::Rules rules() {
    UserRecordList::Rules r;
    r.fileName = kFile;
    r.recordLength = kLength;
    r.fileWhat = QStringLiteral("The items");
    r.readWhat = QStringLiteral("The item file");
    r.tooMany = QStringLiteral("%1 items; the list looks at %2.");
    r.match = PasswordMatch::FirstRecord;
    // The user's own and the shared ones, as the windows list them.
    r.owns = [](const QString& user) {
        // owns is called once with a user and returns the test for single records. The name is
        // converted to Latin-1 in the capture, so this is not repeated for each record. For "All"
        // both comparisons are the same, which leaves the shared records only.
        return [u = user.toLatin1()](const char* rec) {
            const QByteArray owner = QByteArray(rec, 8).trimmed();
            return owner == "All" || owner == u;
        };
    };
    r.contains = [](const char* rec, const QString& text) {
        // The search starts behind the owner's 8 bytes, so looking for "ann" does not match a
        // record just because Ann owns it.
        return QString::fromLatin1(rec + 8, 12).contains(text, Qt::CaseInsensitive);
    };
    return r;
}

// Ann: 1, 3, 5 (with "All" at 3), Bob: 2, 3, 4.
const QByteArray kItems = item("Ann", "apple") + item("Bob", "banana") + item("All", "apricot") +
                          item("Bob", "cherry") + item("Ann", "avocado");

} // namespace

class TestUserRecordList : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;
    // The list is built on tp->dialogs, so tp has to outlive it.
    std::unique_ptr<UserRecordList> list;

    // Opening the list also opens the users file, so Book.dat must exist by then; init writes it.
    // The items are written first because open() is called straight after the list is made.
    void openOn(const QByteArray& items) {
        writeFile(kFile, items);
        list = std::make_unique<UserRecordList>(tp->dialogs, rules());
        list->open();
    }

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
        writeUsers({{"Ann", "Secret"}, {"Bob", ""}});
    }
    // The list goes first because it works with the dialogs, then they are verified while tp still
    // holds them.
    void cleanup() {
        list.reset();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        tp.reset();
        dir.reset();
    }

    void ownership_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Numbers>("listed");
        QTest::newRow("a user: own and shared") << "Ann" << qint64(5) << Numbers{1, 3, 5};
        QTest::newRow("another user") << "Bob" << qint64(5) << Numbers{2, 3, 4};
        QTest::newRow("All: the shared only") << "All" << qint64(5) << Numbers{3};
        QTest::newRow("nobody's: the shared") << "Cy" << qint64(5) << Numbers{3};
        // The count limits the records looked at, not the matches: with 3, Ann's record 5 is never
        // reached and 1 and 3 remain.
        QTest::newRow("only the records counted") << "Ann" << qint64(3) << Numbers{1, 3};
        QTest::newRow("none counted") << "Ann" << qint64(0) << Numbers{};
    }
    void ownership() {
        QFETCH(QString, user);
        QFETCH(qint64, count);
        QFETCH(Numbers, listed);
        openOn(kItems);
        QVERIFY(list->list(user, count));
        QCOMPARE(list->listing().numbers, listed);
        QCOMPARE(list->position(), qint64(listed.size())); // on the last
        QCOMPARE(list->recordAt(1), listed.empty() ? 0 : listed.front());
        // A position past the end gives 0 and not an error. For Ann, recordAt(3) is 5 and
        // recordAt(4) is 0; positionOf goes the other way, so positionOf(5) is 3.
        QCOMPARE(list->recordAt(qint64(listed.size()) + 1), qint64(0));
        for (std::size_t i = 0; i < listed.size(); ++i)
            QCOMPARE(list->positionOf(listed[i]), qint64(i + 1));
        QCOMPARE(list->positionOf(99), qint64(0));
    }

    void passwordCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed"); // "-": no box
        QTest::addColumn<Access>("access");
        QTest::newRow("given") << "Ann"
                               << "Secret" << Access::Granted;
        QTest::newRow("refused") << "Ann"
                                 << "secret" << Access::Refused;
        QTest::newRow("no password") << "Bob"
                                     << "-" << Access::NoPrompt;
        QTest::newRow("All, never asked") << " All "
                                          << "-" << Access::NoPrompt;
    }
    // No listing is made before the check, which needs only the opened users file. The name may
    // carry blanks, as " All " shows.
    void passwordCheck() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(Access, access);
        openOn(kItems);
        if (typed != "-") tp->dialogs.expectPassword("Ask", typed);
        if (access == Access::Refused) tp->dialogs.expectMessage("Invalid Password");
        QCOMPARE(list->check(name, "Ask"), access);
    }

    void withoutUsersFileEveryoneButAllIsRefusedQuietly() {
        // A directory in place of the users file makes opening it fail while the items stay
        // readable.
        QVERIFY(QFile::remove("Book.dat") && QDir().mkdir("Book.dat"));
        writeFile(kFile, kItems);
        list = std::make_unique<UserRecordList>(tp->dialogs, rules());
        // Told once, when it is opened.
        tp->dialogs.expectMessage(
            "The users file could not be opened: Cannot open Book.dat: Is a directory");
        list->open();
        // Verifying at this point ties the message to open(); a later box would then be an
        // unexpected one.
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        // Bob has no password, yet he is refused as well: without the users file nobody can tell
        // that he has none.
        QCOMPARE(list->check("Bob", "Ask"), Access::Refused);
        QCOMPARE(list->check("Ann", "Ask"), Access::Refused);
        QCOMPARE(list->check("All", "Ask"), Access::NoPrompt);
        QVERIFY(list->list("All", list->records().count()));
        QCOMPARE(list->listing().numbers, (Numbers{3}));
    }

    void staleFiles_data() {
        QTest::addColumn<QString>("changed");
        QTest::newRow("data file") << kFile;
        QTest::newRow("users file") << "Book.dat";
    }
    void staleFiles() {
        QFETCH(QString, changed);
        openOn(kItems);
        list->markLoaded();
        QVERIFY(!list->isStale());
        QVERIFY(list->list("Bob", 5));
        QVERIFY(!list->isStale()); // reading changes nothing
        {
            // The braces close the file before isStale() is asked, so the appended bytes have left
            // QFile's buffer.
            QFile f(changed);
            QVERIFY(f.open(QIODevice::Append));
            // Whole records are appended in both cases. The new item becomes record 6, which is
            // Bob's; the blank user record changes the users file only.
            f.write(changed == kFile ? item("Bob", "date") : QByteArray(UserRecord::kLength, ' '));
        }
        QVERIFY(list->isStale());
        // A list is made again once its file changed; an unchanged one stands.
        QVERIFY(list->list("Bob", list->records().count()));
        // The count is read through the handle that was already open, so it must see the added
        // record: 6 after the data file grew, otherwise 5.
        QCOMPARE(list->listing().numbers,
                 changed == kFile ? (Numbers{2, 3, 4, 6}) : (Numbers{2, 3, 4}));
        list->markLoaded();
        QVERIFY(!list->isStale());
    }

    void tooManyIsToldOnce() {
        openOn(kItems);
        // A count past the limit is what a huge file gives; only the limit is looked at.
        tp->dialogs.expectMessage(QStringLiteral("%1 items; the list looks at %2.")
                                      .arg(RecordFile::kListLimit + 1)
                                      .arg(RecordFile::kListLimit));
        // The file holds five records although the count claims more than the limit, so the list
        // must also bear getting fewer records than it asks for.
        QVERIFY(list->list("Ann", RecordFile::kListLimit + 1));
        // Another user over the same limit brings no second message; just one was announced, and
        // cleanup would report another.
        QVERIFY(list->list("Bob", RecordFile::kListLimit + 1));
        QCOMPARE(list->listing().numbers, (Numbers{2, 3, 4}));
    }

    void readFailure_data() {
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("handle gone bad: opened again, quietly") << false;
        QTest::newRow("file no longer openable: told once, in the window's words") << true;
    }
    void readFailure() {
        QFETCH(bool, fileGone);
        openOn(kItems);
        QVERIFY(list->list("Ann", 5));
        // records() is the list's own file object, so closing it here takes away the handle that
        // the next list() reads from.
        list->records().close(); // as a handle that can no longer be read
        if (fileGone) {
            QVERIFY(QFile::remove(kFile) && QDir().mkdir(kFile));
            tp->dialogs.expectMessage(
                "The items could not be opened: Cannot open Items.dat: Is a directory");
        }
        const bool listed = list->list("Bob", 5);
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        QCOMPARE(listed, !fileGone);
        // After a failure Ann's earlier listing must not stay on show under Bob's name, so the
        // numbers are emptied and the position falls to 0.
        QCOMPARE(list->listing().numbers, fileGone ? Numbers{} : (Numbers{2, 3, 4}));
        QCOMPARE(list->position(), fileGone ? qint64(0) : qint64(3));
        QCOMPARE(list->onRecord(), !fileGone);
        // Trouble with the data file leaves the users file open, so passwords can still be
        // checked.
        QVERIFY(list->users().isOpen());
    }

    void findFromTheFirstWithoutComingRound_data() {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stopAt"); // the find that says no; 0: always yes
        // The values are positions in Ann's listing, not record numbers: avocado is record 5 but
        // stands at position 3.
        QTest::addColumn<QList<qint64>>("visited");
        QTest::addColumn<bool>("stopped");
        // Ann's list: apple (1), apricot (2), avocado (3).
        QTest::newRow("every match, in order")
            << qint64(3) << "a" << 0 << QList<qint64>{1, 2, 3} << false;
        QTest::newRow("from the first, wherever the list stands")
            << qint64(2) << "ap" << 0 << QList<qint64>{1, 2} << false;
        QTest::newRow("past the last: not round to the first again")
            << qint64(1) << "avocado" << 0 << QList<qint64>{3} << false;
        QTest::newRow("stopped at the second")
            << qint64(1) << "a" << 2 << QList<qint64>{1, 2} << true;
        QTest::newRow("no match") << qint64(2) << "kiwi" << 0 << QList<qint64>{} << false;
        QTest::newRow("letter case ignored")
            << qint64(2) << "APRICOT" << 0 << QList<qint64>{2} << false;
    }
    void findFromTheFirstWithoutComingRound() {
        QFETCH(qint64, from);
        QFETCH(QString, text);
        QFETCH(int, stopAt);
        QFETCH(QList<qint64>, visited);
        QFETCH(bool, stopped);
        openOn(kItems);
        QVERIFY(list->list("Ann", 5));
        list->setPosition(from);
        QList<qint64> seen;
        // findNext moves the position to a match before it calls back with the running count, and
        // a false answer ends the search. With "a" and stopAt 2, counts 1 and 2 are reported and
        // the second answer is no, so the result is 2, stopped. Counts start at 1, so a stopAt of
        // 0 never stops it.
        const UserRecordList::Found found = list->findNext(text, [&](qint64 count) {
            seen << list->position();
            return count != stopAt;
        });
        QCOMPARE(seen, visited);
        QCOMPARE(found.count, qint64(visited.size()));
        QCOMPARE(found.stopped, stopped);
        // No match leaves the position as it was; otherwise it stands on the last found.
        QCOMPARE(list->position(), visited.isEmpty() ? from : visited.last());
    }

    void deleteAtEachPosition_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<Numbers>("after");
        QTest::addColumn<qint64>("positionAfter");
        // Bob's list is records 2, 3, 4; the records after a deleted one move up.
        QTest::newRow("first") << qint64(1) << Numbers{2, 3} << qint64(1);
        // The list steps back to the entry before the deleted one; only at the first, where there
        // is none, does it stay at 1. Deleting record 3 leaves 2 and 4, and 4 moves up to 3. All
        // three rows end with the same numbers, so the file's content has to show which record
        // went.
        QTest::newRow("middle") << qint64(2) << Numbers{2, 3} << qint64(1);
        QTest::newRow("last") << qint64(3) << Numbers{2, 3} << qint64(2);
    }
    void deleteAtEachPosition() {
        QFETCH(qint64, position);
        QFETCH(Numbers, after);
        QFETCH(qint64, positionAfter);
        openOn(kItems);
        QVERIFY(list->list("Bob", 5));
        // The number is taken before the delete, since afterwards the same position stands for
        // another record or none.
        const qint64 gone = list->recordAt(position);
        list->setPosition(position);
        QVERIFY(list->deleteCurrent("items.tem"));
        QCOMPARE(list->listing().numbers, after);
        QCOMPARE(list->position(), positionAfter);
        QCOMPARE(list->records().count(), qint64(4));
        // The file lost that record, and the list is what listing it again gives.
        QByteArray expected = kItems;
        // Record numbers start at 1, so record 3 begins at byte 40 and the bytes 40 to 59 go.
        expected.remove((gone - 1) * kLength, kLength);
        QCOMPARE(readFile(kFile), expected);
        // The delete adjusts the listing by itself. Its numbers are kept here to compare with a
        // fresh listing of the four records left.
        const Numbers followed = list->listing().numbers;
        QVERIFY(list->list("Bob", 4));
        QCOMPARE(list->listing().numbers, followed);
    }

    // Once the listing is empty a further delete returns false and leaves Ann's record in the file
    // alone, although the file is not empty.
    void deleteOfTheOnlyOneLeavesNone() {
        openOn(item("Ann", "apple") + item("Bob", "banana"));
        QVERIFY(list->list("Bob", 2));
        QCOMPARE(list->position(), qint64(1));
        QVERIFY(list->deleteCurrent("items.tem"));
        QCOMPARE(list->size(), qint64(0));
        QCOMPARE(list->position(), qint64(0));
        QVERIFY(!list->onRecord());
        QVERIFY(!list->deleteCurrent("items.tem")); // nothing on show
        QCOMPARE(readFile(kFile), item("Ann", "apple"));
    }

    // The position is moved off the last entry first, so a listing quietly made again, which would
    // stand on 3, would be noticed.
    void failedDeleteChangesNothing() {
        openOn(kItems);
        QVERIFY(list->list("Bob", 5));
        list->setPosition(2);
        QVERIFY(!list->deleteCurrent("../items.tem"));
        // The reason for the failed delete is left in the record file's errorString().
        QVERIFY(!list->records().errorString().isEmpty());
        QCOMPARE(list->listing().numbers, (Numbers{2, 3, 4}));
        QCOMPARE(list->position(), qint64(2));
        QCOMPARE(readFile(kFile), kItems);
    }

    void followRemovalPicksUpRecordsAddedSince() {
        openOn(kItems);
        QVERIFY(list->list("Ann", 5));
        // Records 2 and 3 leave the file by another command; one of Ann's is added.
        QByteArray now = item("Ann", "apple") + item("Bob", "cherry") + item("Ann", "avocado") +
                         item("Ann", "fig");
        writeFile(kFile, now);
        // The items were rewritten behind the list's back, so its file is reopened before the
        // numbers are adjusted.
        list->records().reopen();
        // The numbers given are those from before the removal. Of 1, 3 and 5, record 3 drops out
        // and 5 moves up by two to 3; record 2 was Bob's but still shifts what follows. Three of
        // the five old records remain, so record 4 is new, and as Ann's it joins the list.
        list->followRemoval({2, 3});
        QCOMPARE(list->listing().numbers, (Numbers{1, 3, 4}));
    }

    // --- the user box ---

    void userBoxesShareTheirNames() {
        // Stands in for a combo box: it offers model() and setModel() and only remembers the
        // pointer, so the tests can see which model a box was given.
        struct Box : QObject {
            QAbstractItemModel* shown = nullptr;
            QAbstractItemModel* model() const { return shown; }
            void setModel(QAbstractItemModel* m) { shown = m; }
        } one, two, sorted;
        RecordFile book;
        QVERIFY(book.open("Book.dat", UserRecord::kLength));
        UserBoxList a, b, c(UserOrder::Sorted);
        a.fill(one, book, tp->dialogs);
        b.fill(two, book, tp->dialogs);
        c.fill(sorted, book, tp->dialogs);
        QVERIFY(one.shown);
        // Comparing pointers shows that the model itself is shared between two separate
        // UserBoxList objects, not merely equal in content.
        QCOMPARE(two.shown, one.shown); // one set of names for both boxes
        // The names happen to be in order already, so both lists read the same, yet each order
        // keeps a model of its own.
        QVERIFY(sorted.shown != one.shown);
        QCOMPARE(a.items()->stringList(),
                 (QStringList{"All", padded("Ann", 25), padded("Bob", 25)}));
        QCOMPARE(c.items()->stringList(),
                 (QStringList{"All", padded("Ann", 25), padded("Bob", 25)}));
        // Unchanged: the box keeps what it shows.
        QAbstractItemModel* before = one.shown;
        a.fill(one, book, tp->dialogs);
        QCOMPARE(one.shown, before);
        // Changed: new names for the box that fills next; the other still has the old.
        writeUsers({{"Cy", ""}});
        a.fill(one, book, tp->dialogs);
        QCOMPARE(a.items()->stringList(), (QStringList{"All", padded("Cy", 25)}));
        // The old model has to stay alive while the second box shows it, even though the first has
        // moved on to new names.
        QCOMPARE(two.shown, before);
        QCOMPARE(b.items()->stringList(),
                 (QStringList{"All", padded("Ann", 25), padded("Bob", 25)}));
        // Filling the second box finds the new names already made for the first and shares them
        // again.
        b.fill(two, book, tp->dialogs);
        QCOMPARE(two.shown, one.shown);
    }
};

PENDRAKE_TEST_MAIN(TestUserRecordList)
#include "tst_userrecordlist.moc"
