// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPersistentModelIndex>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace pendrake {

class GridModel;

// The grid control: a fixed header row (row 0) over rows of texts, with a
// current cell, a rectangular selection (held as first/last row and column),
// and notifications for the person's clicks and selection changes. Rows are
// plain string lists in a light model, so lists of tens of thousands of rows
// stay cheap.
//
// The header row is drawn as the table's horizontal header. A new grid holds
// the header row and one empty row, two columns, with the current cell and
// the selection at row 1, column 0. The current cell and the selection are
// independent: moving the current cell from code leaves the selection alone.
// Values out of range given to the setters are ignored.
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Rows including the header row; columns.
    int rows() const;
    int cols() const;
    void setCols(int cols);
    void setColWidth(int col, int twips);
    int colWidth(int col) const; // twips

    // Current cell; row 0 is the header row.
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    QString text() const; // of the current cell
    void setText(const QString& text);
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // Inserts a row from tab-separated cell texts before row `index` (at the end when -1).
    void addItem(const QString& tabSeparated, int index = -1);
    // Many rows in one step, each a list of cell texts, before row `index` (at the
    // end when -1): what adding them one by one gives, without a notice per row.
    void addRows(std::vector<QStringList> rows, int index = -1);
    // Every row below the header becomes `count` rows whose cells are read on
    // demand from cells(index, col), index from 0, followed by the stored rows
    // `after` (tab-separated texts). Nothing is held per row, so a list of a
    // million records costs what its record numbers cost. Editing a row of the
    // block turns the block into stored rows.
    void setRowSource(int count, std::function<QString(int index, int col)> cells,
                      const QStringList& after = {});
    void removeItem(int row);
    // Drops every row below the header in one step (what removing them one by one ends in).
    void removeAllItems();

    // The selected range; setting it from code emits no selChange().
    int selStartRow() const;
    int selEndRow() const;
    int selStartCol() const;
    int selEndCol() const;
    void setSelection(int startRow, int startCol, int endRow, int endCol);

    // Typing letters does not jump around the list.
    void keyboardSearch(const QString& search) override;
    // Asked while hidden, the scroll happens once the grid is shown and laid out.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A click on a cell (after the current cell has moved there).
    void cellClicked();
    void cellDoubleClicked();
    // The person changed the current cell or the selected range.
    void selChange();

protected:
    // The person's mouse and keys move the grid's own current cell and
    // selection; the view's selection model only mirrors them.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    struct Cell {
        int row = -1, col = -1;
        bool operator==(const Cell&) const = default;
    };
    Cell cellAt(const QPoint& pos) const;
    bool cellIsCut(const QModelIndex& index) const;
    void personSelects(Cell current, Cell anchor);
    void clampState();
    void syncView();
    void scheduleSync();

    GridModel* model_;
    std::vector<int> colTwips_;
    int row_ = 1, col_ = 0;
    int selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 0, selEndCol_ = 0;
    Cell anchor_;
    Cell pressed_;
    bool syncPending_ = false;
    QPersistentModelIndex pendingScroll_;
    ScrollHint pendingHint_ = EnsureVisible;
};

} // namespace pendrake
