// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtServices.h"
#include "TestMain.h"

#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace pendrake;

namespace {

// Runs `act` on the box once it is up (the box's own event loop is running).
template <typename Box> void whenUp(std::function<void(Box*)> act) {
    // Queue this before the dialog call: that call blocks in the box's event loop, and only there
    // does the timer fire. The timer holds its own copy of `act`, but variables that `act`
    // captures by reference must outlive the box. They do, because the blocking call returns
    // before the test function ends.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<Box*>(QApplication::activeModalWidget()) != nullptr);
        act(qobject_cast<Box*>(QApplication::activeModalWidget()));
    });
}

} // namespace

// Drives QtDialogs through real modal boxes. A test queues an action with whenUp, then calls the
// dialog method, which returns once the action has closed the box. The action notes what the box
// showed in local variables, and the checks run afterwards, mostly outside the box's event loop.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a file made by one of them is not
    // found by the next.
    void init() { work_ = std::make_unique<test::WorkDir>(); }
    void cleanup() {
        // No box may be left open for the next test.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        work_.reset();
    }

    void buttonsAndAnswers_data();
    void buttonsAndAnswers();
    void escapeAnswers_data();
    void escapeAnswers();
    void titleTextAndIcon();
    void lineBreaksAndPlainText();
    void parentIsTheActiveWindow();
    void aBoxAfterABoxBelongsToTheSameWindow();
    void titlesShowWholeAndLongPromptsWrap_data();
    void titlesShowWholeAndLongPromptsWrap();
    void inputAnswers_data();
    void inputAnswers();
    void hiddenInputEchoesNothingReadable();
    void fileBoxes();

private:
    std::unique_ptr<test::WorkDir> work_;
};

// Buttons and answers travel as int, a type that QTest can store and print without any
// registration. The rows cover each button set with a press that confirms and, where there is one,
// a press that declines.
void DialogsTest::buttonsAndAnswers_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<int>>("shown"); // QMessageBox::StandardButton
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    const QList<int> okOnly{QMessageBox::Ok};
    const QList<int> okCancel{QMessageBox::Ok, QMessageBox::Cancel};
    const QList<int> yesNo{QMessageBox::Yes, QMessageBox::No};
    const QList<int> yesNoCancel{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    QTest::newRow("OK") << int(Buttons::Ok) << okOnly << int(QMessageBox::Ok) << int(Answer::Ok);
    QTest::newRow("OK of OK/Cancel")
        << int(Buttons::OkCancel) << okCancel << int(QMessageBox::Ok) << int(Answer::Ok);
    QTest::newRow("Cancel") << int(Buttons::OkCancel) << okCancel << int(QMessageBox::Cancel)
                            << int(Answer::Cancel);
    QTest::newRow("Yes") << int(Buttons::YesNo) << yesNo << int(QMessageBox::Yes)
                         << int(Answer::Yes);
    QTest::newRow("No") << int(Buttons::YesNo) << yesNo << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("No of three") << int(Buttons::YesNoCancel) << yesNoCancel << int(QMessageBox::No)
                                 << int(Answer::No);
    QTest::newRow("Cancel of three") << int(Buttons::YesNoCancel) << yesNoCancel
                                     << int(QMessageBox::Cancel) << int(Answer::Cancel);
}

void DialogsTest::buttonsAndAnswers() {
    QFETCH(int, buttons);
    QFETCH(QList<int>, shown);
    QFETCH(int, press);
    QFETCH(int, answer);
    QList<int> seen;
    int defaultButton = -1;
    // Everything is read from the box before the click, because the click ends the modal loop and
    // with it the box's time on screen. The captured locals carry the findings out to the checks
    // below.
    whenUp<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            seen << int(box->standardButton(b));
        defaultButton = int(box->standardButton(box->defaultButton()));
        box->button(QMessageBox::StandardButton(press))->click();
    });
    QtDialogs dialogs;
    QCOMPARE(int(dialogs.message("Question?", kDefaultTitle, Buttons(buttons))), answer);
    // Which buttons are shown matters here, not how the box arranges them, so both lists are
    // sorted before they are compared. For Yes/No/Cancel the test therefore accepts any layout but
    // no missing or additional button.
    std::sort(seen.begin(), seen.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(seen, shown);
    // The first button is the default, as Enter expects.
    QCOMPARE(defaultButton,
             int(shown.contains(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes));
}

// Escape has to give an answer for every button set: Cancel where there is one, No where only Yes
// and No are offered, and Ok when it is the sole button. A key pressed to get away from a question
// thus never confirms it.
void DialogsTest::escapeAnswers_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(Buttons::Ok) << int(Answer::Ok);
    QTest::newRow("OK/Cancel") << int(Buttons::OkCancel) << int(Answer::Cancel);
    QTest::newRow("Yes/No: the safe No") << int(Buttons::YesNo) << int(Answer::No);
    QTest::newRow("Yes/No/Cancel") << int(Buttons::YesNoCancel) << int(Answer::Cancel);
}

