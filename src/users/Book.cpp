// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Book.h"

#include "BookCaptions.h"
#include "BookLogic.h"
#include "Platform.h"
#include "ScrollBarKeys.h"
#include "TextForms.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace pendrake {

using namespace book;

// Builds the users window and keeps what it shows in step with the record file. load() opens the
// file, counts the users and leaves the window idle; startViewing() and stopViewing() turn
// browsing on and off. While browsing, a move of the scroll bar reaches scrollUsers(), which sets
// currentUser_ and calls showUser() to read the record into buffer_, fill the boxes and set the
// position. fromBoxes() goes the other way and lays the boxes over buffer_ to give a record ready
// for writing.
Book::Book(Platform& platform, QWidget* parent) : ModuleWindow(platform, windows::kBook, parent) {
    setWindowTitle(tr("Users Information Book"));
    setInnerSize(4935, 4140);
    move(twipsToPixelsX(1980), twipsToPixelsY(1710));
    buildControls();
    buildMenus();
    // These are the names buildMenus() gives its items, so an item renamed there must be renamed
    // here too.
    addStandardKeys({.exit = "exitmnu", .help = "bhelp", .print = "prntusers", .find = "mnufind"});
}

Book::~Book() = default;

// The control pointers have no initial value, so nothing that shows or reads a user may run before
// this has returned.
void Book::buildControls() {
    // Tab reaches the pictures after the boxes, so Update (which has no menu item) works
    // from the keyboard.
    updatePicture_ = toolPicture("Image5", tr("Update"), "document-save", 0, 0, 495);
    deletePicture_ = toolPicture("Image3", tr("Delete"), "edit-delete", 600, 0, 495);
    sortPicture_ = toolPicture("Image1", tr("Sort"), "view-sort-ascending", 1200, 0, 480);
    findPicture_ = toolPicture("Image6", tr("Find"), "edit-find", 1800, 0, 495);
    undoPicture_ = toolPicture("Image4", tr("Undo"), "edit-undo", 2400, 0, 495);
    passwordPicture_ = toolPicture("Image7", tr("Password"), "dialog-password", 3000, 0, 495);
    helpPicture_ = toolPicture("Picture2", tr("Help"), "help-contents", 3960, 0, 495);
    exitPicture_ = toolPicture("Picture1", tr("Exit"), "application-exit", 4440, 0, 495);

    // One string serves all the pictures, and its runs of spaces set each word under its own. A
    // translation has to fit the spacing as well as the words.
    pictureCaptions_ =
        named(new QLabel(tr("Update  Delete    Sort       Find      Undo  Password     "
                            "     Help    Exit")),
              "Label10");
    pictureCaptions_->setTextFormat(Qt::PlainText);
    place(pictureCaptions_, 0, 480, 4935, 255);
    // The words stand under the pictures; the window shrinks the font if the line would not fit.

    makeButton_ = named(new QPushButton(kMakeNew), "Command1");
    place(makeButton_, 0, 720, 2055, 495);
    viewButton_ = named(new QPushButton(kView), "Command2");
    place(viewButton_, 2160, 720, 2775, 495);

    separator_ = named(new QFrame, "Line1");
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Plain);
    place(separator_, 0, 1320 - 15, 4920, 30);

    auto label = [this](const char* name, const QString& caption, int top) {
        auto* l = named(new QLabel(caption), name);
        l->setTextFormat(Qt::PlainText);
        place(l, 0, top, 1575, 375);
        return l;
    };
    auto box = [this](const char* name, int top) {
        auto* t = named(new QLineEdit, name);
        place(t, 1680, top, 3255, 375);
        return t;
    };
    nameCaption_ = label("Label1", tr("User Name:"), 1440);
    nameBox_ = box("Text1", 1440);
    addressCaption_ = label("Label2", tr("Address:"), 1800);
    addressBox_ = box("Text2", 1800);
    cityCaption_ = label("Label3", tr("City/State/Zip:"), 2160);
    cityBox_ = box("Text3", 2160);
    countryCaption_ = label("Label4", tr("Country/Other:"), 2520);
    countryBox_ = box("Text4", 2520);
    nameCaption_->setBuddy(nameBox_);
    addressCaption_->setBuddy(addressBox_);
    cityCaption_->setBuddy(cityBox_);
    countryCaption_->setBuddy(countryBox_);

    phoneCaption_ = label("Label5", tr("Phone Number:"), 3000);
    phoneLabel_ = named(new ClickLabel(kPhonePrompt), "Label6");
    entryBackground(phoneLabel_);
    // A label takes no focus by default, so Tab would pass the phone number by.
    phoneLabel_->setFocusPolicy(Qt::TabFocus);
    phoneLabel_->setAccessibleDescription(tr("Click, or press Space, to enter the phone number"));
    place(phoneLabel_, 1680, 3000, 3255, 375);
    phoneCaption_->setBuddy(phoneLabel_);

    positionLabel_ = named(new ValueLabel(tr("Record Number")), "Label8");
    place(positionLabel_, 1680, 3480, 3255, 255);

    userBar_ = named(new QScrollBar(Qt::Horizontal), "HScroll1");
    userBar_->setRange(1, 1);
    userBar_->setAccessibleName(tr("User record"));
    // A scroll bar takes no focus by default; without it the users could only be
    // browsed with the mouse.
    userBar_->setFocusPolicy(Qt::TabFocus);
    arrowKeysFollowDirection(userBar_);
    place(userBar_, 1680, 3720, 3255, 375);

    // The given order first; then the phone label, the scroll bar and the pictures,
    // so every command can be reached without the mouse.
    QWidget* order[] = {makeButton_,    viewButton_,      nameBox_,     addressBox_,
                        cityBox_,       countryBox_,      phoneLabel_,  userBar_,
                        updatePicture_, deletePicture_,   sortPicture_, findPicture_,
                        undoPicture_,   passwordPicture_, helpPicture_, exitPicture_};
    // setTabOrder() links one pair at a time, so the loop starts at 1 and ties each control to the
    // one before it.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens on the first of them, not on the first picture built.
    order[0]->setFocus();

    connect(makeButton_, &QPushButton::clicked, this, &Book::makeNewOrSave);
    connect(viewButton_, &QPushButton::clicked, this, &Book::viewOrStopViewing);
    connect(updatePicture_, &QToolButton::clicked, this, &Book::updateUser);
    connect(deletePicture_, &QToolButton::clicked, this, &Book::deleteUser);
    connect(sortPicture_, &QToolButton::clicked, this, &Book::sortUsers);
    connect(findPicture_, &QToolButton::clicked, this, &Book::findUser);
    connect(undoPicture_, &QToolButton::clicked, this, &Book::undoChanges);
    connect(passwordPicture_, &QToolButton::clicked, this, &Book::setPassword);
    connect(helpPicture_, &QToolButton::clicked, this, &Book::help);
    connect(exitPicture_, &QToolButton::clicked, this, &Book::quit);
    connect(phoneLabel_, &ClickLabel::clicked, this, &Book::enterPhoneNumber);
    // Connected after the range is set: setRange(1, 1) above moves a new bar from 0 to 1, and that
    // move should not run the handler.
    connect(userBar_, &QScrollBar::valueChanged, this, &Book::scrollUsers);
}

