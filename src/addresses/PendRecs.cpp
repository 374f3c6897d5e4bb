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

const QString& kAll = UserRecord::kAll;
const QString kStopView = QStringLiteral("Stop View");
const QString kView = QStringLiteral("View Address/Phone Records");
const QString kFinishedSave = QStringLiteral("Finished/Save");
const QString kBeginPrompt = QStringLiteral("Click 'Make...' or 'View..' to Begin");

} // namespace

PendRecs::PendRecs(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPendRecs, parent) {
    setWindowTitle(QStringLiteral("Addresses/Phone Records"));
    buildLayout();
    buildMenu();
    setInnerSize(5055, 4845);
    move(twipsToPixels(1860), twipsToPixels(1560));
}

PendRecs::~PendRecs() = default;

void PendRecs::buildLayout() {
    Image7 = toolPicture("Image7", QStringLiteral("Update"), "document-save",
                         QStyle::SP_DialogSaveButton, 0, 0, 495);
    Image3 = toolPicture("Image3", QStringLiteral("Delete"), "edit-delete", QStyle::SP_TrashIcon,
                         600, 0, 495);
    Image5 = toolPicture("Image5", QStringLiteral("Sort"), "view-sort-ascending",
                         QStyle::SP_ArrowDown, 1200, 0, 480);
    Image6 = toolPicture("Image6", QStringLiteral("Find"), "edit-find",
                         QStyle::SP_FileDialogContentsView, 1800, 0, 495);
    Image4 = toolPicture("Image4", QStringLiteral("Undo"), "edit-undo", QStyle::SP_ArrowBack, 2400,
                         0, 495);
    Image1 = toolPicture("Image1", windows::kEnvelope, "mail-message-new", QStyle::SP_FileIcon,
                         3120, 0, 495);
    Picture2 = toolPicture("Picture2", QStringLiteral("Help"), "help-contents",
                           QStyle::SP_DialogHelpButton, 3960, 0, 495);
    Picture1 = toolPicture("Picture1", QStringLiteral("Exit"), "application-exit",
                           QStyle::SP_DialogCloseButton, 4560, 0, 495);
    Label10 = named(new QLabel(QStringLiteral("Update  Delete     Sort       Find     Undo     "
                                              "Envelope        Help      Exit")),
                    "Label10");
    place(Label10, 0, 480, 5055, 255);
    Line1 = named(new QFrame, "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    place(Line1, 0, 1290, 5055, 60);
    Line2 = named(new QFrame, "Line2");
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    place(Line2, 0, 1890, 5055, 60);

    Command1 = named(new QPushButton(QStringLiteral("Make New Record")), "Command1");
    place(Command1, 0, 720, 1935, 495);
    Command2 = named(new QPushButton(kView), "Command2");
    place(Command2, 2040, 720, 3015, 495);
    Label11 = named(new QLabel(QStringLiteral("User:")), "Label11");
    place(Label11, 0, 1440, 615, 375);
    Combo1 = named(new QComboBox, "Combo1");
    Combo1->setEditable(true);
    // The text is looked up after every key as typed; no completion, no new items.
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    place(Combo1, 720, 1440, 2415, 360);
    Label11->setBuddy(Combo1);
    Command3 = named(new QPushButton(QStringLiteral("Change User Info")), "Command3");
    place(Command3, 3240, 1440, 1815, 375);

    auto box = [this](QLabel*& label, QLineEdit*& edit, const char* ln, const char* en,
                      const char* caption, int top) {
        label = named(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(ln));
        edit = named(new QLineEdit, QString::fromLatin1(en));
        place(label, 0, top, 1575, 375);
        place(edit, 1800, top, 3255, 375);
        label->setBuddy(edit);
    };
    box(Label1, Text1, "Label1", "Text1", "Name:", 2040);
    box(Label2, Text2, "Label2", "Text2", "Address:", 2400);
    box(Label3, Text3, "Label3", "Text3", "City/State/Zip:", 2760);
    box(Label4, Text4, "Label4", "Text4", "Country/Other:", 3120);

    // A white entry label, opened by a click, with its caption label as buddy.
    auto clickable = [this](QLabel* caption, const char* name, const QString& text,
                            const QString& spoken, int left, int top, int width) {
        auto* l = named(new ClickLabel(text), QString::fromLatin1(name));
        whiteBackground(l);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setValueName(spoken);
        place(l, left, top, width, 375);
        caption->setBuddy(l);
        return l;
    };
    Label5 = named(new QLabel(QStringLiteral("Telephone:")), "Label5");
    place(Label5, 0, 3600, 1575, 375);
    Label6 = clickable(Label5, "Label6", QStringLiteral("Click here to enter phone number"),
                       QStringLiteral("Telephone"), 1800, 3600, 3255);

    Frame1 = named(new QGroupBox(QStringLiteral("RatePeriod")), "Frame1");
    place(Frame1, 0, 4080, 975, 735);
    Option1 = named(new QRadioButton(QStringLiteral("Minute"), Frame1), "Option1");
    Option1->setGeometry(twipsRect(120, 240, 855, 195));
    Option2 = named(new QRadioButton(QStringLiteral("Hour"), Frame1), "Option2");
    Option2->setGeometry(twipsRect(120, 480, 735, 195));
    Option1->setChecked(true);

    Label7 = named(new QLabel(QStringLiteral("Call rate")), "Label7");
    place(Label7, 960, 4080, 855, 375);
    Label9 = clickable(Label7, "Label9", QStringLiteral("0.10"), QStringLiteral("Call rate"), 960,
                       4440, 855);
    Label8 = named(new QLabel(QStringLiteral("Record Number")), "Label8");
    place(Label8, 1920, 4080, 3135, 375);
    HScroll1 = named(new QScrollBar(Qt::Horizontal), "HScroll1");
    HScroll1->setRange(0, 0);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setAccessibleName(QStringLiteral("Address/phone record"));
    // A scroll bar takes no focus by default; without it the list could only be
    // browsed with the mouse.
    HScroll1->setFocusPolicy(Qt::TabFocus);
    arrowKeysFollowDirection(HScroll1);
    place(HScroll1, 1920, 4440, 3135, 375);

    // Texts from the files and the user box are shown as they are, never as markup.
    for (QLabel* l : {static_cast<QLabel*>(Label6), static_cast<QLabel*>(Label9), Label8})
        l->setTextFormat(Qt::PlainText);

    // Tab order as the controls are listed, then the pictures, so that every
    // command (Update has no menu item) can be reached without the mouse.
    for (QToolButton* b : {Image7, Image3, Image5, Image6, Image4, Image1, Picture2, Picture1})
        b->setFocusPolicy(Qt::TabFocus);
    QWidget* order[] = {Command1, Command2, Combo1,  Command3, Text1,  Text2,    Text3,
                        Text4,    Label6,   Option1, Option2,  Label9, HScroll1, Image7,
                        Image3,   Image5,   Image6,  Image4,   Image1, Picture2, Picture1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Image7, &QToolButton::clicked, this, &PendRecs::Update_Click);
    connect(Image3, &QToolButton::clicked, this, &PendRecs::Delete_Click);
    connect(Image5, &QToolButton::clicked, this, &PendRecs::Sort_Click);
    connect(Image6, &QToolButton::clicked, this, &PendRecs::Find_Click);
    connect(Image4, &QToolButton::clicked, this, &PendRecs::Undo_Click);
    connect(Image1, &QToolButton::clicked, this, &PendRecs::Envelope_Click);
    connect(Picture2, &QToolButton::clicked, this, &PendRecs::Help_Click);
    connect(Picture1, &QToolButton::clicked, this, &PendRecs::Exit_Click);
    connect(Command1, &QPushButton::clicked, this, &PendRecs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PendRecs::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PendRecs::Command3_Click);
    connect(Combo1, &QComboBox::editTextChanged, this, &PendRecs::Combo1_Change);
    connect(Combo1, &QComboBox::activated, this, &PendRecs::Combo1_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &PendRecs::HScroll1_Change);
    connect(Label6, &ClickLabel::clicked, this, &PendRecs::Label6_Click);
    connect(Label9, &ClickLabel::clicked, this, &PendRecs::Label9_Click);
}

void PendRecs::buildMenu() {
    QMenu* file = addMenu("filemnu", QStringLiteral("&File"));
    prtthis = addMenuItem(file, "prtthis", QStringLiteral("&Print This User's Records"),
                          &PendRecs::PrintUser_Click);
    prtenv =
        addMenuItem(file, "prtenv", QStringLiteral("Print an Envelope"), &PendRecs::Envelope_Click);
    impvcards = addMenuItem(file, "impvcards", QStringLiteral("&Import vCards..."),
                            &PendRecs::ImportVCards_Click);
    expvcards = addMenuItem(file, "expvcards", QStringLiteral("Expor&t vCards..."),
                            &PendRecs::ExportVCards_Click);
    addMenuSeparator(file, "hyp");
    exitmnu = addMenuItem(file, "exitmnu", QStringLiteral("E&xit"), &PendRecs::Exit_Click);
    QMenu* edit = addMenu("mnuedit", QStringLiteral("E&dit"));
    mnucopy = addMenuItem(edit, "mnucopy", QStringLiteral("&Copy Address"), &PendRecs::Copy_Click);
    findmnu = addMenuItem(edit, "findmnu", QStringLiteral("F&ind"), &PendRecs::Find_Click);
    QMenu* recs = addMenu("recs", QStringLiteral("&Records"));
    addmnu = addMenuItem(recs, "addmnu", QStringLiteral("&Add"), &PendRecs::Command1_Click);
    delmnu = addMenuItem(recs, "delmnu", QStringLiteral("&Delete"), &PendRecs::Delete_Click);
    undomnu = addMenuItem(recs, "undomnu", QStringLiteral("&Undo"), &PendRecs::Undo_Click);
    srtmnu = addMenuItem(recs, "srtmnu", QStringLiteral("&Sort"), &PendRecs::Sort_Click);
    QMenu* help = addMenu("hlpmnu1", QStringLiteral("&Help"));
    abtmnu = addMenuItem(help, "abtmnu", QStringLiteral("&About"), &PendRecs::About_Click);
    addMenuSeparator(help, "helphyp");
    bhelpmnu = addMenuItem(help, "bhelpmnu", QStringLiteral("&Basic Help"), &PendRecs::Help_Click);
}

bool PendRecs::viewing() const {
    return Command2->text() == kStopView;
}
bool PendRecs::adding() const {
    return Command1->text() == kFinishedSave;
}

void PendRecs::setBar(int minimum, int value, int maximum) {
    {
        // A new range must not move the list on its own: only the value set
        // next counts, and the scroll steps ignore a value equal to listPos.
        const QSignalBlocker block(HScroll1);
        HScroll1->setRange(minimum, maximum);
    }
    HScroll1->setValue(value);
}

void PendRecs::emptyBoxes() {
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

// --- opening and activation ---

void PendRecs::load() {
    openingSteps();
    loadedBook_ = stampOf(UserRecord::kFileName);
    loadedPhone_ = stampOf(AddressRecord::kFileName);
}

void PendRecs::activated() {
    // A record being added belongs to the user it was typed for: save it before the
    // reload puts "All" into the user box, or it would be shared with everyone.
    if (adding()) FinishedSave();
    closeFiles();
    openingSteps();
}

void PendRecs::firstActivated() {
    // Straight after the load, which ran these same steps: again only if a file
    // changed since, or the window is no longer as the load left it.
    const bool asLoaded = !viewing() && !adding() && Combo1->currentText() == kAll &&
                          stampOf(UserRecord::kFileName) == loadedBook_ &&
                          stampOf(AddressRecord::kFileName) == loadedPhone_;
    if (!asLoaded) activated();
}

void PendRecs::closeFiles() {
    bookFile.close();
    phoneFile.close();
}

void PendRecs::openingSteps() {
    // A file that cannot be opened leaves its list empty; the person is told why.
    openRecords(bookFile, UserRecord::kFileName, UserRecord::kLength,
                QStringLiteral("The users file"));
    userCount = bookFile.count();
    openRecords(phoneFile, AddressRecord::kFileName, AddressRecord::kLength,
                QStringLiteral("The address/phone records"));
    recordCount = phoneFile.count();
    const QByteArray names = storedUserNames(bookFile);
    QByteArray last;
    if (userCount > 0 && bookFile.read(userCount, last)) user = UserRecord::fromBytes(last);
    {
        const QSignalBlocker block(Combo1);
        // The same names as last time: the list stands (a long list is slow to build).
        if (names != listedNames_ || Combo1->count() == 0) {
            Combo1->clear();
            Combo1->addItems(userBoxItems(names));
            listedNames_ = names;
        }
    }
    if (userCount > kMaxListedUsers && !toldManyUsers_) {
        toldManyUsers_ = true;
        platform().dialogs.message(
            QStringLiteral("Book.dat holds %1 users; the user box lists the first %2.")
                .arg(userCount)
                .arg(kMaxListedUsers));
    }
    Combo1->setEditText(kAll);
    Command2->setText(kStopView);
    StopView();
}

// --- modes ---

void PendRecs::StopView() {
    if (adding()) FinishedSave();
    Command2->setText(kView);
    Combo1->setEditText(kAll);
    listCount = 0;
    listPos = 0;
    addingRecord = false;
    setBar(0, 0, 0);
    Label8->setText(QStringLiteral("Add Address Mode"));
    emptyBoxes();
    Label6->setText(kBeginPrompt);
}

void PendRecs::View() {
    if (adding()) FinishedSave();
    Combo1->setEditText(kAll);
    Command2->setText(kStopView);
    LoadUserList();
    listPos = listCount;
    ShowRecord();
}

void PendRecs::Command2_Click() {
    if (viewing())
        StopView();
    else
        View();
}

// --- the user box ---

void PendRecs::Combo1_Change() {
    markTextChanged();
    ChooseUser();
    // A password box's own event loop may have let the reset run; the pick that
    // caused this change reports itself straight after it, and must still find it.
    markTextChanged();
}

void PendRecs::Combo1_Click() {
    // Picking the item already shown changes no text, but is still a choice.
    if (textJustChanged_) {
        textJustChanged_ = false;
        return;
    }
    ChooseUser();
}

void PendRecs::markTextChanged() {
    textJustChanged_ = true;
    // A pick from the list changes the text and then reports the pick at once;
    // by the next turn of the event loop the change no longer stands for a pick.
    QTimer::singleShot(0, this, [this] { textJustChanged_ = false; });
}

void PendRecs::ChooseUser() {
    if (addingRecord || !viewing()) return;
    const QString name = text::trimBlanks(Combo1->currentText());
    if (name == kAll) {
        LoadUserList();
        return;
    }
    const Access access = checkPassword(platform().dialogs, bookFile, name, passwordPromptFor(name),
                                        PasswordMatch::FirstWithPassword);
    if (access == Access::Refused) Combo1->setEditText(kAll);
    LoadUserList();
}

// --- the list ---

void PendRecs::LoadUserList() {
    if (addingRecord) return;
    const QString sel = text::trimBlanks(Combo1->currentText());
    userList.clear();
    listCount = 0;
    listPos = 0;
    recordCount = phoneFile.count();
    const qint64 limit = std::min(recordCount, RecordFile::kListLimit);
    if (!ownedRecords(phoneFile, sel, limit, userList)) userList.clear();
    if (recordCount > limit && !toldTooMany_) {
        toldTooMany_ = true;
        platform().dialogs.message(
            QStringLiteral("Phone.dat holds %1 records; the list holds those among the first %2.")
                .arg(recordCount)
                .arg(limit));
    }
    listCount = static_cast<qint64>(userList.size());
    QByteArray last;
    if (recordCount > 0 && phoneFile.read(recordCount, last))
        record = AddressRecord::fromBytes(last);
    listPos = listCount;
    ShowRecord();
}

void PendRecs::ShowRecord() {
    if (addingRecord) return;
    if (listCount > 0 && listPos >= 1 && listPos <= listCount) {
        QByteArray bytes;
        if (!phoneFile.read(userList[std::size_t(listPos - 1)], bytes))
            bytes = QByteArray(AddressRecord::kLength, ' '); // gone since the list was made
        record = AddressRecord::fromBytes(bytes);
        Text1->setText(text::trimBlanks(record.AddrName));
        Text2->setText(text::trimBlanks(record.AddrStreet));
        Text3->setText(text::trimBlanks(record.AddrCity));
        Text4->setText(text::trimBlanks(record.AddrCountry));
        // A record stored without a number asks for one, as a record being added does.
        const QString phone = text::trimBlanks(record.AddrPhone);
        Label6->setText(isEnterPhonePrompt(phone) ? kEnterPhonePrompt : phone);
        if (record.AddrRatePeriod == QLatin1String("0"))
            Option1->setChecked(true);
        else if (record.AddrRatePeriod == QLatin1String("1"))
            Option2->setChecked(true);
        Label9->setText(text::trimBlanks(record.AddrRate));
    } else if (listCount == 0) {
        emptyBoxes();
        Label6->setText(QStringLiteral("No Address/Phone Records"));
    }
    ShowRecordPosition();
}

void PendRecs::ShowRecordPosition() {
    if (adding()) {
        setBar(1, 1, 1);
        Label8->setText(QStringLiteral("Adding a New Record!"));
        return;
    }
    if (listCount > 0) {
        setBar(1, int(listPos), int(listCount));
        if (!addingRecord)
            Label8->setText(QStringLiteral("Record No. ") + text::number(listPos) +
                            QStringLiteral(" 0f ") + text::number(listCount) +
                            QStringLiteral(" For ") + text::trimBlanks(record.AddrOwner));
        else
            Label8->setText(QStringLiteral("Adding a New Record!"));
        return;
    }
    if (!addingRecord) {
        setBar(0, 0, 0);
        Label8->setText(QStringLiteral("No Records for ") +
                        text::trimBlanks(Combo1->currentText()) + QStringLiteral(" !"));
    } else {
        setBar(1, 1, 1);
        Label8->setText(QStringLiteral("Adding a New Record!"));
    }
}

void PendRecs::HScroll1_Change(int value) {
    if (!viewing()) {
        setBar(1, 1, 1);
        return;
    }
    if (value != listPos) {
        listPos = value;
        ShowRecord();
    }
}

// --- small commands ---

void PendRecs::Command3_Click() {
    platform().windows.open(windows::kBook);
}

void PendRecs::Envelope_Click() {
    EnvelopeAddresses addresses;
    addresses.mailingAddress = {Text1->text(), Text2->text(), Text3->text(), Text4->text()};
    const QString shown = Combo1->currentText();
    if (shown != kAll) {
        QByteArray users;
        bookFile.readAll(users);
        const qsizetype n = std::min<qsizetype>(users.size() / UserRecord::kLength, userCount);
        for (qsizetype i = 0; i < n; ++i) {
            user = UserRecord::fromBytes(users.constData() + i * UserRecord::kLength);
            if (user.UserName == shown)
                addresses.returnAddress = {user.UserName, user.UserAddress, user.UserCity,
                                           user.UserCountry};
        }
    }
    platform().windows.open(windows::kEnvelope, QVariant::fromValue(addresses));
}

void PendRecs::Help_Click() {
    showHelp(platform().dialogs, kAddressHelpText, kAddressHelpTitle);
}

void PendRecs::About_Click() {
    showAbout(platform().dialogs);
}

void PendRecs::Exit_Click() {
    if (adding()) FinishedSave();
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
