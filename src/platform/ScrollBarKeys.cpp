// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollBarKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace pendrake {

namespace {

// Turns unmodified Left and Right presses into single steps down and up in the bar's value, before
// the bar handles them itself; other events pass through.
class ArrowKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() != Qt::NoModifier ||
            (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
            return false;
        // The cast relies on the filter being installed on a QScrollBar only.
        static_cast<QScrollBar*>(watched)->triggerAction(
            key->key() == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                        : QAbstractSlider::SliderSingleStepSub);
        // Consumed, or the bar would also act on the key.
        return true;
    }
};

} // namespace

void arrowKeysFollowDirection(QScrollBar* bar) {
    // The bar is the filter's parent and deletes it.
    bar->installEventFilter(new ArrowKeys(bar));
}

} // namespace pendrake
