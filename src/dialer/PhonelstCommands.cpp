// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialer's commands: dialing, the call timer, the configure menu, copy, paste,
// sort, print, help and exit.
#include "Phonelst.h"

#include "ActivationTracker.h"
#include "AddressList.h"
#include "AddressRecord.h"
#include "CallLogAppend.h"
#include "ClickLabel.h"
#include "DialerList.h"
#include "Grid.h"
#include "HelpBox.h"
#include "Platform.h"
#include "PrefixDialog.h"
#include "Progress.h"
#include "TextForms.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace pendrake {

// Carries out the dialer's commands, most of all the dial, which spans several events. dial()
// disables the picture and starts the time-out, and dialNumber() returns as soon as the modem
// waits for its reply. The end comes later, through the modem's ended() signal to finishDial(),
// set off by a reply, a lost line, hangUp() or the tick in countCallTime(). Each way out of dial()
// without a new wait goes through enableDial(). Sorting and printing work on the phone file that
// the last reload opened.
void Phonelst::dial() {
    dialPicture_->setEnabled(false);
    modem_.beginDial();
    if (numberBox_->text().isEmpty()) {
        platform().dialogs.message(tr("No number selected or entered in the 'Number to Dial' box"),
                                   tr("No Number!"));
        enableDial();
        return;
    }
    modem_.setNumberToDial(text::trimBlanks(numberBox_->text()));
    if (modem_.numberToDial().isEmpty()) {
        platform().dialogs.message(tr("No phone number, try again!"));
        enableDial();
        return;
    }
    // A dial that waits frees the picture when it ends (finishDial).
    if (!dialNumber()) enableDial();
}

void Phonelst::enableDial() {
    // A dial from the menu while another waits must not re-enable the picture under it.
    if (!modem_.waiting()) dialPicture_->setEnabled(true);
}

// Trims and checks the number itself, so it does not depend on the checks in dial(). The box shows
// "Dialing: " only from a valid number until the dial ends or fails to start.
bool Phonelst::dialNumber() {
    const QString number = text::trimBlanks(numberBox_->text());
    modem_.setNumberToDial(number);
    if (number.isEmpty()) {
        platform().dialogs.message(tr("No phone number, try again!"));
        return false;
    }
    if (!text::isPhoneNumber(number)) {
        platform().dialogs.message(tr("Not a valid phone number, try again!"));
        return false;
    }
    const QString kept = numberBox_->text();
    numberBox_->setText(tr("Dialing: ") + number);
    ModemDialer::Confirmed confirmed;
    // Starts the timer directly, since startCallTimer() would also open a message box in the
    // middle of the call.
    confirmed.startCallTimer = [this] { callTimer_.start(platform().clock.now()); };
    confirmed.logCall = [this] { logCall(); };
    if (!modem_.dialModem(number, confirmed)) {
        numberBox_->setText(kept);
        return false;
    }
    // Stored only once this dial waits: one refused because another holds the port must not
    // overwrite the text that finishDial() will restore for that other dial.
    numberBeforeDial_ = kept;
    // Other windows hold their activation steps and alarm checks off until it ends.
    platform().activation.beginWait(this);
    return true;
}

// Undoes what dialNumber() set up: endWait() pairs with its beginWait(), without which the other
// windows would go on holding their steps off.
void Phonelst::finishDial() {
    platform().activation.endWait(this);
    numberBox_->setText(numberBeforeDial_);
    enableDial();
}

// The number comes from the modem, not the box, which reads "Dialing: " and the number while the
// dial is under way.
void Phonelst::logCall() {
    CallRecord call;
    call.CallUser = text::trimBlanks(userBox_->currentText());
    call.CallName = text::trimBlanks(nameBox_->text());
    call.CallNumber = text::trimBlanks(modem_.numberToDial());
    call.CallTime = text::generalDate(platform().clock.now());
    appendCallToLog(call); // an unwritten record leaves the call unlogged, silently
}

// A waiting dial is already restored by finishDial() through ended(); the extra enableDial()
// covers a hang-up with no dial waiting.
void Phonelst::hangUp() {
    modem_.hangUp();
    enableDial();
}

