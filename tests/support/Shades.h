// Which pure hue a colour is a shade of: the windows keep the hue of a state's colour (blue for
// connected, red for not) and darken it where it would not read on its ground.
#pragma once

#include <QColor>
#include <QString>

namespace mq::test {

// "blue" for (0, 0, b), "red" for (r, 0, 0) with b or r above 0; otherwise the colour's name.
inline QString shade(const QColor& colour) {
    if (colour.red() == 0 && colour.green() == 0 && colour.blue() > 0) {
        return "blue";
    }
    if (colour.green() == 0 && colour.blue() == 0 && colour.red() > 0) {
        return "red";
    }
    return colour.name();
}

}  // namespace mq::test
