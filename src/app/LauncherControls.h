#pragma once

#include <QLabel>
#include <QPushButton>

namespace pendrake {

// The desktop theme's icon of that name, else the bundled picture.
QIcon artwork(const QString& themeIcon, const QString& fallback);

// A clickable picture: an icon from the desktop theme (or the bundled one),
// with an accessible name and tooltip, since it does what its button does.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(const QString& themeIcon, const QString& fallback, const QString& word,
            QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    QIcon icon_;
    bool pressed_ = false;
};

// A push button whose caption wraps onto more lines when it does not fit,
// keeping its access key underlined.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The launcher's background drawing.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace pendrake
