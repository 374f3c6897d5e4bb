// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleText.h"
#include "AddressRecord.h"
#include "AppFixture.h"
#include "CallRecord.h"
#include "EnvelopeAddresses.h"
#include "Grid.h"
#include "MemoRecord.h"
#include "ScaledFont.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "Twips.h"
#include "UserFiles.h"
#include "ValueLabel.h"
#include "Windows.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace pendrake;
using namespace pendrake::test;

// One check of layout, labels and keyboard over every window the registry knows, so a
// new window is held to the same rules as soon as it is registered.

namespace {

// Controls that a window places on top of one another on purpose ("*": any control).
struct Overlap {
    const char* window;
    const char* control;
    const char* other;
    const char* why;
};
constexpr Overlap kOverlaps[] = {
    {"PendMain", "Backdrop", "*", "the drawing behind the launcher's controls"},
    {"Envelope", "Text1", "Text2", "the return lines stand 240 twips apart, 285 high"},
    {"Envelope", "Text2", "Text3", "the return lines stand 240 twips apart, 285 high"},
    {"Envelope", "Text3", "Text4", "the return lines stand 240 twips apart, 285 high"},
};

// Each window's Tab order, which starts where the window opens its focus: the given order
// (the Book, NotePad and Alarm have one written down; the others follow their list of
// controls), then the toolbar pictures as their row runs.
const QMap<QString, QStringList>& tabOrders() {
    static const QMap<QString, QStringList> orders{
        {"PendMain",
         {"Command1", "Command3", "Command2", "Command6", "Command7", "Command5", "Command4"}},
        {"Book",
         {"Command1", "Command2", "Text1", "Text2", "Text3", "Text4", "Label6", "HScroll1",
          "Image5", "Image3", "Image1", "Image6", "Image4", "Image7", "Picture2", "Picture1"}},
        {"PendRecs",
         {"Command1", "Command2", "Combo1",  "Command3", "Text1",  "Text2",    "Text3",
          "Text4",    "Label6",   "Option1", "Option2",  "Label9", "HScroll1", "Image7",
          "Image3",   "Image5",   "Image6",  "Image4",   "Image1", "Picture2", "Picture1"}},
        {"Envelope",
         {"Option1", "Option2", "Text1", "Text2", "Text3", "Text4", "VScroll1", "Text5", "Text6",
          "Text7", "Text8", "Command1", "Command2", "Command3"}},
        {"Phonelst",
         {"Combo1", "Command2", "Command3", "Grid1", "Text5", "Text1", "Option1", "Option2",
          "Label9", "Image1"}},
        {"PhoneLog", {"Combo1", "Grid1", "Image3", "Image1", "Picture2", "Picture1"}},
        {"NotePad",
         {"Command1", "Text2", "Text1", "Combo1", "Command2", "HScroll1", "Image2", "Image1",
          "Image5", "Image6", "Image7", "Image4", "Image3"}},
        {"Alarm",
         {"Text1", "Option1", "Option2", "Option3", "Text2", "Image2", "Image1", "Image4",
          "Image3"}},
    };
    return orders;
}

// The standard keys of each window and the menu item or button whose command they run;
struct StandardKey {
    const char* window;
    QKeySequence key;
    const char* control;
};
const StandardKey kStandardKeys[] = {
    {"PendMain", Qt::Key_F1, "bhelp2"},
    {"PendMain", Qt::CTRL | Qt::Key_Q, "Exitmnu"},
    {"Book", Qt::Key_F1, "bhelp"},
    {"Book", Qt::CTRL | Qt::Key_P, "prntusers"},
    {"Book", Qt::CTRL | Qt::Key_F, "mnufind"},
    {"Book", Qt::CTRL | Qt::Key_W, "exitmnu"},
    {"PendRecs", Qt::Key_F1, "bhelpmnu"},
    {"PendRecs", Qt::CTRL | Qt::Key_P, "prtthis"},
    {"PendRecs", Qt::CTRL | Qt::Key_F, "findmnu"},
    {"PendRecs", Qt::CTRL | Qt::Key_W, "exitmnu"},
    {"Envelope", Qt::Key_F1, "Command3"},
    {"Envelope", Qt::CTRL | Qt::Key_P, "Command1"},
    {"Envelope", Qt::CTRL | Qt::Key_W, "Command2"},
    {"Envelope", Qt::Key_Escape, "Command2"},
    {"Phonelst", Qt::Key_F1, "hel"},
    {"Phonelst", Qt::CTRL | Qt::Key_P, "prtall"},
    {"Phonelst", Qt::CTRL | Qt::Key_W, "exitmnu"},
    {"PhoneLog", Qt::Key_F1, "bhlpmnu"},
    {"PhoneLog", Qt::CTRL | Qt::Key_P, "pthislog"},
    {"PhoneLog", Qt::CTRL | Qt::Key_W, "exitmnu"},
    {"NotePad", Qt::Key_F1, "bhlpmnu"},
    {"NotePad", Qt::CTRL | Qt::Key_P, "prtmnu"},
    {"NotePad", Qt::CTRL | Qt::Key_F, "mnufind"},
    {"NotePad", Qt::CTRL | Qt::Key_W, "exitmnu"},
    {"Alarm", Qt::Key_F1, "Image4"},
    {"Alarm", Qt::CTRL | Qt::Key_W, "Image3"},
    {"Alarm", Qt::Key_Escape, "Image3"},
};

QStringList registeredWindows() {
    PlatformFakes fakes;
    Platform platform = fakes.platform();
    WindowRegistry registry;
    registerWindows(registry, platform);
    return registry.names();
}

void addWindowRows() {
    QTest::addColumn<QString>("window");
    for (const QString& name : registeredWindows())
        QTest::newRow(qPrintable(name)) << name;
}

// Every window at the desktop's font, at one and a half times it and at a 12-point font,
// as factors of the desktop's font.
void addScaledWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("factor");
    const double twelvePoint = 12.0 / QApplication::font().pointSizeF();
    for (const QString& name : registeredWindows()) {
        for (double factor : {1.0, 1.5})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(factor)))
                << name << factor;
        QTest::newRow(qPrintable(name + QStringLiteral(" at 12 pt"))) << name << twelvePoint;
    }
}

