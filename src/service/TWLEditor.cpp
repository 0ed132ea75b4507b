// Window shell; its controls come with the work on this window.
#include "service/TWLEditor.h"

TWLEditor::TWLEditor(mq::AppContext& /*context*/) {
    setObjectName("WLEditor");
    setWindowTitle("WLEditor");
}
