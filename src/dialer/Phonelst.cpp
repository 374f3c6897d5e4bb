// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Phonelst.h"

#include "ActivationTracker.h"
#include "AddressList.h"
#include "AddressRecord.h"
#include "ClickLabel.h"
#include "DialerList.h"
#include "DialerSettings.h"
#include "Field.h"
#include "Grid.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "TextForms.h"
#include "Twips.h"
#include "UserRecord.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace pendrake {

namespace {

// Builds the dialer window and keeps its grid, boxes and user choice in step with the record
// files. reload() opens and counts the files, lists the users and sets the user box to kAll, whose
// change signal runs chooseUser() and through it fillGrid(). The grid holds no copy of the
// entries: entryCell() reads them from the phone file on demand. The list's position and the grid
// row are the same number, counted from 1 below the header row, and fillBoxes() carries that row
// into the boxes. Files must be open and counted before the grid is filled, so the order inside
// reload() matters.
const QString& kAll = UserRecord::kAll;

// A free function has no tr() of its own, so the translation context is spelled out as the class's
// full name; these texts are then looked up beside those of the class. The %1 and %2 stay unfilled
// here.
UserRecordList::Rules entryRules() {
    return {
        .fileName = AddressRecord::kFileName,
        .recordLength = AddressRecord::kLength,
        .fileWhat = QCoreApplication::translate("pendrake::Phonelst", "The address/phone records"),
        .readWhat = QCoreApplication::translate("pendrake::Phonelst", "The phone records"),
        .tooMany = QCoreApplication::translate(
            "pendrake::Phonelst",
            "Phone.dat holds %1 records; the dialer lists those among the first %2."),
        .match = PasswordMatch::FirstWithPassword,
        .owns = ownerTest,
        .contains = {}, // the dialer has no Find
    };
}

} // namespace

// Opens no file: that is left to load(). The members are initialised in the order of their
// declaration, and bookFile_ and phoneFile_ are references taken from list_, so list_ must stay
// declared ahead of them.
Phonelst::Phonelst(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPhonelst, parent), list_(platform.dialogs, entryRules()),
      modem_(platform.serial, platform.dialogs, platform.clock, platform.beeper,
             platform.settings) {
    setWindowTitle(CallTimer::kCaption);
    setInnerSize(6870, 5370);
    move(twipsToPixelsX(1530), twipsToPixelsY(1410));
    buildControls();
    buildMenus();
    // These are the object names buildMenus() gives its items, so a renamed item has to be renamed
    // here too.
    addStandardKeys({.exit = "exitmnu", .help = "hel", .print = "prtall"});
    // The signal carries how the dial ended, but finishDial() takes no argument: the box and the
    // picture are restored the same way for each outcome.
    connect(&modem_, &ModemDialer::ended, this, &Phonelst::finishDial);

    // Runs from construction on, whether or not a call is timed, because the same tick also drives
    // the dial's time-out.
    tickTimer_ = named(new QTimer(this), "Timer1");
    tickTimer_->setInterval(1000);
    connect(tickTimer_, &QTimer::timeout, this, &Phonelst::countCallTime);
    tickTimer_->start();
}

// Covers a window destroyed without a close event. The modem is a member, so it goes only after
// this body has run, and hangs up a waiting dial then.
Phonelst::~Phonelst() {
    closeFiles();
}

