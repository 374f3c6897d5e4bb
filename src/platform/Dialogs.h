// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace pendrake {

// The program's own title for boxes that are given none.
inline const QString kDefaultTitle = QStringLiteral("PENDRAKE");

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// Message and input boxes. Windows never open QMessageBox or QInputDialog themselves,
// so tests can script every box a command shows.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(const QString& text, const QString& title = kDefaultTitle,
                           Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;

    // Returns the empty text when the box is cancelled. Hidden echoes asterisks.
    virtual QString input(const QString& prompt, const QString& title = kDefaultTitle,
                          const QString& defaultText = QString(), bool hidden = false) = 0;

    // File choosers: the chosen file as an absolute path, or the empty text when
    // cancelled. `filter` is in QFileDialog's form ("vCard files (*.vcf)"). The
    // save box offers `suggestedName` and asks before an existing file is
    // replaced. A service without files answers as cancelled.
    virtual QString openFileName(const QString& title, const QString& filter) {
        Q_UNUSED(title);
        Q_UNUSED(filter);
        return QString();
    }
    virtual QString saveFileName(const QString& title, const QString& suggestedName,
                                 const QString& filter) {
        Q_UNUSED(title);
        Q_UNUSED(suggestedName);
        Q_UNUSED(filter);
        return QString();
    }
};

// The one rule for opening a record file (a RecordFile): a failure is told as
// "<what> could not be opened: <reason>", and the file then counts no records.
template <class File>
bool openOrTell(Dialogs& dialogs, File& file, const QString& name, int recordLength,
                const QString& what) {
    if (file.open(name, recordLength)) return true;
    dialogs.message(what +
                    QCoreApplication::translate("pendrake::Dialogs", " could not be opened: ") +
                    file.errorString());
    return false;
}

} // namespace pendrake
