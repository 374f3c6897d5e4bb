#include "AddressText.h"

#include "AddressList.h"
#include "AddressRecord.h"
#include "Field.h"

namespace pendrake {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QString(11, QLatin1Char(' '));
} // namespace

const QString kEnterPhonePrompt = QStringLiteral("Click here to enter phone number");

bool isEnterPhonePrompt(const QString& storedPhone) {
    return storedPhone == kEnterPhonePrompt ||
           storedPhone == kEnterPhonePrompt.left(AddressRecord::kPhoneWidth);
}

bool addressContains(const char* record, const QString& text) {
    const AddressRecord r = AddressRecord::fromBytes(record);
    for (const QString* f :
         {&r.AddrName, &r.AddrPhone, &r.AddrRate, &r.AddrStreet, &r.AddrCountry, &r.AddrCity})
        if (f->contains(text, Qt::CaseInsensitive)) return true;
    return false;
}

RecordLines userRecordsPrintout(const RecordFile& file, const QString& userBoxText) {
    const QStringList head = {kCrLf + kCrLf + QStringLiteral("Address/Phone Records/Pendrake v1.5"),
                              kCrLf + kCrLf + QStringLiteral("Records for: ") + userBoxText +
                                  kCrLf + kCrLf};
    return RecordLines(file, head,
                       [owned = OwnedBy(userBoxText)](const char* record, QStringList& items) {
                           if (!owned(record)) return;
                           const AddressRecord r = AddressRecord::fromBytes(record);
                           items << QStringLiteral("Name:      ") + r.AddrName
                                 << QStringLiteral("Address:   ") + r.AddrStreet
                                 << kIndent + r.AddrCity << kIndent + r.AddrCountry
                                 << QStringLiteral("Telephone: ") + r.AddrPhone + kCrLf + kCrLf;
                       },
                       {QStringLiteral("Printed with Pendrake(R) v1.5")});
}

const QString kAddressHelpTitle = QStringLiteral("Pendrake Address Book Help");
const QString kAddressHelpText =
    QStringList{
        QStringLiteral("Update: Update changes to the presently viewed record."),
        QStringLiteral("Delete: Deletes the current address record."),
        QStringLiteral("Sort: Alphabetize all records by name & if necessary number."),
        QStringLiteral("Find: Find a specified text string from the 'User's' address records."),
        QStringLiteral("Undo: Restore a record to its state gefore changing."),
        QStringLiteral("Envelope: Starts the envelope printer.  Present record supplies envelope "
                       "addresses."),
        QStringLiteral("Exit: Quits the Address/Phone records module."),
        QStringLiteral("Make New Record: Enables users to add records."),
        QStringLiteral("Finished/Save: Saves the 'New Record'. "),
        QStringLiteral("View Address/Phone Records: Click this to traverse saved records."),
        QStringLiteral("Stop View: Stop viewing records."),
        QStringLiteral(
            "User: Supplied by user info book. Select the one for which to view or leave "
            "records."),
        QStringLiteral(
            "The boxes supplied for info are self explanatory. The info in them supplies "
            "information for the other program modules (Phone Dialer, etc.)."),
    }
        .join(QStringLiteral("\r\n"));

} // namespace pendrake
