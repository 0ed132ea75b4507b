// The program's own pictures, drawn in code so they scale cleanly and carry no third-party
// artwork: the USB symbol on cyan and on red, the maker's logo, the flag, the program icon.
#pragma once

#include <QPixmap>

namespace mq::artwork {

QPixmap UsbSymbol(bool connected);  // 60 × 38, cyan ground when connected, red otherwise
QPixmap Logo(int width, int height);
QPixmap Flag();  // 32 × 20
QPixmap ProgramIcon();

}  // namespace mq::artwork
