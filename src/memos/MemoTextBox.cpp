// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoTextBox.h"

#include "MemoLogic.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace pendrake {

// Edits multi-line text while holding it to a limit counted as stored, where a line break costs
// two. Three ways in are checked before the base class changes the document: keys, input method
// commits, and pasted or dropped text, the last through insertLimited. Each compares its cost with
// room(), which is worked out from the current text every time, so no counter can drift. Text set
// with setPlainText passes unchecked.
MemoTextBox::MemoTextBox(qsizetype limit, QWidget* parent) : QPlainTextEdit(parent), limit_(limit) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

// The selection counts as free because the insertion replaces it. Qt gives breaks in a selection
// as paragraph separators, so they are turned into line feeds to be counted like those of
// toPlainText().
qsizetype MemoTextBox::room() const {
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return limit_ - memos::storedLength(toPlainText()) + memos::storedLength(selected);
}

void MemoTextBox::insertLimited(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype left = room();
    qsizetype take = 0;
    // Whole characters only: a line break (two as stored) that does not fit is left out.
    while (take < t.size()) {
        // With 3 left, "ab", a break and "cd" gives "ab": the break costs 2 and only 1 remains.
        const qsizetype cost = t.at(take) == QLatin1Char('\n') ? 2 : 1;
        if (cost > left) break;
        left -= cost;
        ++take;
    }
    // With a selection the call goes on even for no text, since insertText then still removes what
    // was selected.
    if (take == 0 && textCursor().hasSelection() == false) return;
    textCursor().insertText(t.left(take));
}

void MemoTextBox::keyPressEvent(QKeyEvent* e) {
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : e->text();
    const bool printable =
        lineBreak || (!typed.isEmpty() && typed.at(0).isPrint() &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    // Backspace, arrows and Ctrl shortcuts are not printable here, so they still work in a full
    // box.
    if (printable && memos::storedLength(typed) > room()) {
        e->accept(); // the box is full
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MemoTextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty() && memos::storedLength(e->commitString()) > room()) {
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        // Clamped at zero because QString::left() returns the whole string for a negative count,
        // and room() is negative when setPlainText put in more than the limit.
        cut.setCommitString(e->commitString().left(std::max<qsizetype>(0, room())),
                            e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

bool MemoTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void MemoTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) insertLimited(source->text());
}

} // namespace pendrake
