// Build tool: the program's icon, bundled as raw 64 x 64 premultiplied ARGB32
// pixels, as the PNGs of the hicolor theme's sizes.
// Usage: pendrake_iconpngs INPUT.argb OUTPUT-DIR SIZE...  (writes OUTPUT-DIR/SIZE/pendrake.png)

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

// Returns 2 for a bad command line and 1 for a file that cannot be read or written. Sizes are
// handled in order, so PNGs already written stay when a later size fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: pendrake_iconpngs INPUT.argb OUTPUT-DIR SIZE...\n", stderr);
        return 2;
    }
    constexpr int kSide = 64;
    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pendrake_iconpngs: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    const QByteArray pixels = in.readAll();
    // Exactly 16384 bytes. QImage is given only a pointer and the dimensions, so this check keeps
    // it from reading past the buffer.
    if (pixels.size() != kSide * kSide * 4) {
        std::fprintf(stderr, "pendrake_iconpngs: %s is not 64 x 64 ARGB32 pixels\n", argv[1]);
        return 1;
    }
    // The first QImage merely refers to the bytes in `pixels`; the conversion makes an image with
    // its own data and undoes the premultiplied alpha.
    const QImage icon = QImage(reinterpret_cast<const uchar*>(pixels.constData()), kSide, kSide,
                               QImage::Format_ARGB32_Premultiplied)
                            .convertToFormat(QImage::Format_ARGB32);
    const QDir out(QFile::decodeName(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // toInt() gives 0 for text that is no number, so "abc" is refused together with "0" and
        // "-5".
        const int side = QByteArray(argv[i]).toInt();
        if (side <= 0) {
            std::fprintf(stderr, "pendrake_iconpngs: bad size %s\n", argv[i]);
            return 2;
        }
        // Named from the parsed number, not the argument: "048" goes into the directory "48".
        const QString dir = QString::number(side);
        const QString file = out.filePath(dir + QStringLiteral("/pendrake.png"));
        const QImage scaled = side == kSide ? icon
                                            : icon.scaled(side, side, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation);
        // save() does not create directories, so mkpath() comes first; it also succeeds when the
        // directory already exists.
        if (!out.mkpath(dir) || !scaled.save(file, "PNG")) {
            std::fprintf(stderr, "pendrake_iconpngs: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
