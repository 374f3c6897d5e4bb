// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedDialogs.h"

namespace pendrake::test {

namespace {
// Quotes a text for a failure line and spells out its line breaks, so texts that differ only in CR
// or LF can be told apart.
QString show(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}
QString kindName(bool isInput, bool isFile) {
    // The file flag is looked at first, so it wins if both are set.
    return isFile ? QString("file box") : isInput ? QString("input box") : QString("message box");
}
QString buttonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return "Ok";
    case Buttons::OkCancel:
        return "OkCancel";
    case Buttons::YesNo:
        return "YesNo";
    case Buttons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}
} // namespace

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, const QString& title,
                                                Buttons buttons, Answer answer,
                                                std::optional<Icon> icon) {
    // Boxes are added at the back and taken from the front, so the program must open them in the
    // order the test lists them.
    script_.push_back({Kind::Message, text, title, buttons, answer, icon, {}, {}, false, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::whileOpen(std::function<void()> action) {
    // Belongs to the box expected last, so it must follow that call directly; with an empty script
    // the action is dropped. A second call for the same box replaces the first action.
    if (!script_.empty()) script_.back().whileOpen = std::move(action);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, const QString& answer,
                                              const QString& title, bool hidden,
                                              const QString& defaultText) {
    // The buttons, answer and icon only fill their places here: input() does not compare them.
    // What the person types is kept in inputAnswer.
    script_.push_back({Kind::Input,
                       prompt,
                       title,
                       Buttons::Ok,
                       Answer::Ok,
                       std::nullopt,
                       answer,
                       defaultText,
                       hidden,
                       {}});
    return *this;
}

// A file box keeps its title in `text` and the suggested name in `defaultText`.
ScriptedDialogs& ScriptedDialogs::expectOpenFile(const QString& title, const QString& answer) {
    // The title also goes into `text` because expected() and takeFailures() name a box by that
    // field. The suggested name stays empty, as it is compared for save boxes only.
    script_.push_back({Kind::OpenFile,
                       title,
                       title,
                       Buttons::Ok,
                       Answer::Ok,
                       std::nullopt,
                       answer,
                       {},
                       false,
                       {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& title, const QString& suggestedName,
                                                 const QString& answer) {
    // Differs from an open box in its kind and in the suggested name, which fileAnswer() compares
    // with the one the program offers.
    script_.push_back({Kind::SaveFile,
                       title,
                       title,
                       Buttons::Ok,
                       Answer::Ok,
                       std::nullopt,
                       answer,
                       suggestedName,
                       false,
                       {}});
    return *this;
}

Answer ScriptedDialogs::message(const QString& text, const QString& title, Buttons buttons,
                                Icon icon) {
    // Noted before any check, so the record of shown boxes holds the unexpected ones too.
    shown_ << "message|" + text + "|" + title;
    // A box of another kind leaves the script as it was, so the awaited box can still come later,
    // and expected() can name it in the failure.
    if (script_.empty() || script_.front().kind != Kind::Message) {
        failures_ << "unexpected message box " + show(text) + " title " + show(title) + expected();
        // The program needs some answer to go on: Ok where that is the only button, otherwise
        // Cancel, even for a YesNo box.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    // Copied and removed before anything else happens: the action run below may make the program
    // open another box, which must find the next entry at the front.
    const Box box = script_.front();
    script_.pop_front();
    // A difference is noted without stopping, so one box can report several, and the program still
    // gets the scripted answer.
    if (box.text != text)
        failures_ << "message text " + show(text) + ", expected " + show(box.text);
    if (box.title != title)
        failures_ << "message " + show(text) + " title " + show(title) + ", expected " +
                         show(box.title);
    if (box.buttons != buttons)
        failures_ << "message " + show(text) + " buttons " + buttonsName(buttons) + ", expected " +
                         buttonsName(box.buttons);
    // The icon is compared only when the test gave one.
    if (box.icon && *box.icon != icon)
        failures_ << "message " + show(text) + " has another icon than expected";
    // Runs before the answer is returned, so the program is still waiting in its call, as it would
    // be with a real box open.
    if (box.whileOpen) box.whileOpen();
    return box.answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultText, bool hidden) {
    shown_ << "input|" + prompt + "|" + title;
    // Handled as in message(): the script stays untouched, and a null string is returned as the
    // answer.
    if (script_.empty() || script_.front().kind != Kind::Input) {
        failures_ << "unexpected input box " + show(prompt) + " title " + show(title) + expected();
        return QString();
    }
    const Box box = script_.front();
    script_.pop_front();
    if (box.text != prompt)
        failures_ << "input prompt " + show(prompt) + ", expected " + show(box.text);
    if (box.title != title)
        failures_ << "input " + show(prompt) + " title " + show(title) + ", expected " +
                         show(box.title);
    // The failure tells what the program did: " hides" means the test expected a visible echo.
    if (box.hidden != hidden)
        failures_ << "input " + show(prompt) + (hidden ? " hides" : " does not hide") + " its echo";
    if (box.defaultText != defaultText)
        failures_ << "input " + show(prompt) + " default " + show(defaultText) + ", expected " +
                         show(box.defaultText);
    // The entry is already off the script here, so boxes opened by the action are matched against
    // those that follow.
    if (box.whileOpen) box.whileOpen();
    return box.inputAnswer;
}

// The second argument is not checked, and an open box has no suggested name to pass on.
QString ScriptedDialogs::openFileName(const QString& title, const QString&) {
    return fileAnswer(Kind::OpenFile, title, QString());
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& suggestedName,
                                      const QString&) {
    return fileAnswer(Kind::SaveFile, title, suggestedName);
}

QString ScriptedDialogs::fileAnswer(Kind kind, const QString& title, const QString& suggestedName) {
    const QString what = kind == Kind::OpenFile ? QString("open") : QString("save");
    shown_ << what + "|" + title;
    // Open and save are separate kinds: a save box where an open box is awaited counts as
    // unexpected and uses up nothing.
    if (script_.empty() || script_.front().kind != kind) {
        failures_ << "unexpected " + what + " file box " + show(title) + expected();
        return QString();
    }
    const Box box = script_.front();
    script_.pop_front();
    if (box.title != title)
        failures_ << what + " file box title " + show(title) + ", expected " + show(box.title);
    // Only a save box suggests a name, so an open box is judged by its title alone.
    if (kind == Kind::SaveFile && box.defaultText != suggestedName)
        failures_ << "save file box " + show(title) + " suggests " + show(suggestedName) +
                         ", expected " + show(box.defaultText);
    return box.inputAnswer;
}

QString ScriptedDialogs::expected() const {
    // The result starts with a space because it is put straight after a failure text, as in:
    // unexpected input box "A" title "B" (expected message box "C").
    if (script_.empty()) return QString(" (none expected)");
    const Box& next = script_.front();
    return " (expected " +
           kindName(next.kind == Kind::Input,
                    next.kind == Kind::OpenFile || next.kind == Kind::SaveFile) +
           " " + show(next.text) + ")";
}

QStringList ScriptedDialogs::takeFailures() {
    QStringList out = failures_;
    // Boxes still in the script were never opened by the program; each becomes a failure, listed
    // after those noted along the way.
    for (const Box& box : script_)
        out << QString("expected %1 %2 never came")
                   .arg(kindName(box.kind == Kind::Input,
                                 box.kind == Kind::OpenFile || box.kind == Kind::SaveFile),
                        show(box.text));
    // Clears the record of shown boxes as well, so a test that wants it must read it first. A
    // second call straight after returns an empty list.
    reset();
    return out;
}

void ScriptedDialogs::reset() {
    // Boxes still awaited are dropped without a failure; takeFailures() is the call that reports
    // them.
    script_.clear();
    failures_.clear();
    shown_.clear();
}

} // namespace pendrake::test
