#include "PhoneLog.h"

#include "CallLog.h"
#include "Field.h"
#include "Grid.h"
#include "HelpBox.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "TextForms.h"
#include "Twips.h"
#include "UserRecord.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace pendrake {

namespace {

const QString kCaption = QStringLiteral("Phone Log");
const QString& kAll = UserRecord::kAll;
const QString& kBookFile = UserRecord::kFileName;
constexpr int kCols = 5;

const QString kHelpText =
    QStringLiteral("The big grid here lists all logged phone calls for the User displayed in the "
                   "'User Log:' box.  The current record is darkened.\r\n\r\n"
                   "To change 'User' select the desired one from the drop down list box.\r\n"
                   "Delete: Deletes the currently selected (darkened in the grid) log record.\r\n"
                   "Print: Prints the log file for the selected user.\r\n"
                   "File Menu: Allows user to print one or all log records.\r\n\r\n"
                   "User Log: This allows a choice of users and their respective phone log "
                   "files.");

} // namespace

PhoneLog::PhoneLog(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPhoneLog, parent) {
    setWindowTitle(kCaption);
    setWindowIcon(themeIcon("x-office-calendar", QStyle::SP_FileDialogListView));
    setInnerSize(6750, 3390);
    move(twipsToPixels(2055), twipsToPixels(1845));
    buildControls();
    buildMenus();
}

PhoneLog::~PhoneLog() = default;

void PhoneLog::buildControls() {
    // Print with copies has no menu item: Tab reaches the pictures after the grid.
    Image3 = toolPicture("Image3", QStringLiteral("Delete"), "edit-delete", QStyle::SP_TrashIcon, 0,
                         0, 495);
    Image1 = toolPicture("Image1", QStringLiteral("Print"), "document-print",
                         QStyle::SP_FileDialogDetailedView, 600, 0, 495);
    Picture2 = toolPicture("Picture2", QStringLiteral("Help"), "help-contents",
                           QStyle::SP_DialogHelpButton, 5640, 0, 495);
    Picture1 = toolPicture("Picture1", QStringLiteral("Exit"), "application-exit",
                           QStyle::SP_DialogCloseButton, 6240, 0, 495);

    auto label = [this](const char* name, const QString& caption, int left, int top, int width,
                        int height) {
        auto* l = new QLabel(caption);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        place(l, left, top, width, height);
        return l;
    };
    Label2 = label("Label2", QStringLiteral("Delete    Print"), 0, 480, 1095, 255);
    Label7 = label("Label7", QStringLiteral("  Help      Exit"), 5640, 480, 1095, 255);
    Label1 = label("Label1", QStringLiteral("User Log:"), 1560, 120, 975, 375);

    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Each keystroke is a user choice of its own: no completion, and typed text
    // never joins the list of users.
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setAccessibleName(QStringLiteral("User Log:"));
    place(Combo1, 2520, 120, 2655, 360);
    Label1->setBuddy(Combo1);

    Grid1 = new Grid;
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Logged calls"));
    Grid1->setCols(kCols);
    place(Grid1, 0, 720, 6735, 2655);

    QWidget* order[] = {Combo1, Grid1, Image3, Image1, Picture2, Picture1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Combo1, &QComboBox::editTextChanged, this, &PhoneLog::Combo1_Change);
    connect(Grid1, &Grid::cellClicked, this, &PhoneLog::Grid1_Click);
    connect(Grid1, &Grid::selChange, this, &PhoneLog::Grid1_SelChange);
    connect(Image3, &QToolButton::clicked, this, &PhoneLog::Delete_Click);
    connect(Image1, &QToolButton::clicked, this, &PhoneLog::PrintCopies_Click);
    connect(Picture2, &QToolButton::clicked, this, &PhoneLog::Help_Click);
    connect(Picture1, &QToolButton::clicked, this, &PhoneLog::Exit_Click);
}

