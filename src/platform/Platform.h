// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clipboard.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Notifier.h"
#include "Printer.h"
#include "SerialPort.h"
#include "SettingsStore.h"
#include "WindowOpener.h"

namespace pendrake {

class ActivationTracker;

// Every service a window may use; main() builds the real ones, tests the fakes.
struct Platform {
    Dialogs& dialogs;
    Clock& clock;
    SettingsStore& settings;
    Printer& printer;
    Clipboard& clipboard;
    Beeper& beeper;
    SerialPort& serial;
    WindowOpener& windows;
    ActivationTracker& activation;
    Notifier& notifier = Notifier::none();
};

} // namespace pendrake
