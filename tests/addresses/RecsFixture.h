#pragma once

#include "AddressRecord.h"
#include "Fakes.h"
#include "PendRecs.h"
#include "RecordBytes.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <memory>

namespace pendrake::test {

inline AddressRecord storedRecord(qint64 n) {
    const QByteArray all = readFile(QStringLiteral("Phone.dat"));
    return AddressRecord::fromBytes(
        all.mid((n - 1) * AddressRecord::kLength, AddressRecord::kLength));
}

inline QStringList storedNames() {
    const QByteArray all = readFile(QStringLiteral("Phone.dat"));
    QStringList out;
    for (qsizetype i = 0; i + AddressRecord::kLength <= all.size(); i += AddressRecord::kLength)
        out << AddressRecord::fromBytes(all.constData() + i).AddrName.trimmed();
    return out;
}

// One records window on fresh fakes in a fresh working directory.
struct RecsFixture {
    std::unique_ptr<WorkDir> dir = std::make_unique<WorkDir>();
    std::unique_ptr<TestPlatform> tp = std::make_unique<TestPlatform>();
    std::unique_ptr<Platform> platform = std::make_unique<Platform>(tp->platform());
    std::unique_ptr<PendRecs> w;

    PendRecs& open() {
        w = std::make_unique<PendRecs>(*platform);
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
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        if (auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name))) return b->text();
        qFatal("no text control %s", name);
    }
    void setText(const char* name, const QString& t) { get<QLineEdit>(name)->setText(t); }
    QComboBox* combo() const { return get<QComboBox>("Combo1"); }
    QScrollBar* bar() const { return get<QScrollBar>("HScroll1"); }
    QString line() const { return text("Label8"); }
    void clickLabel(const char* name) { QTest::mouseClick(get<QLabel>(name), Qt::LeftButton); }
    // Picks a user from the list, as the person would.
    void pick(const QString& trimmedName) {
        QComboBox* c = combo();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed() == trimmedName) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                return;
            }
        QFAIL(qPrintable("no user " + trimmedName));
    }
    QString pad(const QString& name) const { return name.leftJustified(UserRecord::kNameWidth); }
};

// Base of the window test classes: a fresh fixture per test, and every scripted box
// must have come by the end of it.
class RecsTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<RecsFixture> f;

private slots:
    void init() { f = std::make_unique<RecsFixture>(); }
    void cleanup() {
        f->w.reset();
        PENDRAKE_VERIFY_DIALOGS(f->dialogs());
        f.reset();
    }
};

} // namespace pendrake::test
