// Adding, changing and deleting records, and the phone and rate entries.
#include "PendRecs.h"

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
const QString kAskPhone = QStringLiteral("Click here to enter phone number");
const QString kBeginPrompt = QStringLiteral("Click 'Make...' or 'View..' to Begin");
const QString kInsufficient =
    QStringLiteral("Insufficient information in the present record, it will not be saved");
const QString kIdleLine = QStringLiteral("Add Address/Phone Number Mode");
} // namespace

void PendRecs::Command1_Click() {
    if (adding())
        FinishedSave();
    else
        MakeNewRecord();
}

void PendRecs::MakeNewRecord() {
    if (viewing()) StopView();
    addingRecord = true;
    Command1->setText(QStringLiteral("Finished/Save"));
    emptyBoxes();
    Label6->setText(kAskPhone);
    Label9->setText(QStringLiteral("0.10"));
    Option1->setChecked(true);
    newRecordNumber = recordCount + 1;
    setBar(1, 1, 1);
    Label8->setText(QStringLiteral("Adding New Record!"));
}

void PendRecs::FinishedSave() {
    Command1->setText(QStringLiteral("Make New Record"));
    SaveNewRecord();
    addingRecord = false;
    emptyBoxes();
    Label6->setText(kBeginPrompt);
    Label9->setText(QStringLiteral("0.10"));
    Option1->setChecked(true);
    Label8->setText(kIdleLine);
}

AddressRecord PendRecs::recordFromBoxes(const QString& owner) const {
    AddressRecord r;
    r.AddrName = text::trimBlanks(Text1->text());
    r.AddrStreet = text::trimBlanks(Text2->text());
    r.AddrCity = text::trimBlanks(Text3->text());
    r.AddrCountry = text::trimBlanks(Text4->text());
    r.AddrPhone = text::trimBlanks(Label6->text());
    r.AddrRate = text::trimBlanks(Label9->text());
    r.AddrOwner = owner;
    // Neither option can be off in this window; an unset pair stores per minute.
    r.AddrRatePeriod = Option2->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return r;
}

void PendRecs::SaveNewRecord() {
    Dialogs& d = platform().dialogs;
    if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
        d.message(kInsufficient);
        addingRecord = false;
        return;
    }
    while (Label6->text() == kAskPhone) {
        d.message(QStringLiteral(
            "No Phone Number for the previously added record, one will now be requested"));
        PhoneEntry();
    }
    record = recordFromBoxes(text::trimBlanks(Combo1->currentText()));
    // Appended after whatever the file holds now, so no record is overwritten.
    const bool ok = phoneFile.append(record.toBytes());
    recordCount = phoneFile.count();
    addingRecord = false;
    if (!ok) d.message(QStringLiteral("The most recent 'Add' record failed"));
}

void PendRecs::Update_Click() {
    if (!viewing() || adding()) {
        platform().dialogs.message(
            QStringLiteral("Update cancelled, only possible while Viewing Address/Phone Records"));
        return;
    }
    if (SaveRecordChanges())
        platform().dialogs.message(QStringLiteral("Update successful"),
                                   QStringLiteral("Record updated"));
}

bool PendRecs::SaveRecordChanges() {
    Dialogs& d = platform().dialogs;
    if (recordCount == 0) return false;
    if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
        d.message(kInsufficient);
        return false;
    }
    while (Label6->text() == kAskPhone)
        PhoneEntry();
    const AddressRecord changed = recordFromBoxes(Combo1->currentText());
    bool ok = listPos >= 1 && listPos <= listCount;
    if (ok) {
        // Only a record that is still in the file is rewritten; never append here.
        const qint64 n = userList[std::size_t(listPos - 1)];
        ok = n <= phoneFile.count() && phoneFile.write(n, changed.toBytes());
    }
    if (!ok) {
        d.message(QStringLiteral("The most recent change record failed"));
        return false;
    }
    record = changed;
    return true;
}

