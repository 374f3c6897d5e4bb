// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Grid.h"
#include "TestMain.h"
#include "Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QSignalSpy>
#include <QToolTip>

#include <memory>

using pendrake::Grid;

// Exercises Grid through two numberings that must not be mixed up. In the grid's own, row 0 is the
// header and entries start at row 1; in the Qt model below it the header is not a row, so grid row
// r is model row r - 1. Each test gets a fresh Grid from init().
class TestGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<Grid> grid;

    // Header and `entries` rows before the empty last row, as the windows keep them.
    void fill(int entries, int cols = 5) {
        // The columns come first, because the texts that follow need cells to go into.
        grid->setCols(cols);
        for (int c = 0; c < cols; ++c)
            grid->setCellText(0, c, QStringLiteral("H%1").arg(c));
        // A new grid has an empty row 1. Adding entry r at index r puts it where the empty row
        // stands and pushes that row down by one, so fill(3) ends with 5 rows: the header, three
        // entries and the empty row.
        for (int r = 1; r <= entries; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
            grid->addItem(cells.join(QLatin1Char('\t')), r);
        }
    }
    QPoint centre(int row, int col) const {
        // Valid for rows from 1 up, since the header has no model index. The point is in viewport
        // coordinates and depends on the layout, so the mouse tests call show() first.
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    }
    void show() {
        grid->resize(600, 400);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        // Lets updates that are still queued after the showing finish, so that cell positions and
        // drawings are settled before a test uses them.
        QCoreApplication::processEvents();
    }
    QList<int> sel() const {
        // The order is start row, start column, end row, end column, in the grid's numbering;
        // every expected selection in these tests is written this way.
        return {grid->selStartRow(), grid->selStartCol(), grid->selEndRow(), grid->selEndCol()};
    }

