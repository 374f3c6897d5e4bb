// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotePad.h"

#include "MemoTextBox.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "ScrollBarKeys.h"
#include "TextForms.h"
#include "TrText.h"
#include "Twips.h"
#include "UserRecord.h"
#include "ValueLabel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace pendrake {

namespace {

// Lays out the memo window and moves it between idle input, making a memo and viewing memos. Mode
// changes go through setMode; buttons, menu items and the alarm code share makeMemo and
// startViewing, which both work as toggles. Viewing runs from fillViewList through showMemo to
// showMemoPosition, while a finished memo goes from the boxes through saveNewMemo to the end of
// the file. Some slots also run when code sets a control, so they test the mode or position before
// acting. loadSteps must have opened the files and counted the records before anything is listed
// or saved.
const TrText kMakeNew{"pendrake::NotePad", QT_TRANSLATE_NOOP("pendrake::NotePad", "Make New Memo")};
const TrText kFinishedSave{"pendrake::NotePad",
                           QT_TRANSLATE_NOOP("pendrake::NotePad", "Finished/Save")};
const TrText kViewMemos{"pendrake::NotePad", QT_TRANSLATE_NOOP("pendrake::NotePad", "View Memos")};
const TrText kStopView{"pendrake::NotePad", QT_TRANSLATE_NOOP("pendrake::NotePad", "Stop View")};
const TrText kAlarmNotSet{"pendrake::NotePad",
                          QT_TRANSLATE_NOOP("pendrake::NotePad", "Alarm Not Set")};
const TrText kInputText{"pendrake::NotePad",
                        QT_TRANSLATE_NOOP("pendrake::NotePad",
                                          "Click 'Make New Memo' to leave a memo.\r\n"
                                          "Click 'View Memos' to view existing memos.")};

// The texts are translated when this is called, while the window is being constructed, and stay in
// that language for the life of the list.
UserRecordList::Rules memoRules() {
    return {
        .fileName = MemoRecord::kFileName,
        .recordLength = MemoRecord::kLength,
        .fileWhat = QCoreApplication::translate("pendrake::NotePad", "The memo file"),
        .readWhat = QCoreApplication::translate("pendrake::NotePad", "The memo file"),
        .tooMany = QCoreApplication::translate(
            "pendrake::NotePad",
            "Memos.dat holds %1 memos; the memo pad lists those among the first %2."),
        .match = PasswordMatch::FirstRecord,
        .owns = memos::recipientTest,
        .contains = memos::contains,
    };
}

} // namespace

NotePad::NotePad(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kNotePad, parent), list_(platform.dialogs, memoRules()) {
    setWindowTitle(tr("MemoPad"));
    // The controls come first: buildAlarms connects alarmPicture_, which is made here. The menus
    // in turn come before addStandardKeys, which refers to their items by name.
    buildControls();
    buildMenus();
    addStandardKeys({.exit = "exitmnu", .help = "bhlpmnu", .print = "prtmnu", .find = "mnufind"});
    buildAlarms();
    setInnerSize(4575, 5730);
    move(twipsToPixelsX(3075), twipsToPixelsY(1170));
}

NotePad::~NotePad() = default;

