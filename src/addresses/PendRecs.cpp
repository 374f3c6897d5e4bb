// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PendRecs.h"

#include "AddressList.h"
#include "AddressText.h"
#include "Dialogs.h"
#include "EnvelopeAddresses.h"
#include "Field.h"
#include "HelpBox.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "ScrollBarKeys.h"
#include "TextForms.h"
#include "TrText.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace pendrake {

namespace {

// Runs the window that shows the address records a chosen user may see and takes in new ones. It
// is Idle, Viewing or Adding, and most slots first ask which. The list holds the position;
// showRecord copies the record there into the controls and sets the bar, and a move of the bar
// comes back through scrollRecords. A change in the user box goes through chooseUser, which checks
// access before loadUserList fills the list. Loading and later activation both run openingSteps,
// which ends in Idle. An add in progress must be finished before the user box is reset or the
// files are closed.
const QString& kAll = UserRecord::kAll;
// These captions are built before main runs, when no translator is installed yet, so they are only
// marked here and translated when used.
const TrText kStopView{"pendrake::PendRecs", QT_TRANSLATE_NOOP("pendrake::PendRecs", "Stop View")};
const TrText kView{"pendrake::PendRecs",
                   QT_TRANSLATE_NOOP("pendrake::PendRecs", "View Address/Phone Records")};
const TrText kMakeNew{"pendrake::PendRecs",
                      QT_TRANSLATE_NOOP("pendrake::PendRecs", "Make New Record")};
const TrText kFinishedSave{"pendrake::PendRecs",
                           QT_TRANSLATE_NOOP("pendrake::PendRecs", "Finished/Save")};
const TrText kBeginPrompt{
    "pendrake::PendRecs",
    QT_TRANSLATE_NOOP("pendrake::PendRecs", "Click 'Make...' or 'View..' to Begin")};

// A function and not a constant, because its texts are translated on the spot and need the
// translator in place. ownerTest is handed over uncalled: given a user, it returns the test for
// that user's records.
UserRecordList::Rules recordRules() {
    return {
        .fileName = AddressRecord::kFileName,
        .recordLength = AddressRecord::kLength,
        .fileWhat = QCoreApplication::translate("pendrake::PendRecs", "The address/phone records"),
        .readWhat = QCoreApplication::translate("pendrake::PendRecs", "The address/phone records"),
        .tooMany = QCoreApplication::translate(
            "pendrake::PendRecs",
            "Phone.dat holds %1 records; the list holds those among the first %2."),
        .match = PasswordMatch::FirstWithPassword,
        .owns = ownerTest,
        .contains = addressContains,
    };
}

} // namespace

PendRecs::PendRecs(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPendRecs, parent), list_(platform.dialogs, recordRules()) {
    setWindowTitle(tr("Addresses/Phone Records"));
    buildControls();
    buildMenus();
    // These are the names buildMenus gives its items, so the menus come first, and an item renamed
    // there must be renamed here.
    addStandardKeys({.exit = "exitmnu", .help = "bhelpmnu", .print = "prtthis", .find = "findmnu"});
    setInnerSize(5055, 4845);
    move(twipsToPixelsX(1860), twipsToPixelsY(1560));
}

PendRecs::~PendRecs() = default;

