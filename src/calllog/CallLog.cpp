// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CallLog.h"

#include "Ansi.h"
#include "Field.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "Version.h"

#include <QCoreApplication>

namespace pendrake::calllog {

// Selects phone log records by user or by call time, for listing, deleting and printing. A
// FieldKey turns the wanted text into stored bytes once, and each record is then compared in its
// raw form, so only matching records are decoded. Callers trim the text before making a key,
// because the comparison is with trimmed fields.
FieldKey::FieldKey(const QString& trimmedText) : bytes(toAnsi(trimmedText)) {
    // A character outside Windows-1252 never comes back from a stored field.
    possible = fromAnsi(bytes) == trimmedText;
}

// Without the first test, bytes that no longer spell the wanted text could match somebody else's
// field.
bool FieldKey::matches(const char* field, int width) const {
    if (!possible) return false;
    return field::holds(field, width, bytes);
}

std::vector<CallRecord> callsOf(const QByteArray& records, qint64 limit, const QString& user) {
    std::vector<CallRecord> out;
    const FieldKey key(text::trimBlanks(user));
    // The division drops an incomplete record at the end: 250 bytes hold two records of 105, and
    // the last 40 are ignored.
    const qint64 n = std::min<qint64>(limit, records.size() / CallRecord::kLength);
    for (qint64 i = 0; i < n; ++i) {
        const char* r = records.constData() + i * CallRecord::kLength;
        if (!key.matches(r, CallRecord::kUserWidth)) continue;
        out.push_back(CallRecord::fromBytes(r));
    }
    return out;
}

// Numbers gathered before a failed read stay in `numbers`, so the result has to be checked before
// they are used.
bool callsOf(const RecordFile& log, qint64 first, qint64 last, const QString& user,
             std::vector<qint64>& numbers) {
    const FieldKey key(text::trimBlanks(user));
    numbers.clear();
    return log.scan(
        [&](qint64 n, const char* r) {
            if (key.matches(r, CallRecord::kUserWidth)) numbers.push_back(n);
            return true;
        },
        first, last);
}

std::function<bool(const char* record)> callerTest(const QString& user) {
    // The closure owns its key, so it stays valid after `user` is gone.
    return [key = FieldKey(text::trimBlanks(user))](const char* record) {
        return key.matches(record, CallRecord::kUserWidth);
    };
}

bool deleteCalls(RecordFile& log, const QString& key, std::vector<qint64>* removed) {
    const FieldKey k(text::trimBlanks(key));
    if (removed) removed->clear();
    // The callback answers whether to keep a record: true for a different time, false for one to
    // be removed. An empty key matches calls with a blank time.
    const bool ok = log.keepOnlyNumbers(
        [&](qint64 n, const char* r) {
            if (!k.matches(r + CallRecord::kTimeOffset, CallRecord::kTimeWidth)) return true;
            if (removed) removed->push_back(n);
            return false;
        },
        kLogTemp);
    // A failed rewrite removed nothing, so numbers noted along the way must not reach a caller
    // that would drop them from its list.
    if (!ok && removed) removed->clear();
    return ok;
}

QStringList gridCells(int position, const CallRecord& call) {
    return {QString::number(position), call.CallUser, call.CallName, call.CallNumber,
            call.CallTime};
}

namespace {

// The gaps follow the field widths, so the untranslated headings stand above their columns: "Date"
// and 26 blanks make the 30 of the time, "Call To" and 18 blanks the 25 of the name.
QStringList printHead(const QString& user, bool oneOfCopies) {
    const QString crlf = QStringLiteral("\r\n");
    return {(oneOfCopies ? crlf + crlf : QString()) +
                QCoreApplication::translate("pendrake::CallLog", "Phone Log/Pendrake v%1")
                    .arg(QLatin1String(kVersion)),
            crlf + crlf + crlf +
                QCoreApplication::translate("pendrake::CallLog", "\t\t\tPhone Log for ") +
                text::trimBlanks(user) + crlf,
            QCoreApplication::translate("pendrake::CallLog", "Date") + QString(26, u' ') +
                QCoreApplication::translate("pendrake::CallLog", "Call To") + QString(18, u' ') +
                QCoreApplication::translate("pendrake::CallLog", "Number") + crlf + crlf};
}

// No separators are needed while the fields keep their stored width: the name starts at column 30
// and the number at 55, counted from zero.
QString printLine(const CallRecord& c) {
    return c.CallTime + c.CallName + c.CallNumber;
}

QString printTail() {
    return QCoreApplication::translate("pendrake::CallLog", "\r\n\r\nPrinted with Pendrake v%1")
        .arg(QLatin1String(kVersion));
}

} // namespace

// `user` only fills the heading here; `calls` must already be that user's, as nothing is filtered.
QStringList printLines(const QString& user, const std::vector<CallRecord>& calls,
                       bool oneOfCopies) {
    QStringList lines = printHead(user, oneOfCopies);
    for (const CallRecord& c : calls)
        lines << printLine(c);
    lines << printTail();
    return lines;
}

// Head and tail are made at once but the calls are read during printing, so the log must stay
// readable until then.
RecordLines printLines(const RecordFile& log, const QString& user, bool oneOfCopies) {
    return RecordLines(log, printHead(user, oneOfCopies),
                       [key = FieldKey(text::trimBlanks(user))](const char* r, QStringList& lines) {
                           if (key.matches(r, CallRecord::kUserWidth))
                               lines << printLine(CallRecord::fromBytes(r));
                       },
                       {printTail()});
}

} // namespace pendrake::calllog
