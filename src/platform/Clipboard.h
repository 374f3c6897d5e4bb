// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pendrake {

// Abstract access to a clipboard and to a beep, so that callers hold an interface and any
// implementation can be put behind it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace pendrake
