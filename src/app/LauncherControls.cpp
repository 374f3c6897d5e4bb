#include "LauncherControls.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace pendrake {

QIcon artwork(const QString& themeIcon, const QString& fallback) {
    QIcon themed = QIcon::fromTheme(themeIcon);
    if (!themed.isNull()) return themed;
    // The bundled pictures are raw 64 x 64 premultiplied ARGB32 pixels: decoding
    // a PNG would make Qt load every image plugin at start-up.
    constexpr int side = 64;
    const QResource raw(fallback);
    const QByteArray pixels = raw.uncompressedData();
    if (pixels.size() != side * side * 4) return {};
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                       QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image.copy()));
}

Picture::Picture(const QString& themeIcon, const QString& fallback, const QString& word,
                 QWidget* parent)
    : QLabel(parent), icon_(artwork(themeIcon, fallback)) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setToolTip(word);
    setAccessibleName(word);
    render();
}

void Picture::render() {
    const int side = qMax(16, qMin(64, qMin(width(), height()) - 8));
    setPixmap(icon_.pixmap(QSize(side, side), devicePixelRatioF()));
}

void Picture::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    render();
}

void Picture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    // Like a button: the click counts only when released over the picture.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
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

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(214, 228, 242));
    sky.setColorAt(1, QColor(246, 241, 226));
    p.fillRect(rect(), sky);
    // A faint quill across the lower right, behind the controls.
    const double w = width(), h = height();
    QPainterPath quill;
    quill.moveTo(w * 0.98, h * 0.40);
    quill.cubicTo(w * 0.80, h * 0.50, w * 0.66, h * 0.72, w * 0.58, h * 0.98);
    quill.lineTo(w * 0.63, h * 0.93);
    quill.cubicTo(w * 0.74, h * 0.72, w * 0.88, h * 0.55, w * 0.98, h * 0.40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 160, 40));
    p.drawPath(quill);
    p.setPen(QPen(QColor(90, 120, 160, 50), 2));
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.05, h * (0.93 + i * 0.015)),
                   QPointF(w * 0.55, h * (0.93 + i * 0.015)));
}

} // namespace pendrake
