// Window shell; its controls come with the work on this window.
#include "update/TConfUpgr.h"

TConfUpgr::TConfUpgr(mq::AppContext& /*context*/) {
    setObjectName("ConfUpgr");
    setWindowTitle("Confirm update");
}
