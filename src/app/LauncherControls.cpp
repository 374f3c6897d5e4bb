// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LauncherControls.h"

#include "Artwork.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace pendrake {

QIcon bundledPicture(const QString& file) {
    // The bundled pictures are raw 64 x 64 premultiplied ARGB32 pixels: decoding
    // a PNG would make Qt load every image plugin at start-up.
    constexpr int side = 64;
    const QResource raw(file);
    // Stored plain (see CMakeLists.txt), so no decompressor starts with the program and
    // the pixels are the program's own bytes for its whole run.
    const QByteArray pixels = raw.uncompressedData();
    if (pixels.size() != side * side * 4) return {};
    QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                 QImage::Format_ARGB32_Premultiplied);
    if (raw.compressionAlgorithm() != QResource::NoCompression) image = image.copy();
    return QIcon(QPixmap::fromImage(image));
}

void useProgramIcon() {
    QApplication::setWindowIcon(bundledPicture(QStringLiteral(":/pendrake/icons/pendrake.argb")));
}

QIcon artwork(const QString& themeIcon, const QString& fallback) {
    return themedIcon(themeIcon, [fallback] { return bundledPicture(fallback); });
}

Picture::Picture(const QString& themeIcon, const QString& fallback, const QString& word,
                 QWidget* parent)
    : ClickLabel(QString(), parent), icon_(artwork(themeIcon, fallback)) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setToolTip(word);
    setAccessibleName(word);
    // Drawn at its size, which it has once placed: the resize before it is first shown.
}

void Picture::render() {
    const int side = qMax(16, qMin(64, qMin(width(), height()) - 8));
    setPixmap(icon_.pixmap(QSize(side, side), devicePixelRatioF()));
}

void Picture::resizeEvent(QResizeEvent* e) {
    ClickLabel::resizeEvent(e);
    render();
}

namespace {

// Asks the style for its standard icon the first time the icon is drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    const QIcon& icon() {
        if (!read_) {
            icon_ = style_->standardIcon(which_);
            read_ = true;
        }
        return icon_;
    }
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

} // namespace

StartupStyle::StartupStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), icon));
    // The style asks the theme for most of its icons.
    finishThemeLookAhead();
    return QProxyStyle::standardIcon(icon, option, widget);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags =
        Qt::AlignCenter | Qt::TextWordWrap |
        (style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                         : Qt::TextHideMnemonic);
    p.drawItemText(box.adjusted(2, 0, -2, 0), flags, option.palette, isEnabled(), caption,
                   QPalette::ButtonText);
}

void Prompt::paintEvent(QPaintEvent*) {
    const QString caption = text();
    // The lines the caption means: it breaks at each run of blanks after a word; the
    // blanks it starts with stay with its first line.
    QStringList lines;
    qsizetype start = 0, i = 0;
    while (i < caption.size() && caption[i] == QLatin1Char(' '))
        ++i;
    while (i < caption.size()) {
        if (caption[i] == QLatin1Char(' ') && i + 1 < caption.size() &&
            caption[i + 1] == QLatin1Char(' ')) {
            lines << caption.mid(start, i - start);
            while (i < caption.size() && caption[i] == QLatin1Char(' '))
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < caption.size()) lines << caption.mid(start);
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics m = fontMetrics();
    // A line wider than the label breaks at its words after all, never cut.
    const bool fit = std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
        return m.horizontalAdvance(line) <= box.width();
    });
    QPainter p(this);
    style()->drawItemText(
        &p, box, QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextWordWrap,
        palette(), isEnabled(), fit ? lines.join(QLatin1Char('\n')) : caption, foregroundRole());
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From the palette, so the prompt (in the window's text colour) reads in any scheme: a
    // faint wash of the highlight over the window colour, the quill in the text colour.
    const QPalette& colours = palette();
    const QColor window = colours.color(QPalette::Window);
    const QColor highlight = colours.color(QPalette::Highlight);
    // The wash mixed in beforehand, so the window is filled once, opaque.
    constexpr double wash = 28.0 / 255;
    const auto mix = [wash](int under, int over) { return qRound(under + (over - under) * wash); };
    QLinearGradient tint(0, 0, 0, height());
    tint.setColorAt(0, QColor(mix(window.red(), highlight.red()),
                              mix(window.green(), highlight.green()),
                              mix(window.blue(), highlight.blue())));
    tint.setColorAt(1, window);
    p.fillRect(rect(), tint);
    QColor ink = colours.color(QPalette::WindowText);
    // A faint quill across the lower right, behind the controls.
    const double w = width(), h = height();
    QPainterPath quill;
    quill.moveTo(w * 0.98, h * 0.40);
    quill.cubicTo(w * 0.80, h * 0.50, w * 0.66, h * 0.72, w * 0.58, h * 0.98);
    quill.lineTo(w * 0.63, h * 0.93);
    quill.cubicTo(w * 0.74, h * 0.72, w * 0.88, h * 0.55, w * 0.98, h * 0.40);
    p.setPen(Qt::NoPen);
    ink.setAlpha(28);
    p.setBrush(ink);
    // So faint that smoothed edges would not show; smoothing it costs start-up a
    // millisecond.
    p.setRenderHint(QPainter::Antialiasing, false);
    // In bands of a few rows, over the quill's rows only: Qt hands a fill of many rows
    // to a pool of new threads, which costs more at start-up than the drawing. Same pixels.
    constexpr int band = 16;
    const QRect rows = quill.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    for (int y = rows.top(); y <= rows.bottom(); y += band) {
        p.setClipRect(rows.left(), y, rows.width(), band);
        p.drawPath(quill);
    }
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    ink.setAlpha(36);
    p.setPen(QPen(ink, 2));
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.05, h * (0.93 + i * 0.015)),
                   QPointF(w * 0.55, h * (0.93 + i * 0.015)));
}

} // namespace pendrake
