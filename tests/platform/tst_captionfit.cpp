/*
 * Checks that a caption too wide for its control, or a column title too wide for its column, gets
 * a smaller font, while text with enough room keeps the one it had. One test compares control
 * fonts before and after a window's first showing; the other narrows a grid column and asks the
 * grid's model for its header roles. Both first establish the starting state, so a changed font
 * can be put down to the missing width.
 */
#include "Fakes.h"
#include "Grid.h"
#include "ModuleWindow.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pendrake;
using namespace pendrake::test;

namespace {

// A window with fixed boxes, as the real windows place their controls.
class Boxes : public ModuleWindow {
public:
    explicit Boxes(Platform& p) : ModuleWindow(p, QStringLiteral("Boxes")) {
        setInnerSize(6000, 3000);
        narrow = add(new QLabel(QStringLiteral("Prefix (Area Code) Phone Number")), 0, 2400);
        roomy = add(new QLabel(QStringLiteral("Name")), 600, 3000);
        button =
            add(new QPushButton(QStringLiteral("Add/Change Addresses/Phone Numbers")), 1200, 3000);
        radio = add(new QRadioButton(QStringLiteral("Minute")), 1800, 900);
        auto* wrapping = new QPushButton(QStringLiteral("    &Addresses / Phone Records"));
        wrapping->setProperty("wrapsCaption", true);
        wraps = add(wrapping, 2400, 1575, 615);
    }
    // Returns the control under its own type, so one statement can both place it and fill the
    // typed pointer that the test reads later.
    template <class W> W* add(W* w, int top, int width, int height = 375) {
        place(w, 0, top, width, height);
        return w;
    }
    QLabel *narrow, *roomy;
    QPushButton *button, *wraps;
    QRadioButton* radio;
};

bool fits(QWidget* w) {
    // A button is judged by its text, with 8 pixels left over for the frame. The '&' marks are
    // dropped because they flag shortcuts and are not drawn; text() returns a copy, so the caption
    // itself stays intact.
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->fontMetrics().horizontalAdvance(b->text().remove('&')) + 8 <= b->width();
    return w->sizeHint().width() <= w->width();
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT
    PlatformFakes tp;

private slots:
    void clippedCaptionsGetASmallerFontBeforeTheFirstShowing() {
        Platform p = tp.platform();
        Boxes w(p);
        const QFont base = w.roomy->font();
        // These captions must start out too wide. If they fitted already, nothing would call for a
        // smaller font and the size comparison after show() would have no meaning.
        QVERIFY(!fits(w.narrow) && !fits(w.button) && !fits(w.radio)); // at the desktop font
        w.show();
        for (QWidget* c : {static_cast<QWidget*>(w.narrow), static_cast<QWidget*>(w.button),
                           static_cast<QWidget*>(w.radio)}) {
            QVERIFY2(fits(c), qPrintable(c->objectName() + c->metaObject()->className()));
            QVERIFY(c->font().pointSizeF() < base.pointSizeF());
        }
        // What fits keeps the desktop's font, and so does a caption that wraps onto lines.
        QCOMPARE(w.roomy->font(), base);
        QCOMPARE(w.wraps->font(), base);
    }

    void gridHeadersShrinkToTheirColumns() {
        Grid g;
        g.setCols(2);
        g.setCellText(0, 0, QStringLiteral("Index"));
        g.setCellText(0, 1, QStringLiteral("Name"));
        g.setColWidth(1, 1800);
        const QVariant roomy = g.model()->headerData(0, Qt::Horizontal, Qt::FontRole);
        QVERIFY(!roomy.isValid()); // the default column width holds "Index"
        g.setColWidth(0, 450);
        const QVariant font = g.model()->headerData(0, Qt::Horizontal, Qt::FontRole);
        QVERIFY(font.isValid());
        // The model gives a font only for a header that has to shrink, so the header view's own
        // font serves as the measure here.
        QVERIFY(font.value<QFont>().pointSizeF() < g.horizontalHeader()->font().pointSizeF());
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Index"));
    }
};

PENDRAKE_TEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
