#include "Backup.h"

#include "Dialogs.h"
#include "RecordFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace pendrake {

namespace {

struct Pair {
    const char* data;
    const char* backup;
};
// The order in which the files are copied.
constexpr std::array<Pair, 4> kCopyOrder{{{"Memos.dat", "Memos.bak"},
                                          {"Phone.dat", "Phone.bak"},
                                          {"Book.dat", "Book.bak"},
                                          {"Log.dat", "Log.bak"}}};
// The order in which they are checked.
constexpr std::array<int, 4> kCheckOrder{0, 3, 1, 2};

bool allExist(bool backups) {
    for (int i : kCheckOrder) {
        const Pair& p = kCopyOrder[i];
        if (!QFileInfo::exists(QString::fromLatin1(backups ? p.backup : p.data))) return false;
    }
    return true;
}

// Stops at the first copy that fails; the earlier ones stay made.
bool copyAll(bool toBackups) {
    for (const Pair& p : kCopyOrder) {
        const QString data = QString::fromLatin1(p.data), backup = QString::fromLatin1(p.backup);
        QString error;
        if (!(toBackups ? copyFileReplacing(data, backup, &error)
                        : copyFileReplacing(backup, data, &error)))
            return false;
    }
    return true;
}

} // namespace

void backUpAllFiles(Dialogs& dialogs) {
    if (!allExist(false)) {
        dialogs.message(
            QCoreApplication::translate(
                "pendrake::Backup", "One or more of the files do not exist, so backup cancelled"),
            QCoreApplication::translate("pendrake::Backup", "Backup Cancelled"));
        return;
    }
    if (!copyAll(true)) {
        dialogs.message(QCoreApplication::translate(
                            "pendrake::Backup",
                            "File backup cancelled because one or more of the data files "
                            "are in use.  Close all Pendrake modules, then try again."),
                        QCoreApplication::translate("pendrake::Backup", "Backup Cancelled"));
        return;
    }
    dialogs.message(QCoreApplication::translate("pendrake::Backup", "BackUp Successful"),
                    QCoreApplication::translate("pendrake::Backup", "BackUp Complete"));
}

void restoreAllFiles(Dialogs& dialogs) {
    if (!allExist(true)) {
        dialogs.message(
            QCoreApplication::translate("pendrake::Backup",
                                        "Not All of the Backup files exist, so restore cancelled"),
            QCoreApplication::translate("pendrake::Backup", "Restore Cancelled"));
        return;
    }
    if (!copyAll(false)) {
        dialogs.message(
            QCoreApplication::translate("pendrake::Backup",
                                        "File restore cancelled because one or more of the data "
                                        "files are in use.  Close all Pendrake modules, then try "
                                        "again."),
            QCoreApplication::translate("pendrake::Backup", "Restore Cancelled"));
        return;
    }
    dialogs.message(QCoreApplication::translate("pendrake::Backup", "Restore Successful"),
                    QCoreApplication::translate("pendrake::Backup", "Restore Complete"));
}

} // namespace pendrake
