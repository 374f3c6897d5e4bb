// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
