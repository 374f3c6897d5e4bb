// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

namespace pendrake {

// The program's windows by name, as open() and the registry know them.
namespace windows {
inline const QString kPendMain = QStringLiteral("PendMain");
inline const QString kBook = QStringLiteral("Book");
inline const QString kPendRecs = QStringLiteral("PendRecs");
inline const QString kEnvelope = QStringLiteral("Envelope");
inline const QString kPhonelst = QStringLiteral("Phonelst");
inline const QString kPhoneLog = QStringLiteral("PhoneLog");
inline const QString kNotePad = QStringLiteral("NotePad");
inline const QString kAlarm = QStringLiteral("Alarm");
} // namespace windows

// How one window opens another without knowing its class: by its name.
//
// What one window hands another travels as a value, never as a member read through a
// cast: the opener wraps a plain type that the opened window's core library defines
// (QVariant::fromValue(EnvelopeAddresses{...})), the window unwraps it in its take(),
// and a modal window's answer() comes back as open()'s result once it has closed.
class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window (creating and loading it the first time) and gives it the
    // focus; an open one is brought to the front. A window being created gets
    // `value` before its load step (ModuleWindow::take); an open one gets a valid
    // `value` once it is in front. A modal window returns
    // only when it has been closed, with the value it handed back
    // (ModuleWindow::answer); otherwise the result is an invalid QVariant.
    virtual QVariant open(const QString& name, const QVariant& value = QVariant()) = 0;
    // False for a window this build does not have.
    virtual bool has(const QString& name) const = 0;
    // Whether the window of that name is open now.
    virtual bool isOpen(const QString& name) const = 0;
};

} // namespace pendrake
