// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowOpener.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace pendrake {

class ModuleWindow;

// Creates each of the program's windows at most once, by name, and ends the
// program when the main window closes.
class WindowRegistry final : public QObject, public WindowOpener {
    Q_OBJECT
public:
    using Factory = std::function<ModuleWindow*()>;

    explicit WindowRegistry(QObject* parent = nullptr);
    ~WindowRegistry() override;

    void registerWindow(const QString& name, Factory factory, bool modal = false);
    // The window whose closing ends the program.
    void setMainWindow(const QString& name) { mainName_ = name; }

    QVariant open(const QString& name, const QVariant& value = QVariant()) override;
    bool has(const QString& name) const override;
    bool isOpen(const QString& name) const override { return find(name) != nullptr; }
    // The open window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    // After the main window closed, windows may be opened again: the program runs on
    // (its alarm check in the background).
    void carryOn();
    // The names of every window registered, in name order.
    QStringList names() const;

    // How many times a window of this name has been created (for tests).
    int created(const QString& name) const { return created_.value(name); }

signals:
    // The main window closed: every window is gone and the program should end.
    void programEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endProgram();

    struct Entry {
        Factory factory;
        bool modal = false;
        QPointer<ModuleWindow> window;
    };
    QMap<QString, Entry> entries_;
    QMap<QString, int> created_;
    QString mainName_;
    QList<QPointer<ModuleWindow>> ending_;
    bool ended_ = false;
};

} // namespace pendrake
