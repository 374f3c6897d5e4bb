// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace pendrake {

// Message and input boxes over QMessageBox and QInputDialog, transient for and centred on
// the window whose command raised them (the active window, or the one the box before
// was over when a box follows a box), wide enough for their titles, and wrapping long
// prompts within the screen. Texts are shown as plain text, so record contents never turn
// into markup; CR LF, LF CR and lone CR or LF are line breaks.
class QtDialogs final : public Dialogs {
public:
    // The same defaults as Dialogs, for callers holding a QtDialogs.
    Answer message(const QString& text, const QString& title = kDefaultTitle,
                   Buttons buttons = Buttons::Ok, Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = kDefaultTitle,
                  const QString& defaultText = QString(), bool hidden = false) override;
    // QFileDialog, starting where the last file was chosen (at first the
    // documents folder), never in the data files' working directory by chance.
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedName,
                         const QString& filter) override;

    // The text as a box shows it.
    static QString lineBreaks(const QString& text);

private:
    QString startDirectory() const;
    QWidget* owner();
    // Gives the box its owner, room for its title and the screen as its widest.
    void fit(QDialog& box);
    QString lastDirectory_;
    QPointer<QWidget> owner_;
};

} // namespace pendrake