// Places are in twips, 1440 to the inch, so a picture of 495 is 33 pixels wide at 96 dots per
// inch. The slots are connected at the end, when the controls they work on exist.
void PendRecs::buildControls() {
    updatePicture_ = toolPicture("Image7", tr("Update"), "document-save", 0, 0, 495);
    deletePicture_ = toolPicture("Image3", tr("Delete"), "edit-delete", 600, 0, 495);
    sortPicture_ = toolPicture("Image5", tr("Sort"), "view-sort-ascending", 1200, 0, 480);
    findPicture_ = toolPicture("Image6", tr("Find"), "edit-find", 1800, 0, 495);
    undoPicture_ = toolPicture("Image4", tr("Undo"), "edit-undo", 2400, 0, 495);
    envelopePicture_ = toolPicture("Image1", windows::kEnvelope, "mail-send", 3120, 0, 495);
    helpPicture_ = toolPicture("Picture2", tr("Help"), "help-contents", 3960, 0, 495);
    exitPicture_ = toolPicture("Picture1", tr("Exit"), "application-exit", 4560, 0, 495);
    // One label carries the words for all eight pictures, spaced by runs of blanks, so a longer
    // word or another font shifts those after it.
    pictureCaptions_ = named(new QLabel(tr("Update  Delete     Sort       Find     Undo     "
                                           "Envelope        Help      Exit")),
                             "Label10");
    place(pictureCaptions_, 0, 480, 5055, 255);
    upperLine_ = named(new QFrame, "Line1");
    upperLine_->setFrameShape(QFrame::HLine);
    upperLine_->setFrameShadow(QFrame::Sunken);
    place(upperLine_, 0, 1290, 5055, 60);
    lowerLine_ = named(new QFrame, "Line2");
    lowerLine_->setFrameShape(QFrame::HLine);
    lowerLine_->setFrameShadow(QFrame::Sunken);
    place(lowerLine_, 0, 1890, 5055, 60);

    makeButton_ = named(new QPushButton(kMakeNew), "Command1");
    place(makeButton_, 0, 720, 1935, 495);
    viewButton_ = named(new QPushButton(kView), "Command2");
    place(viewButton_, 2040, 720, 3015, 495);
    userCaption_ = named(new QLabel(tr("User:")), "Label11");
    place(userCaption_, 0, 1440, 615, 375);
    userBox_ = named(new QComboBox, "Combo1");
    userBox_->setEditable(true);
    // The text is looked up after every key as typed; no completion, no new items.
    userBox_->setCompleter(nullptr);
    userBox_->setInsertPolicy(QComboBox::NoInsert);
    place(userBox_, 720, 1440, 2415, 360);
    userCaption_->setBuddy(userBox_);
    changeUserButton_ = named(new QPushButton(tr("Change User Info")), "Command3");
    place(changeUserButton_, 3240, 1440, 1815, 375);

    // Takes the two pointers by reference, so that a call fills the members themselves as well as
    // placing the widgets.
    auto box = [this](QLabel*& label, QLineEdit*& edit, const char* ln, const char* en,
                      const char* caption, int top) {
        label = named(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(ln));
        edit = named(new QLineEdit, QString::fromLatin1(en));
        place(label, 0, top, 1575, 375);
        place(edit, 1800, top, 3255, 375);
        label->setBuddy(edit);
    };
    // The rows are 360 twips apart and the boxes 375 high, so each box overlaps the next by 15
    // twips and their frames meet.
    box(nameCaption_, nameBox_, "Label1", "Text1", "Name:", 2040);
    box(streetCaption_, streetBox_, "Label2", "Text2", "Address:", 2400);
    box(cityCaption_, cityBox_, "Label3", "Text3", "City/State/Zip:", 2760);
    box(countryCaption_, countryBox_, "Label4", "Text4", "Country/Other:", 3120);

    // A white entry label, opened by a click, with its caption label as buddy.
    auto clickable = [this](QLabel* caption, const char* name, const QString& text,
                            const QString& spoken, int left, int top, int width) {
        auto* l = named(new ClickLabel(text), QString::fromLatin1(name));
        entryBackground(l);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setValueName(spoken);
        place(l, left, top, width, 375);
        caption->setBuddy(l);
        return l;
    };
    phoneCaption_ = named(new QLabel(tr("Telephone:")), "Label5");
    place(phoneCaption_, 0, 3600, 1575, 375);
    phoneLabel_ = clickable(phoneCaption_, "Label6", tr("Click here to enter phone number"),
                            tr("Telephone"), 1800, 3600, 3255);

    ratePeriodFrame_ = named(new QGroupBox(tr("RatePeriod")), "Frame1");
    place(ratePeriodFrame_, 0, 4080, 975, 735);
    // Being children of the same frame makes the two options exclude each other. Their places
    // count from the frame's corner, not the window's.
    minuteOption_ = named(new QRadioButton(tr("Minute"), ratePeriodFrame_), "Option1");
    minuteOption_->setGeometry(twipsRect(120, 240, 855, 195));
    hourOption_ = named(new QRadioButton(tr("Hour"), ratePeriodFrame_), "Option2");
    hourOption_->setGeometry(twipsRect(120, 480, 735, 195));
    minuteOption_->setChecked(true);

    rateCaption_ = named(new QLabel(tr("Call rate")), "Label7");
    place(rateCaption_, 960, 4080, 855, 375);
    rateLabel_ = clickable(rateCaption_, "Label9", AddressRecord::kDefaultRate, tr("Call rate"),
                           960, 4440, 855);
    positionLabel_ = named(new ValueLabel(tr("Record Number")), "Label8");
    place(positionLabel_, 1920, 4080, 3135, 375);
    recordBar_ = named(new QScrollBar(Qt::Horizontal), "HScroll1");
    // Records in the list count from 1, so a range of 0 to 0 stands for no record.
    recordBar_->setRange(0, 0);
    recordBar_->setSingleStep(1);
    recordBar_->setPageStep(1);
    recordBar_->setAccessibleName(tr("Address/phone record"));
    // A scroll bar takes no focus by default; without it the list could only be
    // browsed with the mouse.
    recordBar_->setFocusPolicy(Qt::TabFocus);
    arrowKeysFollowDirection(recordBar_);
    place(recordBar_, 1920, 4440, 3135, 375);

    // Tab order as the controls are listed, then the pictures, so that every
    // command (Update has no menu item) can be reached without the mouse.
    for (QToolButton* b : {updatePicture_, deletePicture_, sortPicture_, findPicture_, undoPicture_,
                           envelopePicture_, helpPicture_, exitPicture_})
        b->setFocusPolicy(Qt::TabFocus);
    QWidget* order[] = {makeButton_,  viewButton_,  userBox_,     changeUserButton_, nameBox_,
                        streetBox_,   cityBox_,     countryBox_,  phoneLabel_,       minuteOption_,
                        hourOption_,  rateLabel_,   recordBar_,   updatePicture_,    deletePicture_,
                        sortPicture_, findPicture_, undoPicture_, envelopePicture_,  helpPicture_,
                        exitPicture_};
    // Each call links one pair, so the pairs must overlap and run in order: the make button to the
    // view button, the view button to the user box, and so on.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens on the first of them, not on the first picture built.
    order[0]->setFocus();

    connect(updatePicture_, &QToolButton::clicked, this, &PendRecs::updateRecord);
    connect(deletePicture_, &QToolButton::clicked, this, &PendRecs::deleteRecord);
    connect(sortPicture_, &QToolButton::clicked, this, &PendRecs::sortRecords);
    connect(findPicture_, &QToolButton::clicked, this, &PendRecs::findText);
    connect(undoPicture_, &QToolButton::clicked, this, &PendRecs::undoChanges);
    connect(envelopePicture_, &QToolButton::clicked, this, &PendRecs::printEnvelope);
    connect(helpPicture_, &QToolButton::clicked, this, &PendRecs::help);
    connect(exitPicture_, &QToolButton::clicked, this, &PendRecs::quit);
    connect(makeButton_, &QPushButton::clicked, this, &PendRecs::makeOrSaveRecord);
    connect(viewButton_, &QPushButton::clicked, this, &PendRecs::startOrStopViewing);
    connect(changeUserButton_, &QPushButton::clicked, this, &PendRecs::changeUserInfo);
    // editTextChanged also comes when code calls setEditText, while activated comes only from a
    // choice by the person. A pick that changes the text sends both, which textJustChanged_ sorts
    // out.
    connect(userBox_, &QComboBox::editTextChanged, this, &PendRecs::typeUser);
    connect(userBox_, &QComboBox::activated, this, &PendRecs::pickUser);
    connect(recordBar_, &QScrollBar::valueChanged, this, &PendRecs::scrollRecords);
    connect(phoneLabel_, &ClickLabel::clicked, this, &PendRecs::enterPhoneNumber);
    connect(rateLabel_, &ClickLabel::clicked, this, &PendRecs::enterRate);
}

