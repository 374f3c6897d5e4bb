// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sort, Find, Copy Address and Print This User's Records.
#include "PendRecs.h"

#include "AddressList.h"
#include "AddressText.h"
#include "Clipboard.h"
#include "Dialogs.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "Printer.h"
#include "Progress.h"
#include "TextForms.h"

#include <QComboBox>
#include <QLineEdit>

namespace pendrake {

// Reorders the whole phone file, not just the shown user's records, in two steps: sortedOrder()
// works out the order, then rewriteInOrder() writes the records in it.
void PendRecs::sortRecords() {
    Dialogs& d = platform().dialogs;
    // finishAdding() leaves the window idle, so a sort requested during an add saves the record
    // and then stops at the viewing check.
    if (adding()) finishAdding();
    if (!viewing()) {
        d.message(tr("Only sort while viewing records"));
        return;
    }
    if (recordCount_ < 2) return;
    // Only the keys are held; the records are gathered from the file as it is written.
    std::vector<quint32> order;
    QString error;
    bool ok =
        sortedOrder(phoneFile_, phoneFile_.count(), AddressOrder::RecordsWindow, order, error);
    if (ok) {
        ok = phoneFile_.rewriteInOrder(order, QStringLiteral("phone.tem"));
        // sortedOrder() fills in error itself; the file's own error text is needed only when the
        // rewrite is the step that failed.
        if (!ok) error = phoneFile_.errorString();
    }
    recordCount_ = phoneFile_.count();
    if (!ok) {
        d.message(tr("Sort failed, the Address/Phone Records were not changed.\r\n") + error);
        return;
    }
    // Sorting gives records new numbers, so the user's list has to be built again before it is
    // used to reach them.
    loadUserList();
    d.message(tr("Sort completed"));
}

void PendRecs::findText() {
    Dialogs& d = platform().dialogs;
    if (adding()) finishAdding();
    if (!viewing()) {
        d.message(tr("Only Find while viewing records"));
        return;
    }
    if (recordCount_ == 0) return;
    const QString answer =
        d.input(tr("Enter Text for which to search."), tr("Enter Text for search"));
    if (answer.isEmpty()) return;
    // The listed records are read in file order a block at a time, not one by one.
    const UserRecordList::Found found = list_.findNext(answer, [&](qint64 counter) {
        showRecord();
        nameBox_->setFocus(); // on the record found
        return d.message(tr("Displayed is Address Record Number ") + text::number(counter) +
                             tr(" containing the Text '") + answer + QStringLiteral("'\n\r") +
                             tr("Would you like to find the next address containing this Text?"),
                         tr("Address found,  Find next?"), Buttons::YesNo) == Answer::Yes;
    });
    // A search the user ended needs no closing message; the two below are for one that ran out of
    // records.
    if (found.stopped) return;
    // Trimmed for the closing messages only; the search used the answer as typed.
    const QString shownText = text::trimBlanks(answer);
    if (found.count == 0)
        d.message(tr("No addresses found containing the Text '") + shownText + QLatin1Char('\''),
                  tr("No Address Records Found."));
    else
        d.message(tr("No further addresses found containing the Text '") + shownText +
                      QLatin1Char('\''),
                  tr("No Further Addresses Found."));
}

// Copies what the window shows, including typing not yet saved. An empty box still gives its line,
// so the phone text is always the fifth, with no line break after it.
void PendRecs::copyAddress() {
    const QString crlf = QStringLiteral("\r\n");
    platform().clipboard.clear();
    platform().clipboard.setText(nameBox_->text() + crlf + streetBox_->text() + crlf +
                                 cityBox_->text() + crlf + countryBox_->text() + crlf +
                                 phoneLabel_->text());
}

void PendRecs::printUserRecords() {
    if (adding()) finishAdding();
    const QString shown = userBox_->currentText();
    bool allowed = true;
    // The password is asked for only outside viewing, where the user shown has already been
    // checked. An add finished just above leaves the window idle, so it is asked for then too.
    if (!viewing()) {
        const QString name = text::trimBlanks(shown);
        allowed = checkPassword(platform().dialogs, bookFile_, name, passwordPromptFor(name),
                                PasswordMatch::FirstWithPassword) != Access::Refused;
    }
    if (allowed) {
        // A failed job has already been explained by the printer.
        RecordLines lines = userRecordsPrintout(phoneFile_, shown);
        printDocument(this, platform(), tr("Pendrake \u2013 Address Records"), lines,
                      QStringLiteral("The Address/Phone Records could not be read.\r\n"));
    }
    // Runs the activation steps again whether the records were printed or access was refused.
    activated();
}

} // namespace pendrake