// An item that shares its command with a button or picture runs the same slot, so the checks on
// the mode belong in the slots and not here.
void Book::buildMenus() {
    QMenu* file = addMenu("mnufile", tr("&File"));
    addMenuItem(file, "prntusers", tr("Print Users' Records"), &Book::printUsers);
    addMenuSeparator(file, "fhyp");
    addMenuItem(file, "exitmnu", tr("E&xit"), &Book::quit);

    QMenu* edit = addMenu("editmnu", tr("&Edit"));
    addMenuItem(edit, "mnucopy", tr("&Copy Address"), &Book::copyAddress);
    addMenuItem(edit, "mnufind", tr("F&ind"), &Book::findUser);

    QMenu* rec = addMenu("recmnu", tr("&Records"));
    addMenuItem(rec, "mnuadd", tr("&Add"), &Book::makeNewOrSave);
    addMenuItem(rec, "mnudelete", tr("&Delete"), &Book::deleteUser);
    addMenuItem(rec, "srtmnu", tr("&Sort"), &Book::sortUsers);
    addMenuItem(rec, "mnundo", tr("&Undo Present Record Changes"), &Book::undoChanges);
    addMenuItem(rec, "mnupwrd", tr("Set &Password"), &Book::setPassword);

    QMenu* help = addMenu("mnuhlp", tr("&Help"));
    addMenuItem(help, "mnuabout", tr("&About"), &Book::about);
    addMenuSeparator(help, "hyp");
    addMenuItem(help, "bhelp", tr("&Basic Help"), &Book::help);
}

// Runs again after printing, to reopen the file that printUsers() has closed.
void Book::load() {
    openRecords(bookFile_, UserRecord::kFileName, UserRecord::kLength, tr("The users file"));
    // A copy of the file's own count. Code that adds or removes records has to bring it up to
    // date, since the position text and the limits of the bar are worked out from it.
    userCount_ = bookFile_.count();
    currentUser_ = 0;
    // A window closed while adding comes back idle too.
    stopViewing();
}

// quit() comes through here as well, but it has saved a user being added by then. The mode is left
// as it is, for load() to reset.
void Book::closeEvent(QCloseEvent* e) {
    // Closing by the frame drops a user being added, as the person chose not to save it.
    bookFile_.close();
    ModuleWindow::closeEvent(e);
}

