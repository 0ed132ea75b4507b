// The LUMETRA-82 service window: the connection labels the refresh writes into.
#include "service/TLum82.h"

#include <QLabel>

TLum82::TLum82(mq::AppContext& /*context*/) {
    setObjectName("Lum82");
    setWindowTitle("LUMETRA-82");
    ConnexioCalib = new QLabel(this);
    ConnexioCalib->setObjectName("ConnexioCalib");
    ConnexioCalib->setAutoFillBackground(true);
    ConnexioCalib->setGeometry(8, 8, 120, 17);
    SerialCalib = new QLabel(this);
    SerialCalib->setObjectName("SerialCalib");
    SerialCalib->setGeometry(8, 28, 200, 17);
}
