// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adding, changing and deleting records, and the phone and rate entries.
#include "PendRecs.h"
#include "TrText.h"

#include "AddressText.h"
#include "Dialogs.h"
#include "Platform.h"
#include "TextForms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pendrake {

namespace {
// The phone label's prompt is also what an imported record without a number holds
// (kEnterPhonePrompt): data, so never translated.
const QString kAskPhone = QStringLiteral("Click here to enter phone number");
// Also a state marker: enterPhoneNumber() compares the phone label with this text and returns at
// once on a match, so the label must be set from this same constant.
const TrText kBeginPrompt{
    "pendrake::PendRecs",
    QT_TRANSLATE_NOOP("pendrake::PendRecs", "Click 'Make...' or 'View..' to Begin")};
const TrText kInsufficient{
    "pendrake::PendRecs",
    QT_TRANSLATE_NOOP("pendrake::PendRecs",
                      "Insufficient information in the present record, it will not be saved")};
const TrText kIdleLine{"pendrake::PendRecs",
                       QT_TRANSLATE_NOOP("pendrake::PendRecs", "Add Address/Phone Number Mode")};
} // namespace

// One button serves both ends of an add; the mode alone decides whether a click opens a new record
// or saves the one being typed.
void PendRecs::makeOrSaveRecord() {
    if (adding())
        finishAdding();
    else
        startAdding();
}

// Viewing is ended before the mode changes. The phone label gets kAskPhone, the text
// saveNewRecord() looks for to tell that no number has been entered yet.
void PendRecs::startAdding() {
    if (viewing()) stopViewing();
    setMode(Mode::Adding, tr("Adding New Record!"));
    emptyBoxes();
    phoneLabel_->setText(kAskPhone);
    rateLabel_->setText(AddressRecord::kDefaultRate);
    minuteOption_->setChecked(true);
    // Minimum, value and maximum are all 1, so the bar has nowhere to scroll while a record is
    // being added.
    setBar(1, 1, 1);
}

// The mode goes back to Idle whether or not the record is stored. saveNewRecord() must run before
// the resets below it, because it reads the boxes, labels and options they clear. Sort, Find,
// printing and the vCard commands also call this when an add is still open.
void PendRecs::finishAdding() {
    setMode(Mode::Idle, kIdleLine);
    saveNewRecord();
    emptyBoxes();
    phoneLabel_->setText(kBeginPrompt);
    rateLabel_->setText(AddressRecord::kDefaultRate);
    minuteOption_->setChecked(true);
}

// Reads the controls only and stores nothing. The text fields are trimmed here, but the owner is
// kept exactly as the caller passes it.
AddressRecord PendRecs::recordFromBoxes(const QString& owner) const {
    AddressRecord r;
    r.AddrName = text::trimBlanks(nameBox_->text());
    r.AddrStreet = text::trimBlanks(streetBox_->text());
    r.AddrCity = text::trimBlanks(cityBox_->text());
    r.AddrCountry = text::trimBlanks(countryBox_->text());
    r.AddrPhone = text::trimBlanks(phoneLabel_->text());
    r.AddrRate = text::trimBlanks(rateLabel_->text());
    r.AddrOwner = owner;
    // Neither option can be off in this window; an unset pair stores per minute.
    r.AddrRatePeriod = hourOption_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return r;
}

void PendRecs::saveNewRecord() {
    Dialogs& d = platform().dialogs;
    // Either a name or a street is enough to save; the city, country, phone and rate are not
    // considered.
    if (nameBox_->text().isEmpty() && streetBox_->text().isEmpty()) {
        d.message(kInsufficient);
        return;
    }
    // An empty answer in enterPhoneNumber() puts kAskPhone back on the label, so this asks again
    // until a valid number is given and the prompt is never stored as the new record's phone.
    while (phoneLabel_->text() == kAskPhone) {
        d.message(tr("No Phone Number for the previously added record, one will now be requested"));
        enterPhoneNumber();
    }
    record_ = recordFromBoxes(text::trimBlanks(userBox_->currentText()));
    // Appended after whatever the file holds now, so no record is overwritten.
    const bool ok = phoneFile_.append(record_.toBytes());
    // Counted again from the file even when the append failed, so recordCount_ follows what is
    // really there.
    recordCount_ = phoneFile_.count();
    if (!ok) d.message(tr("The most recent 'Add' record failed"));
}

void PendRecs::updateRecord() {
    if (!viewing() || adding()) {
        platform().dialogs.message(
            tr("Update cancelled, only possible while Viewing Address/Phone Records"));
        return;
    }
    // Only success is announced here. saveRecordChanges() gives its own message for a refused or
    // failed save, and returns false silently when there are no records.
    if (saveRecordChanges())
        platform().dialogs.message(tr("Update successful"), tr("Record updated"));
}

