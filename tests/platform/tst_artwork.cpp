// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Artwork.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace pendrake;

namespace {

// Checks the command icons by painting them into 32 by 32 images and comparing pixels, so a
// picture counts only if it can be seen. One test takes the names in this table with no theme to
// search and wants a readable, distinct drawing for each. The other builds a small icon theme on
// disk and checks when its picture wins and when the drawing stands in. Both go through over() and
// visibleShare(); the second also routes Qt's messages through collect() into a shared list that
// must stay empty.
const char* const kNames[] = {"document-save",
                              "edit-delete",
                              "view-sort-ascending",
                              "edit-find",
                              "edit-undo",
                              "dialog-password",
                              "help-contents",
                              "application-exit",
                              "mail-send",
                              "document-print",
                              "appointment-soon",
                              "appointment-missed",
                              "dialog-ok",
                              "call-start",
                              "call-stop",
                              "media-playback-start",
                              "media-playback-stop",
                              "accessories-text-editor",
                              "x-office-address-book",
                              "document-open-recent",
                              "system-users"};

// The picture drawn over a plain background, as a toolbar shows it.
QImage over(const QIcon& icon, const QColor& background) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before painting. Where the
    // icon is transparent or paints nothing, this exact colour remains and visibleShare() counts
    // it as background.
    image.fill(background);
    QPainter p(&image);
    icon.paint(&p, image.rect());
    return image;
}

// The share of pixels that stand clearly apart from the background.
double visibleShare(const QImage& image, const QColor& background) {
    int apart = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Sum of the three channel differences, from 0 to 765. Mid grey (128, 128, 128)
            // differs by 381 from white and by 294 from (30, 30, 30), so it counts on both; black
            // differs by only 90 from the dark one and does not.
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d > 120) ++apart;
        }
    // The cast keeps this from being an integer division, which would give 0 for anything but a
    // fully covered image.
    return double(apart) / (image.width() * image.height());
}

// Kept outside the test because qInstallMessageHandler() takes a plain function, which cannot
// capture a local list.
QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
}

} // namespace

// The icon search paths and theme name belong to the whole process and outlast a test, so each
// test sets the search paths it needs before asking for an icon.
class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    // Without a theme every command has a picture of its own, which reads on a light
    // and on a dark window.
    void drawnPicturesAreDistinctAndReadOnLightAndDark() {
        QIcon::setThemeSearchPaths({});
        QList<QImage> seen;
        for (const char* name : kNames) {
            QVERIFY2(hasDrawnPicture(name), name);
            const QIcon icon = commandIcon(name);
            QVERIFY2(!icon.isNull() && !icon.pixmap(QSize(24, 24)).isNull(), name);
            // More than 0.15 of 1024 pixels means at least 154 must stand out, on white and on
            // near black alike.
            for (const QColor& background : {QColor(Qt::white), QColor(30, 30, 30)})
                QVERIFY2(
                    visibleShare(over(icon, background), background) > 0.15,
                    qPrintable(QString::fromLatin1(name) + " fades into " + background.name()));
            // Every picture is compared on the same white, so two images are equal only if the
            // drawings themselves look the same at this size.
            const QImage image = over(icon, Qt::white);
            QVERIFY2(!seen.contains(image), name);
            seen << image;
        }
    }

    void themeFirstThenTheDrawingQuietly_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("ahead");
        // Answers are kept per theme name, so each row has a theme of its own.
        QTest::newRow("asked when drawn") << QStringLiteral("Plain") << false;
        QTest::newRow("read ahead on a worker") << QStringLiteral("Ahead") << true;
    }
    // A theme that has the name gives its picture; one that names a file it cannot read,
    // or has no index, gives the drawing, with nothing said on the terminal; the same
    // when the theme was read ahead.
    void themeFirstThenTheDrawingQuietly() {
        QFETCH(QString, theme);
        QFETCH(bool, ahead);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto writeFile = [&root](const QString& path, const QByteArray& bytes) {
            QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
            QFile f(root.filePath(path));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // The directory must be listed here for the theme lookup to search it. Its fixed size of
        // 32 matches the canvas in over().
        writeFile(theme + "/index.theme", "[Icon Theme]\nName=" + theme.toLatin1() +
                                              "\nDirectories=32x32/actions\n\n"
                                              "[32x32/actions]\nSize=32\nType=Fixed\n");
        // QImage::save() does not create missing folders, and writeFile() has so far made only the
        // theme's own.
        QVERIFY(QDir(root.path()).mkpath(theme + "/32x32/actions"));
        QImage magenta(32, 32, QImage::Format_ARGB32);
        magenta.fill(Qt::magenta);
        QVERIFY(magenta.save(root.filePath(theme + "/32x32/actions/edit-find.png")));
        // The file exists under the right name but cannot be decoded, unlike edit-undo, which gets
        // no file at all.
        writeFile(theme + "/32x32/actions/edit-delete.png", "not a picture");
        QIcon::setThemeSearchPaths({root.path()});
        QIcon::setThemeName(theme);
        warnings.clear();
        const QtMessageHandler old = qInstallMessageHandler(collect);
        if (ahead)
            lookUpThemeIconsAhead({QStringLiteral("edit-find"), QStringLiteral("edit-delete"),
                                   QStringLiteral("edit-undo")});
        // Painting happens while collect() is installed, so a complaint raised only when the file
        // is really read is caught too.
        const QImage find = over(commandIcon("edit-find"), Qt::white);
        const QImage broken = over(commandIcon("edit-delete"), Qt::white);
        const QImage missing = over(commandIcon("edit-undo"), Qt::white);
        QIcon::setThemeName(QStringLiteral("NoSuchTheme"));
        const QImage noTheme = over(commandIcon("dialog-password"), Qt::white);
        // Put back before the checks, since a failing check returns at once and would leave
        // collect() installed.
        qInstallMessageHandler(old);
        QCOMPARE(find.pixelColor(16, 16), QColor(Qt::magenta));
        QVERIFY(visibleShare(broken, Qt::white) > 0.15);
        QVERIFY(visibleShare(missing, Qt::white) > 0.15);
        QVERIFY(visibleShare(noTheme, Qt::white) > 0.15);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

PENDRAKE_TEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
