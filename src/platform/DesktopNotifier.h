#pragma once

#include "Notifier.h"

namespace pendrake {

// The freedesktop notification service over the session bus (or the bus at the
// given address). The call does not wait for the server's answer.
class DesktopNotifier final : public Notifier {
public:
    explicit DesktopNotifier(const QString& busAddress = QString());
    ~DesktopNotifier() override;

    void notify(const QString& title, const QString& body) override;

private:
    QString busAddress_;
    QString connectionName_;
    bool connected_ = false;
};

} // namespace pendrake
