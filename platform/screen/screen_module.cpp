#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "screen/sdl_module.h"

namespace pm::screen {
namespace {

// The folder of the running program, empty when the system does not say.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

std::vector<std::string> SdlModuleFolders() {
  std::vector<std::string> folders;
  const std::string installed = KESTROVA_SDL_MODULE_FROM_BIN;  // relative to bin/, or absolute
  if (const std::string program = ProgramFolder(); !program.empty()) {
    folders.push_back(program);
    folders.push_back(installed.front() == '/' ? installed : program + "/" + installed);
  }
  folders.push_back(KESTROVA_SDL_MODULE_BUILD_DIR);
  return folders;
}

std::string FindSdlModule(const std::vector<std::string>& folders, std::string& error) {
  std::string looked;
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + kSdlModuleFile;
    if (access(path.c_str(), R_OK) == 0) return path;
    looked += (looked.empty() ? "" : ", ") + folder;
  }
  error = std::string("the screen module ") + kSdlModuleFile + " is not installed (looked in " + looked + ")";
  return {};
}

std::unique_ptr<ScreenBackend> OpenSdlScreen(const std::string& path, const XDisplayProbe* xDisplay,
                                             std::string& error) {
  // Never closed: SDL and the libraries it brings keep threads and exit handlers of their own.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = std::string("cannot load the screen module: ") + dlerror();
    return nullptr;
  }
  const auto open = reinterpret_cast<OpenSdlScreenEntry>(dlsym(module, kSdlModuleEntry));
  if (!open) {
    error = path + " is not the screen module: " + kSdlModuleEntry + " is missing";
    return nullptr;
  }
  return std::unique_ptr<ScreenBackend>(open(xDisplay, &error));
}

}  // namespace pm::screen
