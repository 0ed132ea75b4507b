// Palette edits shared by the windows, and the contrast of a text on its ground.
#include "mainwindow/WidgetColours.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace mq {

namespace {
// This turns an sRGB channel in 0..1 into linear light. Channels at or below 0.04045 are scaled
// linearly, and higher ones follow the 2.4 power curve.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
// This is relative luminance, from 0 for black to 1 for white. Green weighs most.
double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
// A share of 0 gives `from` and 1 gives `to`, with each channel rounded. Alpha is not carried
// over, so the result is opaque.
QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}
}  // namespace

// The order of the arguments does not matter. The ratio runs from 1 for equal colours to 21 for
// black and white: (1 + 0.05) / (0 + 0.05).
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// When the text falls short, it is moved toward black or white, whichever contrasts more with the
// ground, in steps of 1/40. For example, text of 200 grey on a white ground becomes 195 at step 1.
// The first step that passes is returned; if none does, the extreme itself is returned.
QColor readableOn(const QColor& text, const QColor& ground, double ratio) {
    if (contrastRatio(text, ground) >= ratio) {
        return text;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor extreme =
        contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
    constexpr int kSteps = 40;
    for (int step = 1; step < kSteps; ++step) {
        const QColor candidate = mix(text, extreme, double(step) / kSteps);
        if (contrastRatio(candidate, ground) >= ratio) {
            return candidate;
        }
    }
    return extreme;
}

// This walks up to the first widget that paints its own background, or to the window, and takes
// that widget's background colour. A null widget gets the default palette's Window colour.
QColor groundOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) {
            return w->palette().color(w->backgroundRole());
        }
    }
    return QPalette().color(QPalette::Window);
}

// The colour is checked against the ground as it is now. A later change of ground does not redo
// it.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, readableOn(colour, groundOf(widget)));
    widget->setPalette(palette);
}

// Active and inactive text keep their colour when it reaches kReadableContrast. Disabled text is
// only nudged to kGreyedContrast, so it still looks greyed.
void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // The desktop's own text colour where it reads on the ground, else black or white, which
    // ever reads better: a plain text has no hue to keep.
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor plain =
        contrastRatio(black, colour) >= contrastRatio(white, colour) ? black : white;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::WindowText);
        palette.setColor(group, QPalette::WindowText,
                         contrastRatio(text, colour) >= kReadableContrast ? text : plain);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     readableOn(palette.color(QPalette::Disabled, QPalette::WindowText), colour,
                                kGreyedContrast));
    widget->setPalette(palette);
    // The ground is painted only with this set. It also makes groundOf stop at this widget for its
    // children.
    widget->setAutoFillBackground(true);
}

}  // namespace mq