// Items and pictures share their slots, so a command behaves alike from either place.
void PendRecs::buildMenus() {
    QMenu* file = addMenu("filemnu", tr("&File"));
    printUserAction_ =
        addMenuItem(file, "prtthis", tr("&Print This User's Records"), &PendRecs::printUserRecords);
    envelopeAction_ =
        addMenuItem(file, "prtenv", tr("Print an Envelope"), &PendRecs::printEnvelope);
    importVCardsAction_ =
        addMenuItem(file, "impvcards", tr("&Import vCards..."), &PendRecs::importVCards);
    exportVCardsAction_ =
        addMenuItem(file, "expvcards", tr("Expor&t vCards..."), &PendRecs::exportVCards);
    addMenuSeparator(file, "hyp");
    exitAction_ = addMenuItem(file, "exitmnu", tr("E&xit"), &PendRecs::quit);
    QMenu* edit = addMenu("mnuedit", tr("E&dit"));
    copyAction_ = addMenuItem(edit, "mnucopy", tr("&Copy Address"), &PendRecs::copyAddress);
    findAction_ = addMenuItem(edit, "findmnu", tr("F&ind"), &PendRecs::findText);
    QMenu* recs = addMenu("recs", tr("&Records"));
    // The slot of the make button, so this item too follows the mode the window is in.
    addAction_ = addMenuItem(recs, "addmnu", tr("&Add"), &PendRecs::makeOrSaveRecord);
    deleteAction_ = addMenuItem(recs, "delmnu", tr("&Delete"), &PendRecs::deleteRecord);
    undoAction_ = addMenuItem(recs, "undomnu", tr("&Undo"), &PendRecs::undoChanges);
    sortAction_ = addMenuItem(recs, "srtmnu", tr("&Sort"), &PendRecs::sortRecords);
    QMenu* help = addMenu("hlpmnu1", tr("&Help"));
    aboutAction_ = addMenuItem(help, "abtmnu", tr("&About"), &PendRecs::about);
    addMenuSeparator(help, "helphyp");
    basicHelpAction_ = addMenuItem(help, "bhelpmnu", tr("&Basic Help"), &PendRecs::help);
}

