// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace pendrake {

// Raises modal message, input and file boxes and hands the person's choice back as a plain value.
// Each box gets its parent from owner(); message() and input() also pass their text through
// lineBreaks() and the filled box through fit() before exec() blocks. Two things outlive a call:
// owner_, the window last used as parent, and lastDirectory_, which a confirmed file choice sets
// and startDirectory() reads for the next one. QtPrinter splits its lines with lineBreaks() too,
// so a change there also alters printed output.
QString QtDialogs::lineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR LF or LF CR pair is one break.
            const QChar other = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
            // Only the opposite character is swallowed: "\r\n" gives one break, "\n\n" two, and
            // "\r\n\n" two, the pair and then the lone LF.
            if (i + 1 < text.size() && text.at(i + 1) == other) ++i;
            out += QLatin1Char('\n');
        } else {
            out += c;
        }
    }
    return out;
}

QWidget* QtDialogs::owner() {
    // A box is no owner: the next box belongs to the window the last one was over.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QDialog*>(active)) owner_ = active;
    // owner_ is a QPointer, so a window destroyed since the last box reads as null here; a hidden
    // one is passed over as well.
    if (owner_ && owner_->isVisible()) return owner_;
    // With no usable window remembered, the first visible top-level one that is neither dialog nor
    // popup is taken and kept for later boxes. Null leaves the box without a parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QDialog*>(w) && !w->windowFlags().testFlag(Qt::Popup))
            return owner_ = w;
    return nullptr;
}

// Call it once the title and texts are set, just before exec(): it measures the title and changes
// only labels that already exist.
void QtDialogs::fit(QDialog& box) {
    const QFontMetrics fm(box.font());
    // The frame draws the title beside its buttons, in a font about this size.
    const int titleRoom = fm.horizontalAdvance(box.windowTitle()) + 8 * fm.height();
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    const int widest = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    // A label holding a pixmap is the box's icon and stays as it is. For input() this is where the
    // prompt becomes plain text.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->pixmap().isNull()) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
    box.setMaximumWidth(widest);
    // The boxes size themselves from their layouts (made when first measured), not from a
    // minimum width: a strut in the layout keeps the title's room.
    (void)box.sizeHint();
    // With a title 300 wide and a font 16 high the strut is 300 + 8 * 16 = 428 wide, or the
    // screen's width if that is less.
    auto* strut =
        new QSpacerItem(std::min(titleRoom, widest), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // In a grid the strut takes a new last row across every column, so it widens the whole box and
    // not one column. The layout owns it once added; with neither kind of layout it is deleted
    // here.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto* column = qobject_cast<QBoxLayout*>(box.layout()))
        column->addItem(strut);
    else
        delete strut;
}

Answer QtDialogs::message(const QString& text, const QString& title, Buttons buttons, Icon icon) {
    QMessageBox box(owner());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(lineBreaks(text));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    // The first button is the default; Escape and the frame's close button
    // give Cancel where there is one, otherwise the safe answer.
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    fit(box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Reached when no known button was clicked; the answers match the escape buttons set above,
    // with OkCancel and YesNoCancel sharing the default.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText,
                         bool hidden) {
    QInputDialog box(owner());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(lineBreaks(prompt));
    box.setTextEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(defaultText);
    fit(box);
    // Cancelling gives an empty string, so a caller testing isEmpty() cannot tell it from an empty
    // text that was accepted.
    if (box.exec() != QDialog::Accepted) return QString();
    return box.textValue();
}

QString QtDialogs::startDirectory() const {
    // Checked at each call, since the folder may have been removed or unmounted since the last
    // choice.
    if (!lastDirectory_.isEmpty() && QFileInfo(lastDirectory_).isDir()) return lastDirectory_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString QtDialogs::openFileName(const QString& title, const QString& filter) {
    QFileDialog box(owner(), title, startDirectory(), filter);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
    // Cancelling returns before lastDirectory_ is touched, so the next box starts where this one
    // did.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return QString();
    const QString chosen = QFileInfo(box.selectedFiles().constFirst()).absoluteFilePath();
    lastDirectory_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString QtDialogs::saveFileName(const QString& title, const QString& suggestedName,
                                const QString& filter) {
    QFileDialog box(owner(), title, startDirectory(), filter);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    // A name typed without its extension gets the suggested one.
    box.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    // With "report.txt" suggested, typing "july" yields "july.txt"; a suggestion without an
    // extension adds none.
    box.selectFile(suggestedName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return QString();
    const QString chosen = QFileInfo(box.selectedFiles().constFirst()).absoluteFilePath();
    // Shared with openFileName(): the next open box starts in the folder saved to, and the other
    // way round.
    lastDirectory_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace pendrake