void PhoneLog::buildMenus() {
    QMenu* file = addMenu("filemnu", QStringLiteral("&File"));
    addMenuItem(file, "pthislog", QStringLiteral("&Print Phone Log for this User"),
                &PhoneLog::PrintOne_Click);
    addMenuSeparator(file, "filehyp");
    addMenuItem(file, "exitmnu", QStringLiteral("E&xit"), &PhoneLog::Exit_Click);

    QMenu* edit = addMenu("mnuedit", QStringLiteral("&Edit"));
    addMenuItem(edit, "mnucopy", QStringLiteral("&Copy"), &PhoneLog::Copy_Click);
    addMenuItem(edit, "delmnu", QStringLiteral("&Delete"), &PhoneLog::Delete_Click);

    QMenu* help = addMenu("hlp", QStringLiteral("&Help"));
    addMenuItem(help, "abtmnu", QStringLiteral("&About"), &PhoneLog::About_Click);
    addMenuSeparator(help, "hyp");
    addMenuItem(help, "bhlpmnu", QStringLiteral("&Basic Help"), &PhoneLog::Help_Click);
}

void PhoneLog::load() {
    reload();
    loadedLog_ = stampOf(calllog::kLogFile);
    loadedBook_ = stampOf(kBookFile);
}

void PhoneLog::activated() {
    reload();
}

void PhoneLog::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded = Combo1->currentText() == kAll && selectedRow == logRows &&
                          stampOf(calllog::kLogFile) == loadedLog_ &&
                          stampOf(kBookFile) == loadedBook_;
    if (!asLoaded) reload();
}

void PhoneLog::openFiles() {
    openRecords(logFile, calllog::kLogFile, CallRecord::kLength, QStringLiteral("The phone log"));
    openRecords(bookFile, kBookFile, UserRecord::kLength, QStringLiteral("The users file"));
    logCount = logFile.count();
    userCount = bookFile.count();
}

void PhoneLog::closeFiles() {
    logFile.close();
    bookFile.close();
}

void PhoneLog::reload() {
    closeFiles();
    if (logRows > 0) {
        // One step for what removing the entries one by one ends in: the header and the empty row.
        Grid1->removeAllItems();
        Grid1->addItem(QString());
        logRows = 0;
    }
    setWindowTitle(kCaption);
    openFiles();
    logRows = 0;

    static const int widths[kCols] = {450, 1600, 1600, 1350, 1350};
    static const char* const headers[kCols] = {"Index", "Call From (User)", "Call To",
                                               "Phone Number", "Date"};
    Grid1->setRow(0);
    for (int c = 0; c < kCols; ++c) {
        Grid1->setColWidth(c, widths[c]);
        Grid1->setCol(c);
        Grid1->setText(QLatin1String(headers[c]));
    }

    if (Combo1->currentText() == kAll)
        Combo1_Change(); // the same text again is still the choice of "All"
    else
        Combo1->setEditText(kAll);

    const QByteArray names = storedUserNames(bookFile);
    const QSignalBlocker block(Combo1);
    // The same names as last time: the list stands (a long list is slow to build).
    if (names != listedNames_ || Combo1->count() == 0) {
        Combo1->clear();
        Combo1->addItems(userBoxItems(names));
        listedNames_ = names;
    }
    Combo1->setEditText(kAll);
    if (userCount > kMaxListedUsers && !toldManyUsers_) {
        toldManyUsers_ = true;
        platform().dialogs.message(
            QStringLiteral("Book.dat holds %1 users; the user box lists the first %2.")
                .arg(userCount)
                .arg(kMaxListedUsers));
    }
}

void PhoneLog::Combo1_Change() {
    const QString u = text::trimBlanks(Combo1->currentText());
    if (u == kAll) {
        FillLog();
        return;
    }
    // Without the users file nobody can tell whether the user has a password: stay with "All".
    if (!bookFile.isOpen()) {
        Combo1->setEditText(kAll);
        FillLog();
        return;
    }
    const Access access = checkPassword(platform().dialogs, bookFile, u, passwordPromptFor(u),
                                        PasswordMatch::FirstRecord);
    if (access == Access::Refused) Combo1->setEditText(kAll);
    FillLog();
}

