#include "AddressText.h"

#include "AddressList.h"
#include "AddressRecord.h"
#include "Field.h"
#include "Version.h"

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

QStringList userRecordsPrintout(const QByteArray& allRecords, const QString& userBoxText) {
    QStringList items;
    items << kCrLf + kCrLf + QStringLiteral("Address/Phone Records/Pendrake v" PENDRAKE_VERSION);
    items << kCrLf + kCrLf + QStringLiteral("Records for: ") + userBoxText + kCrLf + kCrLf;
    for (const qint64 n : ownedRecords(allRecords, userBoxText)) {
        const AddressRecord r =
            AddressRecord::fromBytes(allRecords.constData() + (n - 1) * AddressRecord::kLength);
        items << QStringLiteral("Name:      ") + r.AddrName
              << QStringLiteral("Address:   ") + r.AddrStreet << kIndent + r.AddrCity
              << kIndent + r.AddrCountry
              << QStringLiteral("Telephone: ") + r.AddrPhone + kCrLf + kCrLf;
    }
    items << QStringLiteral("Printed with Pendrake(R) v" PENDRAKE_VERSION);
    return items;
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
