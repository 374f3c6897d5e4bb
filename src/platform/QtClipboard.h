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
