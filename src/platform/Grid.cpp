// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Grid.h"

#include "Twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace pendrake {

namespace {
// A table view whose rows are counted with the header as row 0, while Qt's model and view count
// from the first row below it; the code adds or subtracts 1 at that border. GridModel holds the
// texts, either stored or read on demand from a function. Grid keeps the current cell, the
// selected range and the anchor in its own numbers, and syncView() copies them into the view's
// selection model. Mouse and keyboard go through personSelects(), which emits selChange(); the
// setters change the same state without that signal. After rows or columns go, clampState() must
// run before the view is synced.
constexpr int kDefaultColTwips = 1200;
}

// Rows of texts, header row first; the view sees rows 1.. as its rows 0..
class GridModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The header is not counted: a new grid has two rows in all, and the view sees one.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : total() - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cols;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return cell(index.row() + 1, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return cell(0, section);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Rows in all: the stored ones and the block read on demand.
    int total() const { return static_cast<int>(rows.size()) + sourceCount; }
    // With a block of 100, grid rows 1 to 100 are in it, row 0 is stored row 0, and row 101 is
    // stored row 1.
    bool inSource(int row) const { return row >= 1 && row <= sourceCount; }
    // The stored row a grid row is, outside the block.
    int stored(int row) const { return row > sourceCount ? row - sourceCount : row; }

    // Out of range gives an empty text, and so does a column beyond the end of a short row: stored
    // rows need not have a field for every column. The source counts from 0, so grid row 1 asks it
    // for index 0.
    QString cell(int row, int col) const {
        if (row < 0 || row >= total() || col < 0 || col >= cols) return {};
        if (inSource(row)) return source(row - 1, col);
        return rows[stored(row)].value(col);
    }

    // The caller checks the range; nothing here does. A row in the block has no storage to write
    // to, so the block is stored first, and stored() is asked after that because its answer
    // changes.
    void setCell(int row, int col, const QString& text) {
        if (inSource(row)) materialize();
        QStringList& r = rows[stored(row)];
        // Pads a short row: setting column 4 of a row with two fields appends three, making five.
        while (r.size() <= col)
            r.append(QString());
        r[col] = text;
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else
            emit dataChanged(index(row - 1, col), index(row - 1, col), {Qt::DisplayRole});
    }

    void insert(int row, QStringList cells) {
        // Inserting within the block needs it stored. Directly below it does not: with a block of
        // 100, row 101 goes to stored row 1, right after the header.
        if (row <= sourceCount) materialize();
        beginInsertRows({}, row - 1, row - 1);
        rows.insert(rows.begin() + stored(row), std::move(cells));
        endInsertRows();
    }

    void insertMany(int row, std::vector<QStringList>&& many) {
        if (many.empty()) return;
        if (row <= sourceCount) materialize();
        // The last row is inclusive: three rows at grid row 5 become the view's rows 4 to 6.
        beginInsertRows({}, row - 1, row - 1 + static_cast<int>(many.size()) - 1);
        rows.insert(rows.begin() + stored(row), std::make_move_iterator(many.begin()),
                    std::make_move_iterator(many.end()));
        endInsertRows();
    }

    void remove(int row) {
        if (inSource(row)) materialize();
        beginRemoveRows({}, row - 1, row - 1);
        rows.erase(rows.begin() + stored(row));
        endRemoveRows();
    }

    // Drops the block and the stored rows as one removal: with 5 rows in all, the view loses its
    // rows 0 to 3. The header stays, so total() does not fall below 1.
    void removeAllBelowHeader() {
        if (total() <= 1) return;
        beginRemoveRows({}, 0, total() - 2);
        rows.resize(1);
        sourceCount = 0;
        source = nullptr;
        endRemoveRows();
    }

    // Rows 1..count read on demand, before the stored rows below the header.
    void setSource(int count, std::function<QString(int index, int col)> cells) {
        // Comes before the new source is taken, since it clears the old one.
        removeAllBelowHeader();
        source = std::move(cells);
        if (count == 0) return;
        // One insert, not a reset: the view keeps its place in the header and scroll bar.
        beginInsertRows({}, 0, count - 1);
        sourceCount = count;
        endInsertRows();
    }

    // An edit inside the block: its rows become stored ones (the block is
    // meant for long lists that are only read).
    void materialize() {
        // The row count and the texts stay the same, as rows gains what sourceCount loses, so the
        // view is told of no insertion. Afterwards stored(row) is simply row. The texts must be
        // read before the source is let go.
        if (sourceCount == 0) return;
        std::vector<QStringList> block(static_cast<std::size_t>(sourceCount));
        for (int r = 0; r < sourceCount; ++r)
            for (int c = 0; c < cols; ++c)
                block[std::size_t(r)] << source(r, c);
        rows.insert(rows.begin() + 1, std::make_move_iterator(block.begin()),
                    std::make_move_iterator(block.end()));
        sourceCount = 0;
        source = nullptr;
    }

    // Stored rows are not trimmed: narrowing hides the fields beyond n, and widening again brings
    // them back.
    void setCols(int n) {
        if (n == cols) return;
        if (n > cols) {
            beginInsertColumns({}, cols, n - 1);
            cols = n;
            endInsertColumns();
        } else {
            beginRemoveColumns({}, n, cols - 1);
            cols = n;
            endRemoveColumns();
        }
    }

    std::vector<QStringList> rows{QStringList(), QStringList()};
    int cols = 2;
    int sourceCount = 0;
    std::function<QString(int index, int col)> source;
};