void DialogsTest::escapeAnswers() {
    QFETCH(int, buttons);
    QFETCH(int, answer);
    // The key goes to the box itself and not to one of its buttons, so the answer does not depend
    // on which button has the focus.
    whenUp<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QtDialogs dialogs;
    QCOMPARE(int(dialogs.message("Delete?", kDefaultTitle, Buttons(buttons))), answer);
}

void DialogsTest::titleTextAndIcon() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenUp<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    // The text comes first and the title second, the reverse of QMessageBox's static functions.
    // The checks on both values would fail if the two were swapped on the way to the box.
    dialogs.message("Pendrake v1.5", "About the Pendrake Program", Buttons::Ok, Icon::Information);
    QCOMPARE(title, QStringLiteral("About the Pendrake Program"));
    QCOMPARE(text, QStringLiteral("Pendrake v1.5"));
    QCOMPARE(icon, QMessageBox::Information);

    // `title` and `icon` still hold the first box's values at this point, so the default title and
    // the missing icon checked below can only have been read from the second box.
    whenUp<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message("Record saved");
    QCOMPARE(title, QStringLiteral("PENDRAKE"));
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void DialogsTest::lineBreaksAndPlainText() {
    QString text;
    // Starts as AutoText, the setting under which Qt would guess whether a text is markup, so the
    // final check passes only if the box was set to plain text.
    Qt::TextFormat format = Qt::AutoText;
    whenUp<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Yes)->click();
    });
    QtDialogs dialogs;
    // As the find command words it: a line feed, then a carriage return.
    const QString asked = "Displayed is Record Number  1 containing the Text '<b>Mary</b>'\n\r"
                          "Would you like to find the next?\r\nA\rB";
    // Each break must come out as one line feed: "\n\r" and "\r\n" count as one break and not two,
    // and a lone "\r" counts as well. The three breaks here give four lines, and the double blank
    // before the record number stays.
    QCOMPARE(dialogs.message(asked, "Found", Buttons::YesNo), Answer::Yes);
    QCOMPARE(text, QStringLiteral("Displayed is Record Number  1 containing the Text "
                                  "'<b>Mary</b>'\nWould you like to find the next?\nA\nB"));
    // A record's text never becomes markup.
    QCOMPARE(format, Qt::PlainText);
}

