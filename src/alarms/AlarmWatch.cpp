// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmWatch.h"

#include "AlarmSetting.h"
#include "Clock.h"
#include "Notifier.h"
#include "TextForms.h"
#include "WindowOpener.h"

namespace pendrake {

AlarmWatch::AlarmWatch(Clock& clock, Notifier& notifier, WindowOpener& windows, QObject* parent)
    : QObject(parent), clock_(clock), notifier_(notifier), windows_(windows) {
    timer_.setInterval(kIntervalMs);
    // Every minute must get a check: a coarse timer may stretch 56 s by 5 %.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AlarmWatch::check);
    // The memo pad's notifications come back here too.
    notifier_.onClicked([this](const QVariant& tag) { showMemo(tag); });
}

AlarmWatch::~AlarmWatch() {
    notifier_.onClicked({});
}

void AlarmWatch::start() {
    minutes_.fellDue(clock_.now());
    timer_.start();
    // The minute of starting is checked soon, not a timer's interval later; not at once,
    // so reading a large file does not hold up the first window.
    QTimer::singleShot(kFirstCheckMs, this, &AlarmWatch::check);
}

void AlarmWatch::check() {
    if (windows_.isOpen(windows::kNotePad)) return; // its own Timer1 checks
    const QDateTime now = clock_.now();
    // A minute the memo pad has checked already is not rung again here.
    if (minutes_.behind(now)) minutes_.fellDue(now);
    const alarms::MinuteSpan span = minutes_.owed(now);
    // A file that cannot be read whole now rings nothing; the next check owes these
    // minutes too.
    if (!span.isEmpty() && !file_.refresh()) return;
    std::vector<qint64> ringing;
    for (const memos::AlarmKeys::Entry& e : file_.keys().entries())
        if (span.rings(e.key)) ringing.push_back(e.record);
    std::vector<MemoRecord> memos;
    if (!file_.read(ringing, memos)) return;
    minutes_.done(span);
    for (std::size_t k = 0; k < memos.size(); ++k) {
        const QString to = text::trimBlanks(memos[k].MemoTo);
        notifier_.post(
            alarms::kAnnouncementTitle, alarms::announcementFor(to),
            QVariant::fromValue(RungMemo{ringing[k], to, text::trimBlanks(memos[k].MemoStamp)}));
    }
}

void AlarmWatch::showMemo(const QVariant& tag) {
    if (tag.canConvert<RungMemo>()) windows_.open(windows::kNotePad, tag);
}

} // namespace pendrake
