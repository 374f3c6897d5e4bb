// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialerList.h"

#include "AddressList.h"
#include "AddressRecord.h"
#include "TextForms.h"
#include "Version.h"

#include <QCoreApplication>

namespace pendrake::dialer {

// Makes the texts of the phone record list: grid headers and entries, the printed list and the
// help. Grid and print both keep just the records owned by one user and number them from 1 in file
// order, so an index is a place in that user's list, not a record number. The grid works from
// bytes already in memory, while printing hands RecordLines a function that turns one record at a
// time into a line.
QStringList gridHeaders() {
    return {QCoreApplication::translate("pendrake::DialerList", "Index"),
            QCoreApplication::translate("pendrake::DialerList", "Name"),
            QCoreApplication::translate("pendrake::DialerList", "Phone Number"),
            QCoreApplication::translate("pendrake::DialerList", "Cost($)"),
            QCoreApplication::translate("pendrake::DialerList", "Period"),
            QCoreApplication::translate("pendrake::DialerList", "User Name")};
}

// Only the exact text "0" means minutes; an empty or unknown period reads as "Hour".
QString periodName(const QString& ratePeriod) {
    return ratePeriod == QLatin1String("0") ? QStringLiteral("Minute") : QStringLiteral("Hour");
}

// The cells must stay in the order of gridHeaders(). The pointer carries no length, so the caller
// must see that a full record lies behind it.
QStringList gridCells(qint64 position, const char* record) {
    const AddressRecord r = AddressRecord::fromBytes(record);
    return {QString::number(position),    r.AddrName, r.AddrPhone, r.AddrRate,
            periodName(r.AddrRatePeriod), r.AddrOwner};
}

QString gridEntry(qint64 position, const char* record) {
    return gridCells(position, record).join(QLatin1Char('\t'));
}

QStringList gridEntries(const QByteArray& allRecords, qint64 count, const QString& user) {
    // Integer division drops an incomplete record at the end, so the loop below never reads past
    // the data: with two and a half records in memory and a count of 5, two are used.
    const qint64 whole = allRecords.size() / AddressRecord::kLength;
    const QByteArray head = allRecords.left(std::min(count, whole) * AddressRecord::kLength);
    QStringList out;
    qint64 position = 0;
    // Record numbers start at 1, hence n - 1 for the byte offset. If the user owns records 2 and
    // 5, they are read at offsets of 1 and 4 record lengths and get positions 1 and 2.
    for (qint64 n : ownedRecords(head, user))
        out << gridEntry(++position, head.constData() + (n - 1) * AddressRecord::kLength);
    return out;
}

RecordLines printLines(const RecordFile& file, const QString& user) {
    const QString who = text::trimBlanks(user);
    const QStringList head = {
        QCoreApplication::translate("pendrake::DialerList",
                                    "\r\n\r\n\t\tPhone Records/Pendrake v%1")
            .arg(QLatin1String(kVersion)),
        QCoreApplication::translate("pendrake::DialerList", "\t\t\t     All Phone Records for ") +
            who + QStringLiteral("\r\n\r\n"),
        QCoreApplication::translate("pendrake::DialerList",
                                    "Index Name\t\t       Phone Number\t\t Rate      /Period\r\n")};
    // The function keeps its own owner test and counter, since it is called after printLines has
    // returned; mutable lets the counter grow from record to record.
    return RecordLines(
        file, head,
        [owned = OwnedBy(who), n = qint64(0)](const char* record, QStringList& lines) mutable {
            // Leaving before the count goes up keeps the printed numbers free of gaps where other
            // users' records are passed over.
            if (!owned(record)) return;
            const AddressRecord r = AddressRecord::fromBytes(record);
            ++n;
            // One blank more before a single digit makes 9 and 10 end in the same column; from 100
            // on, the rest of the line moves right by one.
            QString line = QString(n < 10 ? 3 : 2, QLatin1Char(' ')) +
                           text::wholeNumber(static_cast<double>(n)) + QStringLiteral("  ") +
                           r.AddrName + r.AddrPhone + QStringLiteral(" $") + r.AddrRate;
            // Unlike periodName(), this names no period for a value other than "0" or "1"; the
            // line then ends with the rate.
            if (r.AddrRatePeriod == QLatin1String("0"))
                line += QStringLiteral("/Minute");
            else if (r.AddrRatePeriod == QLatin1String("1"))
                line += QStringLiteral("/Hour");
            lines << line;
        },
        {QCoreApplication::translate("pendrake::DialerList",
                                     "\r\n\r\nPrinted with Pendrake v%1\r\n")
             .arg(QLatin1String(kVersion))});
}

// Each paragraph is translated on its own and the line breaks are added here, so translations need
// not carry them; the doubled break sets the introduction apart.
QString helpText() {
    const QString nl = QStringLiteral("\r\n");
    return QCoreApplication::translate(
               "pendrake::DialerList",
               "The big grid here lists all stored names and phone numbers. Click on a "
               "record to select it. The current record is darkened.") +
           nl + nl +
           QCoreApplication::translate(
               "pendrake::DialerList",
               "Dial: Select a number from the grid or enter it in the 'Number to "
               "Dial' box, push 'Dial', and pick up your phone.") +
           nl +
           QCoreApplication::translate(
               "pendrake::DialerList",
               "Hang Up: Cancels the dialing by hanging up the modem. This will only "
               "hang up the modem, not your phone. You need only do this to cancel "
               "the 'Dial'.") +
           nl +
           QCoreApplication::translate("pendrake::DialerList",
                                       "Start: Starts/restarts the timer and rate calculator.These "
                                       "automatically start on dialing.") +
           nl +
           QCoreApplication::translate("pendrake::DialerList",
                                       "Stop: Stops the timer and rate calculator.") +
           nl +
           QCoreApplication::translate(
               "pendrake::DialerList",
               "Sort: Alphabetize all records by name & if necessary number.") +
           nl +
           QCoreApplication::translate(
               "pendrake::DialerList",
               "The boxes at the bottom can be filled with independent info, or they "
               "will fill with an item selected in the grid.") +
           nl +
           QCoreApplication::translate("pendrake::DialerList",
                                       "These boxes are used for the phone log info.");
}

} // namespace pendrake::dialer