// Changes captions and focus but not the count, the buffer or the bar, which the caller sets.
// showPosition() asks for the mode, so a caller that needs both calls this first.
void Book::setMode(Mode mode) {
    mode_ = mode;
    makeButton_->setText(mode == Mode::Adding ? kFinished : kMakeNew);
    viewButton_->setText(mode == Mode::Viewing ? kStopView : kView);
    switch (mode) {
    case Mode::Idle:
        positionLabel_->setText(kAddMode);
        break;
    case Mode::Adding:
        positionLabel_->setText(kAdding);
        // Typing goes into the new user, not onto the button that would save it.
        nameBox_->setFocus();
        break;
    case Mode::Viewing:
        break; // the line shows the position, once there is one
    }
}

// Example: with user 5 of 5 deleted, the bar goes from 1-5 to 1-4 and its value is clamped from 5
// to 4 in silence. The value asked for is then already there, so setValue() would report nothing,
// and the handler is called by hand because 4 differs from the 5 before.
void Book::setScroll(int min, int max, int value) {
    // The range is set without notice so the handler never sees a value clamped
    // on the way; a value that ends up changed is then reported once, as the final one.
    const int before = userBar_->value();
    {
        // The inner braces end the blocking before setValue() below, whose signal has to get
        // through.
        const QSignalBlocker block(userBar_);
        userBar_->setRange(min, max);
    }
    if (userBar_->value() != value)
        userBar_->setValue(value);
    else if (before != value)
        scrollUsers(value);
}

void Book::setBoxes(const QString& name, const QString& address, const QString& city,
                    const QString& country) {
    nameBox_->setText(name);
    addressBox_->setText(address);
    cityBox_->setText(city);
    countryBox_->setText(country);
}

// Records are numbered from 1, so a currentUser_ of 0, meaning none on show, is refused before the
// file is asked.
bool Book::readCurrent() {
    QByteArray rec;
    if (currentUser_ < 1 || !bookFile_.read(currentUser_, rec)) return false;
    buffer_ = UserRecord::fromBytes(rec);
    return true;
}

// Typing not yet saved is replaced by the stored text, which is what undoChanges() relies on.
void Book::showUser() {
    if (userCount_ != 0) {
        readCurrent();
        setBoxes(text::trimBlanks(buffer_.UserName), text::trimBlanks(buffer_.UserAddress),
                 text::trimBlanks(buffer_.UserCity), text::trimBlanks(buffer_.UserCountry));
        phoneLabel_->setText(text::trimBlanks(buffer_.UserPhone));
    } else {
        setBoxes({}, {}, {}, {});
        phoneLabel_->setText(kNoUsers);
    }
    showPosition();
}

// Viewing user 3 of 8 gives a bar of 1-8 at 3; adding gives 1-1, and an empty book 0-0.
void Book::showPosition() {
    if (adding()) {
        setScroll(1, 1, 1);
    } else if (userCount_ > 0) {
        // The counts are 64-bit and the bar takes an int, so they are capped at kMaxUsers before
        // they are narrowed.
        const int last = static_cast<int>(std::min(userCount_, UserRecord::kMaxUsers));
        setScroll(1, last, static_cast<int>(std::min(currentUser_, UserRecord::kMaxUsers)));
        positionLabel_->setText(positionText(currentUser_, userCount_));
    } else {
        setScroll(0, 0, 0);
        positionLabel_->setText(kNoUsersPosition);
    }
}

void Book::scrollUsers(int value) {
    if (!viewing()) {
        // Outside viewing the bar is held at 1. After a sixth user is saved, showPosition() asks
        // for 1-6 at 6; that move arrives here and is put back to 1-1. The nested call for the
        // value 1 then finds nothing left to change, so the recursion ends.
        setScroll(1, 1, 1);
    } else if (value != currentUser_) {
        // When showPosition() moves the bar to a user within the limit, currentUser_ already holds
        // that number and the test above spares a second read.
        currentUser_ = value;
        showUser();
    }
}

void Book::startViewing() {
    setMode(Mode::Viewing);
    if (userCount_ > 0) {
        currentUser_ = 1;
        // The idle bar already stands at 1, so this widens the range without running the handler;
        // showUser() below makes the first read.
        setScroll(1, static_cast<int>(std::min(userCount_, UserRecord::kMaxUsers)), 1);
    }
    showUser();
}

void Book::stopViewing() {
    // The mode has to change before the bar moves. With user 5 on show, the move to 1 calls
    // scrollUsers(1), which would read and show user 1 if the window were still viewing.
    setMode(Mode::Idle);
    setScroll(1, 1, 1);
    currentUser_ = 0;
    setBoxes({}, {}, {}, {});
    phoneLabel_->setText(kBegin);
}

UserRecord Book::fromBoxes() const {
    // Starting from the buffer keeps the fields that have no box, such as the password; a blank
    // record here would wipe them at each save.
    UserRecord u = buffer_;
    u.UserName = text::trimBlanks(nameBox_->text());
    u.UserAddress = text::trimBlanks(addressBox_->text());
    u.UserCity = text::trimBlanks(cityBox_->text());
    u.UserCountry = text::trimBlanks(countryBox_->text());
    u.UserPhone = phoneLabel_->text();
    return u;
}

} // namespace pendrake
