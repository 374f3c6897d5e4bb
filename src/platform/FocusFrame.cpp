// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace pendrake {

namespace {

class FocusFramePainter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* w = static_cast<QWidget*>(watched);
        // The control draws itself first; the frame goes over it.
        if (!painting_) {
            painting_ = true;
            static_cast<QObject*>(w)->event(e); // public as a QObject
            painting_ = false;
        }
        if (w->hasFocus()) {
            QPainter p(w);
            QStyleOptionFocusRect option;
            option.initFrom(w);
            option.rect = w->rect().adjusted(1, 1, -1, -1);
            option.backgroundColor = w->palette().color(w->backgroundRole());
            // Drawn whether the focus came by keyboard or by a click: these controls
            // change nothing else when they take it.
            option.state |= QStyle::State_KeyboardFocusChange;
            w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, w);
        }
        return true;
    }

private:
    bool painting_ = false;
};

} // namespace

void showFocusFrame(QWidget* control) {
    static FocusFramePainter* painter = new FocusFramePainter;
    control->installEventFilter(painter);
}

} // namespace pendrake
