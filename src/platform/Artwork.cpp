// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Artwork.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <thread>
#include <utility>

namespace pendrake {

namespace {

// Colours that stand out on a light and on a dark window alike: mid-tone fills inside a
// dark outline, with a light rim where a shape meets the background.
const QColor kOutline(32, 36, 44);
// Slightly see-through (alpha 200 of 255), so the rim takes on a little of the window's colour.
const QColor kRim(250, 250, 250, 200);
const QColor kBlue(52, 120, 214);
const QColor kRed(214, 62, 52);
const QColor kGreen(46, 160, 72);
const QColor kAmber(230, 160, 30);
const QColor kGrey(150, 156, 166);
const QColor kPaper(248, 248, 240);
const QColor kYellow(250, 222, 110);

using Drawing = void (*)(QPainter&);

// Fills a path with the light rim, then the colour inside the dark outline.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill) {
    // Both pens are centred on the path, so the 3.0 rim shows 0.9 beyond the 1.2 outline, and the
    // fill drawn later covers its inner half. The order matters: the rim drawn last would hide the
    // outline. The painter keeps this fill and pen afterwards, so a caller that draws an open path
    // next must clear the brush.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRim, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setBrush(fill);
    p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}
// Lays no rim of its own; a stroke that needs one is drawn twice, first wider in kRim.
void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.6) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}
QPainterPath rect(double x, double y, double w, double h, double r = 1.5) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}
QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the path open, and the outline would lack the edge back to the first
    // point.
    path.closeSubpath();
    return path;
}
// The receiver lies level and symmetrical about x = 12, its feet at y = 12. The top reaches y = 6,
// as the control points at y = 5 only pull the curve towards them. The call pictures turn or shift
// the painter to place it.
QPainterPath handset() {
    QPainterPath path;
    path.moveTo(4, 9);
    path.cubicTo(4, 5, 20, 5, 20, 9);
    path.lineTo(20, 12);
    path.lineTo(15.5, 12);
    path.lineTo(15.5, 9.5);
    path.cubicTo(13, 8.6, 11, 8.6, 8.5, 9.5);
    path.lineTo(8.5, 12);
    path.lineTo(4, 12);
    path.closeSubpath();
    return path;
}
// The hands are fractions of the radius: with r = 5.5 the upright one is about 3.6 long.
void clock(QPainter& p, double cx, double cy, double r) {
    shape(p, ellipse(cx, cy, r, r), kPaper);
    line(p, {cx, cy}, {cx, cy - r * 0.65}, kOutline, 1.4);
    line(p, {cx, cy}, {cx + r * 0.5, cy + r * 0.2}, kOutline, 1.4);
}
// `cx` is the middle of the figure and `top` the top of the head. The whole is 13 units high and
// 11 wide times the scale, so top 5.5 at scale 0.8 ends at y = 15.9.
void person(QPainter& p, double cx, double top, double scale, const QColor& colour) {
    shape(p, ellipse(cx, top + 3 * scale, 3 * scale, 3 * scale), colour);
    QPainterPath body;
    body.moveTo(cx - 5.5 * scale, top + 13 * scale);
    body.cubicTo(cx - 5.5 * scale, top + 6.5 * scale, cx + 5.5 * scale, top + 6.5 * scale,
                 cx + 5.5 * scale, top + 13 * scale);
    body.closeSubpath();
    shape(p, body, colour);
}
// Bells and feet come first, because the body drawn over them hides their inner ends: the feet
// start at (7, 19) and (17, 19), just inside its radius of 8.
void alarmClock(QPainter& p) {
    shape(p, ellipse(6, 5.5, 3, 3), kAmber);
    shape(p, ellipse(18, 5.5, 3, 3), kAmber);
    line(p, {7, 19}, {5, 22}, kOutline);
    line(p, {17, 19}, {19, 22}, kOutline);
    shape(p, ellipse(12, 13, 8, 8), kAmber);
    clock(p, 12, 13, 5.5);
}

// Ties an icon name to the function that paints it. A plain function pointer is enough because the
// lambdas below capture nothing.
struct Drawn {
    const char* name;
    Drawing draw;
};

