#pragma once

#include "Clock.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

namespace pendrake {

// Stand-ins until the Qt services land in platform.
class StandInDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        // Other than None, the number is cast unchanged, so Icon's values must equal those of
        // QMessageBox::Icon.
        QMessageBox box(static_cast<QMessageBox::Icon>(icon == Icon::None ? 0 : int(icon)), title,
                        text);
        switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        // Escape or closing the box counts as its escape button: Ok when that is the only one, No
        // for YesNo, Cancel where there is one.
        switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override {
        // Cancelling gives an empty string, the same as accepting an empty field.
        return QInputDialog::getText(nullptr, title, prompt,
                                     hidden ? QLineEdit::Password : QLineEdit::Normal, defaultText);
    }
};

class StandInSettings final : public SettingsStore {
public:
    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override {
        // app stands in the organization place, so it names the INI file; section "A" with key "b"
        // is looked up as "A/b", key b in group [A].
        QSettings s(QSettings::IniFormat, QSettings::UserScope, app);
        return s.value(section + '/' + key, defaultValue).toString();
    }
    void write(const QString& app, const QString& section, const QString& key,
               const QString& value) override {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, app);
        // Written to disk at the latest when s is destroyed on return.
        s.setValue(section + '/' + key, value);
    }
};

class StandInPrinter final : public Printer {
public:
    void print(const QString&) override {}
    void newPage() override {}
    void printImage(const QImage&) override {}
    bool endDoc() override { return false; }
};

class StandInClipboard final : public Clipboard {
public:
    void clear() override { QApplication::clipboard()->clear(); }
    void setText(const QString& t) override { QApplication::clipboard()->setText(t); }
    QString text() const override { return QApplication::clipboard()->text(); }
};

class StandInBeeper final : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

// Holds the services by value, so a reference to one must not outlive this struct.
struct StartServices {
    StandInDialogs dialogs;
    SystemClock clock;
    StandInSettings settings;
    StandInPrinter printer;
    StandInClipboard clipboard;
    StandInBeeper beeper;
};

} // namespace pendrake
