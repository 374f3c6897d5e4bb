// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo pad's alarms: the Alarm command with its dialog, and the alarm check
// that Timer1 runs every 56 seconds while the window is open.
#include "NotePad.h"

#include "ActivationTracker.h"
#include "AlarmSetting.h"
#include "Platform.h"
#include "TextForms.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace pendrake {

namespace {
// How soon a check put off by a command under way looks again.
constexpr int kRetryMs = 250;
} // namespace

void NotePad::buildAlarms() {
    alarmTimer_ = new QTimer(this);
    alarmTimer_->setObjectName(QStringLiteral("Timer1"));
    alarmTimer_->setInterval(alarms::kCheckIntervalMs);
    // Every minute must get a check: a coarse timer may stretch 56 s by 5 %.
    alarmTimer_->setTimerType(Qt::PreciseTimer);
    connect(alarmTimer_, &QTimer::timeout, this, &NotePad::ringDueAlarms);
    alarmRetry_ = new QTimer(this);
    alarmRetry_->setSingleShot(true);
    alarmRetry_->setInterval(kRetryMs);
    connect(alarmRetry_, &QTimer::timeout, this, &NotePad::ringDueAlarms);
    connect(alarmPicture_, &QToolButton::clicked, this, &NotePad::setAlarm);
    alarmTimer_->start();
}

void NotePad::stopAlarms() {
    alarmTimer_->stop();
    alarmRetry_->stop();
}

void NotePad::setAlarm() {
    if (!making() && !viewing()) {
        platform().dialogs.message(
            tr("Not Entering a Memo or Viewing Memos, thus can not attach an alarm!"),
            tr("Alarm not set!"));
        return;
    }
    const QVariant back = platform().windows.open(
        windows::kAlarm, QVariant::fromValue(AlarmSetting{altime_, aldate_}));
    if (back.canConvert<AlarmSetting>()) {
        const AlarmSetting chosen = back.value<AlarmSetting>();
        altime_ = chosen.time;
        aldate_ = chosen.date;
    }
    // Both before the reload that coming back to the window runs.
    if (viewing())
        updateMemo();
    else if (making())
        showAlarmLine();
}

void NotePad::ringDueAlarms() {
    // Between commands only: under a box, a modal window or a wait of another
    // command the check looks again shortly, and then rings the minutes it owes.
    minutes_->fellDue(platform().clock.now());
    if (checkingAlarms_ || !platform().activation.betweenCommands()) {
        alarmRetry_->start();
        return;
    }
    alarmRetry_->stop();
    checkAlarms();
}

void NotePad::checkAlarms() {
    checkingAlarms_ = true;
    // Showing a memo can take long: the minutes that pass meanwhile are checked next.
    for (bool more = true; more; more = more && minutes_->behind(platform().clock.now())) {
        const alarms::MinuteSpan span = minutes_->take(platform().clock.now());
        const auto rings = [&span](const QString& key) { return span.rings(key); };
        const qint64 last = memoCount_;
        for (qint64 i = 1; i <= last && !span.isEmpty(); ++i) {
            i = alarmKeys_.firstRinging(i, last, rings);
            if (i == 0) break;
            if (!ringAlarm(i)) {
                more = false;
                break;
            }
        }
    }
    checkingAlarms_ = false;
}

bool NotePad::ringAlarm(qint64 i) {
    Dialogs& d = platform().dialogs;
    if (making()) makeMemo();
    if (!viewing()) startViewing();
    QByteArray bytes;
    if (!memoFile_.read(i, bytes)) {
        // The alarm may be sound: it is the file that failed.
        d.message(tr("The memo file \"Memos.dat\" could not be read, so the alarm of memo number "
                     "%1 cannot be shown.\r\n%2")
                      .arg(i)
                      .arg(memoFile_.errorString()),
                  tr("Memo File Not Read"));
        return false;
    }
    const MemoRecord rung = MemoRecord::fromBytes(bytes);
    const QString to = text::trimBlanks(rung.MemoTo);
    const QString announcement = alarms::announcementFor(to);
    const QString& title = alarms::kAnnouncementTitle;
    platform().beeper.beep();
    // Seen from another program too; clicking it comes back to this memo.
    const quint32 posted = platform().notifier.post(
        title, announcement,
        QVariant::fromValue(RungMemo{i, to, text::trimBlanks(rung.MemoStamp)}));
    if (isVisible() && !isActiveWindow()) {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    }
    d.message(announcement, title);
    platform().notifier.withdraw(posted); // answered here
    if (showAlarmMemo(i, to)) return true;
    tellInvalidAlarm(i);
    return false;
}

bool NotePad::showAlarmMemo(qint64 i, const QString& to) {
    Dialogs& d = platform().dialogs;
    // Asks the recipient's password and lists their memos, also when the box
    // holds the name already (typed, so no change of text runs the selection).
    const auto chooseRecipient = [this, &to] {
        if (recipientBox_->currentText() == to)
            selectUser();
        else
            recipientBox_->setEditText(to);
    };
    chooseRecipient();
    if (recipientBox_->currentText() != to) {
        d.message(tr("Incorrect password, Click OK then enter the correct password "
                     "when prompted"),
                  tr("Incorrect password"));
        chooseRecipient();
    }
    if (recipientBox_->currentText() != to) {
        d.message(tr("The Alarm Memo for ") + to +
                      tr(" can not be shown because of an incorrect password!\r\n"
                         "  Switching back to Memo Input Mode."),
                  tr("Alarm memo not shown!"));
        startViewing(); // back to Input mode
        return true;
    }
    // A list made before the file changed is made anew once.
    qint64 j = list_.positionOf(i);
    if (j == 0) {
        fillViewList();
        j = list_.positionOf(i);
    }
    if (j == 0) return false;
    list_.setPosition(j);
    showMemo();
    d.message(tr("The Alarm Memo is displayed, Click OK when done viewing"),
              tr("Alarm Memo Displayed!"));
    return true;
}

void NotePad::take(const QVariant& value) {
    if (!value.canConvert<RungMemo>()) return;
    rungMemo_ = value.value<RungMemo>();
    // Already in front, nothing is coming to run it: run it next.
    if (!platform().activation.stepsDue(this)) QTimer::singleShot(0, this, &NotePad::showRungMemo);
}

void NotePad::showRungMemo() {
    if (!rungMemo_) return;
    if (checkingAlarms_ || !platform().activation.betweenCommands()) {
        QTimer::singleShot(kRetryMs, this, &NotePad::showRungMemo);
        return;
    }
    const RungMemo rung = *std::exchange(rungMemo_, std::nullopt);
    // Deleted since: nothing to show.
    const qint64 i = memos::findMemo(memoFile_, memoCount_, rung.record, rung.to, rung.stamp);
    if (i == 0) return;
    if (making()) makeMemo();
    if (!viewing()) startViewing();
    if (!showAlarmMemo(i, rung.to)) tellInvalidAlarm(i);
}

void NotePad::tellInvalidAlarm(qint64 i) {
    platform().dialogs.message(tr("There is an invalid alarm in memo number ") +
                                   QString::number(i) + tr(" fix as soon as possible!"),
                               tr("Invalid Alarm"));
}

} // namespace pendrake