void PhoneLog::FillLog() {
    Grid1->removeAllItems();
    Grid1->addItem(QString()); // the empty row entries are inserted before
    logRows = 0;
    if (logCount == 0) return;
    const QString user = Combo1->currentText();
    const qint64 limit = std::min(logCount, RecordFile::kListLimit);
    const FileStamp stamp = stampOf(calllog::kLogFile);
    // Unchanged since the same list was made: it holds as it is.
    if (stamp != listedStamp_ || user != listedUser_ || limit != listedLimit_) {
        listedLimit_ = -1;
        if (!calllog::callsOf(logFile, 1, limit, user, listed_)) {
            listed_.clear();
            platform().dialogs.message(QStringLiteral("The phone log could not be read: ") +
                                       logFile.errorString());
            return;
        }
        listedStamp_ = stamp;
        listedUser_ = user;
        listedLimit_ = limit;
    }
    if (logCount > limit && !toldTooMany_) {
        toldTooMany_ = true;
        platform().dialogs.message(
            QStringLiteral("Log.dat holds %1 calls; the phone log lists those among the first %2.")
                .arg(logCount)
                .arg(limit));
    }
    showListed();
}

void PhoneLog::showListed() {
    logRows = static_cast<int>(listed_.size());
    Grid1->setRowSource(logRows, [this](int index, int col) { return callCell(index, col); },
                        {QString()});
    if (logRows == 0) return;
    selectedRow = logRows;
    Grid1->setSelection(logRows, 0, logRows, kCols - 1);
    // The latest call is the selected one: bring it into view.
    Grid1->scrollTo(Grid1->model()->index(logRows - 1, 0));
}

QString PhoneLog::callCell(int index, int col) const {
    if (index < 0 || index >= static_cast<int>(listed_.size())) return {};
    if (col == 0) return QString::number(index + 1);
    QByteArray bytes;
    // A call changed since the list was made shows empty, not someone else's call.
    if (!logFile.read(listed_[std::size_t(index)], bytes) ||
        !calllog::FieldKey(text::trimBlanks(listedUser_))
             .matches(bytes.constData(), CallRecord::kUserWidth))
        return {};
    return calllog::gridCells(index + 1, CallRecord::fromBytes(bytes.constData())).value(col);
}

void PhoneLog::widenSelection() {
    const int r = Grid1->selStartRow();
    Grid1->setSelection(r, 0, r, kCols - 1);
    selectedRow = r;
}

void PhoneLog::moveSelectionUp() {
    const int r = Grid1->selStartRow() - 1;
    if (r < 1) return;
    Grid1->setSelection(r, Grid1->selStartCol(), r, Grid1->selEndCol());
    Grid1->setRow(Grid1->row() - 1);
}

void PhoneLog::Grid1_Click() {
    if (Grid1->text().isEmpty() && logRows >= 2) moveSelectionUp();
    widenSelection();
}

void PhoneLog::Grid1_SelChange() {
    widenSelection();
}

void PhoneLog::Copy_Click() {
    Clipboard& clip = platform().clipboard;
    clip.clear();
    clip.setText(Grid1->text());
    if (Grid1->text().isEmpty() && logRows >= 2) {
        moveSelectionUp();
        widenSelection();
    }
    QString line;
    for (int c = 0; c < kCols; ++c) {
        Grid1->setCol(c);
        line += Grid1->text();
    }
    clip.setText(line);
}

