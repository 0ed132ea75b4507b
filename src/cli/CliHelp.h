// The help texts of mq418, made from the option and command table: the program's (every
// command, every option, the whole exit-code table; the man page is made from it) and one
// command's (its file, its own options, the exit codes it can end with).
#pragma once

#include <string>

#include "CliTable.h"

namespace mq::cli {

// `columns`: the terminal's width; every line stays within it (at least 30 columns are used).
std::string programHelp(int columns);
std::string commandHelp(const CommandRow& command, int columns);

}  // namespace mq::cli
