#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace pendrake {

// How one window opens another without knowing its class: by its name
// ("Book", "PendRecs", "Phonelst", "PhoneLog", "NotePad", "Envelope", "Alarm").
class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window (creating and loading it the first time) and gives it the
    // focus; an open one is brought to the front. A window being created gets
    // `value` before its load step (ModuleWindow::take). A modal window returns
    // only when it has been closed, with the value it handed back
    // (ModuleWindow::answer); otherwise the result is an invalid QVariant.
    virtual QVariant open(const QString& name, const QVariant& value = QVariant()) = 0;
    // False for a window this build does not have.
    virtual bool has(const QString& name) const = 0;
    // The open window of that name, or nullptr.
    virtual QWidget* find(const QString& name) const = 0;
};

} // namespace pendrake
