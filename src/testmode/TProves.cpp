// Window shell; its controls come with the work on this window.
#include "testmode/TProves.h"

TProves::TProves(mq::AppContext& /*context*/) {
    setObjectName("Proves");
    setWindowTitle("Proves");
}
