// GuiImage: a counted reference to a shared image object that holds one platform bitmap or pointer
// handle (icons and mouse pointers are both pointer handles). Every live object is in one process-wide
// list in creation order. The last reference to go destroys the handle and frees the object. Image
// operations never report an error: a load that fails gives an object with handle 0, and an object
// that cannot be allocated leaves the reference empty.
#pragma once
#include <cstdint>

#include "gui_string.h"
#include "pm_types.h"

// Kind codes: how an image is loaded and how its handle is destroyed. The picture button's control
// data and messages carry the same codes.
inline constexpr ULONG GUI_IMAGE_NONE = 0;
inline constexpr ULONG GUI_IMAGE_ICON = 1;            // WinLoadPointer; "IC" or "CI" file
inline constexpr ULONG GUI_IMAGE_POINTER = 2;         // WinLoadPointer; "PT" or "CP" file
inline constexpr ULONG GUI_IMAGE_BITMAP = 3;          // GpiLoadBitmap; "BM" file
inline constexpr ULONG GUI_IMAGE_SYSTEM_POINTER = 4;  // a private copy from WinQuerySysPointer
inline constexpr ULONG GUI_IMAGE_SYSTEM_ICON = 5;     // loaded as kind 4; the picture button draws it
inline constexpr ULONG GUI_IMAGE_SYSTEM_BITMAP = 6;   // WinGetSysBitmap
// Kinds above 6 load nothing and release nothing.

struct GuiImageObject {
  int32_t referenceCount;  // 1 at creation
  ULONG kind;              // GUI_IMAGE_*
  LHANDLE handle;          // HBITMAP or HPOINTER by kind; 0 when loading failed
  GuiImageObject* next;    // links of the process-wide image list
  GuiImageObject* previous;
};

// One pointer to an object, or null for no image. An object with handle 0 shows nothing either:
// users test the handle, not the pointer.
struct GuiImage {
  GuiImageObject* object;
};

// Flags of GuiImageDestroy, as the other value types take them: GUI_DESTROY_REFERENCE drops the
// reference; with GUI_DESTROY_SELF (gui_string.h) it also frees the reference's own storage, which must
// then have come from GuiAlloc (flags 3: references held on the heap; flags 2: all others).
inline constexpr unsigned GUI_DESTROY_REFERENCE = 2;

// References. Each operation that yields a reference builds it in the storage named first, which must
// not hold a reference (a fresh or destroyed one); GuiImageAssign replaces the one it holds.
GuiImage* GuiImageInit(GuiImage* self);
GuiImage* GuiImageCopy(GuiImage* self, const GuiImage* other);    // the same object, count + 1
GuiImage* GuiImageAssign(GuiImage* self, const GuiImage* other);  // drops its own, takes the other's
void GuiImageDestroy(GuiImage* self, unsigned flags);
GuiImage* GuiImageEmpty(GuiImage* self);  // a copy of the shared empty reference

// New objects. `module` 0 is the program's own resources.
GuiImage* GuiImageLoad(GuiImage* self, ULONG kind, ULONG id, HMODULE module);
// No object for a null or missing name; otherwise the handle and kind GuiReadImageFile gives.
GuiImage* GuiImageFromFile(GuiImage* self, const char* fileName);
GuiImage* GuiImageFromFile(GuiImage* self, const GuiString* fileName);

// Objects found by handle. GuiImageAdopt shares the first object with the same handle and kind, or makes
// one that owns the handle. The other two act on the first object with the handle, of any kind, and
// answer 1 when there was one, else 0. Handle 0 is no handle: it is never found.
GuiImage* GuiImageAdopt(GuiImage* self, ULONG kind, LHANDLE handle);
int32_t GuiImageReleaseHandle(LHANDLE handle);
int32_t GuiImageAddRefHandle(LHANDLE handle);

// Queries: 0 (0 by 0) for an empty reference.
ULONG GuiImageKind(const GuiImage* self);
LHANDLE GuiImageHandle(const GuiImage* self);
SIZEL GuiImageSize(const GuiImage* self);  // pels; 0 by 0 also for kind 0, unknown kinds or handle 0

// References are equal when their handles are.
bool operator==(const GuiImage& a, const GuiImage& b);
bool operator!=(const GuiImage& a, const GuiImage& b);

// The process-wide image list, oldest object first (null when empty).
const GuiImageObject* GuiImageListHead();
const GuiImageObject* GuiImageListTail();

// Independent copies, owned by the caller; 0 for a null handle or on failure.
HBITMAP GuiCopyBitmap(HBITMAP bitmap);
HPOINTER GuiCopyPointer(HPOINTER pointer);

// Reads an OS/2 bitmap, icon or pointer file (or the best entry of a bitmap array): a new bitmap
// (*kind GUI_IMAGE_BITMAP) or pointer (GUI_IMAGE_ICON, GUI_IMAGE_POINTER) owned by the caller. 0 for a
// null name, a missing, short or malformed file, or a bitmap the system refuses; *kind stays as it was
// for an unrecognised file type.
LHANDLE GuiReadImageFile(const char* fileName, ULONG* kind);