// Creates the controls and wires them up. The pictures share their slots with the menu items of
// buildMenus(), so a command behaves the same from either place.
void Phonelst::buildControls() {
    // Every picture but MemoPad is also a menu item: Tab need not stop on them.
    dialPicture_ = toolPicture("Image5", tr("Dial"), "call-start", 0, 0, 480, Qt::NoFocus);
    hangUpPicture_ = toolPicture("Image3", tr("HangUp"), "call-stop", 480, 0, 495, Qt::NoFocus);
    startPicture_ =
        toolPicture("Picture5", tr("Start"), "media-playback-start", 1080, 0, 495, Qt::NoFocus);
    stopPicture_ =
        toolPicture("Picture6", tr("Stop"), "media-playback-stop", 1560, 0, 495, Qt::NoFocus);
    sortPicture_ =
        toolPicture("Image2", tr("Sort"), "view-sort-ascending", 2160, 0, 480, Qt::NoFocus);
    memoPadPicture_ =
        toolPicture("Image1", tr("MemoPad"), "accessories-text-editor", 3000, 0, 495, Qt::NoFocus);
    addressesPicture_ = toolPicture("Picture11", tr("Addresses"), "x-office-address-book", 3960, 0,
                                    495, Qt::NoFocus);
    phoneLogPicture_ = toolPicture("Image4", windows::kPhoneLog, "document-open-recent", 4920, 0,
                                   495, Qt::NoFocus);
    helpPicture_ = toolPicture("Picture1", tr("Help"), "help-contents", 5640, 0, 495, Qt::NoFocus);
    exitPicture_ = toolPicture("Image6", tr("Exit"), "application-exit", 6240, 0, 495, Qt::NoFocus);
    connect(dialPicture_, &QToolButton::clicked, this, &Phonelst::dial);
    connect(hangUpPicture_, &QToolButton::clicked, this, &Phonelst::hangUp);
    connect(startPicture_, &QToolButton::clicked, this, &Phonelst::startCallTimer);
    connect(stopPicture_, &QToolButton::clicked, this, &Phonelst::stopCallTimer);
    connect(sortPicture_, &QToolButton::clicked, this, &Phonelst::sortRecords);
    connect(helpPicture_, &QToolButton::clicked, this, &Phonelst::help);
    connect(exitPicture_, &QToolButton::clicked, this, &Phonelst::quit);
    connect(memoPadPicture_, &QToolButton::clicked, this,
            [this] { openWindow(windows::kNotePad); });
    connect(addressesPicture_, &QToolButton::clicked, this,
            [this] { openWindow(windows::kPendRecs); });
    connect(phoneLogPicture_, &QToolButton::clicked, this,
            [this] { openWindow(windows::kPhoneLog); });
    memoPadPicture_->setFocusPolicy(Qt::TabFocus); // no menu item opens the memo pad

    auto label = [this](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lab = named(new QLabel(text), name);
        place(lab, l, t, w, h);
        return lab;
    };
    // Given 6975 twips wide, past the window's edge: it ends at the edge, where "Exit"
    // still shows whole.
    pictureCaptions_ = label("Label3",
                             tr("  Dial  HangUp  Start    Stop      Sort       MemoPad      "
                                "Addresses     PhoneLog    Help       Exit"),
                             0, 480, 6870, 255);
    userCaption_ = label("Label11", tr("User:"), 0, 720, 735, 375);

    userBox_ = named(new QComboBox, "Combo1");
    userBox_->setEditable(true);
    userBox_->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: the user choice runs on each keystroke as typed.
    userBox_->setCompleter(nullptr);
    place(userBox_, 720, 720, 2655, 360);
    userCaption_->setBuddy(userBox_);
    // The signal comes for typed text, for a name picked from the list and for setEditText()
    // alike; reload() and chooseUser() count on the last of these.
    connect(userBox_, &QComboBox::editTextChanged, this, &Phonelst::chooseUser);

    userInfoButton_ = named(new QPushButton(tr("User Info.")), "Command2");
    place(userInfoButton_, 3480, 720, 1095, 375);
    connect(userInfoButton_, &QPushButton::clicked, this, [this] { openWindow(windows::kBook); });
    addressesButton_ = named(new QPushButton(tr("Addresses/Phone Numbers")), "Command3");
    place(addressesButton_, 4680, 720, 2175, 375);
    connect(addressesButton_, &QPushButton::clicked, this,
            [this] { openWindow(windows::kPendRecs); });

    line_ = named(new QFrame, "Line1");
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Sunken);
    place(line_, 0, 1110, 6870, 60);

    recordGrid_ = named(new Grid, "Grid1");
    recordGrid_->setAccessibleName(tr("Phone records"));
    place(recordGrid_, 0, 1200, 6855, 2415);
    // reload() indexes the column widths and the headers by this same count, so all three have to
    // change together.
    recordGrid_->setCols(dialer::kGridCols);
    // Only a plain click goes through clickEntry(), which can step up from the empty last row; a
    // double click or a changed selection takes the row as it stands.
    connect(recordGrid_, &Grid::cellClicked, this, &Phonelst::clickEntry);
    connect(recordGrid_, &Grid::cellDoubleClicked, this, &Phonelst::selectRow);
    connect(recordGrid_, &Grid::selChange, this, &Phonelst::selectRow);

    numberHint_ = label("Label14", tr(" Prefix (Area Code) Phone Number"), 1800, 3720, 2535, 255);
    nameCaption_ = label("Label10", tr("           Name"), 4920, 3720, 1335, 255);
    numberCaption_ = label("Label1", tr("Number to Dial:"), 0, 3960, 1935, 375);
    numberBox_ = named(new QLineEdit, "Text5");
    place(numberBox_, 2040, 3960, 2175, 375);
    numberCaption_->setBuddy(numberBox_);
    nameBox_ = named(new QLineEdit, "Text1");
    place(nameBox_, 4440, 3960, 2415, 375);
    nameCaption_->setBuddy(nameBox_);

    durationCaption_ = label("Label4", tr("Call Duration:"), 0, 4440, 1935, 375);
    durationLabel_ = named(new ValueLabel(CallTimer::kZeroDuration), "Label2");
    place(durationLabel_, 2040, 4440, 2175, 375);
    costCaption_ = label("Label5", tr("Call Expense:"), 0, 4920, 1935, 375);
    costLabel_ = named(new ValueLabel(CallTimer::kZeroCost), "Label6");
    place(costLabel_, 2040, 4920, 2175, 375);

    periodFrame_ = named(new QGroupBox(tr("Rate Period")), "Frame1");
    place(periodFrame_, 4440, 4440, 1095, 855);
    // Both options are children of the frame, which makes them exclude each other and makes their
    // coordinates count from the frame's corner, not the window's.
    minuteOption_ = named(new QRadioButton(tr("Minute"), periodFrame_), "Option1");
    minuteOption_->setGeometry(twipsRect(120, 240, 855, 255));
    minuteOption_->setChecked(true);
    hourOption_ = named(new QRadioButton(tr("Hour"), periodFrame_), "Option2");
    hourOption_->setGeometry(twipsRect(120, 480, 735, 255));

    rateCaption_ = label("Label7", tr("Call rate"), 5880, 4680, 975, 255);
    dollarLabel_ = label("Label8", QStringLiteral(" $"), 5520, 4920, 255, 375);
    // The label is also where the rate is kept: countCallTime() reads its text on each tick, and
    // fillBoxes() and enterRate() write it.
    rateLabel_ = named(new ClickLabel(AddressRecord::kDefaultRate), "Label9");
    rateLabel_->setValueName(tr("Call rate"));
    rateLabel_->setToolTip(tr("Click to enter the call rate"));
    place(rateLabel_, 5760, 4920, 1095, 375);
    connect(rateLabel_, &ClickLabel::clicked, this, &Phonelst::enterRate);

    // The chain is set last because each call needs two widgets that already exist in the same
    // window.
    setTabOrder(userBox_, userInfoButton_);
    setTabOrder(userInfoButton_, addressesButton_);
    setTabOrder(addressesButton_, recordGrid_);
    setTabOrder(recordGrid_, numberBox_);
    setTabOrder(numberBox_, nameBox_);
    setTabOrder(nameBox_, minuteOption_);
    setTabOrder(minuteOption_, hourOption_);
    setTabOrder(hourOption_, rateLabel_);
    setTabOrder(rateLabel_, memoPadPicture_);
    // The window opens on the user box, not on the picture built first.
    userBox_->setFocus();
}

