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
    // The event loop runs while the copy is written: an import started meanwhile,
    // here or in another records window, must wait for this one.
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
    const QString shown = QFileInfo(path).fileName();
    vcard::ReadResult cards;
    vcard::Records records;
    QString error;
    if (!vcard::readFile(path, owner, phone::readIntlPrefix(platform().settings), cards, records,
                         &error)) {
        d.message(error, kImportTitle);
        return;
    }
    if (cards.cards == 0) {
        d.message(tr("'%1' holds no vCards; nothing was added.").arg(shown), kImportTitle);
        return;
    }
    if (records.added == 0) {
        d.message(vcard::importMessage(cards, records, owner), kImportTitle);
        return;
    }
    // All the cards or none: the file is replaced whole, never left half-written.
    // The copy is written with progress and Cancel; putting it in place runs no
    // event loop and is refused when the file changed since it was copied.
    RecordFile::Staged staged = RecordFile::Staged::Failed;
    {
        PendingReplace replace;
        FileStamp from;
        Progress progress(this);
        const QString label = tr("Importing vCards\u2026");
        staged =
            phoneFile_.prepareAppend(replace, from, records.bytes, AddressRecord::kTempName,
                                     [&](double share) { return progress.step(label, share); });
        if (staged == RecordFile::Staged::Done) staged = phoneFile_.commitAppend(replace, from);
    }
    recordCount_ = phoneFile_.count();
    if (staged == RecordFile::Staged::Cancelled) return;
    if (staged == RecordFile::Staged::Changed) {
        d.message(tr("The Address/Phone Records were changed while the vCards were being "
                     "added; nothing was added. Import the vCards again."),
                  kImportTitle);
        if (viewing()) loadUserList();
        return;
    }
    if (staged != RecordFile::Staged::Done) {
        d.message(tr("The vCards could not be added; the Address/Phone Records were "
                     "not changed.\r\n") +
                      phoneFile_.errorString(),
                  kImportTitle);
        return;
    }
    if (viewing()) loadUserList();
    d.message(vcard::importMessage(cards, records, owner), kImportTitle);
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
        if (!phoneFile_.scan(
                [&](qint64, const char* r) {
                    if (owned(r)) {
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
