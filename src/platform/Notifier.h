// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace pendrake {

// Desktop notifications, for news a person working in another program should see.
// Showing one is best effort: without a desktop to show it nothing happens and
// nothing fails.
class Notifier {
public:
    using Clicked = std::function<void(const QVariant& tag)>;

    virtual ~Notifier() = default;
    // Plain texts: they are shown as written, never as markup.
    virtual void notify(const QString& title, const QString& body) = 0;
    // One the person is to answer (an alarm): it stays until answered where the desktop
    // lets it, and clicking it hands `tag` to the handler of onClicked(). A number for
    // withdraw(); 0 when nothing could be posted.
    virtual quint32 post(const QString& title, const QString& body, const QVariant& tag) {
        Q_UNUSED(tag)
        notify(title, body);
        return 0;
    }
    // Takes a posted notification down: the person has answered it in the window.
    virtual void withdraw(quint32 posted) { Q_UNUSED(posted) }
    void onClicked(Clicked handler) { clicked_ = std::move(handler); }

    // One that shows nothing, for platforms built without notifications.
    static Notifier& none();

protected:
    void clicked(const QVariant& tag) const {
        if (clicked_) clicked_(tag);
    }

private:
    Clicked clicked_;
};

} // namespace pendrake
