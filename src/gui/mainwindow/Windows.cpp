// Creation order and lifetime of the program's windows.
#include "mainwindow/Windows.h"

#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/MainWindow.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/WavelengthEditor.h"
#include "testwindow/HardwareTestWindow.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

// Each reference is null until createWindows sets it and null again after destroyWindows, so a
// null check tells whether its window exists.
MainWindow* Form1 = nullptr;
UpdateProgressDialog* UpdatingFORM = nullptr;
ServiceWindow* Lum82 = nullptr;
ConfirmUpdateDialog* ConfUpgr = nullptr;
WavelengthEditor* WLEditor = nullptr;
AboutUpdaterDialog* FinestraAbout2 = nullptr;
HardwareTestWindow* Proves = nullptr;
AboutInstrumentDialog* FinestraAbout1 = nullptr;

namespace mq {

// Form1 is built and shown before any other window is constructed, so while it is being built and
// shown the other seven references are still null; those seven are left hidden.
void createWindows(AppContext& context) {
    Form1 = new MainWindow(context);
    Form1->show();
    UpdatingFORM = new UpdateProgressDialog();
    Lum82 = new ServiceWindow(context);
    ConfUpgr = new ConfirmUpdateDialog();
    WLEditor = new WavelengthEditor(context);
    FinestraAbout2 = new AboutUpdaterDialog();
    Proves = new HardwareTestWindow(context);
    FinestraAbout1 = new AboutInstrumentDialog();
}

// Deletes in the exact reverse of createWindows, with Form1 last, and nulls each reference
// straight after its delete.
void destroyWindows() {
    delete FinestraAbout1;
    FinestraAbout1 = nullptr;
    delete Proves;
    Proves = nullptr;
    delete FinestraAbout2;
    FinestraAbout2 = nullptr;
    delete WLEditor;
    WLEditor = nullptr;
    delete ConfUpgr;
    ConfUpgr = nullptr;
    delete Lum82;
    Lum82 = nullptr;
    delete UpdatingFORM;
    UpdatingFORM = nullptr;
    delete Form1;
    Form1 = nullptr;
}

}  // namespace mq
