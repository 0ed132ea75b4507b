// Alt keys for menu items whose texts come from outside the program (the Language menu's
// captions, from the language files): each item without one gets the first letter of its text
// that no other item of the menu uses.
#pragma once

class QMenu;

namespace mq {

void giveItemsAltKeys(QMenu* menu);

}  // namespace mq
