// Window shell; its controls come with the work on this window.
#include "app/TFinestraAbout1.h"

TFinestraAbout1::TFinestraAbout1() {
    setObjectName("FinestraAbout1");
    setWindowTitle("About MQ-418");
}
