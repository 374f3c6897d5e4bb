// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "TestMain.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace pendrake::test {

// One test's world: a fresh working directory, the fakes, and a registry whose
// windows get a Platform over them.
struct AppFixture {
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;
    std::unique_ptr<WindowRegistry> registry;
    std::unique_ptr<Platform> platform;

    void start() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
        registry = std::make_unique<WindowRegistry>();
        platform = std::make_unique<Platform>(tp->platform({.windows = registry.get()}));
    }
    // Windows go before the services they use.
    void finish() {
        registry.reset();
        flushDeletes();
        platform.reset();
        tp.reset();
        dir.reset();
    }
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The launcher's module buttons, their pictures and the windows they open.
struct LauncherModule {
    const char* button;
    const char* picture;
    const char* window;
    const char* caption;
};
inline constexpr LauncherModule kLauncherModules[] = {
    {"Command1", "Image1", "Phonelst", "Phone Dialer"},
    {"Command3", "Image3", "PendRecs", "Addresses/Phone Records"},
    {"Command2", "Image2", "NotePad", "MemoPad"},
    {"Command6", "Image4", "PhoneLog", "Phone Log"},
    {"Command7", "Image7", "Book", "Users Information Book"},
};

} // namespace pendrake::test
