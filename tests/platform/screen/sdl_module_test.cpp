// Where the program finds its sdl screen module, and what it says when the module is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/sdl_module.h"

namespace pm::screen {
namespace {

TEST(PlatformSdlModule, TheFirstFolderHoldingTheModuleIsTaken) {
  std::string error;
  // The wanted folder stands between two that do not exist, so the search has to pass over a
  // folder without the module and return folder, slash and file name, with the error left empty.
  const std::string found = FindSdlModule({"/nonexistent/a", KESTROVA_TEST_BUILD_DIR, "/nonexistent/b"}, error);
  EXPECT_EQ(found, std::string(KESTROVA_TEST_BUILD_DIR) + "/kestrova2-sdl-screen.so");
  EXPECT_EQ(error, "");
  EXPECT_EQ(FindSdlModule(SdlModuleFolders(), error), found) << "the tests find the build's module: " << error;
}

TEST(PlatformSdlModule, AMissingModuleIsNamedWithTheFoldersLookedIn) {
  std::string error;
  EXPECT_EQ(FindSdlModule({"/nonexistent/a", "/nonexistent/b"}, error), "");
  EXPECT_EQ(error,
            "the screen module kestrova2-sdl-screen.so is not installed (looked in /nonexistent/a, /nonexistent/b)");
}

TEST(PlatformSdlModule, AFileThatIsNoModuleIsRefusedWithTheLoadersReason) {
  // CMake writes this text file into its build directory, so the path exists but cannot load as a
  // shared object. Only the fixed part of the message is looked for, as the reason after it comes
  // from the loader.
  const std::string notAModule = std::string(KESTROVA_TEST_BUILD_DIR) + "/CMakeCache.txt";
  std::string error;
  EXPECT_EQ(OpenSdlScreen(notAModule, nullptr, error), nullptr);
  EXPECT_NE(error.find("cannot load the screen module: " + notAModule), std::string::npos) << error;
}

}  // namespace
}  // namespace pm::screen