// Items that open another window are added without a slot and connected to a lambda, since
// openWindow() needs the window's name and triggered() cannot supply it.
void Phonelst::buildMenus() {
    QMenu* fileMenu = addMenu("filemnu", tr("&File"));
    addMenuItem(fileMenu, "prtall", tr("&Print Phone Records for this User"),
                &Phonelst::printRecords);
    addMenuSeparator(fileMenu, "hyp");
    addMenuItem(fileMenu, "exitmnu", tr("E&xit"), &Phonelst::quit);

    QMenu* editMenu = addMenu("mnuedit", tr("&Edit"));
    addMenuItem(editMenu, "mnucopy", tr("&Copy from Grid"), &Phonelst::copyCell);
    addMenuItem(editMenu, "pastemnu", tr("&Paste Number"), &Phonelst::pasteNumber);
    addMenuItem(editMenu, "srt", tr("&Sort Names"), &Phonelst::sortRecords);
    QAction* addresses =
        addMenuItem(editMenu, "addchnge", tr("&Add/Change Addresses/Phone Numbers"));
    connect(addresses, &QAction::triggered, this, [this] { openWindow(windows::kPendRecs); });

    QMenu* configureMenu = addMenu("con", tr("&Configure"));
    addMenuItem(configureMenu, "ccp", tr("Change Comm &Port Setting"), &Phonelst::changePort);
    addMenuItem(configureMenu, "cip", tr("&International Prefix..."), &Phonelst::changePrefix);
    QMenu* methodMenu = named(configureMenu->addMenu(tr("Tone/Pulse Phone Line")), "torp");
    toneOption_ = addMenuItem(methodMenu, "tone", tr("Tone"), &Phonelst::chooseTone);
    pulseOption_ = addMenuItem(methodMenu, "pulse", tr("Pulse"), &Phonelst::choosePulse);
    // No action group ties the two together, so nothing here keeps them exclusive; showMethod()
    // sets both marks.
    toneOption_->setCheckable(true);
    pulseOption_->setCheckable(true);

    QMenu* operationsMenu = addMenu("phops", tr("&Operations"));
    addMenuItem(operationsMenu, "mnudial", tr("Dial"), &Phonelst::dial);
    addMenuItem(operationsMenu, "hangup", tr("Cancel Dial/HangUp"), &Phonelst::hangUp);
    addMenuItem(operationsMenu, "startmnu", tr("Start timer"), &Phonelst::startCallTimer);
    addMenuItem(operationsMenu, "Stopmnu", tr("Stop timer"), &Phonelst::stopCallTimer);
    QAction* phoneLog = addMenuItem(operationsMenu, "VPLog", tr("View Phone &Log"));
    connect(phoneLog, &QAction::triggered, this, [this] { openWindow(windows::kPhoneLog); });

    QMenu* helpMenu = addMenu("helpmnu", tr("&Help"));
    addMenuItem(helpMenu, "abt", tr("&About"), &Phonelst::about);
    addMenuSeparator(helpMenu, "hyph");
    addMenuItem(helpMenu, "hel", tr("&Basic Help"), &Phonelst::help);
}

