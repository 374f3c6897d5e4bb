// vCard import and export of the records of the user in the user box.
#include "PendRecs.h"
#include "TrText.h"

#include "AddressList.h"
#include "Dialogs.h"
#include "IntlPrefix.h"
#include "PasswordCheck.h"
#include "Platform.h"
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
    const bool ok = phoneFile_.appendAll(records.bytes, QStringLiteral("phone.tem"));
    recordCount_ = phoneFile_.count();
    if (!ok) {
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
    QByteArray all;
    if (!phoneFile_.readAll(all)) {
        d.message(tr("The Address/Phone Records could not be read.\r\n") + phoneFile_.errorString(),
                  kExportTitle);
        return;
    }
    const std::vector<qint64> numbers = recordsOwnedBy(all, owner);
    if (numbers.empty()) {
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
    if (!vcard::writeFile(path, vcard::write(all, numbers), &error)) {
        d.message(error, kExportTitle);
        return;
    }
    d.message(plural(qsizetype(numbers.size()), "Address/Phone Record", "Address/Phone Records") +
                  tr(" of '%1' exported to '%2'.").arg(owner, shown),
              kExportTitle);
}

} // namespace pendrake
