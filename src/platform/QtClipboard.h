// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clipboard.h"

namespace pendrake {

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace pendrake
