// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "Platform.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVariant>

#include <memory>

namespace pendrake::test {

// One window of type W on fresh fakes in a fresh working directory, with its
// controls found by object name, as a person sees them.
template <class W> struct WindowFixture {
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<W> w;

    void setUp() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
        platform = std::make_unique<Platform>(tp->platform());
    }
    // Closes the window; every scripted box must have come by then.
    void tearDown() {
        w.reset();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        platform.reset();
        tp.reset();
        dir.reset();
    }

    // The window as built, before its load runs.
    W& build() {
        w = std::make_unique<W>(*platform);
        return *w;
    }
    W& open() {
        build();
        w->load();
        return *w;
    }
    // The same, handed the value its opener gives it (WindowOpener::open).
    W& open(const QVariant& value) {
        w = std::make_unique<W>(*platform);
        w->take(value);
        w->load();
        return *w;
    }
    ScriptedDialogs& dialogs() { return tp->dialogs; }

    template <class T = QWidget> T* get(const char* name) const {
        T* c = w->template findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("no control %s", name);
        return c;
    }
    void click(const char* name) { get<QAbstractButton>(name)->click(); }
    void trigger(const char* name) { get<QAction>(name)->trigger(); }
    // One timeout of a window's timer, as if its interval had just passed.
    void tick(const char* name) { QMetaObject::invokeMethod(get<QTimer>(name), "timeout"); }
    // Space on a button from the keyboard, then Space again wherever the focus went,
    // in the shown and active window: the control that took the second Space.
    QWidget* spaceTwiceFrom(const char* button) {
        w->show();
        if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
        QWidget* b = get(button);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QWidget* focus = QApplication::focusWidget();
        if (focus) QTest::keyClick(focus, Qt::Key_Space);
        return focus;
    }
    QString text(const char* name) const {
        const QString n = QString::fromLatin1(name);
        if (auto* l = w->template findChild<QLabel*>(n)) return l->text();
        if (auto* e = w->template findChild<QLineEdit*>(n)) return e->text();
        if (auto* b = w->template findChild<QAbstractButton*>(n)) return b->text();
        if (auto* t = w->template findChild<QPlainTextEdit*>(n)) return t->toPlainText();
        if (auto* c = w->template findChild<QComboBox*>(n)) return c->currentText();
        qFatal("no text control %s", name);
    }
};

} // namespace pendrake::test
