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

const QString& kBookFile = UserRecord::kFileName;
const QString& kPhoneFile = AddressRecord::kFileName;
const QString& kAll = UserRecord::kAll;

} // namespace

Phonelst::Phonelst(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPhonelst, parent),
      modem_(platform.serial, platform.dialogs, platform.clock, platform.beeper,
             platform.settings) {
    setWindowTitle(CallTimer::kCaption);
    setInnerSize(6870, 5370);
    move(twipsToPixels(1530), twipsToPixels(1410));
    buildControls();
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Phonelst::tick);
    Timer1->start();
}

Phonelst::~Phonelst() {
    modem_.hangUp();
    closeFiles();
}

void Phonelst::buildControls() {
    // Every picture but MemoPad is also a menu item: Tab need not stop on them.
    Image5 = toolPicture("Image5", QStringLiteral("Dial"), "call-start", QStyle::SP_DialogYesButton,
                         0, 0, 480, Qt::NoFocus);
    Image3 = toolPicture("Image3", QStringLiteral("HangUp"), "call-stop", QStyle::SP_DialogNoButton,
                         480, 0, 495, Qt::NoFocus);
    Picture5 = toolPicture("Picture5", QStringLiteral("Start"), "media-playback-start",
                           QStyle::SP_MediaPlay, 1080, 0, 495, Qt::NoFocus);
    Picture6 = toolPicture("Picture6", QStringLiteral("Stop"), "media-playback-stop",
                           QStyle::SP_MediaStop, 1560, 0, 495, Qt::NoFocus);
    Image2 = toolPicture("Image2", QStringLiteral("Sort"), "view-sort-ascending",
                         QStyle::SP_ArrowDown, 2160, 0, 480, Qt::NoFocus);
    Image1 = toolPicture("Image1", QStringLiteral("MemoPad"), "accessories-text-editor",
                         QStyle::SP_FileDialogDetailedView, 3000, 0, 495, Qt::NoFocus);
    Picture11 = toolPicture("Picture11", QStringLiteral("Addresses"), "x-office-address-book",
                            QStyle::SP_DirHomeIcon, 3960, 0, 495, Qt::NoFocus);
    Image4 = toolPicture("Image4", windows::kPhoneLog, "document-open-recent",
                         QStyle::SP_FileDialogContentsView, 4920, 0, 495, Qt::NoFocus);
    Picture1 = toolPicture("Picture1", QStringLiteral("Help"), "help-contents",
                           QStyle::SP_DialogHelpButton, 5640, 0, 495, Qt::NoFocus);
    Image6 = toolPicture("Image6", QStringLiteral("Exit"), "application-exit",
                         QStyle::SP_DialogCloseButton, 6240, 0, 495, Qt::NoFocus);
    connect(Image5, &QToolButton::clicked, this, &Phonelst::Dial);
    connect(Image3, &QToolButton::clicked, this, &Phonelst::HangUp);
    connect(Picture5, &QToolButton::clicked, this, &Phonelst::StartTimer);
    connect(Picture6, &QToolButton::clicked, this, &Phonelst::StopTimer);
    connect(Image2, &QToolButton::clicked, this, &Phonelst::Sort);
    connect(Picture1, &QToolButton::clicked, this, &Phonelst::Help);
    connect(Image6, &QToolButton::clicked, this, &Phonelst::Exit);
    connect(Image1, &QToolButton::clicked, this, [this] { openWindow(windows::kNotePad); });
    connect(Picture11, &QToolButton::clicked, this, [this] { openWindow(windows::kPendRecs); });
    connect(Image4, &QToolButton::clicked, this, [this] { openWindow(windows::kPhoneLog); });
    Image1->setFocusPolicy(Qt::TabFocus); // no menu item opens the memo pad

    auto label = [this](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lab = new QLabel(text);
        lab->setObjectName(QLatin1String(name));
        place(lab, l, t, w, h);
        return lab;
    };
    // Given 6975 twips wide, past the window's edge: it ends at the edge, so the caption
    // fitting shrinks the words to what shows and "Exit" is not cut off.
    Label3 = label("Label3",
                   QStringLiteral("  Dial  HangUp  Start    Stop      Sort       MemoPad      "
                                  "Addresses     PhoneLog    Help       Exit"),
                   0, 480, 6870, 255);
    Label11 = label("Label11", QStringLiteral("User:"), 0, 720, 735, 375);

    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: the user choice runs on each keystroke as typed.
    Combo1->setCompleter(nullptr);
    place(Combo1, 720, 720, 2655, 360);
    Label11->setBuddy(Combo1);
    connect(Combo1, &QComboBox::editTextChanged, this, &Phonelst::userChoice);

    Command2 = new QPushButton(QStringLiteral("User Info."));
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 3480, 720, 1095, 375);
    connect(Command2, &QPushButton::clicked, this, [this] { openWindow(windows::kBook); });
    Command3 = new QPushButton(QStringLiteral("Addresses/Phone Numbers"));
    Command3->setObjectName(QStringLiteral("Command3"));
    place(Command3, 4680, 720, 2175, 375);
    connect(Command3, &QPushButton::clicked, this, [this] { openWindow(windows::kPendRecs); });

    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, 0, 1110, 6870, 60);
    Line1 = line;

    Grid1 = new Grid;
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Phone records"));
    place(Grid1, 0, 1200, 6855, 2415);
    Grid1->setCols(dialer::kGridCols);
    connect(Grid1, &Grid::cellClicked, this, &Phonelst::GridClick);
    connect(Grid1, &Grid::cellDoubleClicked, this, &Phonelst::GridSelChange);
    connect(Grid1, &Grid::selChange, this, &Phonelst::GridSelChange);

    Label14 =
        label("Label14", QStringLiteral(" Prefix (Area Code) Phone Number"), 1800, 3720, 2535, 255);
    Label10 = label("Label10", QStringLiteral("           Name"), 4920, 3720, 1335, 255);
    Label1 = label("Label1", QStringLiteral("Number to Dial:"), 0, 3960, 1935, 375);
    Text5 = new QLineEdit;
    Text5->setObjectName(QStringLiteral("Text5"));
    place(Text5, 2040, 3960, 2175, 375);
    Label1->setBuddy(Text5);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    place(Text1, 4440, 3960, 2415, 375);
    Label10->setBuddy(Text1);

    Label4 = label("Label4", QStringLiteral("Call Duration:"), 0, 4440, 1935, 375);
    Label2 = label("Label2", CallTimer::kZeroDuration, 2040, 4440, 2175, 375);
    Label5 = label("Label5", QStringLiteral("Call Expense:"), 0, 4920, 1935, 375);
    Label6 = label("Label6", CallTimer::kZeroCost, 2040, 4920, 2175, 375);

    Frame1 = new QGroupBox(QStringLiteral("Rate Period"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 4440, 4440, 1095, 855);
    Option1 = new QRadioButton(QStringLiteral("Minute"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twipsRect(120, 240, 855, 255));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Hour"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twipsRect(120, 480, 735, 255));

    Label7 = label("Label7", QStringLiteral("Call rate"), 5880, 4680, 975, 255);
    Label8 = label("Label8", QStringLiteral(" $"), 5520, 4920, 255, 375);
    Label9 = new ClickLabel(QStringLiteral("0.10"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setValueName(QStringLiteral("Call rate"));
    Label9->setToolTip(QStringLiteral("Click to enter the call rate"));
    place(Label9, 5760, 4920, 1095, 375);
    connect(Label9, &ClickLabel::clicked, this, &Phonelst::RateEntry);

    setTabOrder(Combo1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Grid1);
    setTabOrder(Grid1, Text5);
    setTabOrder(Text5, Text1);
    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Label9);
    setTabOrder(Label9, Image1);
    // The window opens on the user box, not on the picture built first.
    Combo1->setFocus();
}

void Phonelst::buildMenus() {
    QMenu* filemnu = addMenu("filemnu", QStringLiteral("&File"));
    prtall = addMenuItem(filemnu, "prtall", QStringLiteral("&Print Phone Records for this User"),
                         &Phonelst::Print);
    addMenuSeparator(filemnu, "hyp");
    exitmnu = addMenuItem(filemnu, "exitmnu", QStringLiteral("E&xit"), &Phonelst::Exit);

    QMenu* mnuedit = addMenu("mnuedit", QStringLiteral("&Edit"));
    mnucopy = addMenuItem(mnuedit, "mnucopy", QStringLiteral("&Copy from Grid"), &Phonelst::Copy);
    pastemnu = addMenuItem(mnuedit, "pastemnu", QStringLiteral("&Paste Number"), &Phonelst::Paste);
    srt = addMenuItem(mnuedit, "srt", QStringLiteral("&Sort Names"), &Phonelst::Sort);
    addchnge =
        addMenuItem(mnuedit, "addchnge", QStringLiteral("&Add/Change Addresses/Phone Numbers"));
    connect(addchnge, &QAction::triggered, this, [this] { openWindow(windows::kPendRecs); });

    QMenu* con = addMenu("con", QStringLiteral("&Configure"));
    ccp =
        addMenuItem(con, "ccp", QStringLiteral("Change Comm &Port Setting"), &Phonelst::ChangePort);
    QMenu* torp = con->addMenu(QStringLiteral("Tone/Pulse Phone Line"));
    torp->setObjectName(QStringLiteral("torp"));
    tone = addMenuItem(torp, "tone", QStringLiteral("Tone"), &Phonelst::Tone);
    pulse = addMenuItem(torp, "pulse", QStringLiteral("Pulse"), &Phonelst::Pulse);
    tone->setCheckable(true);
    pulse->setCheckable(true);

    QMenu* phops = addMenu("phops", QStringLiteral("&Operations"));
    mnudial = addMenuItem(phops, "mnudial", QStringLiteral("Dial"), &Phonelst::Dial);
    hangup = addMenuItem(phops, "hangup", QStringLiteral("Cancel Dial/HangUp"), &Phonelst::HangUp);
    startmnu = addMenuItem(phops, "startmnu", QStringLiteral("Start timer"), &Phonelst::StartTimer);
    Stopmnu = addMenuItem(phops, "Stopmnu", QStringLiteral("Stop timer"), &Phonelst::StopTimer);
    VPLog = addMenuItem(phops, "VPLog", QStringLiteral("View Phone &Log"));
    connect(VPLog, &QAction::triggered, this, [this] { openWindow(windows::kPhoneLog); });

    QMenu* helpmnu = addMenu("helpmnu", QStringLiteral("&Help"));
    abt = addMenuItem(helpmnu, "abt", QStringLiteral("&About"), &Phonelst::About);
    addMenuSeparator(helpmnu, "hyph");
    hel = addMenuItem(helpmnu, "hel", QStringLiteral("&Basic Help"), &Phonelst::Help);
}

void Phonelst::openWindow(const QString& name) {
    if (platform().windows.has(name)) platform().windows.open(name);
}

void Phonelst::load() {
    reload();
    loadedBook_ = stampOf(kBookFile);
    loadedPhone_ = stampOf(kPhoneFile);
}
void Phonelst::activated() {
    reload();
    if (!numberToKeep_.isNull()) {
        Text5->setText(numberToKeep_);
        numberToKeep_ = QString();
    }
}

void Phonelst::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded = Combo1->currentText() == kAll && selectedRow_ == gridRows_ &&
                          stampOf(kBookFile) == loadedBook_ && stampOf(kPhoneFile) == loadedPhone_;
    if (!asLoaded) {
        activated();
        return;
    }
    numberToKeep_ = QString(); // the boxes stand as they are
}

void Phonelst::setNumberToDial(const QString& number) {
    Text5->setText(number);
    numberToKeep_ = platform().activation.stepsDue(this) ? number : QString();
}

void Phonelst::closeFiles() {
    bookFile_.close();
    phoneFile_.close();
}

void Phonelst::openFiles() {
    openRecords(bookFile_, kBookFile, UserRecord::kLength, QStringLiteral("The users file"));
    userCount_ = bookFile_.count();
    openRecords(phoneFile_, kPhoneFile, AddressRecord::kLength,
                QStringLiteral("The address/phone records"));
    recordCount_ = phoneFile_.count();
}

void Phonelst::showMethod() {
    const bool isTone = dialer::isTone(modem_.toneOrPulse());
    tone->setChecked(isTone);
    pulse->setChecked(!isTone);
}

void Phonelst::reload() {
    closeFiles();
    if (gridRows_ > 0) {
        Grid1->removeAllItems();
        Grid1->addItem(QString()); // the empty row that always stays last
        gridRows_ = 0;
    }
    modem_.loadMethod();
    showMethod();
    setWindowTitle(CallTimer::kCaption);
    gridRows_ = 0;
    const QStringList headers = dialer::gridHeaders();
    for (int c = 0; c < dialer::kGridCols; ++c) {
        Grid1->setColWidth(c, dialer::kColWidths[c]);
        Grid1->setCellText(0, c, headers[c]);
    }
    openFiles();
    listUsers();
    Combo1->setEditText(kAll); // runs the user choice, which fills the grid
    selectedRow_ = Grid1->selStartRow();
    if (selectedRow_ > 0) Fillboxes();
}

void Phonelst::userChoice(const QString& text) {
    if (text == kAll) {
        gridfill();
        return;
    }
    const Access access = checkPassword(platform().dialogs, bookFile_, text, kDialerPasswordPrompt,
                                        PasswordMatch::FirstWithPassword);
    if (access == Access::Refused) Combo1->setEditText(kAll);
    gridfill();
}

void Phonelst::listUsers() {
    const QByteArray names = storedUserNames(bookFile_);
    const QSignalBlocker quiet(Combo1);
    // The same names as last time: the list stands (a long list is slow to build).
    if (names != listedNames_ || Combo1->count() == 0) {
        Combo1->clear();
        Combo1->addItems(userBoxItems(names));
        listedNames_ = names;
    }
    Combo1->setEditText(QString());
    if (userCount_ > kMaxListedUsers && !toldManyUsers_) {
        toldManyUsers_ = true;
        platform().dialogs.message(
            QStringLiteral("Book.dat holds %1 users; the user box lists the first %2.")
                .arg(userCount_)
                .arg(kMaxListedUsers));
    }
}

void Phonelst::gridfill() {
    Grid1->removeAllItems();
    Grid1->addItem(QString());
    gridRows_ = 0;
    if (recordCount_ == 0) {
        selectedRow_ = 0;
        return;
    }
    const QString user = Combo1->currentText();
    const qint64 limit = std::min(recordCount_, RecordFile::kListLimit);
    const FileStamp stamp = stampOf(kPhoneFile);
    // The file unchanged since the same list was made: it holds as it is.
    if (stamp != listedStamp_ || user != listedUser_ || limit != listedLimit_) {
        listedLimit_ = -1;
        if (!ownedRecords(phoneFile_, user, limit, listed_)) {
            // The handles went bad (a file replaced under them): open both again, once.
            closeFiles();
            openFiles();
            if (!ownedRecords(phoneFile_, user, limit, listed_)) {
                listed_.clear();
                selectedRow_ = 0;
                platform().dialogs.message(QStringLiteral("The phone records could not be read: ") +
                                           phoneFile_.errorString());
                return;
            }
        }
        listedStamp_ = stamp;
        listedUser_ = user;
        listedLimit_ = limit;
    }
    if (recordCount_ > limit && !toldTooMany_) {
        toldTooMany_ = true;
        platform().dialogs.message(
            QStringLiteral("Phone.dat holds %1 records; the dialer lists those among the first %2.")
                .arg(recordCount_)
                .arg(limit));
    }
    gridRows_ = static_cast<int>(listed_.size());
    Grid1->setRowSource(gridRows_, [this](int index, int col) { return entryCell(index, col); },
                        {QString()});
    selectedRow_ = gridRows_;
    if (selectedRow_ < 1) return;
    Grid1->setSelection(selectedRow_, 0, selectedRow_, dialer::kGridCols - 1);
    Fillboxes();
}

QString Phonelst::entryCell(int index, int col) const {
    if (index < 0 || index >= static_cast<int>(listed_.size())) return {};
    if (col == 0) return QString::number(index + 1);
    QByteArray bytes;
    // A record changed by another window since the list was made shows empty
    // rather than someone else's entry.
    if (!phoneFile_.read(listed_[std::size_t(index)], bytes) ||
        !ownedBy(bytes.constData(), listedUser_))
        return {};
    return dialer::gridCells(index + 1, bytes.constData()).value(col);
}

void Phonelst::Fillboxes() {
    if (selectedRow_ < 1) return;
    Grid1->setRow(selectedRow_);
    Grid1->setCol(1);
    Text1->setText(Grid1->text());
    Grid1->setCol(2);
    Text5->setText(Grid1->text());
    Grid1->setCol(3);
    Label9->setText(Grid1->text());
    Grid1->setCol(4);
    if (Grid1->text() == QLatin1String("Minute"))
        Option1->setChecked(true);
    else
        Option2->setChecked(true);
}

void Phonelst::selectWholeRow() {
    const int row = Grid1->selStartRow();
    if (row < 1) return;
    Grid1->setSelection(row, 0, row, dialer::kGridCols - 1);
    selectedRow_ = row;
    Fillboxes();
}

void Phonelst::GridClick() {
    if (Grid1->text().isEmpty() && gridRows_ >= 2) {
        // A click on the empty last row means the last entry.
        const int up = Grid1->selStartRow() - 1;
        Grid1->setSelection(up, Grid1->selStartCol(), up, Grid1->selStartCol());
    }
    selectWholeRow();
}

void Phonelst::GridSelChange() {
    selectWholeRow();
}

void Phonelst::closeEvent(QCloseEvent* e) {
    if (dialDepth_ > 0) {
        // The window goes once the dial has unwound: its wait runs on this window's stack.
        modem_.hangUp();
        closeAfterDial_ = true;
        e->ignore();
        return;
    }
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
