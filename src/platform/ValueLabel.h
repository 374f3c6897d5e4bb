// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace pendrake {

// A label that shows a value (a record line, a date, a number) rather than a caption.
// Values are often longer than the label by nature: then the label shows the text's
// start ending in "…" and carries the whole text as its tooltip (the window's own
// tooltip returns when the text fits again). text() stays the whole text. Values are
// shown as they are, never as markup.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Hides QLabel::setText so that the shortened text and the tooltip follow the
    // text; the windows set their value labels' texts through this type.
    void setText(const QString& text);
    // The text as it stands on the label: whole, or shortened to end in "…".
    QString shownText() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The room QLabel draws a line of text in: contents less margin and indent.
    QRect textRoom() const;
    void fitText(bool repaint = true);

    QString shown_;
    bool shortened_ = false;
    QString ownToolTip_;
};

} // namespace pendrake