// A name the platform does not know is passed over without a message.
void Phonelst::openWindow(const QString& name) {
    if (platform().windows.has(name)) platform().windows.open(name);
}

// numberToKeep_ is left set here, since the activation that follows may reload again and need it;
// activated() or firstActivated() clears it. A null string means that no number is held.
void Phonelst::load() {
    reload();
    list_.markLoaded();
    // A number handed over before the load stands over the last entry's.
    if (!numberToKeep_.isNull()) numberBox_->setText(numberToKeep_);
}

// The reload puts the selected entry's number in the box, so the number handed over must be
// written after it. It is then dropped, and a later activation shows the entry's number again.
// Each reload also sets the user back to kAll.
void Phonelst::activated() {
    reload();
    if (!numberToKeep_.isNull()) {
        numberBox_->setText(numberToKeep_);
        numberToKeep_ = QString();
    }
}

// Saves reading the files twice when the window opens.
void Phonelst::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded =
        userBox_->currentText() == kAll && list_.position() == gridRows_ && !list_.isStale();
    if (!asLoaded) {
        activated();
        return;
    }
    numberToKeep_ = QString(); // the boxes stand as they are
}

// An empty value leaves the box alone. The number is kept only while an activation is still due
// for this window; otherwise it would sit there and overwrite the box at some later, unrelated
// activation.
void Phonelst::take(const QVariant& value) {
    const QString number = value.toString();
    if (number.isEmpty()) return;
    numberBox_->setText(number);
    numberToKeep_ = platform().activation.stepsDue(this) ? number : QString();
}

