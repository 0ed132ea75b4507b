// Window shell; its controls come with the work on this window.
#include "update/TUpdatingFORM.h"

TUpdatingFORM::TUpdatingFORM() {
    setObjectName("UpdatingFORM");
    setWindowTitle("Updating Firmware");
}