// The controls of a window: what stands on its inner area, and what stands in a frame there.
QList<QWidget*> controlsIn(QWidget* parent) {
    QList<QWidget*> out;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow()) continue;
        out << c;
        if (qobject_cast<QGroupBox*>(c)) out << controlsIn(c);
    }
    return out;
}

// The area the controls stand on: the window's central widget, or what it scrolls when the
// window would not fit the screen.
QWidget* innerArea(QMainWindow& w) {
    QWidget* area = w.findChild<QWidget*>(QStringLiteral("innerArea"));
    return area ? area : w.centralWidget();
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool isTextBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

bool takesFocus(const QWidget* w) {
    return w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled();
}

// Tab stops on the chosen option of a group only; the arrow keys move between its options.
bool tabPassesOver(const QWidget* w) {
    const auto* option = qobject_cast<const QRadioButton*>(w);
    return option && option->autoExclusive() && !option->isChecked();
}

// The control that has the focus, for a focus that sits inside it (a combo box's line edit).
QString focusedControl(const QList<QWidget*>& controls) {
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (controls.contains(f)) return f->objectName();
    return QApplication::focusWidget()
               ? "outside the controls: " + nameOf(QApplication::focusWidget())
               : QStringLiteral("nothing");
}

// What a control's caption needs, in the control's own font, beside the room the control
// draws it in; empty when the control shows no caption.
struct Caption {
    QString text;
    QSize need;
    QRect room;
};
std::optional<Caption> captionOf(QWidget* c) {
    const QFontMetrics fm(c->font());
    const auto measure = [&fm](const QString& text, QRect room, int flags) {
        return Caption{text, fm.boundingRect(room, flags, text).size(), room};
    };
    if (auto* l = qobject_cast<QLabel*>(c)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return std::nullopt;
        const int m = l->margin();
        const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        if (l->buddy() && l->textFormat() != Qt::PlainText) flags |= Qt::TextShowMnemonic;
        return measure(l->text(), room, flags);
    }
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        const int wraps = b->property("wrapsCaption").toBool() ? Qt::TextWordWrap : 0;
        return measure(b->text(), room, Qt::TextShowMnemonic | wraps);
    }
    if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
        auto* b = static_cast<QAbstractButton*>(c);
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const auto element = qobject_cast<QRadioButton*>(c) ? QStyle::SE_RadioButtonContents
                                                            : QStyle::SE_CheckBoxContents;
        const QRect room = b->style()->subElementRect(element, &o, b);
        return measure(b->text(), room, Qt::TextShowMnemonic);
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        if (g->title().isEmpty()) return std::nullopt;
        // The caption stands on the frame's top edge, inside its width.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        const QRect room(label.left(), 0, g->contentsRect().right() - label.left() + 1,
                         g->height());
        return Caption{g->title(), QSize(fm.horizontalAdvance(g->title()), fm.height()), room};
    }
    return std::nullopt;
}

