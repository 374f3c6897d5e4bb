#pragma once

#include <QMainWindow>

namespace pendrake {

struct Platform;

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

    Platform& platform() const { return platform_; }

protected:
    // The inner area the controls are placed on.
    QWidget* area() const { return area_; }
    void setInnerSize(int widthTwips, int heightTwips);
    // Places a control on the inner area at a position in twips.
    void place(QWidget* control, int left, int top, int width, int height);

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Platform& platform_;
    QWidget* area_;
};

} // namespace pendrake
