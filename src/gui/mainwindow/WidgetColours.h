// Colours set on single widgets through their palettes, the way the windows paint their panels
// and captions without a style sheet.
#pragma once

#include <QColor>

class QWidget;

namespace mq {

// The widget's text drawn in `colour`.
void setTextColour(QWidget* widget, const QColor& colour);
// The widget's own area filled with `colour`.
void setBackground(QWidget* widget, const QColor& colour);

}  // namespace mq