// Ordinary data, as long as the fields hold: a 25-character user name, full addresses,
// a rate with six decimals, a memo as long as a memo can be.
const QString kLongUser = QStringLiteral("Alexandra Montgomery-Wyat");
void writeTestData() {
    writeFile(UserRecord::kFileName,
              recordsOf({makeUser(kLongUser, QStringLiteral("1234 Northwestern Boulevard"),
                                  QStringLiteral("San Francisco, CA 94110-2345"),
                                  QStringLiteral("United States of Am"),
                                  QStringLiteral("(415) 555-0123 ext 4567"))}));
    AddressRecord a;
    a.AddrName = QStringLiteral("Maximilian Featherstonehaugh");
    a.AddrPhone = QStringLiteral("011 (44) 20-7946-0958 99");
    a.AddrRate = QStringLiteral("12.345678");
    a.AddrRatePeriod = QStringLiteral("1");
    a.AddrStreet = QStringLiteral("Flat 12, 345 Kensington High");
    a.AddrCity = QStringLiteral("London W8 6NX, Greater London");
    a.AddrCountry = QStringLiteral("United Kingdom of GB");
    a.AddrOwner = kLongUser;
    writeFile(AddressRecord::kFileName, recordsOf({a, a}));
    CallRecord c;
    c.CallUser = kLongUser;
    c.CallName = a.AddrName;
    c.CallNumber = a.AddrPhone;
    c.CallTime = QStringLiteral("12/28/25 11:45:59 PM");
    writeFile(CallRecord::kFileName, recordsOf({c, c}));
    MemoRecord m;
    m.MemoTo = kLongUser;
    m.MemoFrom = QStringLiteral("Bartholomew Fitzgerald-Ow");
    m.MemoStamp = QStringLiteral("12/28/25 11:45:59 PM");
    m.MemoText = QString(MemoRecord::kTextWidth, QLatin1Char('m'));
    m.MemoAlarmTime = QStringLiteral("11:45 PM");
    m.MemoAlarmDate = QStringLiteral("12/28/25");
    writeFile(MemoRecord::kFileName, recordsOf({m, m}));
}

// Chooses a user in a window's user box, as a person picks one from its list.
void pickUser(QMainWindow& w, const QString& name) {
    auto* box = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QVERIFY(box);
    const int i = box->findText(name, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(name));
    box->setCurrentIndex(i);
    emit box->activated(i);
}
void click(QMainWindow& w, const char* name) {
    auto* b = w.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(b, name);
    b->click();
}

// What each window does to show the test data.
const QMap<QString, std::function<void(QMainWindow&)>>& showData() {
    static const QMap<QString, std::function<void(QMainWindow&)>> steps{
        {"Book", [](QMainWindow& w) { click(w, "Command2"); }},
        {"PendRecs",
         [](QMainWindow& w) {
             click(w, "Command2");
             pickUser(w, kLongUser);
         }},
        {"Phonelst",
         [](QMainWindow& w) {
             pickUser(w, kLongUser);
             auto* grid = w.findChild<Grid*>(QStringLiteral("Grid1"));
             QVERIFY(grid);
             const QRect cell = grid->visualRect(grid->model()->index(0, 0));
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
         }},
        {"PhoneLog", [](QMainWindow& w) { pickUser(w, kLongUser); }},
        {"NotePad",
         [](QMainWindow& w) {
             click(w, "Command2");
             pickUser(w, kLongUser);
         }},
    };
    return steps;
}

