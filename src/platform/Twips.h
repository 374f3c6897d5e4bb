#pragma once

#include <QRect>

namespace pendrake {

// 1440 twips per inch at the screen's logical DPI (15 twips a pixel at 96 DPI).
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

} // namespace pendrake
