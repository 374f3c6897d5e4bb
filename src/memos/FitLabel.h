#pragma once

#include <QLabel>

namespace pendrake {

// A one-line label of plain text that draws its text in a smaller font when it would
// not fit its fixed width (names in the position line are up to 25 characters with
// their blanks), down to a readable minimum.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace pendrake
