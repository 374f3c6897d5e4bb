// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Book.h"
#include "Fakes.h"
#include "TestMain.h"
#include "UsersFixture.h"
#include "WindowFixture.h"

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

// One users book window, shown, on a fresh working directory and fakes.
struct BookFixture : WindowFixture<Book> {
    void open(const QList<UserRecord>& users) {
        writeFile("Book.dat", recordsOf(users));
        open();
    }
    void open() {
        WindowFixture<Book>::open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // With other services (a real printer); p must outlive the window.
    void openOn(Platform& p) {
        platform = std::make_unique<Platform>(p);
        open();
    }

    QPushButton* command1() const { return get<QPushButton>("Command1"); }
    QPushButton* command2() const { return get<QPushButton>("Command2"); }
    // Text1..Text4.
    QLineEdit* box(int n) const {
        return get<QLineEdit>(QByteArray("Text" + QByteArray::number(n)).constData());
    }
    QLabel* label(const char* name) const { return get<QLabel>(name); }
    QString phone() const { return label("Label6")->text(); }
    QString position() const { return label("Label8")->text(); }
    QScrollBar* scroll() const { return get<QScrollBar>("HScroll1"); }

    // A mouse click, as the phone label takes no other.
    void click(const char* name) const {
        QWidget* c = get<QWidget>(name);
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    }
    void view() const { click("Command2"); }

    QStringList boxes() const {
        return {box(1)->text(), box(2)->text(), box(3)->text(), box(4)->text(), phone()};
    }
    void type(const QString& name, const QString& address, const QString& city = QString(),
              const QString& country = QString()) const {
        box(1)->setText(name);
        box(2)->setText(address);
        box(3)->setText(city);
        box(4)->setText(country);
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
    void init() {
        f = std::make_unique<BookFixture>();
        f->setUp();
    }
    void cleanup() {
        f->tearDown();
        f.reset();
    }
};

inline const QString kBegin = QStringLiteral("Click 'Make...' or 'View..' to Begin");
inline const QString kPrompt = QStringLiteral("Click here to enter phone number");

} // namespace pendrake::test
