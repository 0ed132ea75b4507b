// The confirmation dialog of the two updates.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TConfUpgr : public QDialog {
    Q_OBJECT
  public:
    explicit TConfUpgr(mq::AppContext& context);
};
