// The program's own pictures, drawn in code so they scale cleanly and carry no third-party
// artwork: the USB symbol on cyan and on red, the maker's logo, the flag, the program icon.
#pragma once

#include <QColor>
#include <QPixmap>

namespace mq::artwork {

QPixmap usbSymbol(bool connected);  // 60 × 38, cyan ground when connected, red otherwise
// The maker's mark and name; `text` is the colour of the name (white on the main window's
// navy band, dark on the light About panels).
QPixmap Logo(int width, int height, const QColor& text = Qt::white);
QPixmap flag();  // 32 × 20
QPixmap programIcon();

}  // namespace mq::artwork
