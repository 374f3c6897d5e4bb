// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a Qt Widgets program that shows one empty window
// and quits once it has been painted, as pendrake --exit-when-shown does. With
// --with-text the window holds one label and one button, so fonts load too.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {
class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }
    bool done_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(426, 378);
    if (argc > 1 && QByteArrayView(argv[1]) == "--with-text") {
        (new QLabel(QStringLiteral("Click The Appropriate Button"), &w))->move(40, 20);
        (new QPushButton(QStringLiteral("E&xit"), &w))->move(270, 330);
    }
    QuitOnPaint quit;
    w.installEventFilter(&quit);
    w.show();
    return QApplication::exec();
}
