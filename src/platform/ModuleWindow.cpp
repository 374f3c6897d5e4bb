// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleWindow.h"

#include "ActivationTracker.h"
#include "Artwork.h"
#include "FocusFrame.h"
#include "Platform.h"
#include "RecordFile.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace pendrake {

ModuleWindow::ModuleWindow(Platform& platform, const QString& name, QWidget* parent)
    : QMainWindow(parent), platform_(platform), area_(new QWidget(this)) {
    setObjectName(name);
    area_->setObjectName(QStringLiteral("innerArea"));
    setCentralWidget(area_);
}

void ModuleWindow::setInnerSize(int widthTwips, int heightTwips) {
    area_->setFixedSize(twipsToPixelsX(widthTwips), twipsToPixelsY(heightTwips));
    fitScreen();
}

void ModuleWindow::fitScreen() {
    // A font so large that the window would not fit the screen: the window keeps to the
    // screen's free area and its inner area scrolls, so every control can be reached.
    const QScreen* s = screen();
    if (!s || qobject_cast<QScrollArea*>(centralWidget())) return;
    const QRect free = s->availableGeometry();
    // The frame's title and edges, and a menu bar of one line.
    const int frame = 2 * fontMetrics().height();
    const QSize room(free.width() - frame / 2, free.height() - 2 * frame);
    if (area_->width() <= room.width() && area_->height() <= room.height()) return;
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("innerScroll"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The controls take the focus, not the area around them; Tab scrolls them into view.
    scroller->setFocusPolicy(Qt::NoFocus);
    // Moving the area clears the focus a window built before it gave (its first control).
    QWidget* focus = area_->focusWidget();
    takeCentralWidget();
    scroller->setWidget(area_);
    setCentralWidget(scroller);
    if (focus) focus->setFocus();
    setMaximumSize(free.size());
    resize(std::min(area_->width() + frame, room.width()), room.height());
}

void ModuleWindow::place(QWidget* control, int left, int top, int width, int height) {
    control->setParent(area_);
    control->setGeometry(twipsRect(left, top, width, height));
}

QMenu* ModuleWindow::addMenu(const char* name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

QAction* ModuleWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

void ModuleWindow::addMenuSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

void ModuleWindow::addStandardKeys(const StandardKeys& keys) {
    const auto bind = [this](const char* name, const QKeySequence& key) {
        if (!name) return;
        const QString n = QLatin1String(name);
        if (auto* item = findChild<QAction*>(n)) {
            item->setShortcut(key);
            return;
        }
        auto* button = findChild<QAbstractButton*>(n);
        Q_ASSERT_X(button, "addStandardKeys", name);
        if (!button) return;
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    };
    bind(keys.exit, keys.exitKey);
    bind(keys.help, QKeySequence(Qt::Key_F1));
    bind(keys.print, QKeySequence(Qt::CTRL | Qt::Key_P));
    bind(keys.find, QKeySequence(Qt::CTRL | Qt::Key_F));
    bind(keys.escape, QKeySequence(Qt::Key_Escape));
}

QToolButton* ModuleWindow::toolPicture(const char* name, const QString& word, const char* theme,
                                       int left, int top, int side, Qt::FocusPolicy focus) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setIcon(commandIcon(theme));
    b->setToolTip(word);
    b->setAccessibleName(word);
    place(b, left, top, side, side);
    // Square twips are wider than tall in pixels when the font is: the picture fits both.
    const int pixels = std::min(b->width(), b->height()) - 4;
    b->setIconSize(QSize(pixels, pixels));
    b->setFocusPolicy(focus);
    return b;
}

bool ModuleWindow::openRecords(RecordFile& file, const QString& fileName, int recordLength,
                               const QString& what) {
    return openOrTell(platform_.dialogs, file, fileName, recordLength, what);
}

void ModuleWindow::entryBackground(QWidget* w) {
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Base);
    w->setForegroundRole(QPalette::Text);
}

void ModuleWindow::showEvent(QShowEvent* e) {
    if (!shownBefore_) {
        shownBefore_ = true;
        keepOnScreen();
        showStartsOfTexts();
        for (QWidget* c : area_->findChildren<QWidget*>())
            if (c->focusPolicy() != Qt::NoFocus &&
                (qobject_cast<QLabel*>(c) || qobject_cast<QScrollBar*>(c)))
                showFocusFrame(c);
    }
    QMainWindow::showEvent(e);
}

void ModuleWindow::keepOnScreen() {
    // A large window given a place near the screen's edge moves in as far as it must.
    const QScreen* s = screen();
    if (!s) return;
    const QRect free = s->availableGeometry();
    const QSize size = frameGeometry().size().boundedTo(free.size());
    const QPoint at(std::clamp(x(), free.left(), free.right() - size.width() + 1),
                    std::clamp(y(), free.top(), free.bottom() - size.height() + 1));
    if (at != pos()) move(at);
}

void ModuleWindow::showStartsOfTexts() {
    // A text set from code or picked from a list (a 25-character name in a narrower box)
    // shows from its start, not scrolled to its end where the cursor lands; typing keeps
    // the cursor where it is.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->setCursorPosition(0);
        auto typed = std::make_shared<bool>(false);
        connect(box, &QLineEdit::textEdited, box, [typed] { *typed = true; });
        connect(box, &QLineEdit::textChanged, box, [box, typed] {
            if (!*typed) box->setCursorPosition(0);
            *typed = false;
        });
        // Setting the text a box has already moves its cursor to the end, with no change.
        connect(box, &QLineEdit::cursorPositionChanged, box, [box] {
            if (!box->hasFocus() && !box->hasSelectedText() && box->cursorPosition() != 0)
                box->setCursorPosition(0);
        });
    }
}

bool ModuleWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform_.activation.windowActivated(this);
    const bool handled = QMainWindow::event(e);
    // Reported here rather than in closeEvent(), so a window whose own close
    // handler refuses the close, or does not call ours, is still right.
    if (e->type() == QEvent::Close && e->isAccepted()) {
        platform_.activation.windowClosed(this);
        emit closedWith(answer());
    }
    return handled;
}

void ModuleWindow::runActivation() {
    if (activatedBefore_) {
        activated();
        return;
    }
    activatedBefore_ = true;
    firstActivated();
}

} // namespace pendrake
