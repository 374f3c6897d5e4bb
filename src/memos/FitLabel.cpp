/*
 * Paints a single line of text itself, taking half a point off the font until the text fits.
 */
#include "FitLabel.h"

#include <QPainter>
#include <QStyle>

namespace pendrake {

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void FitLabel::paintEvent(QPaintEvent*) {
    constexpr qreal kMinPoints = 6.0;
    const QRect room = contentsRect();
    QFont f = font();
    // From 9 points this takes at most six steps. A font sized in pixels reports -1 and keeps its
    // size.
    while (f.pointSizeF() > kMinPoints && QFontMetrics(f).horizontalAdvance(text()) > room.width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    QPainter p(this);
    p.setFont(f);
    style()->drawItemText(&p, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          text(), foregroundRole());
}

} // namespace pendrake
