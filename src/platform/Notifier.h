#pragma once

#include <QString>

namespace pendrake {

// Desktop notifications, for news a person working in another program should see.
// Showing one is best effort: without a desktop to show it nothing happens and
// nothing fails.
class Notifier {
public:
    virtual ~Notifier() = default;
    // Plain texts: they are shown as written, never as markup.
    virtual void notify(const QString& title, const QString& body) = 0;

    // One that shows nothing, for platforms built without notifications.
    static Notifier& none();
};

} // namespace pendrake