// The time-out is looked at first, and on each tick, timed call or not. The rate and the period
// are read afresh each time, so a change made during a call counts from the next tick.
void Phonelst::countCallTime() {
    if (modem_.timeOut()) hangUp();
    if (const auto t = callTimer_.tick(platform().clock.now(), rateLabel_->text(),
                                       minuteOption_->isChecked())) {
        durationLabel_->setText(t->duration);
        setWindowTitle(t->caption);
        costLabel_->setText(t->cost);
    }
}

void Phonelst::startCallTimer() {
    callTimer_.start(platform().clock.now());
    platform().dialogs.message(tr("Timer Started"), tr("Timer started"));
}

// The timer stops before the question, so the time spent answering is not counted. Any answer but
// Yes leaves the last duration, cost and caption on show.
void Phonelst::stopCallTimer() {
    callTimer_.stop();
    if (platform().dialogs.message(
            tr("Would like like to reset the Call Duration & Expense back to 0?"),
            tr("Reset values"), Buttons::YesNo) != Answer::Yes)
        return;
    durationLabel_->setText(CallTimer::kZeroDuration);
    costLabel_->setText(CallTimer::kZeroCost);
    setWindowTitle(CallTimer::kCaption);
}

// Asks until the answer reads as a number; an empty answer keeps the present rate. The period only
// words the prompt and is not changed here.
void Phonelst::enterRate() {
    const QString prompt =
        minuteOption_->isChecked() ? tr("Enter Rate in $ / Minute") : tr("Enter Rate in $ / Hour");
    for (;;) {
        const QString answer =
            platform().dialogs.input(prompt, tr("Enter Rate"), AddressRecord::kDefaultRate);
        if (answer.isEmpty()) return;
        if (text::readsAsNumber(answer)) {
            rateLabel_->setText(answer);
            return;
        }
        platform().dialogs.message(tr("Invalid rate given, try again!"));
    }
}

void Phonelst::chooseTone() {
    modem_.chooseTone();
    showMethod(); // a checkable item toggles itself; the method decides the marks
}

void Phonelst::choosePulse() {
    modem_.choosePulse();
    showMethod();
}

void Phonelst::changePort() {
    modem_.changePort();
}

void Phonelst::changePrefix() {
    dialer::changeIntlPrefix(platform().dialogs, platform().settings);
}

void Phonelst::copyCell() {
    platform().clipboard.clear();
    platform().clipboard.setText(recordGrid_->text());
}

// The text is taken as it is; dialNumber() checks it when it is dialed.
void Phonelst::pasteNumber() {
    numberBox_->setText(platform().clipboard.text());
}

void Phonelst::sortRecords() {
    if (recordCount_ < 2) return;
    // Records 1..recordCount are ordered; any added since loading stay behind them.
    std::vector<quint32> order;
    QString error;
    // The smaller count covers a file that changed since it was counted: with 40 counted and 43
    // there now, 40 are ordered and 3 stay behind them; with 35 left, only 35 are ordered.
    bool ok = sortedOrder(phoneFile_, std::min(recordCount_, phoneFile_.count()),
                          AddressOrder::Dialer, order, error);
    if (ok) {
        ok = phoneFile_.rewriteInOrder(order, QStringLiteral("phone.tem"));
        if (!ok) error = phoneFile_.errorString();
    }
    if (!ok) {
        // Not "Sort completed": the file is as it was.
        platform().dialogs.message(tr("The records could not be sorted: ") + error,
                                   tr("Sort Failed"));
        return;
    }
    // The record numbers behind the rows changed with the rewrite, so the grid is listed again for
    // the current user.
    fillGrid();
    platform().dialogs.message(tr("Sort completed"), tr("Sort Successful"));
}

void Phonelst::printRecords() {
    RecordLines lines = dialer::printLines(phoneFile_, userBox_->currentText());
    printDocument(this, platform(), tr("Pendrake \u2013 Dialer"), lines,
                  QStringLiteral("The phone records could not be read: "));
}

void Phonelst::help() {
    showHelp(platform().dialogs, dialer::helpText(), dialer::kHelpTitle);
}

void Phonelst::about() {
    showAbout(platform().dialogs);
}

// With a dial waiting, closeEvent() refuses this first close, hangs up and asks for the close
// again.
void Phonelst::quit() {
    closeFiles();
    close();
}

} // namespace pendrake
