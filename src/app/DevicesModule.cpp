// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads for its printer and serial line (Devices.h).
#include "QtPrinter.h"
#include "QtSerialPort.h"
#include "Version.h"

extern "C" {

Q_DECL_EXPORT const char* pendrake_devices_version() {
    return pendrake::kVersion;
}

Q_DECL_EXPORT pendrake::Printer* pendrake_make_printer(pendrake::Dialogs* dialogs) {
    return new pendrake::QtPrinter(*dialogs);
}

Q_DECL_EXPORT pendrake::SerialPort* pendrake_make_serial_port(pendrake::SettingsStore* settings) {
    return new pendrake::QtSerialPort(*settings);
}
}
