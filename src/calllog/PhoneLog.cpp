// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhoneLog.h"

#include "CallLog.h"
#include "Field.h"
#include "Grid.h"
#include "HelpBox.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "TextForms.h"
#include "TrText.h"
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

const TrText kCaption{"pendrake::PhoneLog", QT_TRANSLATE_NOOP("pendrake::PhoneLog", "Phone Log")};
const QString& kAll = UserRecord::kAll;
constexpr int kCols = 5;

const TrText kHelpText{
    "pendrake::PhoneLog",
    QT_TRANSLATE_NOOP(
        "pendrake::PhoneLog",
        "The big grid here lists all logged phone calls for the User displayed in the "
        "'User Log:' box.  The current record is darkened.\r\n\r\n"
        "To change 'User' select the desired one from the drop down list box.\r\n"
        "Delete: Deletes the currently selected (darkened in the grid) log record.\r\n"
        "Print: Prints the log file for the selected user.\r\n"
        "File Menu: Allows user to print one or all log records.\r\n\r\n"
        "User Log: This allows a choice of users and their respective phone log "
        "files.")};

UserRecordList::Rules callRules() {
    return {
        .fileName = CallRecord::kFileName,
        .recordLength = CallRecord::kLength,
        .fileWhat = QCoreApplication::translate("pendrake::PhoneLog", "The phone log"),
        .readWhat = QCoreApplication::translate("pendrake::PhoneLog", "The phone log"),
        .tooMany = QCoreApplication::translate(
            "pendrake::PhoneLog",
            "Log.dat holds %1 calls; the phone log lists those among the first %2."),
        .match = PasswordMatch::FirstRecord,
        .owns = calllog::callerTest,
        .contains = {}, // the phone log has no Find
    };
}

} // namespace

PhoneLog::PhoneLog(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPhoneLog, parent), list_(platform.dialogs, callRules()) {
    setWindowTitle(kCaption);
    setInnerSize(6750, 3390);
    move(twipsToPixelsX(2055), twipsToPixelsY(1845));
    buildControls();
    buildMenus();
    addStandardKeys({.exit = "exitmnu", .help = "bhlpmnu", .print = "pthislog"});
}

PhoneLog::~PhoneLog() = default;

void PhoneLog::buildControls() {
    // Print with copies has no menu item: Tab reaches the pictures after the grid.
    deletePicture_ = toolPicture("Image3", tr("Delete"), "edit-delete", 0, 0, 495);
    printPicture_ = toolPicture("Image1", tr("Print"), "document-print", 600, 0, 495);
    helpPicture_ = toolPicture("Picture2", tr("Help"), "help-contents", 5640, 0, 495);
    exitPicture_ = toolPicture("Picture1", tr("Exit"), "application-exit", 6240, 0, 495);

    auto label = [this](const char* name, const QString& caption, int left, int top, int width,
                        int height) {
        auto* l = named(new QLabel(caption), name);
        l->setTextFormat(Qt::PlainText);
        place(l, left, top, width, height);
        return l;
    };
    leftCaptions_ = label("Label2", tr("Delete    Print"), 0, 480, 1095, 255);
    rightCaptions_ = label("Label7", tr("  Help      Exit"), 5640, 480, 1095, 255);
    userCaption_ = label("Label1", tr("User Log:"), 1560, 120, 975, 375);

    userBox_ = named(new QComboBox, "Combo1");
    userBox_->setEditable(true);
    // Each keystroke is a user choice of its own: no completion, and typed text
    // never joins the list of users.
    userBox_->setCompleter(nullptr);
    userBox_->setInsertPolicy(QComboBox::NoInsert);
    userBox_->setAccessibleName(tr("User Log:"));
    place(userBox_, 2520, 120, 2655, 360);
    userCaption_->setBuddy(userBox_);

    logGrid_ = named(new Grid, "Grid1");
    logGrid_->setAccessibleName(tr("Logged calls"));
    logGrid_->setCols(kCols);
    place(logGrid_, 0, 720, 6735, 2655);

    QWidget* order[] = {userBox_,      logGrid_,     deletePicture_,
                        printPicture_, helpPicture_, exitPicture_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens on the first of them, not on the first picture built.
    order[0]->setFocus();

    connect(userBox_, &QComboBox::editTextChanged, this, &PhoneLog::chooseUser);
    connect(logGrid_, &Grid::cellClicked, this, &PhoneLog::clickCall);
    connect(logGrid_, &Grid::selChange, this, &PhoneLog::selectCall);
    connect(deletePicture_, &QToolButton::clicked, this, &PhoneLog::deleteCall);
    connect(printPicture_, &QToolButton::clicked, this, &PhoneLog::printLogCopies);
    connect(helpPicture_, &QToolButton::clicked, this, &PhoneLog::help);
    connect(exitPicture_, &QToolButton::clicked, this, &PhoneLog::quit);
}

void PhoneLog::buildMenus() {
    QMenu* file = addMenu("filemnu", tr("&File"));
    addMenuItem(file, "pthislog", tr("&Print Phone Log for this User"), &PhoneLog::printLog);
    addMenuSeparator(file, "filehyp");
    addMenuItem(file, "exitmnu", tr("E&xit"), &PhoneLog::quit);

    QMenu* edit = addMenu("mnuedit", tr("&Edit"));
    addMenuItem(edit, "mnucopy", tr("&Copy"), &PhoneLog::copyCall);
    addMenuItem(edit, "delmnu", tr("&Delete"), &PhoneLog::deleteCall);

    QMenu* help = addMenu("hlp", tr("&Help"));
    addMenuItem(help, "abtmnu", tr("&About"), &PhoneLog::about);
    addMenuSeparator(help, "hyp");
    addMenuItem(help, "bhlpmnu", tr("&Basic Help"), &PhoneLog::help);
}

void PhoneLog::load() {
    reload();
    list_.markLoaded();
}

void PhoneLog::activated() {
    reload();
}

void PhoneLog::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded =
        userBox_->currentText() == kAll && list_.position() == logRows_ && !list_.isStale();
    if (!asLoaded) reload();
}

