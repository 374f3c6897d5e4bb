#include "ScriptedDialogs.h"

namespace pendrake::test {

namespace {
QString show(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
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
    script_.push_back({false, text, title, buttons, answer, icon, {}, {}, false});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, const QString& answer,
                                              const QString& title, bool hidden,
                                              const QString& defaultText) {
    script_.push_back(
        {true, prompt, title, Buttons::Ok, Answer::Ok, std::nullopt, answer, defaultText, hidden});
    return *this;
}

Answer ScriptedDialogs::message(const QString& text, const QString& title, Buttons buttons,
                                Icon icon) {
    shown_ << "message|" + text + "|" + title;
    if (script_.empty() || script_.front().isInput) {
        failures_ << "unexpected message box " + show(text) + " title " + show(title) +
                         (script_.empty()
                              ? QString(" (none expected)")
                              : " (expected input box " + show(script_.front().text) + ")");
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    const Box box = script_.front();
    script_.pop_front();
    if (box.text != text)
        failures_ << "message text " + show(text) + ", expected " + show(box.text);
    if (box.title != title)
        failures_ << "message " + show(text) + " title " + show(title) + ", expected " +
                         show(box.title);
    if (box.buttons != buttons)
        failures_ << "message " + show(text) + " buttons " + buttonsName(buttons) + ", expected " +
                         buttonsName(box.buttons);
    if (box.icon && *box.icon != icon)
        failures_ << "message " + show(text) + " has another icon than expected";
    return box.answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultText, bool hidden) {
    shown_ << "input|" + prompt + "|" + title;
    if (script_.empty() || !script_.front().isInput) {
        failures_ << "unexpected input box " + show(prompt) + " title " + show(title) +
                         (script_.empty()
                              ? QString(" (none expected)")
                              : " (expected message box " + show(script_.front().text) + ")");
        return QString();
    }
    const Box box = script_.front();
    script_.pop_front();
    if (box.text != prompt)
        failures_ << "input prompt " + show(prompt) + ", expected " + show(box.text);
    if (box.title != title)
        failures_ << "input " + show(prompt) + " title " + show(title) + ", expected " +
                         show(box.title);
    if (box.hidden != hidden)
        failures_ << "input " + show(prompt) + (hidden ? " hides" : " does not hide") + " its echo";
    if (box.defaultText != defaultText)
        failures_ << "input " + show(prompt) + " default " + show(defaultText) + ", expected " +
                         show(box.defaultText);
    return box.inputAnswer;
}

QStringList ScriptedDialogs::takeFailures() {
    QStringList out = failures_;
    for (const Box& box : script_)
        out << QString("expected %1 %2 never came")
                   .arg(box.isInput ? "input box" : "message box", show(box.text));
    reset();
    return out;
}

void ScriptedDialogs::reset() {
    script_.clear();
    failures_.clear();
    shown_.clear();
}

} // namespace pendrake::test
