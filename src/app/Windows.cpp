// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows.h"

#include "Alarm.h"
#include "Book.h"
#include "Envelope.h"
#include "LauncherControls.h"
#include "NotePad.h"
#include "PendMain.h"
#include "PendRecs.h"
#include "PhoneLog.h"
#include "Phonelst.h"
#include "Platform.h"
#include "WindowRegistry.h"

namespace pendrake {

namespace {

// Gives the registry a way to build each window by name, without building any yet: a factory runs
// when its window is opened and none is there. The factories hold plain pointers to the platform
// and the alarm minutes, so both must outlive the last open. Envelope and Alarm are registered as
// modal, which makes opening them wait until they close.
template <typename W>
void add(WindowRegistry& r, Platform& p, const QString& name, bool modal = false) {
    Platform* platform = &p;
    r.registerWindow(
        name, [platform] { return new W(*platform); }, modal);
}

} // namespace

void registerWindows(WindowRegistry& registry, Platform& platform,
                     alarms::DueMinutes* alarmMinutes) {
    useProgramIcon();
    add<PendMain>(registry, platform, windows::kPendMain);
    add<Book>(registry, platform, windows::kBook);
    add<PendRecs>(registry, platform, windows::kPendRecs);
    add<Envelope>(registry, platform, windows::kEnvelope, true);
    add<Phonelst>(registry, platform, windows::kPhonelst);
    add<PhoneLog>(registry, platform, windows::kPhoneLog);
    add<Alarm>(registry, platform, windows::kAlarm, true);
    Platform* p = &platform;
    // Registered by hand because the shared minutes must be handed over after construction, which
    // add() has no step for.
    registry.registerWindow(windows::kNotePad, [p, alarmMinutes] {
        auto* pad = new NotePad(*p);
        if (alarmMinutes) pad->shareAlarmMinutes(*alarmMinutes);
        return pad;
    });
    // Must be set before the launcher is opened, since the registry ties a window's closing to the
    // program's end while creating it.
    registry.setMainWindow(windows::kPendMain);
}

} // namespace pendrake
