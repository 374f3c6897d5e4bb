#include "ModuleWindow.h"

#include "ActivationTracker.h"
#include "Platform.h"
#include "RecordFile.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

namespace pendrake {

ModuleWindow::ModuleWindow(Platform& platform, const QString& name, QWidget* parent)
    : QMainWindow(parent), platform_(platform), area_(new QWidget(this)) {
    setObjectName(name);
    setCentralWidget(area_);
}

void ModuleWindow::setInnerSize(int widthTwips, int heightTwips) {
    area_->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void ModuleWindow::place(QWidget* control, int left, int top, int width, int height) {
    control->setParent(area_);
    control->setGeometry(twipsRect(left, top, width, height));
}

QMenu* ModuleWindow::addMenu(const char* name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

QAction* ModuleWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

void ModuleWindow::addMenuSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

QToolButton* ModuleWindow::toolPicture(const char* name, const QString& word, const char* theme,
                                       int standardPixmap, int left, int top, int side,
                                       Qt::FocusPolicy focus) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setIcon(themeIcon(theme, standardPixmap));
    const int pixels = twipsToPixels(side) - 4;
    b->setIconSize(QSize(pixels, pixels));
    b->setToolTip(word);
    b->setAccessibleName(word);
    place(b, left, top, side, side);
    b->setFocusPolicy(focus);
    return b;
}

bool ModuleWindow::openRecords(RecordFile& file, const QString& fileName, int recordLength,
                               const QString& what) {
    return openOrTell(platform_.dialogs, file, fileName, recordLength, what);
}

void ModuleWindow::whiteBackground(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
}

QIcon ModuleWindow::themeIcon(const char* theme, int standardPixmap) const {
    return QIcon::fromTheme(
        QLatin1String(theme),
        style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardPixmap)));
}

void ModuleWindow::showEvent(QShowEvent* e) {
    if (!captionsFitted_) {
        captionsFitted_ = true;
        fitCaptions();
    }
    QMainWindow::showEvent(e);
}

void ModuleWindow::fitCaptions() {
    // The layouts are given for a smaller font than today's desktops use: a caption that
    // would be clipped in its fixed box gets a smaller font instead (within reason).
    constexpr qreal kMinPoints = 6.0;
    auto clipped = [](QWidget* w) {
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // As the button draws it: one line, or word-wrapped where it says it wraps.
            const QRect room = b->rect().adjusted(4, 2, -4, -2);
            const int flags = Qt::TextShowMnemonic |
                              (b->property("wrapsCaption").toBool() ? Qt::TextWordWrap : 0);
            const QRect need = b->fontMetrics().boundingRect(room, flags, b->text());
            return need.width() > room.width() || need.height() > room.height();
        }
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap())
            return l->heightForWidth(l->width()) > l->height();
        return w->sizeHint().width() > w->width();
    };
    const auto fit = [&](QWidget* w, const QString& caption) {
        if (caption.isEmpty() || !clipped(w)) return;
        QFont f = w->font();
        if (f.pointSizeF() <= 0) return;
        while (clipped(w) && f.pointSizeF() > kMinPoints) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            w->setFont(f);
        }
    };
    for (QLabel* l : area_->findChildren<QLabel*>())
        if (l->pixmap().isNull()) fit(l, l->text());
    for (QAbstractButton* b : area_->findChildren<QAbstractButton*>())
        if (!qobject_cast<QToolButton*>(b)) fit(b, b->text());
}

bool ModuleWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform_.activation.windowActivated(this);
    const bool handled = QMainWindow::event(e);
    // Reported here rather than in closeEvent(), so a window whose own close
    // handler refuses the close, or does not call ours, is still right.
    if (e->type() == QEvent::Close && e->isAccepted()) {
        platform_.activation.windowClosed(this);
        emit closedWith(answer());
    }
    return handled;
}

void ModuleWindow::runActivation() {
    if (activatedBefore_) {
        activated();
        return;
    }
    activatedBefore_ = true;
    firstActivated();
}

} // namespace pendrake
