// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace pendrake {

ValueLabel::ValueLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    fitText();
}

void ValueLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitText();
}

QString ValueLabel::shownText() const {
    return shortened_ ? shown_ : text();
}

QRect ValueLabel::textRoom() const {
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    // As QLabel: no indent given, but a frame drawn, keeps half an "x" from it.
    if (inset < 0 && frameWidth())
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (inset > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + inset);
        if (a & Qt::AlignRight) room.setRight(room.right() - inset);
    }
    return room;
}

void ValueLabel::fitText(bool repaint) {
    // A field's trailing blanks take no room that shows.
    qsizetype end = text().size();
    while (end > 0 && text().at(end - 1) == QLatin1Char(' '))
        --end;
    const QString visible = text().left(end);
    // Lines that wrap, and pictures, are QLabel's own.
    const bool fits = visible.isEmpty() || wordWrap() || !pixmap().isNull() ||
                      fontMetrics().horizontalAdvance(visible) <= textRoom().width();
    const QString shown =
        fits ? QString() : fontMetrics().elidedText(visible, Qt::ElideRight, textRoom().width());
    if (!shortened_ && !fits) ownToolTip_ = toolTip();
    if (!fits && toolTip() != text()) setToolTip(text());
    if (shortened_ && fits) setToolTip(ownToolTip_);
    if (repaint && (shortened_ != !fits || shown != shown_)) update();
    shortened_ = !fits;
    shown_ = shown;
}

bool ValueLabel::event(QEvent* e) {
    const bool handled = QLabel::event(e);
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::Polish:
        fitText();
        break;
    default:
        break;
    }
    return handled;
}

void ValueLabel::paintEvent(QPaintEvent* e) {
    // A frame or margin set after the text changes the room without an event.
    fitText(false);
    if (!shortened_) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine;
    style()->drawItemText(&p, textRoom(), flags, palette(), isEnabled(), shown_, foregroundRole());
}

} // namespace pendrake
