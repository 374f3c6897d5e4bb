// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace pendrake::test {

// Dialogs that answer from a script. Every box must be expected, in order, with
// its exact text, title and buttons; anything else is recorded as a failure.
// Call verify() (e.g. in cleanup()) to fail the test on mismatches or boxes that
// never came.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs& expectMessage(const QString& text, const QString& title = kDefaultTitle,
                                   Buttons buttons = Buttons::Ok, Answer answer = Answer::Ok,
                                   std::optional<Icon> icon = std::nullopt);
    ScriptedDialogs& expectInput(const QString& prompt, const QString& answer,
                                 const QString& title = kDefaultTitle, bool hidden = false,
                                 const QString& defaultText = QString());
    // A file chooser, answered with a file name (empty: cancelled).
    ScriptedDialogs& expectOpenFile(const QString& title, const QString& answer);
    ScriptedDialogs& expectSaveFile(const QString& title, const QString& suggestedName,
                                    const QString& answer);
    // Runs `action` while the box expected last is open, before it is answered (what
    // happens meanwhile in the program, as a timer firing under a real box).
    ScriptedDialogs& whileOpen(std::function<void()> action);
    // Shortcut for a hidden password prompt.
    ScriptedDialogs& expectPassword(const QString& prompt, const QString& answer) {
        return expectInput(prompt, answer, kDefaultTitle, true);
    }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedName,
                         const QString& filter) override;

    // Mismatches so far, plus one line per expected box that never came; clears all.
    QStringList takeFailures();
    bool pending() const { return !script_.empty(); }
    // Every box shown, as "message|text|title", "input|prompt|title", "open|title"
    // or "save|title".
    const QStringList& shown() const { return shown_; }
    void reset();

private:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Box {
        Kind kind;
        QString text, title;
        Buttons buttons;
        Answer answer;
        std::optional<Icon> icon;
        QString inputAnswer, defaultText;
        bool hidden;
        std::function<void()> whileOpen;
    };
    QString expected() const; // what the script waits for, for a failure line
    QString fileAnswer(Kind kind, const QString& title, const QString& suggestedName);
    std::deque<Box> script_;
    QStringList failures_, shown_;
};

} // namespace pendrake::test

// Fails the current test when the scripted boxes did not all come as expected.
#define PENDRAKE_VERIFY_DIALOGS(d)                                                                 \
    do {                                                                                           \
        const QStringList f_ = (d).takeFailures();                                                 \
        QVERIFY2(f_.isEmpty(), qPrintable(f_.join(QLatin1Char('\n'))));                            \
    } while (0)
