// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QVariant>

class QMenu;
class QToolButton;

namespace pendrake {

struct Platform;
class RecordFile;

// A control with its given object name, set where the control is built.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Base of the program's eight windows: fixed inner area given in twips below the
// menu bar, and activation reported to the tracker.
class ModuleWindow : public QMainWindow {
    Q_OBJECT
public:
    ModuleWindow(Platform& platform, const QString& name, QWidget* parent = nullptr);

    // The load step, run once by the registry before the window is first shown.
    virtual void load() {}
    // The window's steps for becoming the active window (see ActivationTracker).
    virtual void activated() {}
    // The steps of the first activation, which comes straight after load(): a
    // window whose load did the same work may leave out what is still current.
    virtual void firstActivated() { activated(); }
    // What the tracker runs: the first activation, or a later one.
    void runActivation();
    // The value its opener hands over (WindowOpener::open), given before load(), or
    // once the window is in front when it was open already.
    virtual void take(const QVariant& value) { Q_UNUSED(value) }
    // What the window hands back to its opener when it closes.
    virtual QVariant answer() const { return QVariant(); }

    Platform& platform() const { return platform_; }

signals:
    // The window has accepted a close; its answer() as it stood then.
    void closedWith(const QVariant& answer);

protected:
    // The inner area the controls are placed on.
    QWidget* area() const { return area_; }
    void setInnerSize(int widthTwips, int heightTwips);
    // Places a control on the inner area at a position in twips.
    void place(QWidget* control, int left, int top, int width, int height);

    // Menus, items and separators carry their names as objectNames.
    QMenu* addMenu(const char* name, const QString& caption);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption);
    template <class W>
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, void (W::*slot)()) {
        QAction* a = addMenuItem(menu, name, caption);
        connect(a, &QAction::triggered, static_cast<W*>(this), slot);
        return a;
    }
    void addMenuSeparator(QMenu* menu, const char* name);

    // The standard keys beside the access keys, each on the item or button (by object
    // name) that runs the command: Ctrl+W closes as Exit does (Ctrl+Q in the launcher),
    // F1 opens the help box, Ctrl+P runs the first Print command, Ctrl+F Find, and Escape
    // leaves a dialog. A menu shows the key beside its item; a button gets a shortcut.
    struct StandardKeys {
        const char* exit = nullptr;
        const char* help = nullptr;
        const char* print = nullptr;
        const char* find = nullptr;
        const char* escape = nullptr;
        QKeySequence exitKey = QKeySequence(Qt::CTRL | Qt::Key_W);
    };
    void addStandardKeys(const StandardKeys& keys);

    // A clickable toolbar picture, square, at a position in twips, with the command's
    // picture (the theme's icon of that freedesktop name, or the program's drawing): the
    // word under it is its accessible name and tooltip. Tab reaches it unless `focus` says
    // otherwise: pictures that are also menu items need not be in the tab order.
    QToolButton* toolPicture(const char* name, const QString& word, const char* theme, int left,
                             int top, int side, Qt::FocusPolicy focus = Qt::TabFocus);
    // Opens one of the window's record files. A failure is told to the person as
    // "<what> could not be opened: <reason>"; the file then counts no records.
    bool openRecords(RecordFile& file, const QString& fileName, int recordLength,
                     const QString& what);
    // A label in the colours of a text box (the palette's base and text: white and black
    // in a light scheme), as the windows show values that are entered by a click.
    static void entryBackground(QWidget* w);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showStartsOfTexts();
    void fitScreen();
    void keepOnScreen();

    Platform& platform_;
    bool shownBefore_ = false;
    bool activatedBefore_ = false;
    QWidget* area_;
};

} // namespace pendrake
