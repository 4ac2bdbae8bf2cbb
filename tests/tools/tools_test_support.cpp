#include "tools_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace kestrova::test {

namespace {

std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments) {
  std::string command = ShellQuote(tool);
  for (const std::string& a : arguments) command += " " + ShellQuote(a);
  command += " 2>&1";
  ToolResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

ScratchDir::ScratchDir() {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() / ("kestrova-tools-" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string ScratchDir::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(dir_ / name, std::ios::binary);
  out << content;
  return Path(name);
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

rc::FileLoader MemoryFiles(std::map<std::string, std::string> files) {
  return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  };
}

std::vector<rc::CompiledResource> CompileText(const std::string& script, std::map<std::string, std::string> files) {
  return rc::CompileScript("test.rc", script, MemoryFiles(std::move(files)), {}).resources;
}

const std::vector<uint8_t>& ResourceBytes(const std::vector<rc::CompiledResource>& resources, uint32_t type,
                                          uint32_t id) {
  for (const rc::CompiledResource& r : resources)
    if (r.type == type && r.id == id) return r.bytes;
  ADD_FAILURE() << "no resource of type " << type << " id " << id;
  static const std::vector<uint8_t> none;
  return none;
}

}  // namespace kestrova::test
