// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace pendrake {

// The memo box: several lines, a vertical scroll bar, and at most a given number
// of characters as the file counts them (a line break is two), typed or pasted.
class MemoTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoTextBox(qsizetype limit, QWidget* parent = nullptr);

    // Replaces the selection (or inserts at the caret) with as much of the text as fits.
    void insertLimited(const QString& text);
    qsizetype room() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    qsizetype limit_;
};

} // namespace pendrake
