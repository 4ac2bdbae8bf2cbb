// Shared by the tools tests: running a built tool, a scratch directory, in-memory script files.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rc_compile.h"

namespace kestrova::test {

struct ToolResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Runs `tool` with the arguments (each quoted for the shell).
ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments);

// A fresh directory, removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Write(const std::string& name, const std::string& content) const;  // returns the path
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

// A loader over named texts, for compiling scripts without touching the disk.
rc::FileLoader MemoryFiles(std::map<std::string, std::string> files);

// Compiles an in-memory script "test.rc" (and its files) and returns the resources.
std::vector<rc::CompiledResource> CompileText(const std::string& script, std::map<std::string, std::string> files = {});
// The bytes of one compiled resource; fails the test when it is missing.
const std::vector<uint8_t>& ResourceBytes(const std::vector<rc::CompiledResource>& resources, uint32_t type,
                                          uint32_t id);

}  // namespace kestrova::test
