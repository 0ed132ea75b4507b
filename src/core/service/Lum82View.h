// What the service procedures need from their window: mirroring the grid and the page
// selector, the busy cursor, the OK tick, the connection refresh, and the file dialogs. The
// Qt window implements it; tests may answer the file dialogs from a script.
#pragma once

#include <string>

namespace mq {

// The two .e82 file dialogs, split out so a test can answer them without a person.
class E82Dialogs {
  public:
    virtual ~E82Dialogs() = default;
    // The save dialog SaveEEPROM; the chosen path, or empty when cancelled.
    virtual std::string saveFileName() = 0;
    // The open dialog LoadEEPROM; the chosen path, or empty when cancelled.
    virtual std::string openFileName() = 0;
};

class Lum82View : public E82Dialogs {
  public:
    // The grid model changed as a whole: show every cell again.
    virtual void showGrid() = 0;
    // The program moved the page selector.
    virtual void showPage(int page) = 0;
    virtual void setBusy(bool busy) = 0;
    // Shows the tick picture "ok.bmp" and starts its timer unless it runs already. When the picture
    // cannot be loaded it shows the error box and returns false.
    virtual bool showTick() = 0;
    // The main window's connection refresh (refreshConnection).
    virtual void refreshConnection() = 0;
    // Shows, made visible, the path of the file being loaded.
    virtual void showLoadedPath(const std::string& path) = 0;
};

}  // namespace mq
