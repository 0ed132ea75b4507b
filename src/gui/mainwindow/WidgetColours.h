// Colours set on single widgets through their palettes, the way the windows paint their panels
// and captions without a style sheet; every text colour set so is kept readable on the ground
// it is drawn on, with the desktop's light or dark palette alike.
#pragma once

#include <QColor>

class QWidget;

namespace mq {

// The contrast a text needs on its ground to read well at the program's sizes (4.5:1), and
// what a greyed (disabled) text keeps (3:1).
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kGreyedContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by the relative
// luminance of each (sRGB, as screens show them).
double contrastRatio(const QColor& a, const QColor& b);
// `text` where it reaches `ratio` on `ground`; otherwise the first colour on the way from
// `text` to black or to white (whichever stands further from the ground) that does, so the
// hue of a coloured text is kept as far as it can be.
QColor readableOn(const QColor& text, const QColor& ground, double ratio = kReadableContrast);
// What the widget's text is drawn on: the colour of the nearest widget from it up to its
// window that fills its own background.
QColor groundOf(const QWidget* widget);

// The widget's text drawn in `colour`, made readable on its ground.
void setTextColour(QWidget* widget, const QColor& colour);
// The widget's own area filled with `colour`; the texts drawn on it (its own and its
// children's) take a colour readable on it, greyed ones one that can still be made out.
void setBackground(QWidget* widget, const QColor& colour);

}  // namespace mq
