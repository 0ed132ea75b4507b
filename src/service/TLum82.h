// The LUMETRA-82 service window. Nothing in the program opens it; the connection refresh keeps
// its two labels ConnexioCalib and SerialCalib current.
#pragma once

#include <QDialog>

class QLabel;

namespace mq {
struct AppContext;
}

class TLum82 : public QDialog {
    Q_OBJECT
  public:
    explicit TLum82(mq::AppContext& context);

    QLabel* ConnexioCalib;
    QLabel* SerialCalib;
};
