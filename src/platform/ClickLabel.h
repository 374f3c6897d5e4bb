// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ValueLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pendrake {

// A value label that takes a click, and Space or Enter when it has the keyboard focus.
class ClickLabel : public ValueLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr) : ValueLabel(text, parent) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // For a label that shows a value: screen readers hear `name` as what the label is
    // and the text on show as its description, kept current by setText().
    void setValueName(const QString& name) {
        setAccessibleName(name);
        valueName_ = true;
        describeText();
    }
    // Hides ValueLabel::setText so that a value label's description follows its text;
    // the windows set their labels' texts through this type.
    void setText(const QString& text) {
        ValueLabel::setText(text);
        if (valueName_) describeText();
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit clicked();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            emit clicked();
        else
            ValueLabel::keyPressEvent(e);
    }

private:
    // Screen readers are told of the change by the description's own notice.
    void describeText() {
        if (accessibleDescription() != text()) setAccessibleDescription(text());
    }

    bool valueName_ = false;
};

} // namespace pendrake
