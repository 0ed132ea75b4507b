// The program-wide references to the eight windows, one per window, named after its object.
// main() creates them in this order and they live until the program ends.
#pragma once

class TForm1;
class TUpdatingFORM;
class TLum82;
class TConfUpgr;
class TWLEditor;
class TFinestraAbout2;
class TProves;
class TFinestraAbout1;

extern TForm1* Form1;
extern TUpdatingFORM* UpdatingFORM;
extern TLum82* Lum82;
extern TConfUpgr* ConfUpgr;
extern TWLEditor* WLEditor;
extern TFinestraAbout2* FinestraAbout2;
extern TProves* Proves;
extern TFinestraAbout1* FinestraAbout1;

namespace mq {
struct AppContext;
// Creates the eight windows in their fixed order; Form1 is shown, the others stay hidden.
void CreateWindows(AppContext& context);
// Destroys them in reverse order and clears the references.
void DestroyWindows();
}  // namespace mq