void DialogsTest::parentIsTheActiveWindow() {
    QWidget window;
    window.show();
    window.activateWindow();
    // Activation is handled by the window system and may take a while. Without the wait, the box
    // could be raised before there is an active window to find.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* parent = nullptr;
    whenUp<QMessageBox>([&](QMessageBox* box) {
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // No parent is passed, so the dialog code has to find the window by itself.
    QtDialogs().message("Over the window");
    QCOMPARE(parent, &window);
}

// A box raised while another is up, or right after it, is over the window the first
// was over, centred on it; never over the box, nor a hidden window of its own.
void DialogsTest::aBoxAfterABoxBelongsToTheSameWindow() {
    QWidget window;
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QtDialogs dialogs;
    QList<QWidget*> parents;
    QList<QPoint> centres;
    // Takes the common base QDialog, so that message boxes and input boxes can be noted in the
    // same two lists.
    const auto note = [&](QDialog* box) {
        parents << box->parentWidget();
        centres << box->geometry().center();
    };
    whenUp<QMessageBox>([&](QMessageBox* first) {
        note(first);
        // Queued from inside the first box's action, so it fires in the loop of the input call
        // below. That call returns once the second box is rejected, and only then is the first one
        // clicked; the notes are therefore in the order first, second, third.
        whenUp<QInputDialog>([&](QInputDialog* second) {
            note(second);
            second->reject();
        });
        dialogs.input("While the first is up");
        first->button(QMessageBox::Ok)->click();
    });
    dialogs.message("First");
    // This box comes up straight after the first has closed, when the window may not have become
    // active again; it must still get that window as its parent.
    whenUp<QMessageBox>([&](QMessageBox* third) {
        note(third);
        third->button(QMessageBox::Ok)->click();
    });
    dialogs.message("After the first");
    QCOMPARE(parents, (QList<QWidget*>{&window, &window, &window}));
    // The distance is the horizontal plus the vertical offset, which leaves some room for frames
    // and rounding: 25 across and 15 down make 40 and pass, 30 and 15 make 45 and fail.
    for (const QPoint& c : centres)
        QVERIFY2((c - window.geometry().center()).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
}

void DialogsTest::titlesShowWholeAndLongPromptsWrap_data() {
    QTest::addColumn<bool>("input");
    QTest::newRow("message") << false;
    QTest::newRow("input") << true;
}

// A narrow box is still as wide as its title needs; a prompt wider than the screen
// wraps inside the box, its text as written.
void DialogsTest::titlesShowWholeAndLongPromptsWrap() {
    QFETCH(bool, input);
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString title = QStringLiteral("Phone Number Update Successful For This User");
    // The repeated sentence contains no line break, so any wrapping on screen has to come from the
    // box.
    const QString prompt =
        QStringLiteral("Enter the number of the serial port the modem is connected to, from 1 "
                       "to 16; the setting is kept for the next time the dialer is used. ")
            .repeated(4);
    int width = 0, titleWidth = 0, screenWidth = 0;
    QString shown;
    const auto look = [&](QDialog* box) {
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(title);
        screenWidth = box->screen()->availableGeometry().width();
        // A box can hold more than one label, an icon for instance, so the longest label text is
        // taken to be the prompt.
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().size() > shown.size()) shown = l->text();
        box->reject();
    };
    QtDialogs dialogs;
    if (input) {
        whenUp<QInputDialog>(look);
        dialogs.input(QStringLiteral("Port?"), title);
    } else {
        whenUp<QMessageBox>(look);
        dialogs.message(QStringLiteral("OK"), title);
    }
    // The prompts "OK" and "Port?" are much shorter than the title, so a box sized by its contents
    // alone would fail this check.
    QVERIFY2(width > titleWidth, qPrintable(QStringLiteral("%1 of %2").arg(width).arg(titleWidth)));
    // `look` replaces `shown` only with a longer text, so a text left from the first box must not
    // take part in the second search.
    shown.clear();
    if (input) {
        whenUp<QInputDialog>(look);
        dialogs.input(prompt);
    } else {
        whenUp<QMessageBox>(look);
        dialogs.message(prompt);
    }
    QVERIFY2(width <= screenWidth,
             qPrintable(QStringLiteral("%1 of %2").arg(width).arg(screenWidth)));
    // An exact match means that the label does the wrapping: no line feeds were put into the text,
    // and nothing was cut off, not even the blank at the end.
    QCOMPARE(shown, prompt);
}

void DialogsTest::inputAnswers_data() {
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typed"); // empty: leave the default
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::newRow("default accepted") << "1"
                                      << "" << true << "1";
    QTest::newRow("typed") << "0.10"
                           << "0.25" << true << "0.25";
    // Blanks at both ends belong to the answer; trimming them would change what the user typed.
    QTest::newRow("blanks kept") << ""
                                 << "  Mary  " << true << "  Mary  ";
    // Neither the default "1" nor the typed "5" may come back after Escape, so a caller sees the
    // same empty string whatever was in the field.
    QTest::newRow("cancelled gives empty") << "1"
                                           << "5" << false << "";
}

void DialogsTest::inputAnswers() {
    QFETCH(QString, defaultText);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QString shownDefault, title, label;
    whenUp<QInputDialog>([&](QInputDialog* box) {
        // Read before any typing, because textValue() follows the edit field and would give the
        // typed text later on.
        shownDefault = box->textValue();
        title = box->windowTitle();
        label = box->labelText();
        if (!typed.isEmpty()) {
            QLineEdit* edit = box->findChild<QLineEdit*>();
            // Selecting first makes the typed text replace the default. Otherwise "0.25" could be
            // added to "0.10" and give "0.100.25".
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        if (accept)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QtDialogs dialogs;
    // The prompt's "\r\n" has to reach the label as a single line feed, the same rule that message
    // texts follow.
    QCOMPARE(dialogs.input("How Many copies\r\ndo you want to print", "Print", defaultText),
             answer);
    QCOMPARE(shownDefault, defaultText);
    QCOMPARE(title, QStringLiteral("Print"));
    QCOMPARE(label, QStringLiteral("How Many copies\ndo you want to print"));
}

void DialogsTest::hiddenInputEchoesNothingReadable() {
    // Starts as Normal, so that the later Password check proves the mode was read from the box.
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    QString displayed;
    whenUp<QInputDialog>([&](QInputDialog* box) {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::keyClicks(edit, "secret");
        mode = edit->echoMode();
        displayed = edit->displayText();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.input("Enter the password", kDefaultTitle, QString(), true),
             QStringLiteral("secret"));
    QCOMPARE(mode, QLineEdit::Password);
    // The field shows one masking character per typed letter, which makes 6 for "secret", while
    // the call still returns the real text.
    QVERIFY(!displayed.contains("secret"));
    QCOMPARE(displayed.size(), 6);

    // `mode` holds Password from the first box, so finding Normal afterwards shows that hiding
    // applies to one call and does not carry over to the next.
    whenUp<QInputDialog>([&](QInputDialog* box) {
        mode = box->findChild<QLineEdit*>()->echoMode();
        box->reject();
    });
    QCOMPARE(dialogs.input("Name?"), QString());
    QCOMPARE(mode, QLineEdit::Normal);
}

void DialogsTest::fileBoxes() {
    const QString filter = QStringLiteral("vCard files (*.vcf *.vcard);;All files (*)");
    {
        // The inner block closes the file before the box opens. The file has to exist, because a
        // box in ExistingFile mode accepts nothing else.
        QFile cards(work_->file("cards.vcf"));
        QVERIFY(cards.open(QIODevice::WriteOnly));
    }
    QtDialogs dialogs;
    QStringList seen;
    whenUp<QFileDialog>([&](QFileDialog* box) {
        // The filter string is split at ";;", so the title and two filters make three entries in
        // `seen`.
        seen << box->windowTitle() << box->nameFilters();
        QCOMPARE(box->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(box->fileMode(), QFileDialog::ExistingFile);
        // The directory is set before the file is selected, since the bare name is looked up in
        // the box's current directory.
        box->setDirectory(work_->path());
        box->selectFile(QStringLiteral("cards.vcf"));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and being virtual it still runs QFileDialog's own version.
        static_cast<QDialog*>(box)->accept(); // as the Open or Save button does
    });
    QCOMPARE(dialogs.openFileName(QStringLiteral("Import vCards"), filter),
             work_->file("cards.vcf"));
    QCOMPARE(seen, (QStringList{"Import vCards", "vCard files (*.vcf *.vcard)", "All files (*)"}));

    // The next box starts where the last file was chosen, offers the name and
    // gives a name typed without one its extension.
    QString start;
    whenUp<QFileDialog>([&](QFileDialog* box) {
        start = box->directory().absolutePath();
        QCOMPARE(box->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(box->selectedFiles().value(0).endsWith(QStringLiteral("/Ann.vcf")));
        // The name has no extension, and the result checked below is "export.vcf": of the two
        // patterns in the first filter, *.vcf and *.vcard, the first one's ending is expected.
        box->selectFile(QStringLiteral("export"));
        static_cast<QDialog*>(box)->accept(); // as the Open or Save button does
    });
    QCOMPARE(
        dialogs.saveFileName(QStringLiteral("Export vCards"), QStringLiteral("Ann.vcf"), filter),
        work_->file("export.vcf"));
    QCOMPARE(start, work_->path());

    // A rejected box gives an empty name, which is how a caller recognises that no file was
    // chosen.
    whenUp<QFileDialog>([](QFileDialog* box) { box->reject(); });
    QCOMPARE(dialogs.openFileName(QStringLiteral("Import vCards"), filter), QString());
}

PENDRAKE_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
