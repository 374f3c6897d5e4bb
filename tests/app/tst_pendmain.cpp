// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "HelpBox.h"
#include "HelpTexts.h"
#include "PendMain.h"
#include "ProbeWindow.h"
#include "TestMain.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// Joins with CRLF, the line break the expected help texts carry. An empty entry makes a blank
// line: {"a", "", "b"} gives a, CRLF, CRLF, b. A last entry that is empty leaves the text ending
// in one CRLF.
QString lines(const QStringList& l) {
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

// Drives the launcher window through its real controls and checks what reaches the window registry
// and the scripted dialogs. QTest runs init() before and cleanup() after each data row, so a row
// starts with the launcher open and no module window yet. A function named like a test plus
// "_data" supplies that test's rows. Boxes must be scripted in tp->dialogs before the click or key
// that raises them.
class TestPendMain : public QObject, AppFixture {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> ended;
    // Turns null by itself when the window is deleted, which the quitting tests rely on to see
    // that the launcher is really gone.
    QPointer<QWidget> main;
    // Shared by the probe windows, which write entries such as "Book:load" into it. Tests count or
    // filter these by their suffix.
    QStringList log;

    // Looks up a child of the launcher by object name, at any depth; main must not be null.
    // Several callers use the result without a check, so the warning is what tells which name was
    // missing.
    template <typename T = QWidget> T* control(const char* name) {
        T* c = main->findChild<T*>(QString::fromLatin1(name));
        if (!c) qWarning("no control %s", name);
        return c;
    }
    QAction* action(const char* name) { return control<QAction>(name); }

private slots:
    // start() has to come first, because the registry and platform are used right after it. The
    // log is emptied here because one test object serves all rows.
    void init() {
        start();
        log.clear();
        registry->registerWindow("PendMain", [this] { return new PendMain(*platform); });
        registry->setMainWindow("PendMain");
        // Stand-ins for the module windows.
        for (const char* name : {"Phonelst", "PendRecs", "NotePad", "PhoneLog", "Book"}) {
            // The factory below may run long after this loop step, so it holds its own copy of the
            // name instead of the loop's pointer.
            const QString n = QString::fromLatin1(name);
            registry->registerWindow(n, [this, n] { return new ProbeWindow(*platform, n, log); });
        }
        // The spy is in place before the launcher opens, so an end signal sent during opening
        // would be counted too.
        ended = std::make_unique<QSignalSpy>(registry.get(), &WindowRegistry::programEnded);
        registry->open("PendMain");
        main = registry->find("PendMain");
        // A failure here keeps QTest from running the test function, so the tests can use main
        // without checking it first.
        QVERIFY(main);
    }
    // The dialog check sits here for all rows, which is why tests that script a box can end right
    // after the click. It reads tp and so comes before finish(); the spy, which watches the
    // registry, is dropped before that as well.
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        ended.reset();
        finish();
    }

    // In a dark scheme the launcher's drawing takes the dark window colour, so its prompt,
    // drawn in the scheme's light text colour, reads; so in a light scheme.
    void promptReadsInTheSchemesColours_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark") << QColor(35, 38, 41) << QColor(230, 230, 230);
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(20, 20, 20);
    }
    void promptReadsInTheSchemesColours() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        const QPalette old = QApplication::palette();
        // From this one colour QPalette derives its other roles and uses it for the window
        // background too. The derived text would be plain black or white, so the row's own text
        // colour is set afterwards.
        QPalette scheme(window);
        scheme.setColor(QPalette::WindowText, text);
        QApplication::setPalette(scheme);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto* prompt = main->findChild<QLabel*>("Label1");
        // Grabs the window over the label's rectangle, not the label alone, so the picture holds
        // whatever the launcher draws behind the text.
        const QImage shot =
            main->grab(QRect(prompt->mapTo(main, QPoint(0, 0)), prompt->size())).toImage();
        // The palette belongs to the whole application, so it is put back as soon as the picture
        // is taken, ahead of the colour checks, which leave the function when they fail.
        QApplication::setPalette(old);
        QMap<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++counts[shot.pixel(x, y)];
        // Text covers less area than what lies behind it, so the most frequent colour is the
        // background. The map's iterators compare by count, and key() then gives the colour.
        const QRgb ground = std::max_element(counts.cbegin(), counts.cend()).key();
        // Compares grey levels, not exact colours. The dark window (35, 38, 41) has grey 37, so 8
        // to 66 passes; the light one has grey 239, so 210 and up passes.
        QVERIFY2(std::abs(qGray(ground) - qGray(window.rgb())) < 30,
                 qPrintable(QColor(ground).name()));
        // Smoothed glyph edges blend into the background, so near matches count as ink. For the
        // dark row that is grey 191 and up, for the light row 59 and below; neither range meets
        // the accepted background range, so background pixels cannot be counted.
        int inked = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (std::abs(qGray(it.key()) - qGray(text.rgb())) < 40) inked += it.value();
        QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
    }

    // The prompt breaks where its run of blanks is, whatever the font's widths: its
    // second line holds "The Desired Application" whole, in the window's own font.
    void promptBreaksAtItsBlanks() {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto* prompt = main->findChild<QLabel*>("Label1");
        QCOMPARE(prompt->font(), main->font());
        const QImage shot = prompt->grab().toImage();
        // Takes the bottom right corner as background, which holds as long as no glyph reaches
        // that pixel.
        const QRgb ground = shot.pixel(shot.width() - 1, shot.height() - 1);
        QList<QPair<int, int>> lines; // first and last inked column of each band of rows
        bool inBand = false;
        // Finds text lines as bands of pixel rows with ink. A row with ink after a blank one opens
        // a band, and further rows widen it: ink at 40 to 200 and then 38 to 205 gives {38, 205}.
        for (int y = 0; y < shot.height(); ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < shot.width(); ++x)
                if (std::abs(qGray(shot.pixel(x, y)) - qGray(ground)) > 60) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first >= 0 && !inBand) lines.append({first, last});
            if (first >= 0) {
                lines.back().first = std::min(lines.back().first, first);
                lines.back().second = std::max(lines.back().second, last);
            }
            // One row without ink closes the band, so two text lines need just a single blank row
            // between them to be counted apart.
            inBand = first >= 0;
        }
        QCOMPARE(lines.size(), 2);
        const QFontMetrics m(prompt->font());
        // The caption starts with eight blanks, which must survive as an indent on the first line,
        // while the second line starts without them. Asking for more than six leaves room for the
        // glyphs' own side space.
        QVERIFY(lines[0].first > lines[1].first + m.horizontalAdvance(QStringLiteral("      ")));
        // The advance width includes the space around the outer glyphs, and last minus first is
        // one less than the number of columns, hence the allowance of 3. A line that lost a word
        // would be far narrower.
        QVERIFY2(lines[1].second - lines[1].first >=
                     m.horizontalAdvance(QStringLiteral("The Desired Application")) - 3,
                 qPrintable(QString::number(lines[1].second - lines[1].first)));
    }

    void windowAndInnerArea() {
        QCOMPARE(main->windowTitle(), QString("Pendrake/MemoPad"));
        auto* mw = qobject_cast<QMainWindow*>(main.data());
        // The central widget is measured because the window's own size would include the menu bar.
        // At 15 twips to the pixel, 6390 by 5670 is 426 by 378, and the position below is 90, 76.
        QCOMPARE(mw->centralWidget()->size(), QSize(twipsToPixelsX(6390), twipsToPixelsY(5670)));
        QCOMPARE(mw->pos(), QPoint(twipsToPixelsX(1350), twipsToPixelsY(1140)));
        QVERIFY(!main->windowIcon().isNull());
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        // The numbers are left, top, width and height in twips; the QRect only carries them to the
        // test, which converts them. The object name doubles as the row name.
        auto row = [](const char* n, const QString& c, int l, int t, int w, int h) {
            QTest::newRow(n) << QString(n) << c << QRect(l, t, w, h);
        };
        row("Label1",
            "        Click The Appropriate Button to Enter        The Desired Application", 720,
            240, 4935, 615);
        row("Command1", "Phone &Dialer", 720, 2520, 1575, 615);
        row("Command3", "    &Addresses / Phone Records", 2400, 2520, 1575, 615);
        row("Command2", "&MemoPad", 4080, 2520, 1575, 615);
        row("Command6", "Phone &Log", 720, 3360, 1575, 615);
        row("Command7", "&User Info.", 2400, 3360, 1575, 615);
        row("Command5", "&Help", 4080, 3360, 1575, 615);
        row("Command4", "E&xit", 4080, 4920, 1575, 615);
        // An empty caption means that no text is compared. The pictures reach slightly into the
        // button row below: 960 + 1575 = 2535, while Command1 starts at 2520.
        row("Image1", "", 720, 960, 1575, 1575);
        row("Image3", "", 2400, 960, 1575, 1575);
        row("Image2", "", 4080, 960, 1575, 1575);
        row("Image4", "", 720, 3960, 1575, 1575);
        row("Image7", "", 2400, 3960, 1575, 1575);
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QWidget* c = control(qPrintable(name));
        QVERIFY(c);
        QCOMPARE(c->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // isVisible() is true only when the parents are shown too, so this also needs the launcher
        // to be on screen after init().
        QVERIFY(c->isVisible());
        // Button texts are compared with their ampersands, so a changed access key fails here. The
        // cast to QLabel is reached only by rows with a caption that are not buttons, which is
        // Label1.
        if (auto* b = qobject_cast<QPushButton*>(c))
            QCOMPARE(b->text(), caption);
        else if (!caption.isEmpty())
            QCOMPARE(qobject_cast<QLabel*>(c)->text(), caption);
    }

    void picturesNameWhatTheyOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::newRow("Image1") << "Image1"
                                << "Phone Dialer";
        QTest::newRow("Image3") << "Image3"
                                << "Addresses / Phone Records";
        QTest::newRow("Image2") << "Image2"
                                << "MemoPad";
        QTest::newRow("Image4") << "Image4"
                                << "Phone Log";
        QTest::newRow("Image7") << "Image7"
                                << "User Info.";
    }
    void picturesNameWhatTheyOpen() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        auto* p = control<QLabel>(qPrintable(name));
        QVERIFY(p);
        // The pictures show no text, so the accessible name and the tool tip are what tells a user
        // where they lead.
        QCOMPARE(p->accessibleName(), word);
        QCOMPARE(p->toolTip(), word);
        QVERIFY(!p->pixmap().isNull());
    }

    void menus() {
        auto* bar = qobject_cast<QMainWindow*>(main.data())->menuBar();
        QStringList titles;
        // The object name sits on the menu and the title on its action in the bar, so both are
        // joined into one string, as in "filemnu=&File".
        for (QAction* a : bar->actions())
            titles << a->menu()->objectName() + "=" + a->text();
        QCOMPARE(titles, (QStringList{"filemnu=&File", "helpmnu=&Help"}));
        // Turns a menu into strings, with separators marked "|-". Comparing whole lists also
        // catches a wrong order or an extra item.
        auto items = [](QMenu* m) {
            QStringList out;
            for (QAction* a : m->actions())
                out << a->objectName() + (a->isSeparator() ? QString("|-") : "=" + a->text());
            return out;
        };
        QCOMPARE(items(control<QMenu>("filemnu")),
                 (QStringList{"backmnu=&Back Up All Data Files",
                              "restoremnu=&Restore Backed Up Files", "hyp|-", "Exitmnu=E&xit"}));
        QCOMPARE(items(control<QMenu>("helpmnu")),
                 (QStringList{"aboutmnu=&About", "hyp2|-", "bhelp2=&Basic Help"}));
    }

    void buttonsAndPicturesOpenTheirWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("window");
        // Rows come from the launcher's module table, so a new entry is tested without a change
        // here, provided init() registers a window under its name.
        for (const LauncherModule& m : kLauncherModules)
            QTest::newRow(m.window) << m.button << m.picture << m.window;
    }
    void buttonsAndPicturesOpenTheirWindow() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, window);
        QTest::mouseClick(control(qPrintable(picture)), Qt::LeftButton);
        QWidget* w = registry->find(window);
        QVERIFY(w && w->isVisible());
        // The button shows the same single window; the launcher stays usable.
        QTest::mouseClick(control(qPrintable(button)), Qt::LeftButton);
        // The same pointer, one creation and one load entry together show that the second click
        // reused the window instead of replacing it.
        QCOMPARE(registry->find(window), w);
        QCOMPARE(registry->created(window), 1);
        QCOMPARE(log.count(window + ":load"), 1);
        QVERIFY(main->isVisible());
    }

    void pressingOnAPictureAndLeavingDoesNotOpen() {
        QWidget* p = control("Image1");
        QTest::mousePress(p, Qt::LeftButton);
        // The press lands in the middle of the picture and the release just past its right edge.
        // Opening on the press alone would make this fail.
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(p->width() + 5, 2));
        QCOMPARE(registry->find("Phonelst"), nullptr);
    }

    void severalModulesStayOpenTogether() {
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
        QTest::mouseClick(control("Command6"), Qt::LeftButton);
        QTest::mouseClick(control("Command7"), Qt::LeftButton);
        for (const char* w : {"Phonelst", "PhoneLog", "Book"})
            QVERIFY2(registry->find(w) && registry->find(w)->isVisible(), w);
    }

    void accessKeysOpenWindows() {
        QVERIFY(QTest::qWaitForWindowActive(main));
        // An access key animates the click, which lands a moment later.
        QTest::keyClick(main, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(registry->find("Phonelst"));
        // The module window just opened may have taken activation, and access keys only work in
        // the active window, so the launcher is brought back before the next key.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(registry->find("Book"));
    }

    // Both the Help menu and Command5 carry the access key H. The menu must win Alt+H without
    // raising the button's box, and the button must still be reachable with Tab.
    void altHOpensTheHelpMenuAndTheButtonStaysReachable() {
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto* mw = qobject_cast<QMainWindow*>(main.data());
        auto* help = control<QMenu>("helpmnu");
        QTest::keyClick(main, Qt::Key_H, Qt::AltModifier); // no box is scripted: none may come
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(mw->menuBar()->activeAction(), help->menuAction());
        QTest::keyClick(help, Qt::Key_Escape);
        // The first Escape closes the open menu, but the menu bar can keep keyboard control; the
        // second one releases it.
        QTest::keyClick(mw->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());

        auto* button = control<QPushButton>("Command5");
        QCOMPARE(button->text(), QString("&Help"));
        control("Command1")->setFocus();
        // The limit of ten steps ends the loop when Tab never reaches the button, and the check
        // after it then fails.
        for (int i = 0; i < 10 && !button->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        tp->dialogs.expectMessage(kMainHelpText, kMainHelpTitle, Buttons::Ok, Answer::Ok,
                                  Icon::Information);
        QTest::keyClick(button, Qt::Key_Space);
    }

    void quitCancelKeepsEverything_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Command4") << false;
        QTest::newRow("Exitmnu") << true;
    }
    void quitCancelKeepsEverything() {
        QFETCH(bool, byMenu);
        // Opens a module first, so that a cancelled quit has a window it could wrongly close.
        QTest::mouseClick(control("Command3"), Qt::LeftButton);
        QWidget* records = registry->find("PendRecs");
        tp->dialogs.expectMessage("Quitting Pendrake! Are You Sure You Want to Quit?", "Quit",
                                  Buttons::OkCancel, Answer::Cancel);
        if (byMenu)
            action("Exitmnu")->trigger();
        else
            QTest::mouseClick(control("Command4"), Qt::LeftButton);
        // Windows may be deleted later than they are closed. Running the pending deletions now
        // makes the checks below notice a window that was only waiting to go.
        flushDeletes();
        QVERIFY(main && main->isVisible());
        // Compared before the pointer is used, since a plain pointer would not show that its
        // window had been deleted.
        QCOMPARE(registry->find("PendRecs"), records);
        QVERIFY(records->isVisible());
        QCOMPARE(ended->count(), 0);
        QCOMPARE(log.filter(":exit"), QStringList{});
    }

    // QTest finds rows by function name, so this forwards to the same two: the button and the menu
    // item.
    void quitOkEndsTheProgram_data() { quitCancelKeepsEverything_data(); }
    void quitOkEndsTheProgram() {
        QFETCH(bool, byMenu);
        QTest::mouseClick(control("Command3"), Qt::LeftButton);
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
        // A guarded pointer here, because this window is expected to be deleted and the test must
        // be able to see that.
        QPointer<QWidget> records = registry->find("PendRecs");
        tp->dialogs.expectMessage("Quitting Pendrake! Are You Sure You Want to Quit?", "Quit",
                                  Buttons::OkCancel, Answer::Ok);
        if (byMenu)
            action("Exitmnu")->trigger();
        else
            QTest::mouseClick(control("Command4"), Qt::LeftButton);
        // The end signal must have come exactly once by the time the click or trigger returns,
        // before pending deletions run.
        QCOMPARE(ended->count(), 1);
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(records.isNull());
        QCOMPARE(registry->find("Phonelst"), nullptr);
        // Modules end without their own exit steps.
        QCOMPARE(log.filter(":exit"), QStringList{});
    }

    void frameCloseEndsWithoutAsking() {
        QTest::mouseClick(control("Command7"), Qt::LeftButton);
        QPointer<QWidget> book = registry->find("Book");
        // close() returns true only if the window accepted it, so a refused close fails here.
        QVERIFY(main->close()); // no box is scripted: none may come
        QCOMPARE(ended->count(), 1);
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(book.isNull());
    }

    void helpBoxes_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString mainTitle = "Pendrake Main Form Help";
        QTest::newRow("Command5 main help")
            << "Command5"
            << lines({"The main form here is used to access the integrated modules of the "
                      "program. To run a module (such as the Phone Dialer) either click the "
                      "appropriate picture or the appropriate button.",
                      "",
                      "This main screen also allows the user to make a backup copy of all the "
                      "data files, and if necessary, restore these backup files through the "
                      "'File' menu. Remember that the restored version will only be as current "
                      "as the most recent backup.",
                      "", "The separate modules are as follows:",
                      "Phone Dialer: This dials a phone number taken from an existing list, or "
                      "entered separately, and makes a log file of calls.",
                      "MemoPad: A powerful memo/note system.",
                      "Address/Phone Records: An address storage database. This provides "
                      "numbers for the Phone Dialer and allows envelope printing.",
                      "Phone Log: This displays a list of calls dialed by the 'Phone Dialer'.", "",
                      "User Info: Displays the user info form.",
                      "All modules have specific help. Win95/NT have a comprehensive help file "
                      "which is duplicated in the 'Pendrake.txt' file included with all "
                      "versions."})
            << mainTitle;
        // This text is close to the one above but not the same: it has double blanks after some
        // sentences, says "Address Book" and ends with a line break. The comparison is literal, so
        // the two cannot share one list.
        QTest::newRow("bhelp2 brief help")
            << "bhelp2"
            << lines({"The main form here is used to access the integrated modules of the "
                      "program.  To run a module (such as the Phone Dialer) either click the "
                      "appropriate picture or the appropriate button.",
                      "",
                      "This main screen also allows the user to make a backup copy of all the "
                      "data files, and if necessary to restore these backup files.  Remember "
                      "that the restored version will only be as current as the most recent "
                      "backup.",
                      "", "The separate modules are as follows:",
                      "Phone Dialer: This dials a phone number taken from an existing list, or "
                      "entered separately, and makes a log file of calls.",
                      "MemoPad: A powerful memo/note system.",
                      "Address Book:  An address storage database.  This provides numbers for "
                      "the Phone Dialer and allows envelope printing.",
                      "Phone Log:  This displays a list of calls dialed by the 'Phone Dialer'.",
                      ""})
            << mainTitle;
        QTest::newRow("aboutmnu")
            << "aboutmnu"
            << lines({"Pendrake v1.5",
                      "This program is an easy to use phone dialer, address and note database."})
            << "About the Pendrake Program";
    }
    void helpBoxes() {
        QFETCH(QString, trigger);
        QFETCH(QString, text);
        QFETCH(QString, title);
        tp->dialogs.expectMessage(text, title, Buttons::Ok, Answer::Ok, Icon::Information);
        // The trigger's name decides the route: Command5 is found as a button and clicked, while
        // bhelp2 and aboutmnu are not buttons and are triggered as menu actions.
        if (auto* b = main->findChild<QPushButton*>(trigger))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            action(qPrintable(trigger))->trigger();
        QVERIFY(main->isVisible());
    }

    // Both expected boxes report missing files, so this relies on the fixture starting without a
    // full set of data or backup files. Each box is scripted just before the action that raises
    // it.
    void fileMenuRunsBackupAndRestore() {
        // Only wiring here; the copies themselves are tested on their own.
        tp->dialogs.expectMessage("One or more of the files do not exist, so backup cancelled",
                                  "Backup Cancelled");
        action("backmnu")->trigger();
        tp->dialogs.expectMessage("Not All of the Backup files exist, so restore cancelled",
                                  "Restore Cancelled");
        action("restoremnu")->trigger();
    }
};

// The test class is defined in this source file, so moc's output has to be included after it.
// Without that, the meta-object code through which QTest finds the slots would be missing.
PENDRAKE_TEST_MAIN(TestPendMain)
#include "tst_pendmain.moc"
