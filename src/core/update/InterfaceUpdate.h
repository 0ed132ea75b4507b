// Step 1, the interface update: a checked Intel HEX file sent in 64-byte blocks to the
// loader of the instrument's input-output interface. Qt-free; it reaches the user through
// UpdateUser and waits through the context's clock and message pump.
#pragma once

namespace mq {

struct AppContext;
class UpdateUser;

// The whole procedure, from the device search to the result in the progress window. Refused
// (nothing happens) while another update runs. From the mode command to its end it holds the
// link, so no connection refresh exchanges reports meanwhile.
void runInterfaceUpdate(AppContext& context, UpdateUser& user);

}  // namespace mq