void PhoneLog::openFiles() {
    list_.open();
    logCount_ = logFile_.count();
    userCount_ = bookFile_.count();
}

void PhoneLog::closeFiles() {
    list_.close();
}

void PhoneLog::reload() {
    closeFiles();
    if (logRows_ > 0) {
        // One step for what removing the entries one by one ends in: the header and the empty row.
        logGrid_->removeAllItems();
        logGrid_->addItem(QString());
        logRows_ = 0;
    }
    setWindowTitle(kCaption);
    openFiles();
    logRows_ = 0;

    static const int widths[kCols] = {450, 1600, 1600, 1350, 1350};
    static const char* const headers[kCols] = {"Index", "Call From (User)", "Call To",
                                               "Phone Number", "Date"};
    logGrid_->setRow(0);
    for (int c = 0; c < kCols; ++c) {
        logGrid_->setColWidth(c, widths[c]);
        logGrid_->setCol(c);
        logGrid_->setText(QLatin1String(headers[c]));
    }

    if (userBox_->currentText() == kAll)
        chooseUser(); // the same text again is still the choice of "All"
    else
        userBox_->setEditText(kAll);

    const QSignalBlocker block(userBox_);
    userBoxList_.fill(*userBox_, bookFile_, platform().dialogs);
    userBox_->setEditText(kAll);
}

void PhoneLog::chooseUser() {
    const QString u = text::trimBlanks(userBox_->currentText());
    if (u == kAll) {
        fillLog();
        return;
    }
    // Without the users file nobody can tell whether the user has a password: stay with "All".
    const Access access = list_.check(u, passwordPromptFor(u));
    if (access == Access::Refused) userBox_->setEditText(kAll);
    fillLog();
}

void PhoneLog::fillLog() {
    logGrid_->removeAllItems();
    logGrid_->addItem(QString()); // the empty row entries are inserted before
    logRows_ = 0;
    if (logCount_ == 0) return;
    // Unchanged since the same list was made: it holds as it is.
    if (list_.list(userBox_->currentText(), logCount_)) showListed();
}

void PhoneLog::showListed() {
    logRows_ = static_cast<int>(list_.size());
    logGrid_->setRowSource(logRows_, [this](int index, int col) { return callCell(index, col); },
                           {QString()});
    if (logRows_ == 0) return;
    list_.setPosition(logRows_); // after a delete too, which leaves the position as it was
    logGrid_->setSelection(logRows_, 0, logRows_, kCols - 1);
    // The latest call is the selected one: bring it into view.
    logGrid_->scrollTo(logGrid_->model()->index(logRows_ - 1, 0));
}