// Coordinates are on a 24 by 24 grid with y pointing down; DrawnEngine::paint scales it to the
// size wanted. Within a picture later shapes cover earlier ones, so the order of the calls is part
// of the drawing. drawingFor takes the first entry whose name matches.
const Drawn kDrawings[] = {
    {"document-save",
     [](QPainter& p) {
         shape(p, rect(3, 3, 18, 18), kBlue);
         shape(p, rect(7, 3, 10, 6, 0.5), kPaper);
         shape(p, rect(6, 13, 12, 8, 0.5), kPaper);
         line(p, {8, 16}, {16, 16}, kGrey, 1.0);
         line(p, {8, 18.5}, {16, 18.5}, kGrey, 1.0);
     }},
    {"edit-delete",
     [](QPainter& p) {
         shape(p, polygon({{6, 7}, {18, 7}, {16.8, 21.5}, {7.2, 21.5}}), kGrey);
         shape(p, rect(4, 4.5, 16, 2.5, 0.8), kGrey);
         shape(p, rect(9.5, 2.5, 5, 2, 0.6), kGrey);
         for (double x : {9.5, 12.0, 14.5})
             line(p, {x, 10}, {x, 19}, kOutline, 1.1);
     }},
    {"view-sort-ascending",
     [](QPainter& p) {
         shape(p, polygon({{6, 3}, {10.5, 9}, {7.5, 9}, {7.5, 21}, {4.5, 21}, {4.5, 9}, {1.5, 9}}),
               kBlue);
         shape(p, rect(12, 5, 4, 2.5, 0.6), kGreen);
         shape(p, rect(12, 10.5, 7, 2.5, 0.6), kGreen);
         shape(p, rect(12, 16, 10, 2.5, 0.6), kGreen);
     }},
    {"edit-find",
     [](QPainter& p) {
         // The handle gets its rim by hand, 5.0 under 3.2, which leaves the same 0.9 on each side
         // as shape() does. It comes before the lens so that the ring covers its upper end.
         line(p, {14.5, 14.5}, {21, 21}, kRim, 5.0);
         line(p, {14.5, 14.5}, {21, 21}, kOutline, 3.2);
         QPainterPath lens = ellipse(10, 10, 7, 7);
         // A second ellipse in the same path cuts a hole, since a painter path fills by the
         // odd-even rule. What remains is a ring from 4.6 to 7, and the half-clear glass goes into
         // the hole.
         lens.addEllipse(QPointF(10, 10), 4.6, 4.6);
         shape(p, lens, kBlue);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 225, 255, 150));
         p.drawEllipse(QPointF(10, 10), 4.4, 4.4);
     }},
    {"edit-undo",
     [](QPainter& p) {
         QPainterPath arrow;
         arrow.moveTo(3, 9);
         arrow.lineTo(10, 3);
         arrow.lineTo(10, 6.5);
         arrow.cubicTo(18, 6.5, 22, 10, 21, 20);
         arrow.cubicTo(19, 14, 15.5, 11.5, 10, 11.5);
         arrow.lineTo(10, 15);
         arrow.closeSubpath();
         shape(p, arrow, kAmber);
     }},
    {"dialog-password",
     [](QPainter& p) {
         QPainterPath key = ellipse(7.5, 12, 5, 5);
         // Cuts the hole in the key's bow, again by the odd-even rule.
         key.addEllipse(QPointF(6.5, 12), 1.6, 1.6);
         // The blade starts at x = 11 while the bow reaches to 12.5, so the bow is drawn
         // afterwards to hide the joint.
         shape(p,
               polygon({{11, 10.6},
                        {22, 10.6},
                        {22, 13.4},
                        {20.5, 13.4},
                        {20.5, 16.5},
                        {18, 16.5},
                        {18, 13.4},
                        {16.5, 13.4},
                        {16.5, 15.5},
                        {14, 15.5},
                        {14, 13.4},
                        {11, 13.4}}),
               kAmber);
         shape(p, key, kAmber);
     }},
    {"help-contents",
     [](QPainter& p) {
         shape(p, ellipse(12, 12, 9.5, 9.5), kBlue);
         QFont f = p.font();
         f.setBold(true);
         // A pixel size is in the painter's own units here and so grows with the picture; a point
         // size would also depend on the device's resolution.
         f.setPixelSize(15);
         p.setFont(f);
         p.setPen(kPaper);
         p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
     }},
    {"application-exit",
     [](QPainter& p) {
         shape(p, rect(3, 2.5, 11, 19, 0.8), kGrey);
         // The leaf's free edge at x = 10 runs from y = 5 down to 23, below the frame, which makes
         // the door look ajar.
         shape(p, polygon({{3, 2.5}, {10, 5}, {10, 23}, {3, 21.5}}), QColor(110, 80, 60));
         shape(p, polygon({{12, 10}, {17, 10}, {17, 7}, {22.5, 12}, {17, 17}, {17, 14}, {12, 14}}),
               kRed);
     }},
    {"mail-send",
     [](QPainter& p) {
         shape(p, rect(2, 5, 20, 14, 1.0), kPaper);
         QPainterPath flap;
         flap.moveTo(2.5, 5.8);
         flap.lineTo(12, 13);
         flap.lineTo(21.5, 5.8);
         // shape() left its paper fill set, and drawPath would fill the open flap with it.
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPath(flap);
         shape(p, rect(16, 7.5, 3.5, 3.5, 0.4), kRed);
     }},
    {"document-print",
     [](QPainter& p) {
         // The blank sheet goes behind the printer's body and the printed one over it, so the
         // paper seems to pass through.
         shape(p, rect(6, 2.5, 12, 8, 0.4), kPaper);
         shape(p, rect(2.5, 9, 19, 9, 2.0), kGrey);
         shape(p, rect(6, 15, 12, 7, 0.4), kPaper);
         line(p, {8, 18}, {16, 18}, kGrey, 1.0);
         shape(p, ellipse(18.5, 11.8, 0.9, 0.9), kGreen);
     }},
    {"appointment-soon", alarmClock},
    {"appointment-missed",
     [](QPainter& p) {
         alarmClock(p);
         // The strike is a wide pale line under a narrower red one, which keeps it readable across
         // the amber clock.
         line(p, {3, 21}, {21, 3}, kRim, 4.5);
         line(p, {3, 21}, {21, 3}, kRed, 2.6);
     }},
    {"dialog-ok",
     [](QPainter& p) {
         shape(p, ellipse(12, 12, 9.5, 9.5), kGreen);
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(kPaper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({{7, 12.5}, {10.5, 16}, {17, 8.5}}));
     }},
    {"call-start",
     [](QPainter& p) {
         // Turns the painter about the grid's centre (12, 12) instead of its corner; a negative
         // angle is anticlockwise. It need not be turned back, as DrawnEngine::paint restores the
         // painter.
         p.translate(12, 12);
         p.rotate(-35);
         p.translate(-12, -12);
         shape(p, handset(), kGreen);
     }},
    {"call-stop",
     [](QPainter& p) {
         // Moves the receiver down to end at y = 16. The shift is taken back before the line,
         // whose y = 20 is meant on the plain grid.
         p.translate(0, 4);
         shape(p, handset(), kRed);
         p.translate(0, -4);
         line(p, {6, 20}, {18, 20}, kRed, 2.2);
     }},
    {"media-playback-start",
     [](QPainter& p) {
         shape(p, polygon({{6, 3.5}, {20, 12}, {6, 20.5}}), kGreen);
     }},
    {"media-playback-stop", [](QPainter& p) { shape(p, rect(5, 5, 14, 14, 1.2), kRed); }},
    {"accessories-text-editor",
     [](QPainter& p) {
         shape(p, rect(3.5, 3, 14, 19, 0.8), kYellow);
         for (double y : {8.0, 11.5, 15.0, 18.5})
             line(p, {6, y}, {15, y}, kGrey, 1.0);
         shape(p, polygon({{20.5, 4}, {22.5, 6}, {13.5, 17}, {10.5, 18.5}, {11.5, 15}}), kBlue);
     }},
    {"x-office-address-book",
     [](QPainter& p) {
         shape(p, rect(4, 2.5, 15, 19, 1.0), kBlue);
         shape(p, rect(19, 5, 2.5, 3.5, 0.5), kAmber);
         shape(p, rect(19, 10, 2.5, 3.5, 0.5), kGreen);
         shape(p, rect(19, 15, 2.5, 3.5, 0.5), kRed);
         person(p, 11.5, 5.5, 0.8, kPaper);
     }},
    {"document-open-recent",
     [](QPainter& p) {
         shape(p, rect(3, 2.5, 14, 19, 0.8), kPaper);
         for (double y : {7.0, 10.5, 14.0, 17.5})
             line(p, {5.5, y}, {11.5, y}, kBlue, 1.2);
         // Drawn last, over the page's lower right corner; the page's lines stop at x = 11.5,
         // where the clock begins.
         clock(p, 17, 16.5, 5.5);
     }},
    {"system-users",
     [](QPainter& p) {
         // The figure at the back comes first, so the one in front overlaps it.
         person(p, 15.5, 3, 1.0, kGreen);
         person(p, 8.5, 7.5, 1.0, kBlue);
     }},
};

