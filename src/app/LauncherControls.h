// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClickLabel.h"

#include <QProxyStyle>
#include <QPushButton>

namespace pendrake {

// The desktop theme's icon of that name, else the bundled picture (asked when first drawn).
QIcon artwork(const QString& themeIcon, const QString& fallback);
// One of the bundled pictures.
QIcon bundledPicture(const QString& file);
// Every window shows the program's own icon (the bundled one: no theme is asked at start-up).
void useProgramIcon();

// A clickable picture: an icon from the desktop theme (or the bundled one),
// with an accessible name and tooltip, since it does what its button does.
// The keyboard reaches the same command through the button beside it.
class Picture : public ClickLabel {
    Q_OBJECT
public:
    Picture(const QString& themeIcon, const QString& fallback, const QString& word,
            QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    QIcon icon_;
};

// The desktop's own style, except that a menu bar's overflow arrows are read only
// when first drawn: reading them at once loads every image plugin before the
// launcher can show, for arrows that a launcher-wide menu bar never shows.
class StartupStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit StartupStyle(const QString& baseStyle);
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// A push button whose caption wraps onto more lines when it does not fit,
// keeping its access key underlined.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr)
        : QPushButton(text, parent) {
        setProperty("wrapsCaption", true);
    }

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The launcher's prompt. Its caption's runs of blanks, and only those, break its lines,
// as the caption means them to in any font.
class Prompt : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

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