namespace {
// Cells hold their fields at full width: the blanks that pad a short value would make
// it look too long for its column and get it cut short ("Shop …"). They are not drawn,
// so a value is elided only when its own characters do not fit.
class StoredTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // "Shop" padded to ten characters is drawn as four, and a text of blanks as nothing. The model
    // is not changed, so cellText() still returns the padding. The delegate's size hint uses this
    // text too, which cellIsCut() relies on.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        qsizetype end = option->text.size();
        while (end > 0 && option->text.at(end - 1) == u' ')
            --end;
        option->text.truncate(end);
    }
};
} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    // Must precede the rest: the columns whose widths are set below, and the selection model that
    // syncView() uses, come with the model.
    setModel(model_);
    setItemDelegate(new StoredTextDelegate(this));
    // Selection and the current cell are driven by this class, not the view's defaults.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus on to the next control instead of to the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A double click on a header's edge fits that column to its texts, for now only.
    connect(horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
            &Grid::resizeColumnToContents);
    colTwips_.assign(model_->cols, kDefaultColTwips);
    for (int c = 0; c < model_->cols; ++c)
        setColumnWidth(c, twipsToPixelsX(kDefaultColTwips));
    syncView();
}

Grid::~Grid() = default;

int Grid::rows() const {
    return model_->total();
}
int Grid::cols() const {
    return model_->cols;
}

// The model changes first, because a width can be given only to a column the view already has.
// Columns that stay keep their widths.
void Grid::setCols(int cols) {
    if (cols < 1) return;
    model_->setCols(cols);
    const int oldCols = static_cast<int>(colTwips_.size());
    colTwips_.resize(cols);
    for (int c = oldCols; c < cols; ++c) {
        colTwips_[c] = kDefaultColTwips;
        setColumnWidth(c, twipsToPixelsX(kDefaultColTwips));
    }
    clampState();
    syncView();
}

// The twips are kept beside the pixel width so that colWidth() returns exactly what was set,
// without rounding. A width the person drags is not written back to colTwips_.
void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols() || twips < 0) return;
    colTwips_[col] = twips;
    setColumnWidth(col, twipsToPixelsX(twips));
}

int Grid::colWidth(int col) const {
    return col >= 0 && col < cols() ? colTwips_[col] : 0;
}

int Grid::row() const {
    return row_;
}
int Grid::col() const {
    return col_;
}

// Row 0, the header, is allowed here, and the view then has no current cell. The selected range
// stays as it was.
void Grid::setRow(int row) {
    if (row < 0 || row >= rows()) return;
    row_ = row;
    syncView();
}

void Grid::setCol(int col) {
    if (col < 0 || col >= cols()) return;
    col_ = col;
    syncView();
}

QString Grid::text() const {
    return model_->cell(row_, col_);
}
void Grid::setText(const QString& text) {
    setCellText(row_, col_, text);
}

QString Grid::cellText(int row, int col) const {
    return model_->cell(row, col);
}

void Grid::setCellText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return;
    model_->setCell(row, col, text);
}

// An index outside 1 to rows() appends, so nothing gets in above the header: with 4 rows, both 0
// and 9 become 4. No clamping is needed, as rows are only added.
void Grid::addItem(const QString& tabSeparated, int index) {
    if (index < 1 || index > rows()) index = rows();
    model_->insert(index, tabSeparated.split(QLatin1Char('\t')));
    // The view's persistent selection shifted with the insert; the grid's
    // numbers did not. Put the view back once the caller has finished.
    scheduleSync();
}

// The rows go in with one notice to the view, which is cheaper for a long list than addItem() for
// each.
void Grid::addRows(std::vector<QStringList> rows, int index) {
    if (index < 1 || index > this->rows()) index = this->rows();
    model_->insertMany(index, std::move(rows));
    scheduleSync();
}

