#pragma once

#include "Book.h"
#include "Fakes.h"
#include "TestMain.h"
#include "UsersFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace pendrake::test {

// One users book window on a fresh working directory and fakes.
struct BookFixture {
    std::unique_ptr<WorkDir> dir = std::make_unique<WorkDir>();
    std::unique_ptr<TestPlatform> tp = std::make_unique<TestPlatform>();
    Platform platform = tp->platform();
    std::unique_ptr<Book> book;

    ScriptedDialogs& dialogs() { return tp->dialogs; }

    void open(const QList<UserRecord>& users) {
        writeFile("Book.dat", recordsOf(users));
        open();
    }
    void open() { openOn(platform); }
    // With other services (a real printer); p must outlive the window.
    void openOn(Platform& p) {
        book = std::make_unique<Book>(p);
        book->load();
        book->show();
        QVERIFY(QTest::qWaitForWindowExposed(book.get()));
    }

    template <class T> T* get(const char* name) const {
        T* w = book->findChild<T*>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QPushButton* command1() const { return get<QPushButton>("Command1"); }
    QPushButton* command2() const { return get<QPushButton>("Command2"); }
    QLineEdit* text(int n) const {
        return get<QLineEdit>(QByteArray("Text" + QByteArray::number(n)).constData());
    }
    QLabel* label(const char* name) const { return get<QLabel>(name); }
    QString phone() const { return label("Label6")->text(); }
    QString position() const { return label("Label8")->text(); }
    QScrollBar* scroll() const { return get<QScrollBar>("HScroll1"); }

    void click(const char* name) const {
        QWidget* w = get<QWidget>(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void trigger(const char* action) const { get<QAction>(action)->trigger(); }
    void view() const { click("Command2"); }

    QStringList boxes() const {
        return {text(1)->text(), text(2)->text(), text(3)->text(), text(4)->text(), phone()};
    }
    void type(const QString& name, const QString& address, const QString& city = QString(),
              const QString& country = QString()) const {
        text(1)->setText(name);
        text(2)->setText(address);
        text(3)->setText(city);
        text(4)->setText(country);
    }

    QByteArray file() const { return readFile("Book.dat"); }
    QList<UserRecord> stored() const { return usersIn(file()); }

    // Swaps the window's own handle on Book.dat for a read-only one of the same
    // file, so the window's next write fails as on a read-only medium.
    void makeHandleReadOnly() const {
        const QString target = QFileInfo("Book.dat").canonicalFilePath();
        const QDir fds("/proc/self/fd");
        int found = -1;
        for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target) found = fd.toInt();
        }
        QVERIFY2(found >= 0, "the window holds no handle on Book.dat");
        const int ro = ::open("Book.dat", O_RDONLY | O_CLOEXEC);
        QVERIFY(ro >= 0);
        QVERIFY(::dup2(ro, found) == found);
        ::close(ro);
    }
};

// Base of the window test classes: a fresh fixture per test, and every scripted box
// must have come by the end of it.
class BookTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<BookFixture> f;

private slots:
    void init() { f = std::make_unique<BookFixture>(); }
    void cleanup() {
        f->book.reset();
        PENDRAKE_VERIFY_DIALOGS(f->dialogs());
        f.reset();
    }
};

inline const QString kBegin = QStringLiteral("Click 'Make...' or 'View..' to Begin");
inline const QString kPrompt = QStringLiteral("Click here to enter phone number");

} // namespace pendrake::test
