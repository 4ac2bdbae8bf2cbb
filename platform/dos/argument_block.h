// The argument and environment blocks of DosExecPgm, turned into what the host's process start
// takes. Internal to platform/dos.
#pragma once
#include <string>
#include <vector>

#include "pm_types.h"

namespace pm::dos {

// "program\0argument text\0\0" (either may be empty; a null block gives no strings): the first
// string is argv[0], the argument text is split at blanks and tabs. Double quotes group blanks into
// one argument and are removed; \" is a literal quote. A program without a block gets `program`.
std::vector<std::string> SplitArgumentBlock(PCSZ block, PCSZ program);

// "NAME=value\0NAME=value\0\0" into its strings.
std::vector<std::string> SplitEnvironmentBlock(PCSZ block);

// Pointers for argv/envp: each string's data, then nullptr. Valid while `strings` lives unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& strings);

}  // namespace pm::dos
