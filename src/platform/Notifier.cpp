#include "Notifier.h"

namespace pendrake {

namespace {

class NoNotifier final : public Notifier {
public:
    void notify(const QString&, const QString&) override {}
};

} // namespace

Notifier& Notifier::none() {
    static NoNotifier n;
    return n;
}

} // namespace pendrake
