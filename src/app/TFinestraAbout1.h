// The About window of the instrument.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TFinestraAbout1 : public QDialog {
    Q_OBJECT
  public:
    TFinestraAbout1();
};
