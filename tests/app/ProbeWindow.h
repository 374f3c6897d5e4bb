// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModuleWindow.h"

#include <QCloseEvent>
#include <QStringList>

namespace pendrake::test {

// A small module window that writes down what happens to it.
class ProbeWindow : public ModuleWindow {
    Q_OBJECT
public:
    ProbeWindow(Platform& platform, const QString& name, QStringList& log)
        : ModuleWindow(platform, name), log_(log) {
        setWindowTitle(name);
        setInnerSize(3000, 2000);
    }
    void load() override { log_ << objectName() + (isVisible() ? ":load-visible" : ":load"); }
    void activated() override { log_ << objectName() + ":activated"; }
    void take(const QVariant& value) override {
        if (value.isValid()) log_ << objectName() + ":take " + value.toString();
        answer_ = value;
    }
    QVariant answer() const override { return answer_; }
    // What the window will hand back when it closes.
    void setAnswer(const QVariant& a) { answer_ = a; }

protected:
    void closeEvent(QCloseEvent* e) override {
        // The window's own exit steps.
        log_ << objectName() + ":exit";
        ModuleWindow::closeEvent(e);
    }

private:
    QStringList& log_;
    QVariant answer_;
};

} // namespace pendrake::test
