// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AddressText.h"

#include "AddressList.h"
#include "AddressRecord.h"
#include "Field.h"
#include "TrText.h"
#include "Version.h"

namespace pendrake {

namespace {
// Supplies text work for address records that needs only bytes and strings: recognising the phone
// prompt, searching one record, and building the printout and the help text. Search and printout
// both decode a record with AddressRecord::fromBytes, and the printout leaves the choice of
// records to OwnedBy.
const QString kCrLf = QStringLiteral("\r\n");
// Eleven blanks, as wide as "Name:" with its six blanks or "Telephone:" with its one, so that city
// and country line up under the street. A translation with labels of another width loses that
// alignment.
const QString kIndent = QString(11, QLatin1Char(' '));
} // namespace

// Stored in a record's phone field as the mark that asks for a number: data, so
// never translated.
const QString kEnterPhonePrompt = QStringLiteral("Click here to enter phone number");

// The prompt has 32 characters and the phone field 25, so a stored prompt reads back as "Click
// here to enter phone". Both forms count, compared exactly and with case.
bool isEnterPhonePrompt(const QString& storedPhone) {
    return storedPhone == kEnterPhonePrompt ||
           storedPhone == kEnterPhonePrompt.left(AddressRecord::kPhoneWidth);
}

bool addressContains(const char* record, const QString& text) {
    // Decoded once, then each field is searched on its own, so a text that runs from one field
    // into the next is not found. Owner and rate period are not searched. An empty text occurs in
    // any string and so matches.
    const AddressRecord r = AddressRecord::fromBytes(record);
    for (const QString* f :
         {&r.AddrName, &r.AddrPhone, &r.AddrRate, &r.AddrStreet, &r.AddrCountry, &r.AddrCity})
        if (f->contains(text, Qt::CaseInsensitive)) return true;
    return false;
}

RecordLines userRecordsPrintout(const RecordFile& file, const QString& userBoxText) {
    // The heading is worked out at the call, with the user box text as it is then.
    const QStringList head = {
        kCrLf + kCrLf +
            QCoreApplication::translate("pendrake::AddressText",
                                        "Address/Phone Records/Pendrake v%1")
                .arg(QLatin1String(kVersion)),
        kCrLf + kCrLf + QCoreApplication::translate("pendrake::AddressText", "Records for: ") +
            userBoxText + kCrLf + kCrLf};
    // The callback owns its OwnedBy by value, so it does not depend on userBoxText still existing
    // when the records are printed.
    return RecordLines(
        file, head,
        [owned = OwnedBy(userBoxText)](const char* record, QStringList& items) {
            // A record outside the user's list adds no items and so leaves no gap on the page.
            if (!owned(record)) return;
            const AddressRecord r = AddressRecord::fromBytes(record);
            // Five items for each record; the two line ends after the telephone number set it
            // apart from the next.
            items << QCoreApplication::translate("pendrake::AddressText", "Name:      ") +
                         r.AddrName
                  << QCoreApplication::translate("pendrake::AddressText", "Address:   ") +
                         r.AddrStreet
                  << kIndent + r.AddrCity << kIndent + r.AddrCountry
                  << QCoreApplication::translate("pendrake::AddressText", "Telephone: ") +
                         r.AddrPhone + kCrLf + kCrLf;
        },
        {QCoreApplication::translate("pendrake::AddressText", "Printed with Pendrake(R) v%1")
             .arg(QLatin1String(kVersion))});
}

// QT_TRANSLATE_NOOP only marks the text for the translators; the constant keeps the source text
// with its context.
const TrText kAddressHelpTitle{
    "pendrake::AddressText",
    QT_TRANSLATE_NOOP("pendrake::AddressText", "Pendrake Address Book Help")};
QString addressHelpText() {
    // Translated anew at each call. The join puts a line end between entries and none after the
    // last.
    return QStringList{
        QCoreApplication::translate("pendrake::AddressText",
                                    "Update: Update changes to the presently viewed record."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Delete: Deletes the current address record."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Sort: Alphabetize all records by name & if necessary number."),
        QCoreApplication::translate(
            "pendrake::AddressText",
            "Find: Find a specified text string from the 'User's' address records."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Undo: Restore a record to its state gefore changing."),
        QCoreApplication::translate(
            "pendrake::AddressText",
            "Envelope: Starts the envelope printer.  Present record supplies envelope "
            "addresses."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Exit: Quits the Address/Phone records module."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Make New Record: Enables users to add records."),
        QCoreApplication::translate("pendrake::AddressText",
                                    "Finished/Save: Saves the 'New Record'. "),
        QCoreApplication::translate(
            "pendrake::AddressText",
            "View Address/Phone Records: Click this to traverse saved records."),
        QCoreApplication::translate("pendrake::AddressText", "Stop View: Stop viewing records."),
        QCoreApplication::translate(
            "pendrake::AddressText",
            "User: Supplied by user info book. Select the one for which to view or leave "
            "records."),
        QCoreApplication::translate(
            "pendrake::AddressText",
            "The boxes supplied for info are self explanatory. The info in them supplies "
            "information for the other program modules (Phone Dialer, etc.)."),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace pendrake
