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

PendMain::PendMain(Platform& platform, QWidget* parent)
    : ModuleWindow(platform, windows::kPendMain, parent) {
    setWindowTitle(QStringLiteral("Pendrake/MemoPad"));
    setWindowIcon(
        artwork(QStringLiteral("pendrake"), QStringLiteral(":/pendrake/icons/pendrake.argb")));
    setInnerSize(6390, 5670);
    move(twipsToPixels(1350), twipsToPixels(1140));

    auto* backdrop = new Backdrop;
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    place(backdrop, 0, 0, 6390, 5670);

    Label1 = new QLabel(QStringLiteral("        Click The Appropriate Button to Enter        The "
                                       "Desired Application"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label1, 720, 240, 4935, 615);
    // Larger and bold, but never more than fits the label with the desktop's font,
    // and breaking where the blanks mean it to.
    QFont big = Label1->font();
    big.setBold(true);
    for (double scale = 1.25; scale > 0.7; scale -= 0.05) {
        big.setPointSizeF(Label1->font().pointSizeF() * scale);
        const QRect need = QFontMetrics(big).boundingRect(QRect(0, 0, Label1->width(), 10000),
                                                          Qt::TextWordWrap, Label1->text());
        const int firstLine = QFontMetrics(big).horizontalAdvance(Label1->text().left(45));
        if (need.height() <= Label1->height() && firstLine <= Label1->width()) break;
    }
    Label1->setFont(big);

    auto picture = [this](const char* name, const char* theme, const char* file,
                          const QString& word, int left, int top) {
        auto* p =
            new Picture(QString::fromLatin1(theme),
                        QStringLiteral(":/pendrake/icons/") + QString::fromLatin1(file), word);
        p->setObjectName(QString::fromLatin1(name));
        place(p, left, top, 1575, 1575);
        return p;
    };
    Image1 =
        picture("Image1", "call-start", "dialer.argb", QStringLiteral("Phone Dialer"), 720, 960);
    Image3 = picture("Image3", "x-office-address-book", "addresses.argb",
                     QStringLiteral("Addresses / Phone Records"), 2400, 960);
    Image2 = picture("Image2", "accessories-text-editor", "memopad.argb", QStringLiteral("MemoPad"),
                     4080, 960);
    Image4 = picture("Image4", "document-open-recent", "phonelog.argb", QStringLiteral("Phone Log"),
                     720, 3960);
    Image7 =
        picture("Image7", "system-users", "users.argb", QStringLiteral("User Info."), 2400, 3960);

    auto button = [this](const char* name, const QString& caption, int left, int top) {
        auto* b = new WrapButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        place(b, left, top, 1575, 615);
        return b;
    };
    // Created in the tab order: top row, bottom row, Exit.
    Command1 = button("Command1", QStringLiteral("Phone &Dialer"), 720, 2520);
    Command3 = button("Command3", QStringLiteral("    &Addresses / Phone Records"), 2400, 2520);
    Command2 = button("Command2", QStringLiteral("&MemoPad"), 4080, 2520);
    Command6 = button("Command6", QStringLiteral("Phone &Log"), 720, 3360);
    Command7 = button("Command7", QStringLiteral("&User Info."), 2400, 3360);
    Command5 = button("Command5", QStringLiteral("&Help"), 4080, 3360);
    // The Help menu has the same access key and comes first: with both holding it,
    // Alt+H would only move the focus between them. The button keeps its underlined
    // H and is reached by Tab and Space.
    Command5->setShortcut(QKeySequence());
    Command4 = button("Command4", QStringLiteral("E&xit"), 4080, 4920);
    backdrop->lower();

    filemnu = addMenu("filemnu", QStringLiteral("&File"));
    backmnu = addMenuItem(filemnu, "backmnu", QStringLiteral("&Back Up All Data Files"),
                          &PendMain::backmnu_Click);
    restoremnu = addMenuItem(filemnu, "restoremnu", QStringLiteral("&Restore Backed Up Files"),
                             &PendMain::restoremnu_Click);
    addMenuSeparator(filemnu, "hyp");
    Exitmnu = addMenuItem(filemnu, "Exitmnu", QStringLiteral("E&xit"), &PendMain::Command4_Click);
    helpmnu = addMenu("helpmnu", QStringLiteral("&Help"));
    aboutmnu =
        addMenuItem(helpmnu, "aboutmnu", QStringLiteral("&About"), &PendMain::aboutmnu_Click);
    addMenuSeparator(helpmnu, "hyp2");
    bhelp2 = addMenuItem(helpmnu, "bhelp2", QStringLiteral("&Basic Help"), &PendMain::bhelp2_Click);

    const auto dialer = [this] { openModule(windows::kPhonelst); };
    const auto records = [this] { openModule(windows::kPendRecs); };
    const auto memos = [this] { openModule(windows::kNotePad); };
    const auto log = [this] { openModule(windows::kPhoneLog); };
    const auto users = [this] { openModule(windows::kBook); };
    connect(Command1, &QPushButton::clicked, this, dialer);
    connect(Image1, &Picture::clicked, this, dialer);
    connect(Command3, &QPushButton::clicked, this, records);
    connect(Image3, &Picture::clicked, this, records);
    connect(Command2, &QPushButton::clicked, this, memos);
    connect(Image2, &Picture::clicked, this, memos);
    connect(Command6, &QPushButton::clicked, this, log);
    connect(Image4, &Picture::clicked, this, log);
    connect(Command7, &QPushButton::clicked, this, users);
    connect(Image7, &Picture::clicked, this, users);
    connect(Command5, &QPushButton::clicked, this, &PendMain::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &PendMain::Command4_Click);
}

void PendMain::openModule(const QString& window) {
    platform().windows.open(window);
}

void PendMain::Command4_Click() {
    if (platform().dialogs.message(
            QStringLiteral("Quitting Pendrake! Are You Sure You Want to Quit?"),
            QStringLiteral("Quit"), Buttons::OkCancel) != Answer::Ok)
        return;
    // Closing the launcher is what ends the program, with every window.
    close();
}

void PendMain::Command5_Click() {
    showHelp(platform().dialogs, kMainHelpText, kMainHelpTitle);
}
void PendMain::bhelp2_Click() {
    showHelp(platform().dialogs, kBriefHelpText, kMainHelpTitle);
}
void PendMain::aboutmnu_Click() {
    showAbout(platform().dialogs);
}
void PendMain::backmnu_Click() {
    backUpAllFiles(platform().dialogs);
}
void PendMain::restoremnu_Click() {
    restoreAllFiles(platform().dialogs);
}

} // namespace pendrake
