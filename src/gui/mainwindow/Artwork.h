// The program's own pictures, drawn in code so they scale cleanly and carry no third-party
// artwork: the USB symbol on cyan and on red, the maker's logo, the flag, the program icon.
#pragma once

#include <QColor>
#include <QPixmap>
#include <string>

namespace mq::artwork {

QPixmap usbSymbol(bool connected);  // 60 × 38, cyan ground when connected, red otherwise
// The maker's mark and name; `text` is the colour of the name (white on the main window's
// navy band, dark on the light About panels).
QPixmap Logo(int width, int height, const QColor& text = Qt::white);
// The flag of a language file's "flag" code, 32 × 20: "gb" (the United Kingdom), "ca"
// (Catalonia), "es" (Spain), "de" (Germany), "fr" (France); an empty picture for any other.
QPixmap flag(const std::string& code = "gb");
QPixmap programIcon();

}  // namespace mq::artwork