// Sets the mode and what shows it, but leaves list, bar and boxes to the caller. A null line keeps
// the position text, which showRecordPosition then writes; an empty but not null line would clear
// it.
void PendRecs::setMode(Mode mode, const QString& line) {
    mode_ = mode;
    makeButton_->setText(mode == Mode::Adding ? kFinishedSave : kMakeNew);
    viewButton_->setText(mode == Mode::Viewing ? kStopView : kView);
    if (!line.isNull()) positionLabel_->setText(line);
    // Typing goes into the new record, not onto the button that would save it.
    if (mode == Mode::Adding) nameBox_->setFocus();
}

void PendRecs::setBar(int minimum, int value, int maximum) {
    {
        // A new range must not move the list on its own: only the value set
        // next counts, and the scroll steps ignore a value equal to listPos_.
        const QSignalBlocker block(recordBar_);
        recordBar_->setRange(minimum, maximum);
    }
    // Signals are on again here. Going from no records to a list standing on its fifth of 5, the
    // range change moves the bar silently from 0 to 1, and this sends 5, which scrollRecords drops
    // as the position already held. The list position must therefore be set before the bar.
    recordBar_->setValue(value);
}

// Clears only the four boxes for typing; phone, rate and period keep what they show until the
// caller sets them.
void PendRecs::emptyBoxes() {
    nameBox_->clear();
    streetBox_->clear();
    cityBox_->clear();
    countryBox_->clear();
}

// --- opening and activation ---

void PendRecs::load() {
    openingSteps();
    // Comes after the opening steps, so that the stale test in firstActivated measures from the
    // files as just read.
    list_.markLoaded();
}

void PendRecs::activated() {
    // A record being added belongs to the user it was typed for: save it before the
    // reload puts "All" into the user box, or it would be shared with everyone.
    if (adding()) finishAdding();
    // Only after the save above, which still writes to the record file. The steps that follow open
    // it afresh and leave the window Idle, even if it was Viewing.
    closeFiles();
    openingSteps();
}

void PendRecs::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded =
        !viewing() && !adding() && userBox_->currentText() == kAll && !list_.isStale();
    if (!asLoaded) activated();
}

void PendRecs::closeFiles() {
    list_.close();
}

void PendRecs::openingSteps() {
    // A file that cannot be opened leaves its list empty; the person is told why.
    list_.open();
    // Taken once the files are open. printEnvelope later uses the user count as an upper limit.
    userCount_ = bookFile_.count();
    recordCount_ = phoneFile_.count();
    QByteArray last;
    // user_ gets the last record of the book; with an empty book or a failed read it keeps what it
    // held.
    if (userCount_ > 0 && bookFile_.read(userCount_, last)) user_ = UserRecord::fromBytes(last);
    {
        // Filling the box changes its text. On a later activation the window may still be Viewing,
        // and each such change would then run chooseUser and could ask for a password.
        const QSignalBlocker block(userBox_);
        userBoxList_.fill(*userBox_, bookFile_, platform().dialogs);
    }
    // Signals are back on, so if the window is still Viewing and this changes the text, the shared
    // records are listed once, and stopViewing clears them again.
    userBox_->setEditText(kAll);
    stopViewing();
}

// --- modes ---