private slots:
    void init() { grid = std::make_unique<Grid>(); }
    void cleanup() { grid.reset(); }

    void startsWithHeaderAndOneEmptyRow() {
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->cols(), 2);
        QCOMPARE(grid->row(), 1);
        QCOMPARE(grid->col(), 0);
        QCOMPARE(grid->text(), QString());
        QCOMPARE(sel(), (QList<int>{1, 0, 1, 0}));
    }

    void headerRowIsTheHorizontalHeader() {
        fill(1);
        // Row 0 can be made the current row like any other, and setText then writes a column title
        // that the header view shows.
        grid->setRow(0);
        grid->setCol(3);
        grid->setText(QStringLiteral("Phone Number"));
        QCOMPARE(grid->cellText(0, 3), QStringLiteral("Phone Number"));
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("Phone Number"));
        // Row 1 of the grid is the view's first row.
        QCOMPARE(grid->model()->rowCount(), grid->rows() - 1);
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("r1c2"));
        QVERIFY(grid->verticalHeader()->isHidden());
    }

    void addItemSplitsAtTabs_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("five cells, blanks kept")
            << "1\tAnn   \t\t555 1234 \t3/5/96"
            << QStringList{"1", "Ann   ", "", "555 1234 ", "3/5/96"};
        QTest::newRow("fewer cells leave the rest empty")
            << "7\tBob" << QStringList{"7", "Bob", "", "", ""};
        QTest::newRow("extra cells are not shown")
            << "a\tb\tc\td\te\tf\tg" << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("empty line, empty row") << "" << QStringList{"", "", "", "", ""};
    }
    void addItemSplitsAtTabs() {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        grid->setCols(5);
        grid->addItem(line, 1);
        // The three rows are the header, the added line and the empty row that a new grid starts
        // with.
        QCOMPARE(grid->rows(), 3);
        QStringList got;
        for (int c = 0; c < 5; ++c)
            got << grid->cellText(1, c);
        QCOMPARE(got, cells);
        QCOMPARE(grid->cellText(2, 0), QString()); // the empty row stays last
        // Column 5 is one past the last of the five columns. It reads as empty even for the row
        // whose line had seven cells, so surplus cells cannot be reached by asking for them.
        QCOMPARE(grid->cellText(1, 5), QString());
    }

    void addItemPlacesRows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("column0");
        // Starting from header, A, B.
        QTest::newRow("before row 1") << 1 << QStringList{"H0", "N", "A", "B"};
        QTest::newRow("before row 2") << 2 << QStringList{"H0", "A", "N", "B"};
        QTest::newRow("at the end") << -1 << QStringList{"H0", "A", "B", "N"};
        QTest::newRow("one past the end") << 3 << QStringList{"H0", "A", "B", "N"};
        QTest::newRow("far past the end appends") << 99 << QStringList{"H0", "A", "B", "N"};
        // Index 0 would put the row above the header, so it appends instead, just as -1 does.
        QTest::newRow("never before the header") << 0 << QStringList{"H0", "A", "B", "N"};
    }
    void addItemPlacesRows() {
        QFETCH(int, index);
        QFETCH(QStringList, column0);
        grid->setCols(1);
        grid->setCellText(0, 0, "H0");
        // Takes away the initial empty row as well, so that A and B follow the header directly and
        // "at the end" means right after B.
        grid->removeAllItems();
        grid->addItem("A");
        grid->addItem("B");
        grid->addItem("N", index);
        QStringList got;
        for (int r = 0; r < grid->rows(); ++r)
            got << grid->cellText(r, 0);
        QCOMPARE(got, column0);
    }

    void addRowsIsAddingOneByOne_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("before row 1") << 1;
        QTest::newRow("before row 2") << 2;
        QTest::newRow("at the end") << -1;
        QTest::newRow("never before the header") << 0;
    }
    void addRowsIsAddingOneByOne() {
        QFETCH(int, index);
        Grid other;
        // Both grids start alike, with the header, an empty row and "A". The first then gets the
        // block in one call and the second the same rows one at a time, which serves as the
        // expected result.
        for (Grid* g : {grid.get(), &other}) {
            g->setCols(3);
            g->addItem("A\ta");
        }
        const std::vector<QStringList> rows{{"x1", "y1", "z1"}, {"x2"}, {"x3", "", "z3", "extra"}};
        QSignalSpy spy(grid.get(), &Grid::selChange);
        grid->addRows(rows, index);
        // An empty block must change nothing, whatever the index.
        grid->addRows({}, index);
        // The index moves along with i to keep the block's order: from index 2 the rows land at 2,
        // 3 and 4, whereas a fixed index would reverse them. Indexes below 1 become -1, so every
        // row is appended.
        for (int i = 0; i < int(rows.size()); ++i)
            other.addItem(rows[i].join('\t'), index < 1 ? -1 : index + i);
        QCOMPARE(grid->rows(), other.rows());
        // Four columns are read although the grids have three, so the surplus cell "extra" is also
        // compared as an out of range read.
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(grid->cellText(r, c), other.cellText(r, c));
        QCOMPARE(grid->model()->rowCount(), grid->rows() - 1);
        QCOMPARE(spy.count(), 0);
    }

    void removeItemAndRemoveAll() {
        fill(3);
        QCOMPARE(grid->rows(), 5);
        // Later rows move up: row 2 held r2 and now holds r3.
        grid->removeItem(2);
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(grid->cellText(2, 0), QStringLiteral("r3c0"));
        grid->removeItem(0); // the header row stays
        // After the removal the rows are numbered 0 to 3, so 4 is the first number that does not
        // exist.
        grid->removeItem(4); // no such row
        grid->removeItem(-1);
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(grid->cellText(0, 1), QStringLiteral("H1"));
        // This clears the empty last row too and leaves the header with its texts. Calling it
        // again on a bare header is harmless.
        grid->removeAllItems();
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(grid->cellText(0, 4), QStringLiteral("H4"));
        QCOMPARE(grid->model()->rowCount(), 0);
        grid->removeAllItems();
        QCOMPARE(grid->rows(), 1);
    }

    void removingRowsKeepsCurrentCellAndSelectionInside() {
        fill(4);
        grid->setRow(5);
        grid->setCol(4);
        // With four entries the last row is 5, so both the current cell and the end of the
        // selection stand on the row about to go. Each moves up to row 4.
        grid->setSelection(4, 0, 5, 4);
        grid->removeItem(5);
        QCOMPARE(grid->row(), 4);
        QCOMPARE(sel(), (QList<int>{4, 0, 4, 4}));
        grid->removeAllItems();
        // With only the header left, the current row and the selection fall back to row 0, while
        // their columns stay as they were; text() therefore gives the title of column 4.
        QCOMPARE(grid->row(), 0);
        QCOMPARE(grid->col(), 4);
        QCOMPARE(grid->text(), QStringLiteral("H4"));
        QCOMPARE(sel(), (QList<int>{0, 0, 0, 4}));
    }

    void currentCellAndTexts() {
        fill(2);
        grid->setRow(2);
        grid->setCol(3);
        QCOMPARE(grid->text(), QStringLiteral("r2c3"));
        grid->setText(QStringLiteral("new"));
        QCOMPARE(grid->cellText(2, 3), QStringLiteral("new"));
        QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("new"));
        // Out of range moves are ignored, reads out of range are empty.
        grid->setRow(9);
        grid->setRow(-1);
        grid->setCol(5);
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->col(), 3);
        QCOMPARE(grid->cellText(9, 0), QString());
        QCOMPARE(grid->cellText(-1, 0), QString());
        grid->setCellText(9, 0, "x");
        // Writing to row 9 must not create it: the header, two entries and the empty row still
        // make 4.
        QCOMPARE(grid->rows(), 4);
        // Moving the current cell leaves the selection where it was.
        grid->setSelection(1, 0, 1, 4);
        grid->setRow(0);
        QCOMPARE(sel(), (QList<int>{1, 0, 1, 4}));
    }

    // A field stored with its padding is drawn as its value alone: cut short only when
    // the value itself does not fit.
    void paddedCellsDrawAsTheirValue_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("short value") << "Shop";
        QTest::newRow("value of two words") << "Shop 2";
        QTest::newRow("value too long for the column") << "Shopping Centre Downtown";
    }
    void paddedCellsDrawAsTheirValue() {
        QFETCH(QString, value);
        grid->setCols(2);
        grid->setColWidth(1, 900);
        // Padding to 25 characters gives "Shop" 21 trailing blanks, but the 24 characters of
        // "Shopping Centre Downtown" only one. Both kinds must look the same as the unpadded row
        // 2.
        grid->addItem("1\t" + value.leftJustified(25), 1);
        grid->addItem("2\t" + value, 2);
        show();
        // Neither row selected nor current, so both are drawn alike.
        grid->setRow(3);
        grid->setSelection(3, 0, 3, 0);
        QCoreApplication::processEvents();
        const auto drawn = [this](int row) {
            return grid->viewport()
                ->grab(grid->visualRect(grid->model()->index(row - 1, 1)))
                .toImage();
        };
        // Makes sure that the case is a real one: drawn with its blanks, the text would be too
        // wide for the column and get cut even for a short value.
        QVERIFY(grid->fontMetrics().horizontalAdvance(value.leftJustified(25)) >
                grid->columnWidth(1));
        // Compares the two images pixel by pixel, so an ellipsis or a shifted text in one row
        // alone would show up.
        QCOMPARE(drawn(1), drawn(2));
        QCOMPARE(grid->cellText(1, 1), value.leftJustified(25)); // the stored text is kept
    }

    void columnWidthsInTwips() {
        grid->setCols(5);
        const QList<int> widths{450, 1600, 1600, 1350, 1350};
        for (int c = 0; c < 5; ++c)
            grid->setColWidth(c, widths[c]);
        for (int c = 0; c < 5; ++c) {
            // colWidth() must return the exact twips that were set, and columnWidth() the pixels
            // converted from them. Working the twips back from pixels could lose some to rounding.
            QCOMPARE(grid->colWidth(c), widths[c]);
            QCOMPARE(grid->columnWidth(c), pendrake::twipsToPixelsX(widths[c]));
        }
        QCOMPARE(grid->colWidth(7), 0);
        // A new column arrives with a width of its own above zero, and the widths set earlier
        // survive the change.
        grid->setCols(6);
        QVERIFY(grid->colWidth(5) > 0);
        QCOMPARE(grid->colWidth(1), 1600);
    }

    void selectionNormalisesAndRejectsOutOfRange() {
        fill(3);
        // The corners are given in reverse, and each pair is put in order: rows 3 and 2 become 2
        // to 3, columns 4 and 0 become 0 to 4.
        grid->setSelection(3, 4, 2, 0);
        QCOMPARE(sel(), (QList<int>{2, 0, 3, 4}));
        // The rows run from 0 to 4, so row 9 is out of range. The whole call is ignored, not cut
        // back to the last row, and the previous selection remains; the same goes for column 5
        // below.
        grid->setSelection(1, 0, 9, 4);
        QCOMPARE(sel(), (QList<int>{2, 0, 3, 4}));
        grid->setSelection(1, 0, 1, 5);
        QCOMPARE(sel(), (QList<int>{2, 0, 3, 4}));
    }

    void viewShowsTheSelection() {
        fill(3);
        grid->setSelection(2, 0, 2, 4);
        grid->setRow(2);
        grid->setCol(4);
        // One row across five columns makes 5 selected cells. Grid row 2 is view row 1, hence the
        // 1 in the next check.
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 5);
        QVERIFY(grid->selectionModel()->isRowSelected(1, {}));
        QCOMPARE(grid->selectionModel()->currentIndex(), grid->model()->index(1, 4));
        // An insert above shifts the view's rows; the grid's numbers stay and the view follows.
        grid->addItem("top", 1);
        QCoreApplication::processEvents();
        // The selection is kept by number and not by content: after the insert, row 2 holds what
        // was row 1 before. The highlight must follow the numbers, so view row 2, where Qt would
        // have moved it, is no longer selected.
        QCOMPARE(sel(), (QList<int>{2, 0, 2, 4}));
        QVERIFY(grid->selectionModel()->isRowSelected(1, {}));
        QVERIFY(!grid->selectionModel()->isRowSelected(2, {}));
        // The header row itself has no view row to highlight.
        grid->setSelection(0, 0, 0, 4);
        grid->setRow(0);
        QVERIFY(!grid->selectionModel()->hasSelection());
        QVERIFY(!grid->selectionModel()->currentIndex().isValid());
    }

    void changesFromCodeEmitNothing() {
        QSignalSpy selSpy(grid.get(), &Grid::selChange);
        QSignalSpy click(grid.get(), &Grid::cellClicked);
        QSignalSpy dbl(grid.get(), &Grid::cellDoubleClicked);
        // The grid is shown first, so that the view is live and its own selection changes have a
        // chance to leak out as signals.
        show();
        fill(3);
        grid->setRow(2);
        grid->setCol(3);
        grid->setSelection(1, 0, 3, 4);
        grid->setText("x");
        grid->removeItem(1);
        grid->removeAllItems();
        grid->addItem("a\tb");
        // Runs any updates put off until later before the counts are read, so a late signal would
        // be caught as well.
        QCoreApplication::processEvents();
        QCOMPARE(selSpy.count(), 0);
        QCOMPARE(click.count(), 0);
        QCOMPARE(dbl.count(), 0);
    }

    void clickMovesCurrentCellThenNotifies() {
        fill(4);
        show();
        QList<QString> order;
        int rowAtClick = -1, colAtClick = -1;
        // Both handlers write to one list, which records their order: selChange comes before
        // cellClicked. The click handler also reads row() and col(), because handlers rely on the
        // current cell having moved already.
        connect(grid.get(), &Grid::selChange, this, [&] { order << "sel"; });
        connect(grid.get(), &Grid::cellClicked, this, [&] {
            order << "click";
            rowAtClick = grid->row();
            colAtClick = grid->col();
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 2));
        QCOMPARE(order, (QList<QString>{"sel", "click"}));
        QCOMPARE(rowAtClick, 3);
        QCOMPARE(colAtClick, 2);
        QCOMPARE(grid->text(), QStringLiteral("r3c2"));
        // A plain click selects just the clicked cell; widening it to a whole row is left to
        // whoever handles selChange.
        QCOMPARE(sel(), (QList<int>{3, 2, 3, 2}));
        QVERIFY(grid->hasFocus());
    }

    void handlerWideningTheSelectionDoesNotLoop() {
        fill(4);
        show();
        QSignalSpy spy(grid.get(), &Grid::selChange);
        // This handler changes the selection from inside the signal. It does not call itself again
        // because setSelection emits nothing, which is why the count below stays at 1.
        connect(grid.get(), &Grid::selChange, this,
                [&] { grid->setSelection(grid->selStartRow(), 0, grid->selStartRow(), 4); });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(2, 3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(sel(), (QList<int>{2, 0, 2, 4}));
        // The current cell stays in the clicked column 3 although the selection now starts at
        // column 0.
        QCOMPARE(grid->col(), 3);
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 5);
    }

    void doubleClickNotifies() {
        fill(3);
        show();
        QSignalSpy dbl(grid.get(), &Grid::cellDoubleClicked);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(2, 1));
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->col(), 1);
    }

    void clickOutsideTheCellsDoesNothing() {
        fill(1);
        show();
        QSignalSpy selSpy(grid.get(), &Grid::selChange);
        QSignalSpy click(grid.get(), &Grid::cellClicked);
        // With one entry and the empty row the cells end far above y = 390, so this click hits
        // blank space. The right click after it does hit a cell but must count for nothing either.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, 390));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, centre(1, 1));
        QCOMPARE(selSpy.count(), 0);
        QCOMPARE(click.count(), 0);
        QCOMPARE(grid->row(), 1);
        QCOMPARE(grid->col(), 0);
    }

    void dragSelectsARangeWithoutClick() {
        fill(5);
        show();
        QSignalSpy selSpy(grid.get(), &Grid::selChange);
        QSignalSpy click(grid.get(), &Grid::cellClicked);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(2, 1));
        // The event is built by hand to state that the left button is held during the move, which
        // is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, centre(4, 3),
                         grid->viewport()->mapToGlobal(centre(4, 3)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &move);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(4, 3));
        QCOMPARE(sel(), (QList<int>{2, 1, 4, 3}));
        // The press that selects cell 2,1 and the move that stretches the range to 4,3 notify once
        // each; the release at the same spot adds nothing.
        QCOMPARE(selSpy.count(), 2);
        // The button came up on another cell than it went down on, so this is no click.
        QCOMPARE(click.count(), 0);
    }

    void keysMoveAndExtend_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("cell");      // row, col after the key
        QTest::addColumn<QList<int>>("selection"); // start row, col, end row, col
        QTest::addColumn<int>("notified");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("down") << 2 << int(Qt::Key_Down) << none << QList<int>{3, 1}
                              << QList<int>{3, 1, 3, 1} << 1;
        QTest::newRow("up") << 2 << int(Qt::Key_Up) << none << QList<int>{1, 1}
                            << QList<int>{1, 1, 1, 1} << 1;
        // A key that leaves the cell and selection as they are must not notify, so the expected
        // count is 0 at both ends of the grid.
        QTest::newRow("up stops at row 1")
            << 1 << int(Qt::Key_Up) << none << QList<int>{1, 1} << QList<int>{1, 1, 1, 1} << 0;
        QTest::newRow("down stops at the last row")
            << 6 << int(Qt::Key_Down) << none << QList<int>{6, 1} << QList<int>{6, 1, 6, 1} << 0;
        QTest::newRow("right") << 2 << int(Qt::Key_Right) << none << QList<int>{2, 2}
                               << QList<int>{2, 2, 2, 2} << 1;
        // Shift keeps the start at row 2 and moves only the end: the current cell becomes 3,1 and
        // the selection covers rows 2 to 3.
        QTest::newRow("shift down extends")
            << 2 << int(Qt::Key_Down) << shift << QList<int>{3, 1} << QList<int>{2, 1, 3, 1} << 1;
        // End goes to row 6, the empty row, because that one can be reached like any entry. The
        // column stays at 1.
        QTest::newRow("end") << 2 << int(Qt::Key_End) << none << QList<int>{6, 1}
                             << QList<int>{6, 1, 6, 1} << 1;
        QTest::newRow("home") << 4 << int(Qt::Key_Home) << none << QList<int>{1, 1}
                              << QList<int>{1, 1, 1, 1} << 1;
        QTest::newRow("other keys pass")
            << 2 << int(Qt::Key_A) << none << QList<int>{2, 1} << QList<int>{2, 1, 2, 1} << 0;
    }
    void keysMoveAndExtend() {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, cell);
        QFETCH(QList<int>, selection);
        QFETCH(int, notified);
        fill(5); // entries 1..5 and the empty row 6
        show();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(startRow, 1));
        // The spy is set up after the click that places the current cell, so it counts only what
        // the key causes.
        QSignalSpy spy(grid.get(), &Grid::selChange);
        QTest::keyClick(grid.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE((QList<int>{grid->row(), grid->col()}), cell);
        QCOMPARE(sel(), selection);
        QCOMPARE(spy.count(), notified);
    }

    void downFromTheHeaderGoesToRowOne() {
        fill(2);
        show();
        // The header row has no view row, so the view has no current index here. The key must work
        // from the grid's own row number, going from 0 to 1.
        grid->setRow(0);
        grid->setFocus();
        QSignalSpy spy(grid.get(), &Grid::selChange);
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(grid->row(), 1);
        QCOMPARE(spy.count(), 1);
    }

    void keysOnAnEmptyGridDoNothing() {
        // Only the header remains, so there is no row for Down or End to go to and the current row
        // stays 0.
        grid->removeAllItems();
        show();
        grid->setFocus();
        QSignalSpy spy(grid.get(), &Grid::selChange);
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QTest::keyClick(grid.get(), Qt::Key_End);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(grid->row(), 0);
    }

    void rowsReadOnDemand() {
        grid->setCols(3);
        show();
        // A million rows, and only the ones drawn or asked for are read.
        QSet<int> asked;
        // The source is called with a zero-based index, so grid row 1 asks for index 0 and row
        // 1000000 for 999999. The list at the end gives the stored rows that follow the block.
        // `asked` is captured by reference, so it has to outlive this source, which the second
        // setRowSource call below replaces.
        grid->setRowSource(1000000,
                           [&asked](int index, int col) {
                               asked.insert(index);
                               return QStringLiteral("%1/%2").arg(index).arg(col);
                           },
                           {QString()});
        // The header, a million source rows and the stored empty row make 1000002; the model does
        // not count the header.
        QCOMPARE(grid->rows(), 1000002);
        QCOMPARE(grid->model()->rowCount(), 1000001);
        QCOMPARE(grid->cellText(1, 0), QStringLiteral("0/0"));
        QCOMPARE(grid->cellText(1000000, 2), QStringLiteral("999999/2"));
        QCOMPARE(grid->cellText(1000001, 0), QString()); // the stored empty row after them
        grid->setSelection(1000000, 0, 1000000, 2);
        grid->scrollTo(grid->model()->index(999999, 0));
        grid->viewport()->repaint();
        // Counts the distinct rows read by the checks above and by drawing. Selecting, scrolling
        // or painting must not walk through the block, or this would approach a million.
        QVERIFY(asked.size() < 200);
        QVERIFY(asked.contains(999999));
        QVERIFY(grid->selectionModel()->isRowSelected(999999, {}));

        // Stored rows can still go in before the empty row, and an edit inside the
        // block keeps every other row's text.
        grid->setRowSource(
            3, [](int index, int col) { return QStringLiteral("s%1%2").arg(index).arg(col); },
            {QString()});
        // After the new source the rows are the header, three source rows and the empty row at 4.
        // Adding at 4 therefore goes right behind the block and makes 6 rows.
        grid->addItem(QStringLiteral("a\tb\tc"), 4);
        QCOMPARE(grid->rows(), 6);
        QCOMPARE(grid->cellText(4, 1), QStringLiteral("b"));
        // Grid row 2 is source index 1. Its neighbours must still read s01 and s22, so editing one
        // cell may not shift or lose the others.
        grid->setCellText(2, 1, QStringLiteral("changed"));
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("s01"));
        QCOMPARE(grid->cellText(2, 1), QStringLiteral("changed"));
        QCOMPARE(grid->cellText(3, 2), QStringLiteral("s22"));
        // The edited text moves up together with its row, from 2 to 1.
        grid->removeItem(1);
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("changed"));
        grid->removeAllItems();
        QCOMPARE(grid->rows(), 1);
    }

    void scrollAskedWhileHiddenHappensWhenShown() {
        fill(300, 2);
        // The view is not on screen and has no final size yet, so the request has to be kept until
        // the grid is shown.
        grid->scrollTo(grid->model()->index(299, 0));
        show();
        QCoreApplication::processEvents();
        // It is enough that some part of the last entry's row is visible; its exact place in the
        // view is left open.
        QVERIFY(
            grid->viewport()->rect().intersects(grid->visualRect(grid->model()->index(299, 0))));
    }

    void manyRowsAddAndClear() {
        grid->setCols(5);
        show();
        // Row i is always where the empty row stands at that moment, so each insert pushes it down
        // by one. After 30000 rounds it is row 30001, and with the header there are 30002 rows.
        for (int i = 1; i <= 30000; ++i)
            grid->addItem(QStringLiteral("%1\tu\tn\t5\tt").arg(i), i);
        QCOMPARE(grid->rows(), 30002);
        QCOMPARE(grid->cellText(30000, 0), QStringLiteral("30000"));
        QCOMPARE(grid->cellText(30001, 0), QString());
        grid->setSelection(30000, 0, 30000, 4);
        // The view may take over the selection only when events run, so the check has to wait for
        // that.
        QCoreApplication::processEvents();
        QVERIFY(grid->selectionModel()->isRowSelected(29999, {}));
        grid->removeAllItems();
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(grid->model()->rowCount(), 0);
    }

    // A cell cut short by its column ends in an ellipsis and shows its whole text as a
    // tooltip; a cell that fits shows none. The header keeps the grid's own font.
    void cutCellsShowTheirWholeText() {
        fill(1, 2);
        const QString whole = QStringLiteral("Alexandra Montgomery-Wyatt");
        grid->setCellText(1, 0, whole);
        grid->setCellText(1, 1, QStringLiteral("Ann"));
        // The first column is too narrow for the long name, while the second has ample room for
        // "Ann".
        grid->setColWidth(0, 600);
        grid->setColWidth(1, 1200);
        show();
        QCOMPARE(grid->textElideMode(), Qt::ElideRight);
        QVERIFY(!grid->model()->headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
        // Sends the tooltip event straight to the viewport, so there is no need to hover and wait.
        // An empty result means that no tooltip is visible.
        const auto tipAt = [this](int col) {
            const QPoint at = centre(1, col);
            QHelpEvent e(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(grid->viewport(), &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The cell that fits is tried first. In the other order, the tooltip of column 0 could
        // still be on screen and be taken for one of column 1.
        QCOMPARE(tipAt(1), QString());
        QCOMPARE(tipAt(0), whole);
    }

    // A double click on the edge of a header section fits the column to its texts.
    void doubleClickOnAHeaderEdgeFitsTheColumn() {
        fill(1, 2);
        grid->setCellText(1, 0, QStringLiteral("Alexandra Montgomery-Wyatt"));
        grid->setColWidth(0, 600);
        show();
        QHeaderView* header = grid->horizontalHeader();
        const int before = grid->columnWidth(0);
        // The last pixel inside the section: its start plus its width minus 1, at half the
        // header's height. That is within the strip where the header lets a column be resized.
        const QPoint edge(header->sectionViewportPosition(0) + before - 1, header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, edge);
        QVERIFY2(grid->columnWidth(0) > before, qPrintable(QString::number(grid->columnWidth(0))));
        // Measured against the full text of the cell, which is wider than the title "H0", so
        // fitting the title alone would not be enough.
        QVERIFY(grid->columnWidth(0) >=
                grid->fontMetrics().horizontalAdvance(grid->cellText(1, 0)));
        // From here on the two widths differ on purpose: columnWidth() gives the fitted pixels,
        // colWidth() still the 600 twips that were set.
        QCOMPARE(grid->colWidth(0), 600); // the given width stays what the window set
    }
};

PENDRAKE_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
