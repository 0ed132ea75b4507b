// Window shell; its controls come with the work on this window.
#include "app/TFinestraAbout2.h"

TFinestraAbout2::TFinestraAbout2() {
    setObjectName("FinestraAbout2");
    setWindowTitle("About MQ-418 Updater");
}