void PendRecs::Undo_Click() {
    Dialogs& d = platform().dialogs;
    if (addingRecord) {
        if (d.message(QStringLiteral("Do you want to cancel the 'Add'"),
                      QStringLiteral("Undo Add?"), Buttons::YesNo) == Answer::Yes)
            CancelAdd();
        return;
    }
    if (!viewing()) {
        d.message(QStringLiteral("Can not undo, no current record!"), QStringLiteral("No Undo"));
        return;
    }
    ShowRecord();
    d.message(QStringLiteral("Any changes to the present record are now undone!"),
              QStringLiteral("Undo successful"));
}

void PendRecs::CancelAdd() {
    addingRecord = false;
    Command1->setText(QStringLiteral("Make New Record"));
    emptyBoxes();
    Label6->setText(kBeginPrompt);
    Label9->setText(QStringLiteral("0.10"));
    Option1->setChecked(true);
    Label8->setText(kIdleLine);
}

void PendRecs::Delete_Click() {
    Dialogs& d = platform().dialogs;
    if (addingRecord) {
        CancelAdd();
        return;
    }
    if (!viewing()) {
        d.message(QStringLiteral("Not viewing a record or adding so delete is cancelled"));
        return;
    }
    if (listCount == 0) {
        d.message(QStringLiteral("No Address/Phone Records yet, so no Delete!"),
                  QStringLiteral("No Memos"));
        return;
    }
    if (d.message(QStringLiteral("Are you sure you wish to delete this address record?"),
                  QStringLiteral("Delete?"), Buttons::YesNo) != Answer::Yes)
        return;
    const QString shown = text::trimBlanks(Combo1->currentText());
    if (text::trimBlanks(record.AddrOwner) != shown &&
        d.message(QStringLiteral("This record was entered for 'All' users, not '") + shown +
                      QStringLiteral("', delete it anyway?"),
                  QStringLiteral("Not Your Address/Phone Record, Delete Anyway?"),
                  Buttons::OkCancel) != Answer::Ok)
        return;
    if (listPos < 1 || listPos > listCount) return;
    const qint64 n = userList[std::size_t(listPos - 1)];
    const bool ok = phoneFile.deleteRecord(n, QStringLiteral("phone.tem"));
    recordCount = phoneFile.count();
    userCount = bookFile.count();
    if (!ok) {
        // The file is as it was; the list still points at the same records.
        d.message(QStringLiteral("The Address/Phone Record could not be deleted, nothing was "
                                 "changed.\r\n") +
                  phoneFile.errorString());
        return;
    }
    qint64 newPos = listPos > 1 ? listPos - 1 : (listCount > 0 ? 1 : 0);
    // The list follows the delete without reading the file again: the record
    // leaves it and those after it move up one.
    userList.erase(userList.begin() + (listPos - 1));
    for (qint64& m : userList)
        if (m > n) --m;
    listCount = static_cast<qint64>(userList.size());
    listPos = std::min(newPos, listCount);
    ShowRecord();
    d.message(QStringLiteral("Address/Phone Record deleted"));
}

void PendRecs::Label6_Click() {
    PhoneEntry();
}

void PendRecs::PhoneEntry() {
    Dialogs& d = platform().dialogs;
    for (;;) {
        if (Label6->text() == kBeginPrompt) return;
        const QString offered = Label6->text() == kAskPhone ? QString() : Label6->text();
        const QString answer =
            d.input(QStringLiteral("Enter New Number"), QStringLiteral("Phone Number"), offered);
        if (answer.isEmpty()) {
            d.message(QStringLiteral("No Number!"));
            Label6->setText(kAskPhone);
            return;
        }
        if (!text::isPhoneNumber(answer)) {
            d.message(QStringLiteral("Not a valid phone number, try again!"));
            continue;
        }
        Label6->setText(answer);
        return;
    }
}

void PendRecs::Label9_Click() {
    Dialogs& d = platform().dialogs;
    const QString prompt = Option1->isChecked() ? QStringLiteral("Enter Rate in $ / Minute")
                                                : QStringLiteral("Enter Rate in $ / Hour");
    for (;;) {
        const QString answer =
            d.input(prompt, QStringLiteral("Enter Rate"), QStringLiteral("0.10"));
        if (answer.isEmpty()) return;
        if (!text::readsAsNumber(answer)) {
            d.message(QStringLiteral("Invalid rate given, try again!"));
            continue;
        }
        Label9->setText(answer);
        return;
    }
}

} // namespace pendrake
