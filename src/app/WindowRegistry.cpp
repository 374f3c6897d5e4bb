// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowRegistry.h"

#include "ActivationTracker.h"
#include "ModuleWindow.h"
#include "Platform.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>

namespace pendrake {

namespace {

void bringToFront(QWidget* w) {
    if (w->isMinimized())
        w->showNormal();
    else if (w->isHidden())
        w->show();
    // A plain show() leaves the keyboard with the window that asked.
    w->raise();
    w->activateWindow();
}

} // namespace

WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent) {}

WindowRegistry::~WindowRegistry() {
    // The program is ending already: the main window's going says so to nobody.
    blockSignals(true);
    // Whatever is still open goes now, module windows before the main one.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it.key() != mainName_) delete it->window.data();
    for (const QPointer<ModuleWindow>& w : std::as_const(ending_))
        delete w.data();
    if (auto it = entries_.find(mainName_); it != entries_.end()) delete it->window.data();
}

void WindowRegistry::registerWindow(const QString& name, Factory factory, bool modal) {
    Entry& e = entries_[name];
    e.factory = std::move(factory);
    e.modal = modal;
}

bool WindowRegistry::has(const QString& name) const {
    auto it = entries_.constFind(name);
    return it != entries_.constEnd() && it->factory;
}

QStringList WindowRegistry::names() const {
    QStringList out;
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it)
        if (it->factory) out << it.key();
    return out;
}

QWidget* WindowRegistry::find(const QString& name) const {
    auto it = entries_.constFind(name);
    return it == entries_.constEnd() ? nullptr : it->window.data();
}

QVariant WindowRegistry::open(const QString& name, const QVariant& value) {
    if (ended_ || !has(name)) return QVariant();
    if (ModuleWindow* open = entries_[name].window) {
        open->platform().activation.raising(open);
        bringToFront(open);
        // An open window takes a value too (a second phone link for the dialer).
        if (value.isValid()) open->take(value);
        return QVariant();
    }
    ModuleWindow* w = entries_[name].factory();
    if (!w) return QVariant();
    // Closing destroys the window, so the next open builds and loads it anew.
    w->setAttribute(Qt::WA_DeleteOnClose);
    entries_[name].window = w;
    ++created_[name];
    if (name == mainName_) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, &WindowRegistry::endProgram);
    }
    const bool modal = entries_[name].modal;
    w->take(value);
    w->load();
    if (modal) w->setWindowModality(Qt::ApplicationModal);
    w->platform().activation.raising(w);
    bringToFront(w);
    if (modal) {
        // The window that asked gets the focus back: the modal window has no parent the
        // desktop would return it to, and coming back is what reloads the opener.
        QPointer<QWidget> opener = QApplication::activeWindow();
        QPointer<ModuleWindow> guard(w);
        QEventLoop loop;
        QVariant answer;
        connect(w, &ModuleWindow::closedWith, &loop, [&answer](const QVariant& a) { answer = a; });
        connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (guard) loop.exec(QEventLoop::DialogExec);
        if (opener && opener != guard && opener->isVisible() && !ended_) bringToFront(opener);
        return answer;
    }
    return QVariant();
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == find(mainName_)) endProgram();
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::carryOn() {
    if (!ended_) return;
    ended_ = false;
    // The closing main window goes on its own; the next open builds a new one.
    auto it = entries_.find(mainName_);
    if (it == entries_.end() || !it->window) return;
    ModuleWindow* old = it->window;
    it->window = nullptr;
    old->removeEventFilter(this);
    disconnect(old, &QObject::destroyed, this, &WindowRegistry::endProgram);
}

void WindowRegistry::endProgram() {
    if (ended_) return;
    ended_ = true;
    // Every other window goes without its own exit steps. Deletion is deferred:
    // one of them may be inside a command of its own (a nested wait).
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it.key() == mainName_ || !it->window) continue;
        ModuleWindow* w = it->window;
        it->window = nullptr;
        w->hide();
        ending_ << w;
        w->deleteLater();
    }
    emit programEnded();
}

} // namespace pendrake
