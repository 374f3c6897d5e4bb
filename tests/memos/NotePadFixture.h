// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AlarmSetting.h"
#include "MemoFixture.h"
#include "NotePad.h"
#include "UserFiles.h"
#include "UserRecord.h"
#include "WindowFixture.h"

#include <QTextCursor>

namespace pendrake::test {

// One memo window on fresh fakes in a fresh working directory.
class NotePadTestCase : public QObject, protected WindowFixture<NotePad> {
    Q_OBJECT
protected:
    QPlainTextEdit* memoBox() const { return get<QPlainTextEdit>("Text1"); }
    QComboBox* combo() const { return get<QComboBox>("Combo1"); }
    QScrollBar* bar() const { return get<QScrollBar>("HScroll1"); }
    void setFrom(const QString& t) { get<QLineEdit>("Text2")->setText(t); }
    void setMemo(const QString& t) { memoBox()->setPlainText(t); }
    void choose(const QString& name) { combo()->setEditText(name); }
    QString position() const { return text("Label1"); }
    // Begins a memo, fills it in and saves it.
    void makeMemo(const QString& to, const QString& from, const QString& body) {
        click("Command1");
        choose(to);
        setFrom(from);
        setMemo(body);
        click("Command1");
    }
    void view() {
        if (text("Command2") == QLatin1String("View Memos")) click("Command2");
    }
    // One tick of Timer1 at the given moment.
    void tickAt(const QDateTime& t) {
        tp->clock.set(t);
        tick("Timer1");
    }
    // The boxes of an alarm that rings for `to` and shows its memo.
    void expectRing(const QString& to) {
        dialogs().expectMessage("There is an Alarm Memo for " + to + "!", "Incoming Alarm Memo!");
    }
    void expectShown() {
        dialogs().expectMessage("The Alarm Memo is displayed, Click OK when done viewing",
                                "Alarm Memo Displayed!");
    }
    // The Set Alarm dialog answers with `answer` and notes what it was handed.
    void dialogAnswers(const AlarmSetting& answer, AlarmSetting* given = nullptr) {
        tp->windows.valueHandlers["Alarm"] = [answer, given](const QVariant& in) {
            if (given) *given = in.value<AlarmSetting>();
            return QVariant::fromValue(answer);
        };
    }
    // Selects characters [start, start + n) of the memo box.
    void select(int start, int n) {
        QTextCursor c = memoBox()->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        memoBox()->setTextCursor(c);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }
};

} // namespace pendrake::test
