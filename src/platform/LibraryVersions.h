// The versions of the libraries this layer binds at run time, for the About window and the
// diagnostics: what is loaded, which may differ from the headers the program was built with.
#pragma once

#include <string>

namespace mq {

// hidapi's own version text ("0.13.1"), as the loaded library reports it.
std::string hidapiVersion();

}  // namespace mq