// How a control's caption is cut: empty when it shows whole, or the control has none.
QString captionCut(QWidget* c) {
    const std::optional<Caption> caption = captionOf(c);
    if (!caption || (caption->need.width() <= caption->room.width() &&
                     caption->need.height() <= caption->room.height()))
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4 of %5x%6")
        .arg(nameOf(c), caption->text)
        .arg(caption->need.width())
        .arg(caption->need.height())
        .arg(caption->room.width())
        .arg(caption->room.height());
}
} // namespace

class TestLayout : public QObject, AppFixture {
    Q_OBJECT

    // Opens the window as the program does and runs `check` on it while it is shown and
    // active; a modal window is checked inside its own wait and closed after.
    void withWindow(const QString& name, const std::function<void(QMainWindow&)>& check) {
        auto ran = std::make_shared<bool>(false);
        const auto run = [this, name, check, ran] {
            *ran = true;
            auto* w = qobject_cast<QMainWindow*>(registry->find(name));
            if (!w)
                QTest::qFail("the window did not open", __FILE__, __LINE__);
            else if (!QTest::qWaitForWindowActive(w))
                QTest::qFail("the window did not become active", __FILE__, __LINE__);
            else
                check(*w);
        };
        QTimer::singleShot(0, this, [this, name, run, ran] {
            QWidget* w = registry->find(name);
            if (*ran || !w || !w->isModal()) return;
            run();
            w->close();
        });
        registry->open(name);
        if (!*ran) run();
    }

private slots:
    void init() {
        start();
        registerWindows(*registry, *platform);
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        finish();
    }

    void everyWindowIsChecked() {
        const QStringList names = registeredWindows();
        for (const QString& w :
             {windows::kPendMain, windows::kBook, windows::kPendRecs, windows::kEnvelope,
              windows::kPhonelst, windows::kPhoneLog, windows::kNotePad, windows::kAlarm})
            QVERIFY2(names.contains(w), qPrintable(w));
    }

