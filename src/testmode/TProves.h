// The hardware test window.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TProves : public QDialog {
    Q_OBJECT
  public:
    explicit TProves(mq::AppContext& context);
};