bool PendRecs::saveRecordChanges() {
    Dialogs& d = platform().dialogs;
    if (recordCount_ == 0) return false;
    if (nameBox_->text().isEmpty() && streetBox_->text().isEmpty()) {
        d.message(kInsufficient);
        return false;
    }
    // A record imported without a number shows this prompt as its phone, so updating it asks for
    // the number first.
    while (phoneLabel_->text() == kAskPhone)
        enterPhoneNumber();
    const AddressRecord changed = recordFromBoxes(userBox_->currentText());
    // Only a record that is still in the file is rewritten; never append here.
    const qint64 n = list_.recordAt(list_.position());
    // Record numbers start at 1: with 5 records in the file, 5 may be written, while 0 and 6 fail
    // the test before write() is reached.
    const bool ok = n > 0 && n <= phoneFile_.count() && phoneFile_.write(n, changed.toBytes());
    if (!ok) {
        d.message(tr("The most recent change record failed"));
        return false;
    }
    // Replaced only after the write succeeded, so after a failure record_ still holds what it held
    // before.
    record_ = changed;
    return true;
}

// While adding, undo means dropping the new record, after a question. While viewing, it runs
// showRecord() again and does not save what was typed.
void PendRecs::undoChanges() {
    Dialogs& d = platform().dialogs;
    if (adding()) {
        if (d.message(tr("Do you want to cancel the 'Add'"), tr("Undo Add?"), Buttons::YesNo) ==
            Answer::Yes)
            cancelAdd();
        return;
    }
    if (!viewing()) {
        d.message(tr("Can not undo, no current record!"), tr("No Undo"));
        return;
    }
    showRecord();
    d.message(tr("Any changes to the present record are now undone!"), tr("Undo successful"));
}

// The same reset as in finishAdding(), without the save. It asks nothing itself: undoChanges()
// confirms first, while deleteRecord() calls it directly.
void PendRecs::cancelAdd() {
    setMode(Mode::Idle, kIdleLine);
    emptyBoxes();
    phoneLabel_->setText(kBeginPrompt);
    rateLabel_->setText(AddressRecord::kDefaultRate);
    minuteOption_->setChecked(true);
}

void PendRecs::deleteRecord() {
    Dialogs& d = platform().dialogs;
    if (adding()) {
        cancelAdd();
        return;
    }
    if (!viewing()) {
        d.message(tr("Not viewing a record or adding so delete is cancelled"));
        return;
    }
    if (list_.size() == 0) {
        d.message(tr("No Address/Phone Records yet, so no Delete!"), tr("No Memos"));
        return;
    }
    if (d.message(tr("Are you sure you wish to delete this address record?"), tr("Delete?"),
                  Buttons::YesNo) != Answer::Yes)
        return;
    const QString shown = text::trimBlanks(userBox_->currentText());
    // record_ is the record last read or written. When its owner is not the user in the box, for
    // example a record held for 'All', a second confirmation is needed; both names are trimmed so
    // that padding alone does not count as a difference.
    if (text::trimBlanks(record_.AddrOwner) != shown &&
        d.message(tr("This record was entered for 'All' users, not '") + shown +
                      tr("', delete it anyway?"),
                  tr("Not Your Address/Phone Record, Delete Anyway?"),
                  Buttons::OkCancel) != Answer::Ok)
        return;
    if (!list_.onRecord()) return;
    // The list follows the delete without reading the file again.
    const bool ok = list_.deleteCurrent(QStringLiteral("phone.tem"));
    // Both counts are refreshed before the result is looked at, so they match the files on either
    // path.
    recordCount_ = phoneFile_.count();
    userCount_ = bookFile_.count();
    if (!ok) {
        // The file is as it was; the list still points at the same records.
        d.message(tr("The Address/Phone Record could not be deleted, nothing was "
                     "changed.\r\n") +
                  phoneFile_.errorString());
        return;
    }
    showRecord();
    d.message(tr("Address/Phone Record deleted"));
}

// Leaves the label with a valid number or with kAskPhone, except when it shows kBeginPrompt, which
// is left alone. The loops in saveNewRecord() and saveRecordChanges() rely on this to tell whether
// to ask again.
void PendRecs::enterPhoneNumber() {
    Dialogs& d = platform().dialogs;
    for (;;) {
        if (phoneLabel_->text() == kBeginPrompt) return;
        // The prompt is not offered as if it were a number. The offer comes from the label on each
        // pass, so a rejected answer is not offered back.
        const QString offered = phoneLabel_->text() == kAskPhone ? QString() : phoneLabel_->text();
        const QString answer = d.input(tr("Enter New Number"), tr("Phone Number"), offered);
        if (answer.isEmpty()) {
            d.message(tr("No Number!"));
            phoneLabel_->setText(kAskPhone);
            return;
        }
        if (!text::isPhoneNumber(answer)) {
            d.message(tr("Not a valid phone number, try again!"));
            continue;
        }
        phoneLabel_->setText(answer);
        return;
    }
}

// Changes only the label; the rate reaches the file when the record is saved. The input box starts
// from the default rate, not the one shown, and an empty answer keeps the shown rate.
void PendRecs::enterRate() {
    Dialogs& d = platform().dialogs;
    // The rate text carries no unit. The chosen option supplies it, here for the prompt and in
    // recordFromBoxes() as the separate period field.
    const QString prompt =
        minuteOption_->isChecked() ? tr("Enter Rate in $ / Minute") : tr("Enter Rate in $ / Hour");
    for (;;) {
        const QString answer = d.input(prompt, tr("Enter Rate"), AddressRecord::kDefaultRate);
        if (answer.isEmpty()) return;
        if (!text::readsAsNumber(answer)) {
            d.message(tr("Invalid rate given, try again!"));
            continue;
        }
        rateLabel_->setText(answer);
        return;
    }
}

} // namespace pendrake
