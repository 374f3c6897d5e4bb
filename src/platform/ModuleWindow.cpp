#include "ModuleWindow.h"

#include "ActivationTracker.h"
#include "Platform.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QEvent>

namespace pendrake {

ModuleWindow::ModuleWindow(Platform& platform, const QString& name, QWidget* parent)
    : QMainWindow(parent), platform_(platform), area_(new QWidget(this)) {
    setObjectName(name);
    setCentralWidget(area_);
}

void ModuleWindow::setInnerSize(int widthTwips, int heightTwips) {
    area_->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void ModuleWindow::place(QWidget* control, int left, int top, int width, int height) {
    control->setParent(area_);
    control->setGeometry(twipsRect(left, top, width, height));
}

bool ModuleWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        platform_.activation.windowActivated(this);
    return QMainWindow::event(e);
}

void ModuleWindow::closeEvent(QCloseEvent* e) {
    platform_.activation.windowClosed(this);
    QMainWindow::closeEvent(e);
}

void ActivationTracker::windowActivated(ModuleWindow* window) {
    if (last_ == window)
        return;
    last_ = window;
    // Queued, so the command that caused the switch finishes its own steps first.
    QPointer<ModuleWindow> target(window);
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target)
                target->activated();
        },
        Qt::QueuedConnection);
}

void ActivationTracker::windowClosed(ModuleWindow* window) {
    if (last_ == window)
        last_ = nullptr;
}

} // namespace pendrake