void NotePad::buildControls() {
    pictureCaptions_ = named(new QLabel(tr("      Update  Delete     Print      Find"
                                           "      Alarm     Help     Exit")),
                             "Label2");
    place(pictureCaptions_, 0, 0, 4575, 255);
    // After the boxes in the tab order: Update, Print and Alarm have no menu item.
    updatePicture_ = toolPicture("Image2", tr("Update"), "document-save", 360, 240, 375);
    deletePicture_ = toolPicture("Image1", tr("Delete"), "edit-delete", 960, 240, 375);
    printPicture_ = toolPicture("Image5", tr("Print"), "document-print", 1560, 240, 375);
    findPicture_ = toolPicture("Image6", tr("Find"), "edit-find", 2160, 240, 375);
    alarmPicture_ = toolPicture("Image7", windows::kAlarm, "appointment-soon", 2760, 240, 375);
    helpPicture_ = toolPicture("Image4", tr("Help"), "help-contents", 3360, 240, 375);
    exitPicture_ = toolPicture("Image3", tr("Exit"), "application-exit", 3840, 240, 375);

    makeButton_ = named(new QPushButton(kMakeNew), "Command1");
    place(makeButton_, 360, 720, 2055, 495);
    viewButton_ = named(new QPushButton(kViewMemos), "Command2");
    place(viewButton_, 2520, 720, 1695, 495);

    recipientCaption_ = named(new QLabel(tr("Memo to:")), "Label3");
    place(recipientCaption_, 360, 1320, 1335, 375);
    recipientBox_ = named(new QComboBox, "Combo1");
    recipientBox_->setEditable(true);
    // Every keystroke is a choice of its own: no completion, typed names join no list.
    recipientBox_->setCompleter(nullptr);
    recipientBox_->setInsertPolicy(QComboBox::NoInsert);
    place(recipientBox_, 1680, 1320, 2535, 360);
    recipientCaption_->setBuddy(recipientBox_);

    fromCaption_ = named(new QLabel(tr("From/About:")), "Label5");
    place(fromCaption_, 360, 1680, 1335, 375);
    fromBox_ = named(new QLineEdit, "Text2");
    place(fromBox_, 1680, 1680, 2535, 375);
    fromCaption_->setBuddy(fromBox_);

    stampLabel_ = named(new ValueLabel(tr("Memo Time And Date")), "Label4");
    place(stampLabel_, 360, 2040, 3855, 255);
    memoBox_ = named(new MemoTextBox(memos::kBoxLimit), "Text1");
    memoBox_->setAccessibleName(tr("Memo"));
    place(memoBox_, 360, 2280, 3855, 2535);
    stampLabel_->setBuddy(memoBox_);
    positionLabel_ = named(new ValueLabel(tr("Add Memo Mode")), "Label1");
    place(positionLabel_, 360, 4800, 3855, 255);
    alarmLabel_ = named(new ValueLabel(kAlarmNotSet), "Label6");
    place(alarmLabel_, 360, 5040, 3855, 255);

    memoBar_ = named(new QScrollBar(Qt::Horizontal), "HScroll1");
    memoBar_->setRange(0, 0);
    memoBar_->setSingleStep(1);
    memoBar_->setPageStep(1);
    memoBar_->setAccessibleName(tr("Memo"));
    memoBar_->setFocusPolicy(Qt::TabFocus);
    arrowKeysFollowDirection(memoBar_);
    place(memoBar_, 360, 5400, 3855, 255);

    // Texts from the file and the boxes show as typed, never as markup.
    for (QLabel* l : {pictureCaptions_, recipientCaption_, fromCaption_})
        l->setTextFormat(Qt::PlainText);
    setMemoText(kInputText);

    // As given: Command1, Text2, Text1, Combo1, Command2, HScroll1; then the pictures.
    QWidget* order[] = {makeButton_,   fromBox_,       memoBox_,       recipientBox_, viewButton_,
                        memoBar_,      updatePicture_, deletePicture_, printPicture_, findPicture_,
                        alarmPicture_, helpPicture_,   exitPicture_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens on the first of them, not on the first picture built.
    order[0]->setFocus();

    // Connected after the starting texts and ranges are set, so none of those runs a slot. The
    // Alarm picture is connected in buildAlarms.
    connect(makeButton_, &QPushButton::clicked, this, &NotePad::makeMemo);
    connect(viewButton_, &QPushButton::clicked, this, &NotePad::startViewing);
    connect(recipientBox_, &QComboBox::editTextChanged, this, &NotePad::selectUser);
    connect(memoBar_, &QScrollBar::valueChanged, this, &NotePad::scrollMemos);
    connect(updatePicture_, &QToolButton::clicked, this, &NotePad::updateMemo);
    connect(deletePicture_, &QToolButton::clicked, this, &NotePad::deleteMemo);
    connect(printPicture_, &QToolButton::clicked, this, &NotePad::printMemoCopies);
    connect(findPicture_, &QToolButton::clicked, this, &NotePad::findMemo);
    connect(helpPicture_, &QToolButton::clicked, this, &NotePad::help);
    connect(exitPicture_, &QToolButton::clicked, this, &NotePad::quit);
}

// Items that share a slot with a button toggle in the same way: mnuadd starts a memo or finishes
// it. Their texts stay fixed, as setMode changes only the captions of the two buttons.
void NotePad::buildMenus() {
    QMenu* file = addMenu("mnuFile", tr("&File"));
    printTextAction_ =
        addMenuItem(file, "prtmnu", tr("&Print This Memo (Text Only)"), &NotePad::printMemoText);
    printGraphicAction_ =
        addMenuItem(file, "mnuprintg", tr("Print This Memo(&Graphic)"), &NotePad::printMemoGraphic);
    exitAction_ = addMenuItem(file, "exitmnu", tr("E&xit"), &NotePad::quit);
    QMenu* edit = addMenu("editmnu", tr("&Edit  "));
    cutAction_ = addMenuItem(edit, "mnucut", tr("Cu&t from Memo"), &NotePad::cutFromMemo);
    copyAction_ = addMenuItem(edit, "mnucopy", tr("&Copy Memo"), &NotePad::copyMemo);
    pasteAction_ = addMenuItem(edit, "mnupaste", tr("&Paste to Memo"), &NotePad::pasteToMemo);
    QMenu* memosMenu = addMenu("mnuMemo", tr("&Memos"));
    makeAction_ =
        addMenuItem(memosMenu, "mnuadd", tr("&Make/Finish Making New Memo"), &NotePad::makeMemo);
    deleteAction_ = addMenuItem(memosMenu, "mnudelete", tr("&Delete Memo"), &NotePad::deleteMemo);
    findAction_ = addMenuItem(memosMenu, "mnufind", tr("F&ind"), &NotePad::findMemo);
    viewAction_ = addMenuItem(memosMenu, "mnuinput", tr("&View Memos"), &NotePad::startViewing);
    QMenu* helpMenu = addMenu("mnuHelp", tr("&Help"));
    aboutAction_ = addMenuItem(helpMenu, "mnuAbout", tr("&About"), &NotePad::about);
    addMenuSeparator(helpMenu, "hyp");
    basicHelpAction_ = addMenuItem(helpMenu, "bhlpmnu", tr("&Basic Help"), &NotePad::help);
}

void NotePad::setMode(Mode mode, const QString& line) {
    mode_ = mode;
    makeButton_->setText(mode == Mode::Making ? kFinishedSave : kMakeNew);
    viewButton_->setText(mode == Mode::Viewing ? kStopView : kViewMemos);
    // A null line keeps the present text; an empty one that is not null would clear it.
    // startViewing passes null because showMemoPosition writes the line soon after.
    if (!line.isNull()) positionLabel_->setText(line);
    // Typing goes into the new memo, not onto the button that would save it.
    if (mode == Mode::Making) fromBox_->setFocus();
}

// Takes text with the file's CR LF breaks; memoText() is the way back. Text from a record or for
// one should pass through this pair, since the box itself works with single line feeds.
void NotePad::setMemoText(const QString& storedText) {
    memoBox_->setPlainText(memos::toBoxText(storedText));
}

QString NotePad::memoText() const {
    return memos::toStoredText(memoBox_->toPlainText());
}

void NotePad::setBar(int minimum, int value, int maximum) {
    {
        // A new range must not move the list by itself: only the value set next counts.
        const QSignalBlocker block(memoBar_);
        memoBar_->setRange(minimum, maximum);
    }
    // Emits valueChanged only if the value differs from what the range left. From 5 in 1 to 5,
    // setBar(1, 2, 3) is first clamped to 3 silently, then signals 2; scrollMemos ignores that
    // when the list already stands at 2.
    memoBar_->setValue(value);
}

void NotePad::showAlarmLine() {
    // A date or a time alone is enough for an alarm line; only when both are empty is no alarm
    // shown.
    if (!(aldate_ + altime_).isEmpty())
        alarmLabel_->setText(tr("Alarm: ") + aldate_ + QStringLiteral("  ") + altime_);
    else
        alarmLabel_->setText(kAlarmNotSet);
}

// --- Load and Reload ---

void NotePad::load() {
    loadSteps();
}

void NotePad::activated() {
    // A memo being made is saved for the recipient it was typed for before the
    // box goes back to "All".
    if (making()) makeMemo();
    closeFiles();
    loadSteps();
    // Runs after the load because the search for the clicked memo needs the reopened file and the
    // new memoCount_.
    showRungMemo();
}

void NotePad::firstActivated() {
    showRungMemo();
}

void NotePad::closeFiles() {
    list_.close();
}

void NotePad::refreshAlarmKeys() {
    const FileStamp now = stampOf(MemoRecord::kFileName);
    const qint64 keys = std::min(memoCount_, RecordFile::kListLimit);
    // The keys are kept only if the stamp is the same and there is one for each record up to the
    // limit. A stamp with a negative size is never taken as a match, so the keys are then built
    // again.
    if (now.size >= 0 && now == keysFrom_ && alarmKeys_.count() == keys) return;
    keysFrom_ = now;
    alarmKeys_.build(memoFile_, keys);
}

void NotePad::loadSteps() {
    // A step that fails is told and passed over; the window still opens.
    list_.clear();
    newMemos_ = 0;
    // memoFile_ and userFile_ are references into list_, so this opens both and has to come before
    // the counts.
    list_.open();
    userCount_ = userFile_.count();
    // Needed before refreshAlarmKeys, which takes the number of keys from it, and later the base
    // for the number of an appended record.
    memoCount_ = memoFile_.count();
    // Both made again only when their file changed since.
    refreshAlarmKeys();
    userBoxList_.fill(*recipientBox_, userFile_, platform().dialogs);
    {
        // Putting "All" back is no choice of the person's; the Input mode entered
        // next lists nothing.
        const QSignalBlocker block(recipientBox_);
        // On a reload the mode can still be Viewing. Without the blocker selectUser would then
        // list and show memos that stopViewing clears again at once.
        recipientBox_->setEditText(memos::kAll);
    }
    stopViewing();
}

// --- modes ---

void NotePad::startViewing() {
    // Finishing the memo leaves Input mode behind, so the test below goes on to start viewing: one
    // click both saves and views.
    if (making()) makeMemo();
    if (!viewing()) {
        altime_.clear();
        aldate_.clear();
        newMemos_ = 0;
        // Set before the mode changes, so that selectUser returns early and the list is filled
        // once, by the call below.
        recipientBox_->setEditText(memos::kAll); // outside Viewing this lists nothing
        setMode(Mode::Viewing, QString());
        fillViewList();
    } else {
        stopViewing();
    }
}

void NotePad::stopViewing() {
    // The mode goes first: while it is still Viewing, putting "All" in the box would make
    // selectUser fill the list that is about to be cleared.
    setMode(Mode::Input, tr("Add Memo Mode"));
    recipientBox_->setEditText(memos::kAll);
    list_.clear();
    setBar(0, 0, 0);
    stampLabel_->setText(tr("Memo Time And Date"));
    alarmLabel_->setText(kAlarmNotSet);
    fromBox_->clear();
    setMemoText(kInputText);
}

// The first call starts a memo, the second saves it. The recipient box is not cleared at either
// end, so a name typed beforehand in Input mode is kept for the new memo.
void NotePad::makeMemo() {
    if (!making()) {
        ++newMemos_;
        // Has to come before Making is set, since stopViewing enters Input mode and writes its own
        // texts, which the steps below replace.
        if (viewing()) stopViewing();
        setMode(Mode::Making,
                tr("Adding New Memo Number ") + QString::number(newMemos_) + QLatin1Char('!'));
        altime_.clear();
        aldate_.clear();
        memoBox_->clear();
        fromBox_->clear();
        stampLabel_->setText(text::generalDate(platform().clock.now()));
        alarmLabel_->setText(tr("Click 'Alarm' to set an alarm for this Memo"));
        return;
    }
    // Making ends before the save. saveNewMemo can open a message box, and code that runs
    // meanwhile and tests making() must not save the same memo a second time.
    setMode(Mode::Input, QString::number(newMemos_) + tr(" New Memos!"));
    saveNewMemo();
    // The boxes are emptied only now because saveNewMemo reads the memo straight from them.
    setMemoText(kInputText);
    fromBox_->clear();
    alarmLabel_->setText(kAlarmNotSet);
}

void NotePad::saveNewMemo() {
    // Either box is enough: a memo with only a From line is saved, and so is one with only text.
    if (memoBox_->toPlainText().isEmpty() && fromBox_->text().isEmpty()) {
        platform().dialogs.message(
            tr("Insufficient information in the present Memo, it will not be saved"));
        memoBox_->clear();
        fromBox_->clear();
        stampLabel_->setText(tr("Memo Time and Date"));
        alarmLabel_->setText(kAlarmNotSet);
        return;
    }
    MemoRecord m;
    m.MemoTo = text::trimBlanks(recipientBox_->currentText());
    m.MemoFrom = text::trimBlanks(fromBox_->text());
    m.MemoStamp = text::trimBlanks(stampLabel_->text());
    m.MemoText = text::trimBlanks(memoText());
    // Both alarm fields are empty when no alarm was set, and toBytes then stores them as 30 blanks
    // each.
    m.MemoAlarmDate = aldate_;
    m.MemoAlarmTime = altime_;
    memo_ = m;
    const QByteArray bytes = m.toBytes();
    // The count and the alarm list grow only with a record that is in the file: a
    // failed append leaves the file, the count and the list as they were.
    if (memoFile_.write(memoCount_ + 1, bytes)) {
        // Records count from 1, so with 4 memos the new one was written as record 5 and the count
        // now becomes 5.
        ++memoCount_;
        // The key is made from the very bytes written and set under the record's number, which
        // keeps entry n matching record n without reading the file again.
        alarmKeys_.set(memoCount_, memos::alarmKey(bytes.constData()));
    } else {
        // Counted from the file rather than assumed, so the next append aims just past the last
        // record there.
        memoCount_ = memoFile_.count();
        platform().dialogs.message(tr("The most recent 'Add' record failed"));
    }
}

// --- choosing and showing ---

void NotePad::selectUser() {
    const QString chosen = recipientBox_->currentText();
    if (chosen.isEmpty() || !viewing()) return;
    if (chosen == memos::kAll) {
        fillViewList();
        return;
    }
    const Access access = list_.check(chosen, passwordPromptFor(chosen));
    if (access == Access::Refused) {
        // The change of text calls this slot again, and that inner call fills the list. Returning
        // afterwards avoids filling it a second time.
        recipientBox_->setEditText(memos::kAll); // lists the memos to "All"
        return;
    }
    fillViewList();
}

void NotePad::fillViewList() {
    if (making()) return;
    if (memoCount_ == 0)
        list_.clear();
    else
        list_.list(recipientBox_->currentText(), memoCount_); // on show: the last listed
    // Called for an empty list too, so that the memo shown before is removed and the "No Memos"
    // texts appear.
    showMemo();
}

void NotePad::showMemo() {
    if (making()) return;
    if (list_.onRecord()) {
        QByteArray bytes;
        // A record gone since the list was made shows as an empty memo.
        if (!list_.readCurrent(bytes)) bytes = QByteArray(MemoRecord::kLength, ' ');
        // fromBytes reads kLength bytes through a bare pointer, so the array must be at least that
        // long; the blank substitute above is made to that length.
        memo_ = MemoRecord::fromBytes(bytes);
        setMemoText(text::trimBlanks(memo_.MemoText));
        fromBox_->setText(text::trimBlanks(memo_.MemoFrom));
        // Kept in the members as well as shown, because setAlarm hands them to the dialog as the
        // present alarm.
        altime_ = text::trimBlanks(memo_.MemoAlarmTime);
        aldate_ = text::trimBlanks(memo_.MemoAlarmDate);
        stampLabel_->setText(memo_.MemoStamp);
        showAlarmLine();
    } else {
        memoBox_->clear();
        fromBox_->clear();
        stampLabel_->setText(tr("Memo Time and Date"));
        alarmLabel_->setText(kAlarmNotSet);
    }
    // Comes last because it compares memo_.MemoTo with the name in the box, and for an empty list
    // it writes over the texts just set.
    showMemoPosition();
}

void NotePad::showMemoPosition() {
    if (!viewing()) return;
    if (list_.size() > 0) {
        // The list's position is already final here, so if the bar signals a change, scrollMemos
        // finds the same value and returns instead of showing the memo again.
        setBar(1, int(list_.position()), int(list_.size()));
        const QString box = recipientBox_->currentText();
        // The last argument tells whether the memo is addressed to someone other than the name in
        // the box. Both sides are trimmed, as a stored "All" is padded to 25 characters and would
        // otherwise differ from "All".
        positionLabel_->setText(
            memos::positionLine(list_.position(), list_.size(), box,
                                text::trimBlanks(memo_.MemoTo) != text::trimBlanks(box)));
        return;
    }
    setBar(0, 0, 0);
    setMemoText(tr("No Memos to this user!"));
    fromBox_->clear();
    stampLabel_->setText(tr("Message Time And Date"));
    positionLabel_->setText(tr("No Memos Yet"));
}

void NotePad::scrollMemos(int value) {
    // The first test stops the bar's echo of a position already shown; the others drop the 0 of an
    // empty list and values past its end. Moving from 3 to 4 of 5 shows memo 4, whose setBar(1, 4,
    // 5) changes nothing, and the chain ends.
    if (value == list_.position() || value < 1 || value > list_.size()) return;
    list_.setPosition(value);
    showMemo();
}

void NotePad::closeEvent(QCloseEvent* e) {
    // Closing by the frame asks nothing: a memo being made is lost.
    stopAlarms();
    // Closed after the timers are stopped, so that no later tick starts an alarm check on closed
    // files.
    closeFiles();
    ModuleWindow::closeEvent(e);
}

} // namespace pendrake