void PhoneLog::Delete_Click() {
    Dialogs& d = platform().dialogs;
    if (logCount < 1) {
        d.message(QStringLiteral("No records yet"), QStringLiteral("No records!"));
        return;
    }
    if (d.message(QStringLiteral("Are you sure you want to Delete the selected record?"),
                  QStringLiteral("Delete?"), Buttons::OkCancel) != Answer::Ok)
        return;
    if (Grid1->text().isEmpty()) {
        d.message(QStringLiteral("No record selected"), QStringLiteral("No record!"));
        return;
    }
    const QString noneSelected = QStringLiteral("No Log Record Selected!");
    const QString noneTitle = QStringLiteral("No Log Selected");
    // Only an entry's date names calls: not the header's, not the empty row's. A blank
    // date is a key like any other and names every call logged without one.
    if (selectedRow < 1 || selectedRow > logRows || selectedRow >= Grid1->rows()) {
        d.message(noneSelected, noneTitle);
        return;
    }
    Grid1->setRow(selectedRow);
    Grid1->setCol(kCols - 1);
    const QString key = text::trimBlanks(Grid1->text());
    std::vector<qint64> removed;
    const qint64 listedUpTo = listedLimit_;
    const bool deleted = calllog::deleteCalls(logFile, key, &removed);
    bookFile.close();
    logFile.close();
    openFiles();
    // A delete that could not be written is reported like the other failed steps;
    // Log.dat is then as it was.
    if (!deleted) {
        d.message(noneSelected, noneTitle);
        return;
    }
    // The list follows the delete without reading the log again: the calls that
    // went leave it, the others move up by the number removed before them, and
    // only calls logged since the list was made are looked for.
    if (listedUpTo < 0 || listedUser_ != Combo1->currentText()) {
        listedStamp_ = {};
        FillLog();
        return;
    }
    std::vector<qint64> kept;
    kept.reserve(listed_.size());
    std::size_t below = 0;
    for (qint64 n : listed_) {
        while (below < removed.size() && removed[below] < n)
            ++below;
        if (below < removed.size() && removed[below] == n) continue;
        kept.push_back(n - static_cast<qint64>(below));
    }
    const qint64 removedListed =
        std::lower_bound(removed.begin(), removed.end(), listedUpTo + 1) - removed.begin();
    const qint64 limit = std::min(logCount, RecordFile::kListLimit);
    std::vector<qint64> since;
    if (!calllog::callsOf(logFile, listedUpTo - removedListed + 1, limit, listedUser_, since)) {
        listedStamp_ = {};
        FillLog();
        return;
    }
    kept.insert(kept.end(), since.begin(), since.end());
    listed_ = std::move(kept);
    listedLimit_ = limit;
    listedStamp_ = stampOf(calllog::kLogFile);
    Grid1->removeAllItems();
    showListed();
}

bool PhoneLog::printDocument(bool oneOfCopies) {
    QByteArray records;
    logFile.readAll(records);
    const QString user = Combo1->currentText();
    Printer& printer = platform().printer;
    const QStringList lines = calllog::printLines(
        user, calllog::callsOf(records, records.size() / CallRecord::kLength, user), oneOfCopies);
    for (const QString& line : lines)
        printer.print(line);
    return printer.endDoc();
}

void PhoneLog::PrintOne_Click() {
    printDocument(false);
}

void PhoneLog::PrintCopies_Click() {
    Dialogs& d = platform().dialogs;
    const QString answer = d.input(QStringLiteral("How Many copies do you want to print"),
                                   QStringLiteral("Print"), QStringLiteral("1"));
    if (answer.isEmpty()) return;
    const QString invalid = QStringLiteral("Invalid setting, try again");
    if (!text::readsAsNumber(answer)) {
        d.message(invalid);
        return;
    }
    const double n = text::roundHalfEven(text::numberValue(answer));
    if (n < -32768 || n > 32767) {
        d.message(invalid);
        return;
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        if (!printDocument(true)) {
            d.message(invalid);
            return;
        }
    }
}

void PhoneLog::Help_Click() {
    showHelp(platform().dialogs, kHelpText, QStringLiteral("Phone Log Help"));
}

void PhoneLog::About_Click() {
    showAbout(platform().dialogs);
}

void PhoneLog::Exit_Click() {
    closeFiles();
    close();
}

void PhoneLog::closeEvent(QCloseEvent* e) {
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