// The rows in `after` are added at rows(), which is always past the block, so adding them does not
// force the block to be stored. A negative count is taken as 0.
void Grid::setRowSource(int count, std::function<QString(int index, int col)> cells,
                        const QStringList& after) {
    model_->setSource(std::max(0, count), std::move(cells));
    for (const QString& row : after)
        model_->insert(rows(), row.split(QLatin1Char('\t')));
    clampState();
    syncView();
}

// The header cannot be removed. If the last row was current, the current cell moves up to the new
// last one.
void Grid::removeItem(int row) {
    if (row < 1 || row >= rows()) return;
    model_->remove(row);
    clampState();
    scheduleSync();
}

void Grid::removeAllItems() {
    model_->removeAllBelowHeader();
    clampState();
    syncView();
}

int Grid::selStartRow() const {
    return selStartRow_;
}
int Grid::selEndRow() const {
    return selEndRow_;
}
int Grid::selStartCol() const {
    return selStartCol_;
}
int Grid::selEndCol() const {
    return selEndCol_;
}

// The corners may come in any order: rows 5 to 2 are kept as 2 to 5. If one of them is out of
// range the whole call is ignored. The anchor for Shift is left alone.
void Grid::setSelection(int startRow, int startCol, int endRow, int endCol) {
    if (startRow < 0 || endRow < 0 || startRow >= rows() || endRow >= rows() || startCol < 0 ||
        endCol < 0 || startCol >= cols() || endCol >= cols())
        return;
    selStartRow_ = std::min(startRow, endRow);
    selEndRow_ = std::max(startRow, endRow);
    selStartCol_ = std::min(startCol, endCol);
    selEndCol_ = std::max(startCol, endCol);
    syncView();
}

// Does nothing: the view's own search would move its current cell and leave row_ and col_ behind.
void Grid::keyboardSearch(const QString&) {}

// A hidden view may not have its final size, so the last request is also kept and repeated by
// showEvent().
void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!isVisible()) {
        pendingScroll_ = index;
        pendingHint_ = hint;
    }
    QTableView::scrollTo(index, hint);
}

void Grid::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    if (!pendingScroll_.isValid()) return;
    // The scroll bars get their ranges when the shown view is laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested again here, since two show events can queue two calls and the first clears
            // the request.
            if (pendingScroll_.isValid()) QTableView::scrollTo(pendingScroll_, pendingHint_);
            pendingScroll_ = QPersistentModelIndex();
        },
        Qt::QueuedConnection);
}

bool Grid::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QTableView::viewportEvent(e);
    // A cell cut short by its column (drawn with an ellipsis) shows its whole text.
    const auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(help->pos());
    const QString whole = index.isValid() ? cellText(index.row() + 1, index.column()) : QString();
    if (!whole.isEmpty() && cellIsCut(index))
        QToolTip::showText(help->globalPos(), whole.trimmed(), viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// Compares the width the delegate wants with the width on screen: a text needing 90 pixels in a
// column of 72 is cut. Padding blanks are left out by the delegate and do not count.
bool Grid::cellIsCut(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return itemDelegate()->sizeHint(option, index).width() > option.rect.width();
}

// Gives grid numbers, hence the 1 added to the view's row. Callers test for a row below 1 to tell
// that no cell was hit.
Grid::Cell Grid::cellAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return {};
    return {index.row() + 1, index.column()};
}

// Needs a current row of at least 1. The range is the rectangle between the two cells: anchor row
// 6 and current row 3 select 3 to 6. The signal comes last, so a slot that reads the grid finds
// the new state.
void Grid::personSelects(Cell current, Cell anchor) {
    row_ = current.row;
    col_ = current.col;
    anchor_ = anchor;
    selStartRow_ = std::min(current.row, anchor.row);
    selEndRow_ = std::max(current.row, anchor.row);
    selStartCol_ = std::min(current.col, anchor.col);
    selEndCol_ = std::max(current.col, anchor.col);
    syncView();
    scrollTo(model_->index(current.row - 1, current.col));
    emit selChange();
}

void Grid::mousePressEvent(QMouseEvent* e) {
    pressed_ = {};
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const Cell cell = cellAt(e->position().toPoint());
    if (cell.row < 1) return;
    pressed_ = cell;
    // Shift keeps the earlier anchor if its row still exists; otherwise the pressed cell becomes
    // the anchor.
    if ((e->modifiers() & Qt::ShiftModifier) && anchor_.row >= 1 && anchor_.row < rows())
        personSelects(cell, anchor_);
    else
        personSelects(cell, cell);
}