void PendRecs::stopViewing() {
    // Must come before the user box is set to "All", as the box still names the owner of the new
    // record.
    if (adding()) finishAdding();
    // Leaves Viewing before the box changes, so that chooseUser returns at once and no list is
    // loaded just to be cleared.
    setMode(Mode::Idle, tr("Add Address Mode"));
    userBox_->setEditText(kAll);
    list_.clear();
    setBar(0, 0, 0);
    emptyBoxes();
    phoneLabel_->setText(kBeginPrompt);
}

void PendRecs::startViewing() {
    if (adding()) finishAdding();
    // Set before the mode becomes Viewing, so that this change loads nothing and the list is
    // loaded once, below.
    userBox_->setEditText(kAll);
    setMode(Mode::Viewing);
    loadUserList();
    // loadUserList has already shown a record; this moves to the last one, so a list of 7 opens on
    // record 7. An empty list gets the message for no records from showRecord.
    list_.setPosition(list_.size());
    showRecord();
}

void PendRecs::startOrStopViewing() {
    // Adding counts as not viewing, so the button then finishes the add and goes on to the list.
    if (viewing())
        stopViewing();
    else
        startViewing();
}

// --- the user box ---

void PendRecs::typeUser() {
    // Tells pickUser that this change is already dealt with, so that one pick does not ask for a
    // password twice.
    markTextChanged();
    chooseUser();
    // A password box's own event loop may have let the reset run; the pick that
    // caused this change reports itself straight after it, and must still find it.
    markTextChanged();
}

void PendRecs::pickUser() {
    // Picking the item already shown changes no text, but is still a choice.
    if (textJustChanged_) {
        // Used up by one pick, so that choosing the same item again counts as a new choice.
        textJustChanged_ = false;
        return;
    }
    chooseUser();
}

// Several changes in one turn each queue a reset, and all of them clear the same flag. The timer
// has the window as its context, so nothing runs once the window is gone.
void PendRecs::markTextChanged() {
    textJustChanged_ = true;
    // A pick from the list changes the text and then reports the pick at once;
    // by the next turn of the event loop the change no longer stands for a pick.
    QTimer::singleShot(0, this, [this] { textJustChanged_ = false; });
}

void PendRecs::chooseUser() {
    // Outside Viewing there is no list to refill, and a change made by code must not ask for a
    // password.
    if (!viewing()) return;
    const QString name = text::trimBlanks(userBox_->currentText());
    // "All" lists only the shared records, so no password is asked.
    if (name == kAll) {
        loadUserList();
        return;
    }
    const Access access = list_.check(name, passwordPromptFor(name));
    // The text is changed before the load below, because loadUserList takes the user from the box;
    // otherwise the refused user's records would be listed. The change also comes back through
    // typeUser and lists "All" at once, and the load below repeats that.
    if (access == Access::Refused) userBox_->setEditText(kAll);
    loadUserList();
}

// --- the list ---

void PendRecs::loadUserList() {
    // An add in progress keeps its record_ and its boxes; the list is filled when viewing starts.
    if (adding()) return;
    // Counted anew at each load, since records may have come or gone since the files were opened;
    // the count limits which records are listed.
    recordCount_ = phoneFile_.count();
    list_.list(text::trimBlanks(userBox_->currentText()), recordCount_);
    // record_ takes the last record of the file, whoever owns it; showRecord replaces it as soon
    // as the list stands on a record.
    QByteArray last;
    if (recordCount_ > 0 && phoneFile_.read(recordCount_, last))
        record_ = AddressRecord::fromBytes(last);
    showRecord();
}

