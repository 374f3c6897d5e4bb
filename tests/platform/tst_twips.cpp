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
        userBox->move(twipsToPixelsX(1200), userBox->y());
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
        QTest::addColumn<int>("stretch");
        QTest::newRow("desktop font") << 1.0 << 100;
        QTest::newRow("1.5x") << 1.5 << 100;
        QTest::newRow("2x") << 2.0 << 100;
        // Letters twice as wide at the same height: widths grow, heights do not, so a
        // height converted by the width's factor (or the other way round) shows.
        QTest::newRow("twice as wide") << 1.0 << 200;
    }
    void scaleFollowsTheApplicationFont() {
        QFETCH(double, factor);
        QFETCH(int, stretch);
        const double base = twipsScale(), baseX = twipsScaleX(), baseY = twipsScaleY();
        QVERIFY(base > 0.5 && base < 4);
        QCOMPARE(base, std::max(baseX, baseY));
        ScaledFont scaled(factor, stretch);
        const double wide = stretch / 100.0;
        // Fonts grow in whole pixels of their parts: within a tenth of the factor.
        QVERIFY2(std::abs(twipsScaleX() / baseX - factor * wide) < 0.1 * factor * wide,
                 qPrintable(QString::number(twipsScaleX() / baseX)));
        QVERIFY2(std::abs(twipsScaleY() / baseY - factor) < 0.1 * factor,
                 qPrintable(QString::number(twipsScaleY() / baseY)));
        QCOMPARE(twipsScale(), twipsScaleFor(QApplication::font()));
        Platform p = tp.platform();
        Boxes w(p);
        QWidget* area = w.findChild<QWidget*>("innerArea");
        QCOMPARE(area->size(), QSize(twipsToPixelsX(6000), twipsToPixelsY(3000)));
        QCOMPARE(w.roomy->geometry(), twipsRect(0, 600, 3000, 375));
        QVERIFY(std::abs(area->width() - 400 * twipsScaleX()) <= 1);
        QVERIFY(std::abs(area->height() - 200 * twipsScaleY()) <= 1);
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
        QCOMPARE(area->size(), QSize(twipsToPixelsX(6000), twipsToPixelsY(3000)));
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
        QFETCH(int, stretch);
        ScaledFont scaled(factor, stretch);
        for (int left = 0; left < 6000; left += 7 * 15) {
            const QRect a = twipsRect(left, 0, 7 * 15 + 8, 375);
            const QRect b = twipsRect(left + 7 * 15 + 8, 0, 600, 375);
            QCOMPARE(a.right() + 1, b.left());
            const QRect above = twipsRect(0, left, 375, 7 * 15 + 8);
            const QRect below = twipsRect(0, left + 7 * 15 + 8, 375, 600);
            QCOMPARE(above.bottom() + 1, below.top());
        }
    }
};

PENDRAKE_TEST_MAIN(TwipsTest)
#include "tst_twips.moc"
