// The tick and cross pictures of the service windows, "ok.bmp" and "bad.bmp" in the folder
// "images" of the program's data. They belong to the installation: one that cannot be loaded is
// reported in an error box and the operation that asked for it stops.
#pragma once

#include <QPixmap>

namespace mq {
struct AppContext;

// The folder "images" of the program's data (beside it, or installed), with a trailing
// separator.
QString imagesFolder(const AppContext& context);
// Loads `name` from that folder into `picture`. On failure shows the error box and returns
// false.
bool loadServicePicture(AppContext& context, const char* name, QPixmap& picture);
}  // namespace mq
