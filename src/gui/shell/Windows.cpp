// Creation order and lifetime of the program's windows.
#include "shell/Windows.h"

#include "service/TLum82.h"
#include "service/TWLEditor.h"
#include "shell/TFinestraAbout1.h"
#include "shell/TFinestraAbout2.h"
#include "shell/TForm1.h"
#include "testmode/TProves.h"
#include "update/TConfUpgr.h"
#include "update/TUpdatingFORM.h"

// Each pointer stays null until CreateWindows runs, and it becomes null again after
// DestroyWindows; TForm1 checks Lum82 and the About windows for null before using them.
TForm1* Form1 = nullptr;
TUpdatingFORM* UpdatingFORM = nullptr;
TLum82* Lum82 = nullptr;
TConfUpgr* ConfUpgr = nullptr;
TWLEditor* WLEditor = nullptr;
TFinestraAbout2* FinestraAbout2 = nullptr;
TProves* Proves = nullptr;
TFinestraAbout1* FinestraAbout1 = nullptr;

namespace mq {

void CreateWindows(AppContext& context) {
    // Form1 is created and shown first, so while its constructor runs, the other window pointers
    // are still null.
    Form1 = new TForm1(context);
    Form1->show();
    UpdatingFORM = new TUpdatingFORM();
    Lum82 = new TLum82(context);
    ConfUpgr = new TConfUpgr(context);
    WLEditor = new TWLEditor(context);
    FinestraAbout2 = new TFinestraAbout2();
    Proves = new TProves(context);
    FinestraAbout1 = new TFinestraAbout1();
}

// Windows are deleted in the reverse of their creation order, Form1 last, and each pointer is
// reset so later null checks see it gone.
void DestroyWindows() {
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