// Gives null for a name without a picture; commandIcon turns that into an empty icon and
// hasDrawnPicture into false.
Drawing drawingFor(const QString& name) {
    for (const Drawn& d : kDrawings)
        if (name == QLatin1String(d.name)) return d.draw;
    return nullptr;
}

// Names a theme may know the same picture by.
QStringList themeNames(const QString& name) {
    // The order is the order of trying: the name asked for comes first, and another is used only
    // if the theme cannot draw those before it.
    if (name == QLatin1String("appointment-soon")) return {name, QStringLiteral("alarm-symbolic")};
    if (name == QLatin1String("mail-send"))
        return {name, QStringLiteral("mail-message-new"), QStringLiteral("mail-unread")};
    return {name};
}

// The program's own picture for a name, drawn at the size asked for.
class DrawnEngine final : public QIconEngine {
public:
    explicit DrawnEngine(Drawing draw) : draw_(draw) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The drawings change pen, brush, font and transform without putting them back, so save()
        // and restore() must enclose them.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        // One opacity for the whole painter fades each picture alike, without separate disabled
        // colours.
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        // The picture stays square and centred: in a rectangle of 40 by 24 the side is 24 and the
        // drawing starts 8 from the left.
        const double side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        // Maps the 24-unit grid onto that side, so at 48 one unit becomes 2. It follows the
        // translation, which must stay in the caller's units.
        painter->scale(side / 24.0, side / 24.0);
        draw_(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        // A new QPixmap has undefined contents, and the drawings do not cover the whole square.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new DrawnEngine(draw_); }

private:
    Drawing draw_;
};

// Asks the theme when the picture is first drawn or measured; the answer for a name is
// kept for every picture of that name.
class ThemedEngine final : public QIconEngine {
public:
    // Only stores the name and the fallback. The theme is not touched here, so icons can be made
    // in numbers at little cost.
    ThemedEngine(QString name, std::function<QIcon()> fallback)
        : name_(std::move(name)), fallback_(std::move(fallback)) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    // A true answer would need the theme lookup that this class puts off, so the engine reports a
    // picture even where neither the theme nor the fallback has one.
    bool isNull() override { return false; }
    // The copy starts unresolved and asks again when first used; the theme's part of the answer
    // then comes from the kept map in lookUp.
    QIconEngine* clone() const override { return new ThemedEngine(name_, fallback_); }

private:
    const QIcon& icon() {
        // The flag is separate from the icon because an empty icon is a valid answer too and must
        // not bring a new lookup at each paint.
        if (!resolved_) {
            resolved_ = true;
            icon_ = lookUp(name_, fallback_);
        }
        return icon_;
    }
    static QIcon lookUp(const QString& name, const std::function<QIcon()>& fallback) {
        // Has to come before the theme calls below, so that this lookup and the worker started by
        // lookUpThemeIconsAhead are not in the theme loader together.
        finishThemeLookAhead();
        // The theme's answer, kept per theme and name (a null icon where it has none);
        // the fallbacks differ between callers and cost nothing to make.
        static QHash<QString, QIcon> themed;
        // The theme's name is part of the key, as in "hicolor/edit-find", so an answer from one
        // theme is not used for another.
        const QString key = QIcon::themeName() + QLatin1Char('/') + name;
        auto it = themed.constFind(key);
        if (it == themed.constEnd()) {
            QIcon found;
            for (const QString& n : themeNames(name)) {
                if (!QIcon::hasThemeIcon(n)) continue;
                found = QIcon::fromTheme(n);
                // A broken theme names icons it cannot draw.
                if (!found.pixmap(QSize(16, 16)).isNull()) break;
                // Drops the icon that cannot be drawn; if it was the last name tried, a null icon
                // is stored and the fallback gets its turn.
                found = QIcon();
            }
            // A null icon is stored as well, so a name the theme lacks is searched for only once.
            it = themed.insert(key, found);
        }
        if (!it->isNull()) return *it;
        // Calling an empty std::function would throw, so a missing fallback gives an empty icon
        // instead.
        return fallback ? fallback() : QIcon();
    }

