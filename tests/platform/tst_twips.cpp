// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"
#include "ModuleWindow.h"
#include "ScaledFont.h"
#include "TestMain.h"
#include "Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// A window with fixed boxes, as the real windows place their controls; one caption is
// longer than its box.
class Boxes : public ModuleWindow {
public:
    explicit Boxes(Platform& p) : ModuleWindow(p, QStringLiteral("Boxes")) {
        setInnerSize(6000, 3000);
        narrow = add(new QLabel(QStringLiteral("Prefix (Area Code) Phone Number")), 0, 900);
        roomy = add(new QLabel(QStringLiteral("Name")), 600, 3000);
        button =
            add(new QPushButton(QStringLiteral("Add/Change Addresses/Phone Numbers")), 1200, 1200);
        radio = add(new QRadioButton(QStringLiteral("Minute")), 1800, 900);
        box = add(new QLineEdit, 2400, 900);
        userBox = add(new QComboBox, 2400, 900);
        userBox->setEditable(true);
        userBox->move(twipsToPixels(1200), userBox->y());
    }
    template <class W> W* add(W* w, int top, int width, int height = 375) {
        place(w, 0, top, width, height);
        return w;
    }
    QLabel *narrow, *roomy;
    QPushButton* button;
    QRadioButton* radio;
    QLineEdit* box;
    QComboBox* userBox;
};

} // namespace

class TwipsTest : public QObject {
    Q_OBJECT
    PlatformFakes tp;

private slots:
    void scaleFollowsTheApplicationFont_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("desktop font") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void scaleFollowsTheApplicationFont() {
        QFETCH(double, factor);
        const double base = twipsScale();
        QVERIFY(base > 0.5 && base < 4);
        ScaledFont scaled(factor);
        // Fonts grow in whole pixels of their parts: within a tenth of the factor.
        QVERIFY2(std::abs(twipsScale() / base - factor) < 0.1 * factor,
                 qPrintable(QString::number(twipsScale() / base)));
        QCOMPARE(twipsScale(), twipsScaleFor(QApplication::font()));
        Platform p = tp.platform();
        Boxes w(p);
        QWidget* area = w.findChild<QWidget*>("innerArea");
        QCOMPARE(area->size(), QSize(twipsToPixels(6000), twipsToPixels(3000)));
        QCOMPARE(w.roomy->geometry(), twipsRect(0, 600, 3000, 375));
        QVERIFY(std::abs(area->width() - 400 * twipsScale()) <= 1);
    }

    // A font so large that the window would not fit the screen: the window keeps to the
    // screen's free area and its inner area scrolls, so every control can be reached.
    void aWindowTooLargeForTheScreenScrolls() {
        ScaledFont scaled(3.0);
        Platform p = tp.platform();
        Boxes w(p);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect free = w.screen()->availableGeometry();
        QVERIFY(w.frameGeometry().width() <= free.width());
        QVERIFY(w.frameGeometry().height() <= free.height());
        QVERIFY(free.contains(w.geometry().topLeft()));
        auto* scroller = qobject_cast<QScrollArea*>(w.centralWidget());
        QVERIFY(scroller);
        QWidget* area = w.findChild<QWidget*>("innerArea");
        QCOMPARE(scroller->widget(), area);
        QCOMPARE(area->size(), QSize(twipsToPixels(6000), twipsToPixels(3000)));
        for (QWidget* c : std::initializer_list<QWidget*>{w.narrow, w.userBox}) {
            scroller->ensureWidgetVisible(c);
            const QRect shown(c->mapTo(scroller->viewport(), QPoint(0, 0)), c->size());
            QVERIFY2(scroller->viewport()->rect().intersects(shown), qPrintable(c->objectName()));
        }
    }

    // Captions are never shrunk one by one: every control keeps the window's font, even
    // the ones whose caption is longer than the box the layout gives it.
    void captionsKeepTheWindowsFont() {
        Platform p = tp.platform();
        Boxes w(p);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.narrow->sizeHint().width() > w.narrow->width());
        for (QWidget* c : std::initializer_list<QWidget*>{w.narrow, w.roomy, w.button, w.radio})
            QCOMPARE(c->font(), w.font());
    }

    // A text set from code or picked from a list into a narrower box shows from its start,
    // before and after the window is shown; what the person types keeps the cursor at the
    // typing.
    void boxesShowTheStartOfTheirTexts() {
        Platform p = tp.platform();
        Boxes w(p);
        const QString name = QStringLiteral("Alexandra Montgomery-Wyatt Smithers");
        w.box->setText(name);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.box->cursorPosition(), 0);
        w.userBox->setEditText(name);
        QCOMPARE(w.userBox->lineEdit()->cursorPosition(), 0);
        w.box->setText(name + QStringLiteral(" Jr."));
        QCOMPARE(w.box->cursorPosition(), 0);
        // The text it holds already, set again, moves the cursor but changes nothing.
        w.box->setText(w.box->text());
        QCOMPARE(w.box->cursorPosition(), 0);
        w.activateWindow();
        // A name picked from the list of the box that has the focus, padded as stored.
        w.userBox->addItems({QStringLiteral("Ann"), name.leftJustified(40)});
        w.userBox->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.userBox->setCurrentIndex(1);
        QCOMPARE(w.userBox->lineEdit()->cursorPosition(), 0);
        QTest::keyClick(w.userBox, Qt::Key_End);
        QTest::keyClicks(w.userBox, QStringLiteral("ab"));
        QCOMPARE(w.userBox->lineEdit()->cursorPosition(), w.userBox->currentText().size());
        w.box->setFocus();
        w.box->end(false);
        QTest::keyClicks(w.box, QStringLiteral("ab"));
        QCOMPARE(w.box->cursorPosition(), w.box->text().size());
    }

    // Edges are rounded, not sizes: controls given side by side share their edge at any
    // scale.
    void sideBySideControlsStayAdjacent_data() { scaleFollowsTheApplicationFont_data(); }
    void sideBySideControlsStayAdjacent() {
        QFETCH(double, factor);
        ScaledFont scaled(factor);
        for (int left = 0; left < 6000; left += 7 * 15) {
            const QRect a = twipsRect(left, 0, 7 * 15 + 8, 375);
            const QRect b = twipsRect(left + 7 * 15 + 8, 0, 600, 375);
            QCOMPARE(a.right() + 1, b.left());
        }
    }
};

PENDRAKE_TEST_MAIN(TwipsTest)
#include "tst_twips.moc"
