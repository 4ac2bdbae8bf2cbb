// Construction, assignment, destruction and queries of GuiImage references.
#include <cstdlib>

#include "gui_alloc.h"
#include "image_object.h"

using gui_image::Attach;

GuiImage* GuiImageInit(GuiImage* self) { return Attach(self, nullptr); }

GuiImage* GuiImageCopy(GuiImage* self, const GuiImage* other) {
  if (other->object != nullptr) gui_image::AddReference(other->object);
  return Attach(self, other->object);
}

GuiImage* GuiImageAssign(GuiImage* self, const GuiImage* other) {
  if (self == other) return self;
  // Counting the new object first keeps it alive when both references share it.
  GuiImageObject* old = self->object;
  GuiImageCopy(self, other);
  if (old != nullptr) gui_image::DropReference(old);
  return self;
}

void GuiImageDestroy(GuiImage* self, unsigned flags) {
  if (self->object != nullptr) gui_image::DropReference(self->object);
  self->object = nullptr;
  if ((flags & GUI_DESTROY_SELF) != 0) GuiFree(self);
}

ULONG GuiImageKind(const GuiImage* self) { return self->object == nullptr ? GUI_IMAGE_NONE : self->object->kind; }

LHANDLE GuiImageHandle(const GuiImage* self) { return self->object == nullptr ? 0 : self->object->handle; }

bool operator==(const GuiImage& a, const GuiImage& b) { return GuiImageHandle(&a) == GuiImageHandle(&b); }
bool operator!=(const GuiImage& a, const GuiImage& b) { return !(a == b); }

namespace {

// The shared empty reference: its holder is allocated on first use and released when the program ends.
GuiImage* sharedEmpty = nullptr;

void ReleaseSharedEmpty() {
  GuiImageDestroy(sharedEmpty, GUI_DESTROY_REFERENCE | GUI_DESTROY_SELF);
  sharedEmpty = nullptr;
}

const GuiImage* SharedEmpty() {
  if (sharedEmpty == nullptr) {
    auto* holder = static_cast<GuiImage*>(GuiAlloc(sizeof(GuiImage)));
    if (holder == nullptr) return nullptr;
    sharedEmpty = GuiImageInit(holder);
    std::atexit(ReleaseSharedEmpty);
  }
  return sharedEmpty;
}

}  // namespace

GuiImage* GuiImageEmpty(GuiImage* self) {
  // Without a holder (no memory for it) the copy would be empty all the same.
  const GuiImage* shared = SharedEmpty();
  return shared == nullptr ? GuiImageInit(self) : GuiImageCopy(self, shared);
}