    QString name_;
    std::function<QIcon()> fallback_;
    QIcon icon_;
    bool resolved_ = false;
};

} // namespace

namespace {

std::thread& lookAhead() {
    // Waited for at the latest when the program ends.
    struct Worker {
        std::thread thread;
        ~Worker() {
            // Destroying a std::thread that is still joinable ends the program through
            // std::terminate. The test covers the cases where none was started or it was joined
            // already.
            if (thread.joinable()) thread.join();
        }
    };
    static Worker worker;
    return worker.thread;
}

// Qt's own theme loader keeps nothing tied to the thread that asks; a desktop's own
// icon engine (KDE's, chosen through the platform theme) may, so it is asked only on
// the window's thread.
bool loaderAnswersOffThread() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) return false;
    // The variable may hold several desktop names separated by colons, hence the search within it;
    // upper case makes "kde" and "KDE" alike.
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP").toUpper();
    return !desktop.contains("KDE") && qEnvironmentVariableIsEmpty("KDE_FULL_SESSION");
}

} // namespace

// Starts a worker that asks the theme for each name, so that its loader has done the reading by
// the time a picture is first drawn. The answers themselves are dropped; lookUp asks again.
void lookUpThemeIconsAhead(const QStringList& themeNames) {
    // A thread stays joinable after its work is done until someone joins it, so a second call does
    // nothing before finishThemeLookAhead has run.
    if (lookAhead().joinable() || !loaderAnswersOffThread()) return;
    // Asked here, so the loader's plugin index belongs to the window's thread; without
    // a theme there is nothing to read.
    if (QIcon::themeName().isEmpty()) return;
    QStringList names;
    for (const QString& name : themeNames)
        names += pendrake::themeNames(name);
    // The names are captured by copy, since the local list is gone before the worker ends.
    lookAhead() = std::thread([names] {
        for (const QString& n : names)
            (void)QIcon::hasThemeIcon(n);
    });
}

void finishThemeLookAhead() {
    // After the join the thread is no longer joinable, so further calls return at once. While the
    // worker is busy, the caller waits here.
    if (lookAhead().joinable()) lookAhead().join();
}

QIcon themedIcon(const QString& themeName, std::function<QIcon()> fallback) {
    // QIcon takes ownership of the engine.
    return QIcon(new ThemedEngine(themeName, std::move(fallback)));
}

QIcon commandIcon(const char* themeName) {
    const QString name = QLatin1String(themeName);
    // The name is captured by value because this runs only at the first drawing or measuring, long
    // after commandIcon has returned. It is reached only when the theme has no usable icon, so the
    // theme's picture goes before the drawn one.
    return themedIcon(name, [name] {
        const Drawing draw = drawingFor(name);
        return draw ? QIcon(new DrawnEngine(draw)) : QIcon();
    });
}

bool hasDrawnPicture(const char* themeName) {
    // Looks at the program's own table only; a false answer says nothing about the theme.
    return drawingFor(QLatin1String(themeName)) != nullptr;
}

} // namespace pendrake
