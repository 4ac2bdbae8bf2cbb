// Image objects: allocation, counting, the process-wide list and releasing the platform handle.
#include "image_object.h"

#include "gui_alloc.h"
#include "image_kinds.h"

namespace gui_image {
namespace {

GuiImageObject* listHead = nullptr;
GuiImageObject* listTail = nullptr;

void Unlink(GuiImageObject* object) {
  (object->previous ? object->previous->next : listHead) = object->next;
  (object->next ? object->next->previous : listTail) = object->previous;
}

}  // namespace

GuiImageObject* NewObject(ULONG kind, LHANDLE handle) {
  auto* object = static_cast<GuiImageObject*>(GuiAlloc(sizeof(GuiImageObject)));
  if (object == nullptr) return nullptr;
  *object = GuiImageObject{1, kind, handle, nullptr, listTail};
  (listTail ? listTail->next : listHead) = object;
  listTail = object;
  return object;
}

GuiImageObject* FindObject(LHANDLE handle, const ULONG* kind) {
  if (handle == 0) return nullptr;
  for (GuiImageObject* object = listHead; object != nullptr; object = object->next)
    if (object->handle == handle && (kind == nullptr || object->kind == *kind)) return object;
  return nullptr;
}

void AddReference(GuiImageObject* object) { ++object->referenceCount; }

void DropReference(GuiImageObject* object) {
  if (--object->referenceCount > 0) return;
  DestroyHandle(object->kind, object->handle);
  Unlink(object);
  GuiFree(object);
}

}  // namespace gui_image

const GuiImageObject* GuiImageListHead() { return gui_image::listHead; }
const GuiImageObject* GuiImageListTail() { return gui_image::listTail; }
