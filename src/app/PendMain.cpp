// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PendMain.h"

#include "Backup.h"
#include "HelpBox.h"
#include "HelpTexts.h"
#include "LauncherControls.h"
#include "Platform.h"
#include "Twips.h"

#include <QAction>
#include <QIcon>
#include <QLabel>

namespace pendrake {

namespace {
// Lays out the launcher as pairs of a picture and a button on fixed coordinates over a backdrop,
// adds the File and Help menus, and routes each control to a slot. The slots either open a module
// window by its identifier or run a dialog operation through the shared platform object. The
// constructor builds controls and menus before it connects the controls, because the connections
// use the pointers the building stored.
constexpr const char* kDialerPicture = "call-start";
constexpr const char* kRecordsPicture = "x-office-address-book";
constexpr const char* kMemoPicture = "accessories-text-editor";
constexpr const char* kLogPicture = "document-open-recent";
constexpr const char* kUsersPicture = "system-users";
} // namespace

// Static, so the names can be had before a launcher exists. buildControls uses the same constants;
// a new picture's constant has to be added to this loop too, or its name is missing from the list.
QStringList PendMain::pictureThemeNames() {
    QStringList names;
    for (const char* name :
         {kDialerPicture, kRecordsPicture, kMemoPicture, kLogPicture, kUsersPicture})
        names << QLatin1String(name);
    return names;
}

PendMain::PendMain(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPendMain, parent) {
    setWindowTitle(tr("Pendrake/MemoPad"));
    useProgramIcon();
    // The same extent as the backdrop in buildControls, so change both together or the drawing no
    // longer fills the window.
    setInnerSize(6390, 5670);
    // move() takes pixels. With 1440 twips to the inch, a 96 dpi screen has 15 to the pixel, which
    // puts the window at 90, 76.
    move(twipsToPixelsX(1350), twipsToPixelsY(1140));
    buildControls();
    buildMenus();
    // These names match the ones buildMenus gives to Exit and Basic Help; a rename there has to be
    // repeated here.
    addStandardKeys({.exit = "Exitmnu", .help = "bhelp2", .exitKey = Qt::CTRL | Qt::Key_Q});

    // A picture and its button share one slot, so mouse and keyboard users get the same command.
    connect(dialerButton_, &QPushButton::clicked, this, &PendMain::showDialer);
    connect(dialerPicture_, &Picture::clicked, this, &PendMain::showDialer);
    connect(recordsButton_, &QPushButton::clicked, this, &PendMain::showRecords);
    connect(recordsPicture_, &Picture::clicked, this, &PendMain::showRecords);
    connect(memoButton_, &QPushButton::clicked, this, &PendMain::showMemoPad);
    connect(memoPicture_, &Picture::clicked, this, &PendMain::showMemoPad);
    connect(logButton_, &QPushButton::clicked, this, &PendMain::showPhoneLog);
    connect(logPicture_, &Picture::clicked, this, &PendMain::showPhoneLog);
    connect(usersButton_, &QPushButton::clicked, this, &PendMain::showUsersBook);
    connect(usersPicture_, &Picture::clicked, this, &PendMain::showUsersBook);
    connect(helpButton_, &QPushButton::clicked, this, &PendMain::help);
    connect(exitButton_, &QPushButton::clicked, this, &PendMain::quit);
}

void PendMain::buildControls() {
    auto* backdrop = named(new Backdrop, "Backdrop");
    place(backdrop, 0, 0, 6390, 5670);

    // The blanks are layout: Prompt breaks at the run after "Enter", giving two lines, and the
    // leading run indents the first. A translation needs a run of at least two blanks to keep its
    // break.
    promptLabel_ = named(new Prompt(tr("        Click The Appropriate Button to "
                                       "Enter        The Desired Application")),
                         "Label1");
    promptLabel_->setTextFormat(Qt::PlainText);
    promptLabel_->setWordWrap(true);
    promptLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(promptLabel_, 720, 240, 4935, 615);

    // Columns step by 1680, a picture's 1575 plus a gap of 105: 720, 2400, 4080. In the lower row
    // the pictures stand under their buttons.
    auto picture = [this](const char* name, const char* theme, const char* file,
                          const QString& word, int left, int top) {
        auto* p = named(new Picture(QString::fromLatin1(theme),
                                    QStringLiteral(":/pendrake/icons/") + QString::fromLatin1(file),
                                    word),
                        name);
        place(p, left, top, 1575, 1575);
        return p;
    };
    dialerPicture_ = picture("Image1", kDialerPicture, "dialer.argb", tr("Phone Dialer"), 720, 960);
    recordsPicture_ = picture("Image3", kRecordsPicture, "addresses.argb",
                              tr("Addresses / Phone Records"), 2400, 960);
    memoPicture_ = picture("Image2", kMemoPicture, "memopad.argb", tr("MemoPad"), 4080, 960);
    logPicture_ = picture("Image4", kLogPicture, "phonelog.argb", tr("Phone Log"), 720, 3960);
    usersPicture_ = picture("Image7", kUsersPicture, "users.argb", tr("User Info."), 2400, 3960);

    auto button = [this](const char* name, const QString& caption, int left, int top) {
        auto* b = named(new WrapButton(caption), name);
        place(b, left, top, 1575, 615);
        return b;
    };
    // Created in the tab order: top row, bottom row, Exit.
    dialerButton_ = button("Command1", tr("Phone &Dialer"), 720, 2520);
    recordsButton_ = button("Command3", tr("    &Addresses / Phone Records"), 2400, 2520);
    memoButton_ = button("Command2", tr("&MemoPad"), 4080, 2520);
    logButton_ = button("Command6", tr("Phone &Log"), 720, 3360);
    usersButton_ = button("Command7", tr("&User Info."), 2400, 3360);
    helpButton_ = button("Command5", tr("&Help"), 4080, 3360);
    // The Help menu has the same access key and comes first: with both holding it,
    // Alt+H would only move the focus between them. The button keeps its underlined
    // H and is reached by Tab and Space.
    helpButton_->setShortcut(QKeySequence());
    exitButton_ = button("Command4", tr("E&xit"), 4080, 4920);
    // The backdrop covers the whole area, so it must be lowest among its siblings or it would
    // paint over the controls.
    backdrop->lower();
}

// Menu titles share the Alt keys with the buttons, which already use D, A, M, L, U and X; a new
// title needs another letter.
void PendMain::buildMenus() {
    fileMenu_ = addMenu("filemnu", tr("&File"));
    backUpAction_ =
        addMenuItem(fileMenu_, "backmnu", tr("&Back Up All Data Files"), &PendMain::backUp);
    restoreAction_ =
        addMenuItem(fileMenu_, "restoremnu", tr("&Restore Backed Up Files"), &PendMain::restore);
    addMenuSeparator(fileMenu_, "hyp");
    exitAction_ = addMenuItem(fileMenu_, "Exitmnu", tr("E&xit"), &PendMain::quit);
    helpMenu_ = addMenu("helpmnu", tr("&Help"));
    aboutAction_ = addMenuItem(helpMenu_, "aboutmnu", tr("&About"), &PendMain::about);
    addMenuSeparator(helpMenu_, "hyp2");
    basicHelpAction_ = addMenuItem(helpMenu_, "bhelp2", tr("&Basic Help"), &PendMain::basicHelp);
}

// Each brings its window to the front, making and loading it the first time.
void PendMain::showDialer() {
    // The launcher asks by identifier and keeps no pointer to the window.
    platform().windows.open(windows::kPhonelst);
}
void PendMain::showRecords() {
    platform().windows.open(windows::kPendRecs);
}
void PendMain::showMemoPad() {
    platform().windows.open(windows::kNotePad);
}
void PendMain::showPhoneLog() {
    platform().windows.open(windows::kPhoneLog);
}
void PendMain::showUsersBook() {
    platform().windows.open(windows::kBook);
}

// The Exit button and the menu item both come through here, so both ask first. Any answer but Ok
// leaves everything open.
void PendMain::quit() {
    if (platform().dialogs.message(tr("Quitting Pendrake! Are You Sure You Want to Quit?"),
                                   tr("Quit"), Buttons::OkCancel) != Answer::Ok)
        return;
    // Closing the launcher is what ends the program, with every window.
    close();
}

// tr() gets constants here, so the lookup happens at run time in this class's context; extraction
// tools find the texts only if they are marked where they are defined.
void PendMain::help() {
    showHelp(platform().dialogs, tr(kMainHelpText), tr(kMainHelpTitle));
}
void PendMain::basicHelp() {
    showHelp(platform().dialogs, tr(kBriefHelpText), tr(kMainHelpTitle));
}
void PendMain::about() {
    showAbout(platform().dialogs);
}
// No outcome is looked at here or in restore; both hand over just the dialogs.
void PendMain::backUp() {
    backUpAllFiles(platform().dialogs);
}
void PendMain::restore() {
    restoreAllFiles(platform().dialogs);
}

} // namespace pendrake
