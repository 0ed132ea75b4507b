// The About window of this program.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TFinestraAbout2 : public QDialog {
    Q_OBJECT
  public:
    TFinestraAbout2();
};