// Both files belong to list_, so closing goes through it. The destructor, closeEvent(), quit() and
// reload() all come here, so it may run when the files are closed already.
void Phonelst::closeFiles() {
    list_.close();
}

// The counts are a snapshot: records another window appends later are not listed until the next
// reload, because fillGrid() passes on the count taken here.
void Phonelst::openFiles() {
    list_.open();
    userCount_ = bookFile_.count();
    recordCount_ = phoneFile_.count();
}

// Both marks come from the modem's stored method, so exactly one of them is set whatever the items
// showed before.
void Phonelst::showMethod() {
    const bool isTone = dialer::isTone(modem_.toneOrPulse());
    toneOption_->setChecked(isTone);
    pulseOption_->setChecked(!isTone);
}

// Brings the window back to its opening state from the files as they are now. The old files are
// closed first and the grid is emptied, so no row refers to the earlier list.
void Phonelst::reload() {
    closeFiles();
    if (gridRows_ > 0) {
        recordGrid_->removeAllItems();
        recordGrid_->addItem(QString()); // the empty row that always stays last
        gridRows_ = 0;
    }
    modem_.loadMethod();
    showMethod();
    // If a call is being timed, countCallTime() sets the timer's caption again at its next tick.
    setWindowTitle(CallTimer::kCaption);
    gridRows_ = 0;
    const QStringList headers = dialer::gridHeaders();
    // Row 0 holds the headers, which is why entries start at row 1.
    for (int c = 0; c < dialer::kGridCols; ++c) {
        recordGrid_->setColWidth(c, dialer::kColWidths[c]);
        recordGrid_->setCellText(0, c, headers[c]);
    }
    openFiles();
    listUsers();
    userBox_->setEditText(kAll); // runs the user choice, which fills the grid
    // fillGrid() can return before it fills the boxes, so the position is taken once more from the
    // grid's selection. Row 0, the headers, fills nothing.
    list_.setPosition(recordGrid_->selStartRow());
    if (list_.position() > 0) fillBoxes();
}

// Runs on each change of the text, so half-typed names pass through too. kAll needs no password
// check.
void Phonelst::chooseUser(const QString& text) {
    if (text == kAll) {
        fillGrid();
        return;
    }
    const Access access = list_.check(text, kDialerPasswordPrompt);
    // This re-enters the method through the change signal, which fills the grid for kAll; the call
    // below then repeats that for the same user.
    if (access == Access::Refused) userBox_->setEditText(kAll);
    fillGrid();
}

// The box must end up empty. Setting it to kAll afterwards is then a real change and emits the
// signal that fills the grid; had the text stayed kAll, no signal would come and the grid would
// remain empty. The blocker keeps the filling and the emptying from running chooseUser().
void Phonelst::listUsers() {
    const QSignalBlocker quiet(userBox_);
    userBoxList_.fill(*userBox_, bookFile_, platform().dialogs);
    userBox_->setEditText(QString());
}

