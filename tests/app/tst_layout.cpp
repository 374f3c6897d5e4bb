#include "AccessibleText.h"
#include "AppFixture.h"
#include "TestMain.h"
#include "Twips.h"
#include "Windows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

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

    void controlsDoNotOverlap_data() { addWindowRows(); }
    void controlsDoNotOverlap() {
        QFETCH(QString, window);
        withWindow(window, [window](QMainWindow& w) {
            // The given positions let neighbours share 15 twips of edge.
            const int edge = std::max(1, twipsToPixels(15));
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
            const QList<QWidget*> controls = controlsIn(w.centralWidget());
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

    // A screen reader names a box by its caption label (the label's buddy) or, where no
    // caption stands for the box alone, by its accessible name.
    void textBoxesAreNamed_data() { addWindowRows(); }
    void textBoxesAreNamed() {
        QFETCH(QString, window);
        withWindow(window, [](QMainWindow& w) {
            const QList<QLabel*> labels = w.findChildren<QLabel*>();
            for (QWidget* c : controlsIn(w.centralWidget())) {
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

    void tabReachesEveryControlInOrder_data() { addWindowRows(); }
    void tabReachesEveryControlInOrder() {
        QFETCH(QString, window);
        const QStringList order = tabOrders().value(window);
        QVERIFY2(!order.isEmpty(), "no Tab order written down for this window");
        withWindow(window, [&order](QMainWindow& w) {
            const QList<QWidget*> controls = controlsIn(w.centralWidget());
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