QString PhoneLog::callCell(int index, int col) const {
    const qint64 n = list_.recordAt(index + 1);
    if (n == 0) return {};
    if (col == 0) return QString::number(index + 1);
    QByteArray bytes;
    // A call changed since the list was made shows empty, not someone else's call.
    if (!logFile_.read(n, bytes) || !list_.owns(bytes.constData())) return {};
    return calllog::gridCells(index + 1, CallRecord::fromBytes(bytes.constData())).value(col);
}

void PhoneLog::widenSelection() {
    const int r = logGrid_->selStartRow();
    logGrid_->setSelection(r, 0, r, kCols - 1);
    list_.setPosition(r); // the grid's rows are the list's positions
}

void PhoneLog::moveSelectionUp() {
    const int r = logGrid_->selStartRow() - 1;
    if (r < 1) return;
    logGrid_->setSelection(r, logGrid_->selStartCol(), r, logGrid_->selEndCol());
    logGrid_->setRow(logGrid_->row() - 1);
}

void PhoneLog::clickCall() {
    if (logGrid_->text().isEmpty() && logRows_ >= 2) moveSelectionUp();
    widenSelection();
}

void PhoneLog::selectCall() {
    widenSelection();
}

void PhoneLog::copyCall() {
    Clipboard& clip = platform().clipboard;
    clip.clear();
    clip.setText(logGrid_->text());
    if (logGrid_->text().isEmpty() && logRows_ >= 2) {
        moveSelectionUp();
        widenSelection();
    }
    QString line;
    for (int c = 0; c < kCols; ++c) {
        logGrid_->setCol(c);
        line += logGrid_->text();
    }
    clip.setText(line);
}

void PhoneLog::deleteCall() {
    Dialogs& d = platform().dialogs;
    if (logCount_ < 1) {
        d.message(tr("No records yet"), tr("No records!"));
        return;
    }
    if (d.message(tr("Are you sure you want to Delete the selected record?"), tr("Delete?"),
                  Buttons::OkCancel) != Answer::Ok)
        return;
    if (logGrid_->text().isEmpty()) {
        d.message(tr("No record selected"), tr("No record!"));
        return;
    }
    const QString noneSelected = tr("No Log Record Selected!");
    const QString noneTitle = tr("No Log Selected");
    // Only an entry's date names calls: not the header's, not the empty row's. A blank
    // date is a key like any other and names every call logged without one.
    const qint64 row = list_.position();
    if (row < 1 || row > logRows_ || row >= logGrid_->rows()) {
        d.message(noneSelected, noneTitle);
        return;
    }
    logGrid_->setRow(static_cast<int>(row));
    logGrid_->setCol(kCols - 1);
    const QString key = text::trimBlanks(logGrid_->text());
    std::vector<qint64> removed;
    const bool deleted = calllog::deleteCalls(logFile_, key, &removed);
    closeFiles();
    openFiles();
    // A delete that could not be written is reported like the other failed steps;
    // Log.dat is then as it was.
    if (!deleted) {
        d.message(noneSelected, noneTitle);
        return;
    }
    // The list follows the delete without reading the log again.
    if (list_.listing().limit < 0 || list_.listing().user != userBox_->currentText()) {
        list_.clear();
        fillLog();
        return;
    }
    list_.followRemoval(removed);
    logGrid_->removeAllItems();
    showListed();
}

PrintEnd PhoneLog::printDocument(bool oneOfCopies) {
    RecordLines lines = calllog::printLines(logFile_, userBox_->currentText(), oneOfCopies);
    return pendrake::printDocument(this, platform(), tr("Pendrake \u2013 Phone Log"), lines,
                                   tr("The phone log could not be read: "));
}

void PhoneLog::printLog() {
    printDocument(false);
}

void PhoneLog::printLogCopies() {
    Dialogs& d = platform().dialogs;
    const QString answer =
        d.input(tr("How Many copies do you want to print"), tr("Print"), QStringLiteral("1"));
    if (answer.isEmpty()) return;
    const QString invalid = tr("Invalid setting, try again");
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
        const PrintEnd end = printDocument(true);
        // Cancel, a failed read or another job: that has been said, or needs no word.
        if (end == PrintEnd::Failed) d.message(invalid);
        if (end != PrintEnd::Printed) return;
    }
}

void PhoneLog::help() {
    showHelp(platform().dialogs, kHelpText, tr("Phone Log Help"));
}

void PhoneLog::about() {
    showAbout(platform().dialogs);
}

void PhoneLog::quit() {
    closeFiles();
    close();
}

void PhoneLog::closeEvent(QCloseEvent* e) {
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