// Starts from a single empty row and gridRows_ at 0, so each early return leaves a consistent,
// empty grid.
void Phonelst::fillGrid() {
    recordGrid_->removeAllItems();
    recordGrid_->addItem(QString());
    gridRows_ = 0;
    if (recordCount_ == 0) {
        list_.setPosition(0);
        return;
    }
    // An unchanged file gives the same list without being read again; a list that
    // could not be made stands on no entry.
    if (!list_.list(userBox_->currentText(), recordCount_)) return;
    gridRows_ = static_cast<int>(list_.size());
    // The grid gets a callback instead of texts, so a cell's text is fetched from the file when it
    // is needed. The lambda uses this window's list and phone file.
    recordGrid_->setRowSource(
        gridRows_, [this](int index, int col) { return entryCell(index, col); }, {QString()});
    // The list stands on its last entry.
    if (gridRows_ < 1) return;
    // The last entry is selected across all its columns: with 12 entries, row 12 from column 0 on.
    recordGrid_->setSelection(gridRows_, 0, gridRows_, dialer::kGridCols - 1);
    fillBoxes();
}

// `index` counts from 0 while the list and the grid rows count from 1: index 4 is the list's fifth
// entry and shows "5" in column 0, which needs no read of the file. A record number of 0 means
// that nothing is listed there.
QString Phonelst::entryCell(int index, int col) const {
    const qint64 n = list_.recordAt(index + 1);
    if (n == 0) return {};
    if (col == 0) return QString::number(index + 1);
    QByteArray bytes;
    // A record changed by another window since the list was made shows empty
    // rather than someone else's entry.
    if (!phoneFile_.read(n, bytes) || !list_.owns(bytes.constData())) return {};
    return dialer::gridCells(index + 1, bytes.constData()).value(col);
}

// Reads the cells by moving the grid's current cell: column 1 is the name, 2 the number, 3 the
// rate and 4 the period. As a side effect the current cell is left in column 4. A position below 1
// changes nothing.
void Phonelst::fillBoxes() {
    if (list_.position() < 1) return;
    recordGrid_->setRow(static_cast<int>(list_.position()));
    recordGrid_->setCol(1);
    nameBox_->setText(recordGrid_->text());
    recordGrid_->setCol(2);
    numberBox_->setText(recordGrid_->text());
    recordGrid_->setCol(3);
    rateLabel_->setText(recordGrid_->text());
    recordGrid_->setCol(4);
    // Anything other than "Minute", an empty cell included, selects Hour.
    if (recordGrid_->text() == QLatin1String("Minute"))
        minuteOption_->setChecked(true);
    else
        hourOption_->setChecked(true);
}

// Widens the selection to the full row and moves the list along with it, in that order, because
// fillBoxes() works from the list's position. The header row is ignored. With 12 entries, the
// empty row gives position 13 and the boxes take its empty cells.
void Phonelst::selectWholeRow() {
    const int row = recordGrid_->selStartRow();
    if (row < 1) return;
    recordGrid_->setSelection(row, 0, row, dialer::kGridCols - 1);
    list_.setPosition(row); // the empty last row too: it lists nothing
    fillBoxes();
}

// With 12 entries, a click on the empty row 13 moves the selection to row 12 in the same column,
// and selectWholeRow() then reads that row. With fewer than two entries the click is not moved.
void Phonelst::clickEntry() {
    if (recordGrid_->text().isEmpty() && gridRows_ >= 2) {
        // A click on the empty last row means the last entry.
        const int up = recordGrid_->selStartRow() - 1;
        recordGrid_->setSelection(up, recordGrid_->selStartCol(), up, recordGrid_->selStartCol());
    }
    selectWholeRow();
}

void Phonelst::selectRow() {
    selectWholeRow();
}

void Phonelst::closeEvent(QCloseEvent* e) {
    if (modem_.waiting()) {
        // The dial ends first, hung up; the close is then asked again, with no dial
        // under way.
        hangUp();
        e->ignore();
        // Queued, so that close() runs from the event loop after this handler has returned; a
        // direct call would start a second close inside the one just refused.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