    void controlsLieOnTheInnerArea_data() { addWindowRows(); }
    void controlsLieOnTheInnerArea() {
        QFETCH(QString, window);
        withWindow(window, [](QMainWindow& w) {
            QWidget* area = w.centralWidget();
            QVERIFY(area);
            QVERIFY(w.rect().contains(area->geometry()));
            if (QWidget* menu = w.menuWidget())
                QVERIFY2(!menu->geometry().intersects(area->geometry()), "under the menu bar");
            for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(c->isWindow() || c == area || c == w.menuWidget(),
                         qPrintable(nameOf(c) + " is not on the inner area"));
            for (QWidget* c : controlsIn(area)) {
                const QRect room = c->parentWidget()->rect();
                QVERIFY2(
                    room.contains(c->geometry()),
                    qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 runs out of %6 (%7x%8)")
                                   .arg(nameOf(c))
                                   .arg(c->x())
                                   .arg(c->y())
                                   .arg(c->width())
                                   .arg(c->height())
                                   .arg(c->parentWidget() == area ? QStringLiteral("the inner area")
                                                                  : nameOf(c->parentWidget()))
                                   .arg(room.width())
                                   .arg(room.height())));
            }
        });
    }

    // Every caption shows whole in its control, in the window's one font, at the desktop's
    // font and at one and a half times it.
    void captionsFitTheirControls_data() { addScaledWindowRows(); }
    void captionsFitTheirControls() {
        QFETCH(QString, window);
        QFETCH(double, factor);
        ScaledFont scaled(factor);
        withWindow(window, [](QMainWindow& w) {
            QStringList cut;
            for (QWidget* c : controlsIn(innerArea(w))) {
                if (!c->isVisible()) continue;
                // Larger type is the layout's emphasis; smaller would be a caption shrunk to fit.
                if (c->font().pointSizeF() < w.font().pointSizeF())
                    cut << nameOf(c) + QStringLiteral(" has a smaller font");
                if (const QString wrong = captionCut(c); !wrong.isEmpty()) cut << wrong;
            }
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        });
    }

    // Each standard key runs its command, the menus show it beside the item, and no other
    // item of the window holds it.
    void standardKeysRunTheirCommands_data() { addWindowRows(); }
    void standardKeysRunTheirCommands() {
        QFETCH(QString, window);
        withWindow(window, [this, window](QMainWindow& w) {
            // The window stays open through its Exit, so every key is tried on it.
            struct KeepOpen : QObject {
                bool eventFilter(QObject*, QEvent* e) override {
                    if (e->type() != QEvent::Close) return false;
                    e->ignore();
                    return true;
                }
            } keepOpen;
            w.installEventFilter(&keepOpen);
            int keys = 0;
            for (const StandardKey& k : kStandardKeys) {
                if (window != QLatin1String(k.window)) continue;
                ++keys;
                QObject* target = w.findChild<QObject*>(QLatin1String(k.control));
                QVERIFY2(target, k.control);
                for (QAction* other : w.findChildren<QAction*>())
                    QVERIFY2(other == target || other->shortcut() != k.key,
                             qPrintable(other->objectName() + " holds " + k.key.toString()));
                std::unique_ptr<QSignalSpy> ran;
                if (auto* item = qobject_cast<QAction*>(target)) {
                    QCOMPARE(item->shortcut(), k.key);
                    ran = std::make_unique<QSignalSpy>(item, &QAction::triggered);
                } else {
                    ran = std::make_unique<QSignalSpy>(qobject_cast<QAbstractButton*>(target),
                                                       &QAbstractButton::clicked);
                }
                QWidget* focus = QApplication::focusWidget();
                QTest::keySequence(focus ? focus : &w, k.key);
                QVERIFY2(ran->count() == 1, qPrintable(k.key.toString()));
                // What the command asked (its help box, a password) is not this test's.
                if (k.key == QKeySequence(Qt::Key_F1))
                    QVERIFY(tp->dialogs.shown().last().contains(QLatin1String("Help")));
                tp->dialogs.takeFailures();
            }
            w.removeEventFilter(&keepOpen);
            QVERIFY(keys >= 2);
        });
    }

    // One picture per command across the program: a word under a picture always has the
    // same picture, two words never share one; every window shows the program's icon.
    void picturesSayWhatTheyDo() {
        QMap<QString, QImage> byWord;
        QStringList wrong;
        for (const QString& name : registeredWindows())
            withWindow(name, [&](QMainWindow& w) {
                const QImage programIcon = QApplication::windowIcon().pixmap(32).toImage();
                if (programIcon.isNull() || w.windowIcon().pixmap(32).toImage() != programIcon)
                    wrong << nameOf(&w) + " has another icon than the program's";
                for (QToolButton* b : w.findChildren<QToolButton*>()) {
                    const QImage image = b->icon().pixmap(32).toImage();
                    if (image.isNull()) wrong << nameOf(b) + " has no picture";
                    const QString word = b->accessibleName();
                    for (auto it = byWord.cbegin(); it != byWord.cend(); ++it)
                        if ((it.key() == word) != (it.value() == image))
                            wrong << QStringLiteral("%1's %2 and %3").arg(name, word, it.key());
                    byWord.insert(word, image);
                }
            });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QVERIFY(byWord.size() >= 15);
    }

    void controlsDoNotOverlap_data() { addScaledWindowRows(); }
    void controlsDoNotOverlap() {
        QFETCH(QString, window);
        QFETCH(double, factor);
        ScaledFont scaled(factor);
        withWindow(window, [window](QMainWindow& w) {
            // The given positions let neighbours share 15 twips of edge (a pixel at the
            // design scale), which the rounding of both edges may make a pixel more.
            const int edge = static_cast<int>(std::ceil(twipsScale()));
            QMap<const Overlap*, int> used;
            const auto allowed = [&](const QWidget* a, const QWidget* b) {
                for (const Overlap& o : kOverlaps) {
                    if (window != QLatin1String(o.window)) continue;
                    const auto is = [](const QWidget* c, const char* n) {
                        return qstrcmp(n, "*") == 0 || c->objectName() == QLatin1String(n);
                    };
                    if ((is(a, o.control) && is(b, o.other)) ||
                        (is(b, o.control) && is(a, o.other))) {
                        ++used[&o];
                        return true;
                    }
                }
                return false;
            };
            const QList<QWidget*> controls = controlsIn(innerArea(w));
            QStringList overlaps;
            for (qsizetype i = 0; i < controls.size(); ++i)
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    QWidget* a = controls[i];
                    QWidget* b = controls[j];
                    if (a->parentWidget() != b->parentWidget() || !a->isVisible() ||
                        !b->isVisible())
                        continue;
                    const QRect both = a->geometry() & b->geometry();
                    if (both.width() > edge && both.height() > edge && !allowed(a, b))
                        overlaps << QStringLiteral("%1 and %2 share %3x%4")
                                        .arg(nameOf(a), nameOf(b))
                                        .arg(both.width())
                                        .arg(both.height());
                }
            QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join("; ")));
            for (const Overlap& o : kOverlaps)
                if (window == QLatin1String(o.window))
                    QVERIFY2(used.value(&o) > 0,
                             qPrintable(QStringLiteral("%1 and %2 no longer overlap (%3)")
                                            .arg(o.control, o.other, o.why)));
        });
    }

    // The windows with ordinary, long data: every caption whole, every box from the start
    // of its text, every value label and grid cell cut short ending in an ellipsis with
    // the whole text as its tooltip.
    void testDataShowsWhole_data() { addScaledWindowRows(); }
    void testDataShowsWhole() {
        QFETCH(QString, window);
        QFETCH(double, factor);
        writeTestData();
        ScaledFont scaled(factor);
        const auto check = [&](QMainWindow& w) {
            if (auto step = showData().value(window)) step(w);
            QStringList wrong;
            QStringList shows;
            for (QWidget* c : controlsIn(innerArea(w))) {
                if (!c->isVisible()) continue;
                QLineEdit* box = qobject_cast<QLineEdit*>(c);
                if (auto* combo = qobject_cast<QComboBox*>(c)) box = combo->lineEdit();
                if (box) shows << box->text();
                if (auto* l = qobject_cast<QLabel*>(c)) shows << l->text();
                if (box && !box->hasFocus() && box->cursorPosition() != 0)
                    wrong << nameOf(c) + " shows the end of \"" + box->text() + "\"";
                if (auto* l = qobject_cast<ValueLabel*>(c)) {
                    if (l->shownText() != l->text() &&
                        (!l->shownText().endsWith(QChar(0x2026)) || l->toolTip() != l->text()))
                        wrong << nameOf(c) + " cuts \"" + l->text() + "\" without a tooltip";
                } else if (const QString cut = captionCut(c); !cut.isEmpty()) {
                    wrong << cut;
                }
                if (auto* grid = qobject_cast<Grid*>(c)) {
                    for (int row = 0; row < grid->model()->rowCount(); ++row)
                        for (int col = 0; col < grid->model()->columnCount(); ++col) {
                            const QModelIndex at = grid->model()->index(row, col);
                            const QRect cell = grid->visualRect(at);
                            const QString text = at.data().toString().trimmed();
                            if (cell.isEmpty() || text.isEmpty()) continue;
                            QHelpEvent e(QEvent::ToolTip, cell.center(),
                                         grid->viewport()->mapToGlobal(cell.center()));
                            QCoreApplication::sendEvent(grid->viewport(), &e);
                            const QString tip =
                                QToolTip::isVisible() ? QToolTip::text() : QString();
                            QToolTip::hideText();
                            shows << text;
                            if (grid->fontMetrics().horizontalAdvance(text) > cell.width() &&
                                tip != text)
                                wrong << QStringLiteral(
                                             "%1's cell %2,%3 cuts \"%4\" without a tooltip")
                                             .arg(nameOf(c))
                                             .arg(row)
                                             .arg(col)
                                             .arg(text);
                        }
                }
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
            if (showData().contains(window) || window == windows::kEnvelope)
                QVERIFY2(shows.join('\n').contains(QLatin1String("Montgomery")),
                         "the window shows none of the data");
        };
        if (window == windows::kEnvelope) {
            // As the records window hands them over.
            EnvelopeAddresses a;
            a.returnAddress = {kLongUser, QStringLiteral("1234 Northwestern Boulevard"),
                               QStringLiteral("San Francisco, CA 94110-2345"),
                               QStringLiteral("United States of Am")};
            a.mailingAddress = {QStringLiteral("Maximilian Featherstonehaugh"),
                                QStringLiteral("Flat 12, 345 Kensington High"),
                                QStringLiteral("London W8 6NX, Greater London"),
                                QStringLiteral("United Kingdom of GB")};
            QTimer::singleShot(0, this, [this, check] {
                auto* w = qobject_cast<QMainWindow*>(registry->find(windows::kEnvelope));
                QVERIFY(w && QTest::qWaitForWindowActive(w));
                check(*w);
                w->close();
            });
            registry->open(window, QVariant::fromValue(a));
            return;
        }
        withWindow(window, check);
    }

    // A screen reader names a box by its caption label (the label's buddy) or, where no
    // caption stands for the box alone, by its accessible name.
    void textBoxesAreNamed_data() { addWindowRows(); }
    void textBoxesAreNamed() {
        QFETCH(QString, window);
        withWindow(window, [](QMainWindow& w) {
            const QList<QLabel*> labels = w.findChildren<QLabel*>();
            for (QWidget* c : controlsIn(innerArea(w))) {
                if (!isTextBox(c)) continue;
                const bool captioned = std::any_of(labels.begin(), labels.end(),
                                                   [c](QLabel* l) { return l->buddy() == c; });
                QVERIFY2(captioned || !c->accessibleName().isEmpty(),
                         qPrintable(nameOf(c) + " has neither a caption label nor a name"));
                QVERIFY2(!accessibleText(c, QAccessible::Name).isEmpty(),
                         qPrintable(nameOf(c) + " has no name a screen reader reads"));
            }
        });
    }

    // Every stop of the Tab order shows that it has the focus: the control looks different
    // with the keyboard's focus than without.
    void everyTabStopShowsItsFocus_data() { addWindowRows(); }
    void everyTabStopShowsItsFocus() {
        QFETCH(QString, window);
        withWindow(window, [](QMainWindow& w) {
            const QList<QWidget*> controls = controlsIn(innerArea(w));
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            QMap<QWidget*, QImage> before;
            QWidget* first = nullptr;
            for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
                if (controls.contains(f)) first = f;
            QVERIFY(first);
            // The keyboard moves the focus, as a person does; a control may show its
            // focus only then.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            for (QWidget* c : controls)
                if (takesFocus(c)) before.insert(c, c->grab().toImage());
            QStringList unseen;
            QWidget* at = first;
            for (int i = 0; i < before.size() + 1; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = nullptr;
                for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
                    if (controls.contains(f)) now = f;
                if (!now || now == at) break;
                at = now;
                if (now == first) {
                    // Grabbed with the focus at the start: compare it without.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (first->grab().toImage() == before.value(first)) unseen << nameOf(first);
                    break;
                }
                if (now->grab().toImage() == before.value(now)) unseen << nameOf(now);
            }
            QVERIFY2(unseen.isEmpty(), qPrintable("no focus shown on " + unseen.join(", ")));
        });
    }

    void tabReachesEveryControlInOrder_data() { addWindowRows(); }
    void tabReachesEveryControlInOrder() {
        QFETCH(QString, window);
        const QStringList order = tabOrders().value(window);
        QVERIFY2(!order.isEmpty(), "no Tab order written down for this window");
        withWindow(window, [&order](QMainWindow& w) {
            const QList<QWidget*> controls = controlsIn(innerArea(w));
            const auto press = [&w](Qt::Key key) {
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f ? f : &w, key);
            };
            QStringList takingFocus;
            for (QWidget* c : controls)
                if (takesFocus(c)) takingFocus << c->objectName();
            QStringList sortedOrder = order;
            sortedOrder.sort();
            takingFocus.sort();
            QCOMPARE(takingFocus, sortedOrder);

            QStringList stops;
            for (const QString& n : order)
                if (!tabPassesOver(w.findChild<QWidget*>(n))) stops << n;
            // The window opens with the focus on the first control of its order.
            QTRY_COMPARE(focusedControl(controls), stops.first());
            QStringList forward{focusedControl(controls)};
            for (qsizetype i = 0; i < stops.size(); ++i) {
                press(Qt::Key_Tab);
                forward << focusedControl(controls);
            }
            QCOMPARE(forward, stops + QStringList{stops.first()});
            QStringList backward{focusedControl(controls)};
            for (qsizetype i = 0; i < stops.size(); ++i) {
                press(Qt::Key_Backtab);
                backward.prepend(focusedControl(controls));
            }
            QCOMPARE(backward, stops + QStringList{stops.first()});
        });
    }
};

PENDRAKE_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