void PendRecs::showRecord() {
    // The boxes hold typing not yet saved, which a stored record would overwrite.
    if (adding()) return;
    if (list_.onRecord()) {
        QByteArray bytes;
        if (!list_.readCurrent(bytes))
            bytes = QByteArray(AddressRecord::kLength, ' '); // gone since the list was made
        // For a record that is gone these are 160 blanks, so the boxes come out empty rather than
        // keep the previous record's text.
        record_ = AddressRecord::fromBytes(bytes);
        // Stored fields are blank-padded to full width, here 25 characters, so they are trimmed
        // before they go into a box.
        nameBox_->setText(text::trimBlanks(record_.AddrName));
        streetBox_->setText(text::trimBlanks(record_.AddrStreet));
        cityBox_->setText(text::trimBlanks(record_.AddrCity));
        countryBox_->setText(text::trimBlanks(record_.AddrCountry));
        // A record stored without a number asks for one, as a record being added does.
        const QString phone = text::trimBlanks(record_.AddrPhone);
        phoneLabel_->setText(isEnterPhonePrompt(phone) ? kEnterPhonePrompt : phone);
        // Only "0" and "1" move the choice; with anything else, such as the blank of a record that
        // is gone, the option set before stays.
        if (record_.AddrRatePeriod == QLatin1String("0"))
            minuteOption_->setChecked(true);
        else if (record_.AddrRatePeriod == QLatin1String("1"))
            hourOption_->setChecked(true);
        rateLabel_->setText(text::trimBlanks(record_.AddrRate));
    } else if (list_.size() == 0) {
        // Reached only when the list is empty. A list that has records but stands on none keeps
        // what is shown.
        emptyBoxes();
        phoneLabel_->setText(tr("No Address/Phone Records"));
    }
    // Comes last, because the position text takes the owner's name from the record_ just read.
    showRecordPosition();
}

void PendRecs::showRecordPosition() {
    if (adding()) {
        // A range of one value pins the bar, so that it cannot be moved off the new record.
        setBar(1, 1, 1);
        positionLabel_->setText(tr("Adding a New Record!"));
        return;
    }
    if (list_.size() > 0) {
        setBar(1, int(list_.position()), int(list_.size()));
        // The name is the owner stored in the record, not the user in the box: a shared record in
        // someone's list reads "For All".
        positionLabel_->setText(tr("Record No. ") + text::number(list_.position()) + tr(" 0f ") +
                                text::number(list_.size()) + tr(" For ") +
                                text::trimBlanks(record_.AddrOwner));
        return;
    }
    setBar(0, 0, 0);
    // With no record to take an owner from, the name comes from the user box.
    positionLabel_->setText(tr("No Records for ") + text::trimBlanks(userBox_->currentText()) +
                            QStringLiteral(" !"));
}

void PendRecs::scrollRecords(int value) {
    // Puts the bar back to its single value when there is no list to browse. This does not call
    // itself again, since setBar changes the range with signals blocked and then sets the value
    // the bar already has.
    if (!viewing()) {
        setBar(1, 1, 1);
        return;
    }
    // An equal value is the echo of setBar after showRecord; reacting to it would read the same
    // record again.
    if (value != list_.position()) {
        list_.setPosition(value);
        showRecord();
    }
}

// --- small commands ---

void PendRecs::changeUserInfo() {
    platform().windows.open(windows::kBook);
}

void PendRecs::printEnvelope() {
    EnvelopeAddresses addresses;
    // Taken from the boxes and not from record_, so typing not yet saved goes onto the envelope
    // too.
    addresses.mailingAddress = {nameBox_->text(), streetBox_->text(), cityBox_->text(),
                                countryBox_->text()};
    const QString shown = userBox_->currentText();
    // "All" is no single person, so the return address stays empty.
    if (shown != kAll) {
        QByteArray users;
        bookFile_.readAll(users);
        // The lower of the whole records read and the count from opening: the division drops an
        // incomplete record at the end, and if nothing was read the loop does not run.
        const qsizetype n = std::min<qsizetype>(users.size() / UserRecord::kLength, userCount_);
        for (qsizetype i = 0; i < n; ++i) {
            // The loop runs to the end, so of two users with the same name the later one gives the
            // address, and user_ is left holding the last record looked at. The name is compared
            // untrimmed with the text in the box.
            user_ = UserRecord::fromBytes(users.constData() + i * UserRecord::kLength);
            if (user_.UserName == shown)
                addresses.returnAddress = {user_.UserName, user_.UserAddress, user_.UserCity,
                                           user_.UserCountry};
        }
    }
    platform().windows.open(windows::kEnvelope, QVariant::fromValue(addresses));
}

void PendRecs::help() {
    showHelp(platform().dialogs, addressHelpText(), kAddressHelpTitle);
}

void PendRecs::about() {
    showAbout(platform().dialogs);
}

void PendRecs::quit() {
    // Saves first, while the files are still open. close() then leads to closeEvent, which closes
    // the files a second time, so closing them must stay harmless when repeated.
    if (adding()) finishAdding();
    closeFiles();
    close();
}

void PendRecs::closeEvent(QCloseEvent* e) {
    // Closing by the frame drops an add in progress, as it always did, but no
    // handle outlives the window.
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
