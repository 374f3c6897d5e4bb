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

Book::Book(Platform& platform, QWidget* parent) : ModuleWindow(platform, windows::kBook, parent) {
    setWindowTitle(QStringLiteral("Users Information Book"));
    setWindowIcon(themeIcon("x-office-address-book", QStyle::SP_FileDialogDetailedView));
    setInnerSize(4935, 4140);
    move(twipsToPixels(1980), twipsToPixels(1710));
    buildControls();
    buildMenus();
}

Book::~Book() = default;

void Book::buildControls() {
    // Tab reaches the pictures after the boxes, so Update (which has no menu item) works
    // from the keyboard.
    Image5 = toolPicture("Image5", QStringLiteral("Update"), "document-save",
                         QStyle::SP_DialogSaveButton, 0, 0, 495);
    Image3 = toolPicture("Image3", QStringLiteral("Delete"), "edit-delete", QStyle::SP_TrashIcon,
                         600, 0, 495);
    Image1 = toolPicture("Image1", QStringLiteral("Sort"), "view-sort-ascending",
                         QStyle::SP_ArrowDown, 1200, 0, 480);
    Image6 = toolPicture("Image6", QStringLiteral("Find"), "edit-find",
                         QStyle::SP_FileDialogContentsView, 1800, 0, 495);
    Image4 = toolPicture("Image4", QStringLiteral("Undo"), "edit-undo", QStyle::SP_ArrowBack, 2400,
                         0, 495);
    Image7 = toolPicture("Image7", QStringLiteral("Password"), "dialog-password",
                         QStyle::SP_MessageBoxWarning, 3000, 0, 495);
    Picture2 = toolPicture("Picture2", QStringLiteral("Help"), "help-contents",
                           QStyle::SP_DialogHelpButton, 3960, 0, 495);
    Picture1 = toolPicture("Picture1", QStringLiteral("Exit"), "application-exit",
                           QStyle::SP_DialogCloseButton, 4440, 0, 495);

    Label10 = new QLabel(QStringLiteral("Update  Delete    Sort       Find      Undo  Password     "
                                        "     Help    Exit"));
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setTextFormat(Qt::PlainText);
    place(Label10, 0, 480, 4935, 255);
    // The words stand under the pictures; the window shrinks the font if the line would not fit.

    Command1 = new QPushButton(kMakeNew);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 0, 720, 2055, 495);
    Command2 = new QPushButton(kView);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 2160, 720, 2775, 495);

    Line1 = new QFrame;
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    place(Line1, 0, 1320 - 15, 4920, 30);

    auto label = [this](const char* name, const QString& caption, int top) {
        auto* l = new QLabel(caption);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        place(l, 0, top, 1575, 375);
        return l;
    };
    auto box = [this](const char* name, int top) {
        auto* t = new QLineEdit;
        t->setObjectName(QLatin1String(name));
        place(t, 1680, top, 3255, 375);
        return t;
    };
    Label1 = label("Label1", QStringLiteral("User Name:"), 1440);
    Text1 = box("Text1", 1440);
    Label2 = label("Label2", QStringLiteral("Address:"), 1800);
    Text2 = box("Text2", 1800);
    Label3 = label("Label3", QStringLiteral("City/State/Zip:"), 2160);
    Text3 = box("Text3", 2160);
    Label4 = label("Label4", QStringLiteral("Country/Other:"), 2520);
    Text4 = box("Text4", 2520);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Label4->setBuddy(Text4);

    Label5 = label("Label5", QStringLiteral("Phone Number:"), 3000);
    Label6 = new ClickLabel(kPhonePrompt);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setTextFormat(Qt::PlainText);
    whiteBackground(Label6);
    Label6->setFocusPolicy(Qt::TabFocus);
    Label6->setAccessibleDescription(
        QStringLiteral("Click, or press Space, to enter the phone number"));
    place(Label6, 1680, 3000, 3255, 375);
    Label5->setBuddy(Label6);

    Label8 = new QLabel(QStringLiteral("Record Number"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setTextFormat(Qt::PlainText);
    place(Label8, 1680, 3480, 3255, 255);

    HScroll1 = new QScrollBar(Qt::Horizontal);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(1, 1);
    HScroll1->setAccessibleName(QStringLiteral("User record"));
    // A scroll bar takes no focus by default; without it the users could only be
    // browsed with the mouse.
    HScroll1->setFocusPolicy(Qt::TabFocus);
    arrowKeysFollowDirection(HScroll1);
    place(HScroll1, 1680, 3720, 3255, 375);

    // The given order first; then the phone label, the scroll bar and the pictures,
    // so every command can be reached without the mouse.
    QWidget* order[] = {Command1, Command2, Text1,  Text2,  Text3,  Text4,  Label6,   HScroll1,
                        Image5,   Image3,   Image1, Image6, Image4, Image7, Picture2, Picture1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, &Book::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Book::Command2_Click);
    connect(Image5, &QToolButton::clicked, this, &Book::Update_Click);
    connect(Image3, &QToolButton::clicked, this, &Book::Delete_Click);
    connect(Image1, &QToolButton::clicked, this, &Book::Sort_Click);
    connect(Image6, &QToolButton::clicked, this, &Book::Find_Click);
    connect(Image4, &QToolButton::clicked, this, &Book::Undo_Click);
    connect(Image7, &QToolButton::clicked, this, &Book::Password_Click);
    connect(Picture2, &QToolButton::clicked, this, &Book::Help_Click);
    connect(Picture1, &QToolButton::clicked, this, &Book::Exit_Click);
    connect(Label6, &ClickLabel::clicked, this, &Book::Label6_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Book::HScroll1_Change);
}

void Book::buildMenus() {
    QMenu* file = addMenu("mnufile", QStringLiteral("&File"));
    addMenuItem(file, "prntusers", QStringLiteral("Print Users' Records"), &Book::Print_Click);
    addMenuSeparator(file, "fhyp");
    addMenuItem(file, "exitmnu", QStringLiteral("E&xit"), &Book::Exit_Click);

    QMenu* edit = addMenu("editmnu", QStringLiteral("&Edit"));
    addMenuItem(edit, "mnucopy", QStringLiteral("&Copy Address"), &Book::Copy_Click);
    addMenuItem(edit, "mnufind", QStringLiteral("F&ind"), &Book::Find_Click);

    QMenu* rec = addMenu("recmnu", QStringLiteral("&Records"));
    addMenuItem(rec, "mnuadd", QStringLiteral("&Add"), &Book::Command1_Click);
    addMenuItem(rec, "mnudelete", QStringLiteral("&Delete"), &Book::Delete_Click);
    addMenuItem(rec, "srtmnu", QStringLiteral("&Sort"), &Book::Sort_Click);
    addMenuItem(rec, "mnundo", QStringLiteral("&Undo Present Record Changes"), &Book::Undo_Click);
    addMenuItem(rec, "mnupwrd", QStringLiteral("Set &Password"), &Book::Password_Click);

    QMenu* help = addMenu("mnuhlp", QStringLiteral("&Help"));
    addMenuItem(help, "mnuabout", QStringLiteral("&About"), &Book::About_Click);
    addMenuSeparator(help, "hyp");
    addMenuItem(help, "bhelp", QStringLiteral("&Basic Help"), &Book::Help_Click);
}

void Book::load() {
    openRecords(bookFile, kBookFile, UserRecord::kLength, QStringLiteral("The users file"));
    userCount = bookFile.count();
    currentUser = 0;
    // A window closed while adding comes back idle too.
    Command1->setText(kMakeNew);
    stopViewing();
}

void Book::closeEvent(QCloseEvent* e) {
    // Closing by the frame drops a user being added, as the person chose not to save it.
    bookFile.close();
    ModuleWindow::closeEvent(e);
}

bool Book::viewing() const {
    return Command2->text() == kStopView;
}
bool Book::adding() const {
    return Command1->text() == kFinished;
}

void Book::setScroll(int min, int max, int value) {
    // The range is set without notice so the handler never sees a value clamped
    // on the way; a value that ends up changed is then reported once, as the final one.
    const int before = HScroll1->value();
    {
        const QSignalBlocker block(HScroll1);
        HScroll1->setRange(min, max);
    }
    if (HScroll1->value() != value)
        HScroll1->setValue(value);
    else if (before != value)
        HScroll1_Change(value);
}

void Book::setBoxes(const QString& name, const QString& address, const QString& city,
                    const QString& country) {
    Text1->setText(name);
    Text2->setText(address);
    Text3->setText(city);
    Text4->setText(country);
}

bool Book::readCurrent() {
    QByteArray rec;
    if (currentUser < 1 || !bookFile.read(currentUser, rec)) return false;
    buffer = UserRecord::fromBytes(rec);
    return true;
}

void Book::ShowUser() {
    if (userCount != 0) {
        readCurrent();
        setBoxes(text::trimBlanks(buffer.UserName), text::trimBlanks(buffer.UserAddress),
                 text::trimBlanks(buffer.UserCity), text::trimBlanks(buffer.UserCountry));
        Label6->setText(text::trimBlanks(buffer.UserPhone));
    } else {
        setBoxes({}, {}, {}, {});
        Label6->setText(kNoUsers);
    }
    ShowPosition();
}

void Book::ShowPosition() {
    if (adding()) {
        setScroll(1, 1, 1);
    } else if (userCount > 0) {
        const int last = static_cast<int>(std::min(userCount, kMaxUsers));
        setScroll(1, last, static_cast<int>(std::min(currentUser, kMaxUsers)));
        Label8->setText(positionText(currentUser, userCount));
    } else {
        setScroll(0, 0, 0);
        Label8->setText(kNoUsersPosition);
    }
}

void Book::HScroll1_Change(int value) {
    if (!viewing()) {
        setScroll(1, 1, 1);
    } else if (value != currentUser) {
        currentUser = value;
        ShowUser();
    }
}

void Book::startViewing() {
    Command2->setText(kStopView);
    if (userCount > 0) {
        currentUser = 1;
        setScroll(1, static_cast<int>(std::min(userCount, kMaxUsers)), 1);
    }
    ShowUser();
}

void Book::stopViewing() {
    Command2->setText(kView);
    addrec = 0;
    setScroll(1, 1, 1);
    currentUser = 0;
    Label8->setText(kAddMode);
    setBoxes({}, {}, {}, {});
    Label6->setText(kBegin);
}

UserRecord Book::fromBoxes() const {
    UserRecord u = buffer;
    u.UserName = text::trimBlanks(Text1->text());
    u.UserAddress = text::trimBlanks(Text2->text());
    u.UserCity = text::trimBlanks(Text3->text());
    u.UserCountry = text::trimBlanks(Text4->text());
    u.UserPhone = Label6->text();
    return u;
}

} // namespace pendrake
