#pragma once

#include "MemoFixture.h"
#include "NotePad.h"
#include "UserRecord.h"

#include <QTextCursor>

namespace pendrake::test {

// Users as name/password pairs, in file order.
inline void writeUsers(const QList<QPair<QString, QString>>& users) {
    QByteArray all;
    for (const auto& [name, password] : users) {
        UserRecord u;
        u.UserName = name;
        u.UserPassword = password;
        all += u.toBytes();
    }
    writeFile(QStringLiteral("Book.dat"), all);
}

// One memo window on fresh fakes in a fresh working directory.
class NotePadTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<TestPlatform> tp;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<NotePad> w;

    NotePad& open() {
        w = std::make_unique<NotePad>(*platform);
        w->load();
        return *w;
    }
    ScriptedDialogs& dialogs() { return tp->dialogs; }

    template <class T = QWidget> T* get(const char* name) const {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("no control %s", name);
        return c;
    }
    void click(const char* name) { get<QAbstractButton>(name)->click(); }
    void trigger(const char* name) { get<QAction>(name)->trigger(); }
    QString text(const char* name) const {
        const QString n = QString::fromLatin1(name);
        if (auto* l = w->findChild<QLabel*>(n)) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(n)) return e->text();
        if (auto* b = w->findChild<QAbstractButton*>(n)) return b->text();
        if (auto* t = w->findChild<QPlainTextEdit*>(n)) return t->toPlainText();
        if (auto* c = w->findChild<QComboBox*>(n)) return c->currentText();
        qFatal("no text control %s", name);
    }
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
    // Selects characters [start, start + n) of the memo box.
    void select(int start, int n) {
        QTextCursor c = memoBox()->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        memoBox()->setTextCursor(c);
    }

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<TestPlatform>();
        platform = std::make_unique<Platform>(tp->platform());
    }
    void cleanup() {
        w.reset();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        platform.reset();
        tp.reset();
        dir.reset();
    }
};

} // namespace pendrake::test
