// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders the program's SVG icon at each size of the hicolor theme,
// drawn afresh at every size rather than scaled from one bitmap.
// Usage: pendrake_iconrender INPUT.svg OUTPUT-DIR SIZE...  (writes OUTPUT-DIR/SIZE/pendrake.png)

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: pendrake_iconrender INPUT.svg OUTPUT-DIR SIZE...\n", stderr);
        return 2;
    }
    // Painting needs the GUI parts of Qt, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QFile::decodeName(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "pendrake_iconrender: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    const QDir out(QFile::decodeName(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int side = QByteArray(argv[i]).toInt();
        if (side <= 0 || side > 4096) {
            std::fprintf(stderr, "pendrake_iconrender: bad size %s\n", argv[i]);
            return 2;
        }
        QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        const QString dir = QString::number(side);
        const QString file = out.filePath(dir + QStringLiteral("/pendrake.png"));
        if (!out.mkpath(dir) || !icon.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "pendrake_iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
