// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClickLabel.h"
#include "TestMain.h"
#include "ValueLabel.h"

#include <QFrame>
#include <QImage>

#include <memory>

using namespace pendrake;
using namespace pendrake::test;

namespace {

const QString kLine = QStringLiteral("Record No.  3 0f  10 For Alexandra Montgomery-Wyat");
const QString kEllipsis = QStringLiteral("\u2026");

// A value label as the windows build theirs: a plain one, or a framed click label (whose
// frame keeps its text half an "x" in).
std::unique_ptr<ValueLabel> makeLabel(bool framed, const QString& text, int width) {
    std::unique_ptr<ValueLabel> l =
        framed ? std::make_unique<ClickLabel>(text) : std::make_unique<ValueLabel>(text);
    if (framed) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    l->resize(width, 2 * l->fontMetrics().height());
    l->show();
    return l;
}

QImage shown(QWidget& w) {
    w.show();
    return w.grab().toImage();
}

} // namespace

class ValueLabelTest : public QObject {
    Q_OBJECT

private slots:
    void aLongTextEndsInAnEllipsisWithItsWholeTextAsTooltip_data() {
        QTest::addColumn<bool>("framed");
        QTest::newRow("plain") << false;
        QTest::newRow("framed click label") << true;
    }
    void aLongTextEndsInAnEllipsisWithItsWholeTextAsTooltip() {
        QFETCH(bool, framed);
        auto l = makeLabel(framed, QString(), 150);
        l->setToolTip(QStringLiteral("Click to enter the call rate"));
        l->setText(kLine);
        QCOMPARE(l->text(), kLine);
        QVERIFY2(l->shownText().endsWith(kEllipsis), qPrintable(l->shownText()));
        QVERIFY(kLine.startsWith(l->shownText().chopped(1)));
        QVERIFY(l->shownText().size() > 5);
        QCOMPARE(l->toolTip(), kLine);
        // What it draws is what a label holding the shortened text draws, in the same place.
        auto same = makeLabel(framed, l->shownText(), 150);
        QCOMPARE(same->shownText(), same->text());
        QCOMPARE(shown(*l), shown(*same));
        // A text that fits again brings the window's own tooltip back.
        l->setText(QStringLiteral("12.345678"));
        QCOMPARE(l->shownText(), QStringLiteral("12.345678"));
        QCOMPARE(l->toolTip(), QStringLiteral("Click to enter the call rate"));
    }

    void aShortTextShowsWholeAndKeepsTheTooltip() {
        auto l = makeLabel(false, QStringLiteral("Record Number"), 300);
        QCOMPARE(l->shownText(), QStringLiteral("Record Number"));
        QVERIFY(l->toolTip().isEmpty());
        l->setText(QStringLiteral("Adding a New Record!"));
        QCOMPARE(l->shownText(), QStringLiteral("Adding a New Record!"));
        QVERIFY(l->toolTip().isEmpty());
        // A stored field's trailing blanks take no room.
        const QString padded = QStringLiteral("12/28/25 11:45:59 PM").leftJustified(200);
        l->setText(padded);
        QCOMPARE(l->shownText(), padded);
        QVERIFY(l->toolTip().isEmpty());
        auto plain = std::make_unique<QLabel>(l->text());
        plain->resize(l->size());
        QCOMPARE(shown(*l), shown(*plain));
    }

    // The shortening follows the label's width and font, not only its text.
    void theShorteningFollowsSizeAndFont() {
        auto l = makeLabel(false, kLine, 150);
        QVERIFY(l->shownText().endsWith(kEllipsis));
        l->resize(l->fontMetrics().horizontalAdvance(kLine) + 10, l->height());
        QCOMPARE(l->shownText(), kLine);
        QVERIFY(l->toolTip().isEmpty());
        const QFont normal = l->font();
        QFont larger = normal;
        larger.setPointSizeF(normal.pointSizeF() * 1.5);
        l->setFont(larger);
        QVERIFY2(l->shownText().endsWith(kEllipsis), qPrintable(l->shownText()));
        QCOMPARE(l->toolTip(), kLine);
        l->setFont(normal);
        QCOMPARE(l->shownText(), kLine);
        l->resize(150, l->height());
        QVERIFY(l->shownText().endsWith(kEllipsis));
        QCOMPARE(l->toolTip(), kLine);
    }

    // Values show as they are, never as markup.
    void valuesAreNotMarkup() {
        ValueLabel l(QStringLiteral("<b>Smith</b> & Co"));
        QCOMPARE(l.textFormat(), Qt::PlainText);
    }
};

PENDRAKE_TEST_MAIN(ValueLabelTest)
#include "tst_valuelabel.moc"
