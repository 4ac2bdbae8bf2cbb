// DosGetInfoBlocks: the process and thread information blocks, built once from the host's view of
// this process. One thread: the thread block is always thread 1.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "pm_dos.h"

extern char** environ;

namespace {

// "program\0arguments separated by blanks\0\0", from the host's zero-separated command line.
std::string CommandBlock() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string block;
  const size_t programEnd = line.find('\0');
  block.append(line, 0, programEnd);
  block.push_back('\0');
  if (programEnd != std::string::npos) {
    std::string arguments = line.substr(programEnd + 1);
    while (!arguments.empty() && arguments.back() == '\0') arguments.pop_back();
    for (char& c : arguments)
      if (c == '\0') c = ' ';
    block += arguments;
  }
  block.append(2, '\0');
  return block;
}

// "NAME=value\0...\0\0".
std::string EnvironmentBlock() {
  std::string block;
  for (char** entry = environ; entry && *entry; ++entry) {
    block += *entry;
    block.push_back('\0');
  }
  block.push_back('\0');
  return block;
}

struct InfoBlocks {
  std::string command = CommandBlock();
  std::string environment = EnvironmentBlock();
  TIB2 thread2{1, 0x0200, 0x14, 0, 0};
  TIB thread{nullptr, nullptr, nullptr, &thread2, 0x14, 1};
  PIB process{static_cast<PID>(getpid()), static_cast<PID>(getppid()), 0, command.data(), environment.data(), 0, 3};
};

}  // namespace

APIRET DosGetInfoBlocks(PTIB* pptib, PPIB* pppib) {
  static InfoBlocks blocks;
  if (pptib) *pptib = &blocks.thread;
  if (pppib) *pppib = &blocks.process;
  return NO_ERROR;
}
