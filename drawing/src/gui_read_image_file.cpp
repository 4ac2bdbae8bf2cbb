// GuiReadImageFile: an image file read whole into memory, then made into a bitmap or pointer.
#include "gui_image.h"
#include "image_buffer.h"
#include "image_file_create.h"
#include "pm_dos.h"

namespace {

// The smallest file that holds a file header and a short information header.
constexpr ULONG kSmallestImageFile = 26;

// Closes the file on every path once it is open.
struct OpenFile {
  HFILE handle = 0;
  bool open = false;

  explicit OpenFile(const char* name) {
    ULONG action = 0;
    open = DosOpen(name, &handle, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                   OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr) == NO_ERROR;
  }
  ~OpenFile() {
    if (open) DosClose(handle);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

}  // namespace

LHANDLE GuiReadImageFile(const char* fileName, ULONG* kind) {
  if (fileName == nullptr) return 0;
  const OpenFile file(fileName);
  FILESTATUS3 status{};
  if (!file.open || DosQueryFileInfo(file.handle, FIL_STANDARD, &status, sizeof status) != NO_ERROR) return 0;
  if (status.cbFile < kSmallestImageFile) return 0;
  const gui_image::ImageBuffer bytes = gui_image::AllocateBuffer(status.cbFile);
  ULONG read = 0;
  if (!bytes || DosRead(file.handle, bytes.get(), status.cbFile, &read) != NO_ERROR || read != status.cbFile) return 0;
  return gui_image::CreateFileImage(bytes.get(), status.cbFile, kind);
}