void Grid::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || pressed_.row < 1) return;
    const Cell cell = cellAt(e->position().toPoint());
    // Movement within the current cell is dropped, so selChange() is not sent for every pixel.
    if (cell.row < 1 || (cell.row == row_ && cell.col == col_)) return;
    // Dragging stretches the range from the pressed cell; the current cell follows the mouse.
    personSelects(cell, anchor_);
}

void Grid::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || pressed_.row < 1) return;
    const Cell cell = cellAt(e->position().toPoint());
    // A click needs press and release on the same cell. Dragging away and back again counts as
    // one.
    const bool click = cell == pressed_;
    pressed_ = {};
    if (click) emit cellClicked();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Cell cell = cellAt(e->position().toPoint());
    if (cell.row < 1) return;
    // Forgetting the press keeps the release that follows from sending another cellClicked().
    pressed_ = {};
    if (cell.row != row_ || cell.col != col_) personSelects(cell, cell);
    emit cellDoubleClicked();
}

void Grid::keyPressEvent(QKeyEvent* e) {
    if (rows() < 2 || cols() < 1) {
        e->ignore();
        return;
    }
    const int lastRow = rows() - 1;
    // One row less than fits, so a row stays in sight from page to page: 200 pixels with rows of
    // 20 give 9. Both lower limits guard against a zero, in the division and in the step.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    int r = std::max(row_, 1), c = col_;
    switch (e->key()) {
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        // From the header, Down goes to row 1; r already stands at 1 there, and adding 1 would
        // skip it.
        r = row_ < 1 ? 1 : r + 1;
        break;
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_PageUp:
        r -= page;
        break;
    case Qt::Key_PageDown:
        r += page;
        break;
    case Qt::Key_Home:
        r = 1;
        break;
    case Qt::Key_End:
        r = lastRow;
        break;
    default:
        // Keys the grid has no use for are passed on to its parent.
        e->ignore();
        return;
    }
    // Steps past an edge stop at it: Page Up from row 4 with a page of 9 gives -5, which becomes
    // 1.
    r = std::clamp(r, 1, lastRow);
    c = std::clamp(c, 0, cols() - 1);
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    const Cell cell{r, c};
    Cell anchor = cell;
    if (extend && anchor_.row >= 1 && anchor_.row <= lastRow && anchor_.col < cols())
        anchor = anchor_;
    // A key that changes nothing, such as Up in the first row, sends no selChange(). The range is
    // compared as well, because an arrow without Shift at the edge may still have to shrink it to
    // one cell.
    const bool same = r == row_ && c == col_ && selStartRow_ == std::min(r, anchor.row) &&
                      selEndRow_ == std::max(r, anchor.row) &&
                      selStartCol_ == std::min(c, anchor.col) &&
                      selEndCol_ == std::max(c, anchor.col);
    if (!same) personSelects(cell, anchor);
}

// The header always remains, so lastRow is at least 0 and the limits are in order. An anchor that
// is out of range is dropped, not moved, so the next Shift selection starts at its own cell.
void Grid::clampState() {
    const int lastRow = rows() - 1, lastCol = std::max(0, cols() - 1);
    row_ = std::clamp(row_, 0, lastRow);
    col_ = std::clamp(col_, 0, lastCol);
    selStartRow_ = std::clamp(selStartRow_, 0, lastRow);
    selEndRow_ = std::clamp(selEndRow_, 0, lastRow);
    selStartCol_ = std::clamp(selStartCol_, 0, lastCol);
    selEndCol_ = std::clamp(selEndCol_, 0, lastCol);
    if (anchor_.row > lastRow || anchor_.col > lastCol) anchor_ = {};
}

// Many changes in a row lead to one syncView(), run once control is back in the event loop.
void Grid::scheduleSync() {
    if (syncPending_) return;
    syncPending_ = true;
    QMetaObject::invokeMethod(this, &Grid::syncView, Qt::QueuedConnection);
}

void Grid::syncView() {
    syncPending_ = false;
    QItemSelectionModel* sm = selectionModel();
    // The header row is drawn by the header, so only rows 1.. can show as selected.
    const int top = std::max(selStartRow_, 1), bottom = std::min(selEndRow_, rows() - 1);
    QItemSelection selection;
    if (top <= bottom && cols() > 0)
        selection.select(model_->index(top - 1, selStartCol_),
                         model_->index(bottom - 1, std::min(selEndCol_, cols() - 1)));
    sm->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex current = row_ >= 1 ? model_->index(row_ - 1, col_) : QModelIndex();
    // NoUpdate moves the current cell without touching the selection just made.
    if (sm->currentIndex() != current) sm->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

} // namespace pendrake
