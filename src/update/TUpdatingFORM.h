// The progress window of the two updates.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TUpdatingFORM : public QDialog {
    Q_OBJECT
  public:
    TUpdatingFORM();
};
