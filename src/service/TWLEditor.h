// The wavelength editor of the LUMETRA-82 service window.
#pragma once

#include <QDialog>

namespace mq {
struct AppContext;
}

class TWLEditor : public QDialog {
    Q_OBJECT
  public:
    explicit TWLEditor(mq::AppContext& context);
};
