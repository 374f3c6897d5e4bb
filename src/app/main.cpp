// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

int main(int argc, char** argv) {
    return pendrake::runPendrake(argc, argv);
}
