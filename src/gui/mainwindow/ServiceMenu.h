// The "Service" menu that --service adds to the main window: one item for each of the three
// service windows, which otherwise no control opens. Without --service it does not exist.
#pragma once

class QMainWindow;
class QMenu;
class QWidget;

namespace mq {

// Adds the menu before "Help" (at the end when there is no Help menu) and returns it.
QMenu* addServiceMenu(QMainWindow& main, QWidget& serviceWindow, QWidget& wavelengthEditor,
                      QWidget& hardwareTest);

}  // namespace mq
