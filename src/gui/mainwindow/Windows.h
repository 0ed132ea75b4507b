// The program-wide references to the eight windows, one per window, named after its object.
// main() creates them in this order and they live until the program ends.
#pragma once

class MainWindow;
class UpdateProgressDialog;
class ServiceWindow;
class ConfirmUpdateDialog;
class WavelengthEditor;
class AboutUpdaterDialog;
class HardwareTestWindow;
class AboutInstrumentDialog;

extern MainWindow* Form1;
extern UpdateProgressDialog* UpdatingFORM;
extern ServiceWindow* Lum82;
extern ConfirmUpdateDialog* ConfUpgr;
extern WavelengthEditor* WLEditor;
extern AboutUpdaterDialog* FinestraAbout2;
extern HardwareTestWindow* Proves;
extern AboutInstrumentDialog* FinestraAbout1;

namespace mq {
struct AppContext;
// Creates the eight windows in their fixed order; Form1 is shown, the others stay hidden.
void createWindows(AppContext& context);
// Destroys them in reverse order and clears the references.
void destroyWindows();
}  // namespace mq
