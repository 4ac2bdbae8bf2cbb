// Image objects made from resources, system images, files and handles, and counting by handle.
#include "image_kinds.h"
#include "image_object.h"

using gui_image::Attach;

namespace {

// The object is allocated before anything is loaded, so that a failed allocation leaves no handle behind.
GuiImage* NewImage(GuiImage* self, ULONG kind) { return Attach(self, gui_image::NewObject(kind, 0)); }

}  // namespace

GuiImage* GuiImageLoad(GuiImage* self, ULONG kind, ULONG id, HMODULE module) {
  if (NewImage(self, kind)->object != nullptr) self->object->handle = gui_image::LoadHandle(kind, id, module);
  return self;
}

GuiImage* GuiImageFromFile(GuiImage* self, const char* fileName) {
  if (fileName == nullptr) return Attach(self, nullptr);
  if (NewImage(self, GUI_IMAGE_NONE)->object != nullptr)
    self->object->handle = GuiReadImageFile(fileName, &self->object->kind);
  return self;
}

GuiImage* GuiImageFromFile(GuiImage* self, const GuiString* fileName) {
  return GuiImageFromFile(self, GuiStrText(fileName));
}

GuiImage* GuiImageAdopt(GuiImage* self, ULONG kind, LHANDLE handle) {
  if (GuiImageObject* shared = gui_image::FindObject(handle, &kind)) {
    gui_image::AddReference(shared);
    return Attach(self, shared);
  }
  // Without an object the handle stays the caller's.
  return Attach(self, gui_image::NewObject(kind, handle));
}

int32_t GuiImageReleaseHandle(LHANDLE handle) {
  GuiImageObject* object = gui_image::FindObject(handle, nullptr);
  if (object == nullptr) return 0;
  gui_image::DropReference(object);
  return 1;
}

int32_t GuiImageAddRefHandle(LHANDLE handle) {
  GuiImageObject* object = gui_image::FindObject(handle, nullptr);
  if (object == nullptr) return 0;
  gui_image::AddReference(object);
  return 1;
}
