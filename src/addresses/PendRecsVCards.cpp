// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vCard import and export of the records of the user in the user box.
#include "PendRecs.h"
#include "TrText.h"

#include "AddressList.h"
#include "Dialogs.h"
#include "IntlPrefix.h"
#include "PasswordCheck.h"
#include "Platform.h"
#include "Progress.h"
#include "RecordFile.h"
#include "TextForms.h"
#include "VCard.h"

#include <QComboBox>
#include <QFileInfo>

namespace pendrake {

namespace {
const TrText kImportTitle{"pendrake::PendRecs",
                          QT_TRANSLATE_NOOP("pendrake::PendRecs", "Import vCards")};
const TrText kExportTitle{"pendrake::PendRecs",
                          QT_TRANSLATE_NOOP("pendrake::PendRecs", "Export vCards")};
const TrText kFilter{
    "pendrake::PendRecs",
    QT_TRANSLATE_NOOP("pendrake::PendRecs", "vCard files (*.vcf *.vcard);;All files (*)")};
// Records read and written between two looks at the event loop and Cancel.
constexpr qint64 kExportSlice = 8192;

QString plural(qsizetype n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

// A file name for the suggestion: no folder separators or control characters.
QString suggestedFileName(const QString& user_) {
    QString name = user_;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c.unicode() < 0x20) c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Pendrake "));
    return name + QStringLiteral(".vcf");
}
} // namespace

// The user in the user box, once a record being added is saved and the user's
// password given; empty when access is refused.
bool PendRecs::vcardUser(QString& chosen) {
    if (adding()) finishAdding();
    chosen = text::trimBlanks(userBox_->currentText());
    // While viewing, the user shown has already been checked.
    if (viewing()) return true;
    return checkPassword(platform().dialogs, bookFile_, chosen, passwordPromptFor(chosen),
                         PasswordMatch::FirstWithPassword) != Access::Refused;
}

void PendRecs::importVCards() {
    Dialogs& d = platform().dialogs;
    // The event loop runs while the cards are read and the copy written: an import
    // started meanwhile, here or in another records window, must wait for this one.
    static bool importing = false;
    if (importing) {
        d.message(tr("Other vCards are being imported. Import again when that is done."),
                  kImportTitle);
        return;
    }
    importing = true;
    struct Done {
        ~Done() { importing = false; }
    } done;
    QString owner;
    if (!vcardUser(owner)) return;
    const QString path = d.openFileName(kImportTitle, kFilter);
    if (path.isEmpty()) return;
    const QString message = addVCards(path, owner);
    if (!message.isEmpty()) d.message(message, kImportTitle);
}

// The cards of the file as records of the owner, all or none, with one progress
// dialog (and Cancel) across the reading and the copy; the closing message, or
// nothing when cancelled.
QString PendRecs::addVCards(const QString& path, const QString& owner) {
    const QString shown = QFileInfo(path).fileName();
    // Whatever changes the file from here on, the import adds nothing.
    FileStamp from = phoneFile_.stamp();
    Progress progress(this);
    // The cards are read on a thread of their own: the window repaints, and
    // Cancel is offered, however long the file.
    vcard::ReadResult cards;
    vcard::Records records;
    QString error;
    bool read = false;
    const QString intlPrefix = phone::readIntlPrefix(platform().settings);
    if (!progress.runAside(tr("Reading vCards\u2026"), [&](const Progress::Report& report) {
            read = vcard::readFile(path, owner, intlPrefix, cards, records, &error, report);
        }))
        return QString();
    if (!read) return error;
    if (cards.cards == 0) return tr("'%1' holds no vCards; nothing was added.").arg(shown);
    if (records.added == 0) return vcard::importMessage(cards, records, owner);
    // The file is replaced whole, never left half-written. The copy is written
    // with progress and Cancel; putting it in place runs no event loop and is
    // refused when the file changed since the import began.
    RecordFile::Staged staged = RecordFile::Staged::Failed;
    {
        PendingReplace replace;
        const QString label = tr("Importing vCards\u2026");
        staged =
            phoneFile_.prepareAppend(replace, from, records.bytes, AddressRecord::kTempName,
                                     [&](double share) { return progress.step(label, share); });
        if (staged == RecordFile::Staged::Done) staged = phoneFile_.commitAppend(replace, from);
    }
    recordCount_ = phoneFile_.count();
    switch (staged) {
    case RecordFile::Staged::Cancelled:
        return QString();
    case RecordFile::Staged::Changed:
        if (viewing()) loadUserList();
        return tr("The Address/Phone Records were changed while the vCards were being "
                  "added; nothing was added. Import the vCards again.");
    case RecordFile::Staged::Failed:
        return tr("The vCards could not be added; the Address/Phone Records were "
                  "not changed.\r\n") +
               phoneFile_.errorString();
    case RecordFile::Staged::Done:
        break;
    }
    if (viewing()) loadUserList();
    return vcard::importMessage(cards, records, owner);
}

void PendRecs::exportVCards() {
    Dialogs& d = platform().dialogs;
    QString owner;
    if (!vcardUser(owner)) return;
    const QString readFailure = tr("The Address/Phone Records could not be read.\r\n");
    // Where the user's records begin, read a block at a time: the file is never held,
    // and the records are counted as they are written.
    const OwnedBy owned(owner, false);
    const qint64 last = phoneFile_.count();
    qint64 first = 0;
    if (!phoneFile_.scan([&](qint64 n, const char* r) {
            if (owned(r)) first = n;
            return first == 0;
        })) {
        d.message(readFailure + phoneFile_.errorString(), kExportTitle);
        return;
    }
    if (first == 0) {
        d.message(tr("No Address/Phone Records for '%1', nothing to export.").arg(owner),
                  kExportTitle);
        return;
    }
    const QString path = d.saveFileName(kExportTitle, suggestedFileName(owner), kFilter);
    if (path.isEmpty()) return;
    const QString shown = QFileInfo(path).fileName();
    // A data file in use is never written over with cards.
    if (OpenFiles::isOpen(path)) {
        d.message(tr("'%1' is a data file in use by Pendrake; the vCards were not "
                     "written.")
                      .arg(shown),
                  kExportTitle);
        return;
    }
    QString error;
    vcard::CardFile cards(path);
    if (!cards.open(&error)) {
        d.message(error, kExportTitle);
        return;
    }
    // The records from there on are read in blocks and written as cards as they come,
    // up to the count taken before the file box; a file changed meanwhile gives
    // none of another user's, as each is checked as it is written.
    Progress progress(this);
    qsizetype written = 0;
    for (qint64 from = first; from <= last; from += kExportSlice) {
        const qint64 to = std::min(last, from + kExportSlice - 1);
        bool ok = true;
        // A block at a time: most records of a large file are another user's, and
        // are passed over without a call each.
        if (!phoneFile_.scanBlocks(
                [&](qint64, const char* records, qint64 count) {
                    const char* const end = records + count * AddressRecord::kLength;
                    for (const char* r = records; ok && r < end; r += AddressRecord::kLength) {
                        if (!owned(r)) continue;
                        ok = cards.add(r);
                        ++written;
                    }
                    return ok;
                },
                from, to)) {
            cards.cancel();
            d.message(readFailure + phoneFile_.errorString(), kExportTitle);
            return;
        }
        if (!ok) break; // commit() tells why
        const double share = double(to - first + 1) / double(last - first + 1);
        if (!progress.step(tr("Exporting vCards\u2026 %1 records").arg(written), share)) {
            cards.cancel(); // no part of the cards is left
            return;
        }
    }
    if (!cards.commit(&error)) {
        d.message(error, kExportTitle);
        return;
    }
    d.message(plural(written, "Address/Phone Record", "Address/Phone Records") +
                  tr(" of '%1' exported to '%2'.").arg(owner, shown),
              kExportTitle);
}

} // namespace pendrake
