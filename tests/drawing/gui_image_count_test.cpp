// Image objects and their counts: loads never share, adoption does, references count, and the last
// reference to go destroys the handle once and takes the object out of the list.
#include "gui_alloc.h"
#include "image_test_support.h"
#include "pm_pointer.h"

namespace drawing_test {
namespace {

using GuiImageCountTest = ImageTest;

bool PointerAlive(HPOINTER pointer) {
  POINTERINFO info{};
  return WinQueryPointerInfo(pointer, &info) == TRUE;
}

TEST_F(GuiImageCountTest, TwoLoadsOfOneResourceGiveTwoObjectsInCreationOrder) {
  GuiImage first, second;
  GuiImageLoad(&first, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  GuiImageLoad(&second, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  ASSERT_NE(first.object, nullptr);
  ASSERT_NE(second.object, nullptr);
  EXPECT_NE(first.object, second.object);
  EXPECT_NE(GuiImageHandle(&first), 0u);
  EXPECT_NE(GuiImageHandle(&first), GuiImageHandle(&second));
  EXPECT_EQ(first.object->referenceCount, 1);
  EXPECT_EQ(GuiImageListHead(), first.object);
  EXPECT_EQ(GuiImageListTail(), second.object);
  EXPECT_EQ(first.object->next, second.object);
  EXPECT_EQ(second.object->previous, first.object);

  // Unlinking the head keeps the tail; the survivor has no neighbours.
  GuiImageDestroy(&first, GUI_DESTROY_REFERENCE);
  EXPECT_EQ(GuiImageListHead(), second.object);
  EXPECT_EQ(GuiImageListTail(), second.object);
  EXPECT_EQ(second.object->previous, nullptr);
  GuiImageDestroy(&second, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageCountTest, AdoptSharesTheObjectOfTheSameHandleAndKind) {
  GuiImage loaded, adopted, otherKind;
  GuiImageLoad(&loaded, GUI_IMAGE_ICON, kPointerId, kImageModule);
  const LHANDLE handle = GuiImageHandle(&loaded);
  GuiImageAdopt(&adopted, GUI_IMAGE_ICON, handle);
  EXPECT_EQ(adopted.object, loaded.object);
  EXPECT_EQ(loaded.object->referenceCount, 2);
  GuiImageAdopt(&otherKind, GUI_IMAGE_POINTER, handle);
  EXPECT_NE(otherKind.object, loaded.object);
  EXPECT_EQ(otherKind.object->referenceCount, 1);

  // Two objects now own the handle; the second gives it up so that the handle is destroyed once.
  otherKind.object->handle = 0;
  GuiImageDestroy(&otherKind, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&loaded, GUI_DESTROY_REFERENCE);
  EXPECT_TRUE(PointerAlive(handle));
  GuiImageDestroy(&adopted, GUI_DESTROY_REFERENCE);
  EXPECT_FALSE(PointerAlive(handle));
}

TEST_F(GuiImageCountTest, AdoptedHandleBelongsToTheNewObject) {
  const HPOINTER pointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, TRUE);
  GuiImage image;
  GuiImageAdopt(&image, GUI_IMAGE_SYSTEM_POINTER, pointer);
  EXPECT_EQ(GuiImageHandle(&image), pointer);
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
  EXPECT_FALSE(PointerAlive(pointer));
}

TEST_F(GuiImageCountTest, TheLastReferenceDestroysTheHandleOnce) {
  GuiImage original, assigned;
  GuiImageLoad(&original, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  const LHANDLE handle = GuiImageHandle(&original);
  auto* held = static_cast<GuiImage*>(GuiAlloc(sizeof(GuiImage)));
  GuiImageCopy(held, &original);
  GuiImageInit(&assigned);
  GuiImageAssign(&assigned, &original);
  GuiImageAssign(&assigned, &assigned);
  EXPECT_EQ(original.object->referenceCount, 3);

  GuiImageDestroy(&original, GUI_DESTROY_REFERENCE);
  EXPECT_EQ(original.object, nullptr);
  GuiImageDestroy(held, GUI_DESTROY_REFERENCE | GUI_DESTROY_SELF);
  EXPECT_TRUE(PointerAlive(handle));
  LastError();
  GuiImageDestroy(&assigned, GUI_DESTROY_REFERENCE);
  // Destroying an emptied reference again destroys nothing; a second destroy of the handle would fail.
  GuiImageDestroy(&assigned, GUI_DESTROY_REFERENCE);
  EXPECT_EQ(LastError(), 0u) << "the handle was destroyed more than once";
  EXPECT_FALSE(PointerAlive(handle));
}

TEST_F(GuiImageCountTest, AssigningAnotherImageReleasesTheOldOne) {
  GuiImage target, other;
  GuiImageLoad(&target, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  GuiImageLoad(&other, GUI_IMAGE_BITMAP, kBitmapId, kImageModule);
  const LHANDLE old = GuiImageHandle(&target);
  GuiImageAssign(&target, &other);
  EXPECT_FALSE(PointerAlive(old));
  EXPECT_EQ(target.object, other.object);
  EXPECT_EQ(other.object->referenceCount, 2);
  GuiImageDestroy(&target, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&other, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageCountTest, CountsByHandle) {
  GuiImage image, failed;
  GuiImageLoad(&image, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  GuiImageLoad(&failed, GUI_IMAGE_POINTER, kMissingId, kImageModule);
  const LHANDLE handle = GuiImageHandle(&image);
  EXPECT_EQ(GuiImageAddRefHandle(handle), 1);
  EXPECT_EQ(image.object->referenceCount, 2);
  EXPECT_EQ(GuiImageReleaseHandle(handle), 1);
  EXPECT_EQ(GuiImageAddRefHandle(handle + 1), 0);
  EXPECT_EQ(GuiImageReleaseHandle(handle + 1), 0);
  // Handle 0 names no image, not the object of a failed load.
  EXPECT_EQ(GuiImageReleaseHandle(0), 0);
  EXPECT_EQ(GuiImageAddRefHandle(0), 0);
  EXPECT_EQ(failed.object->referenceCount, 1);

  image.object = nullptr;  // the reference is given up: the release by handle below is the last one
  EXPECT_EQ(GuiImageReleaseHandle(handle), 1);
  EXPECT_FALSE(PointerAlive(handle));
  EXPECT_EQ(GuiImageListHead(), failed.object);
  GuiImageDestroy(&failed, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageCountTest, NoObjectAndNoHandleWhenTheObjectCannotBeAllocated) {
  GuiImage image;
  GuiAllocFailAfter(0);
  GuiImageLoad(&image, GUI_IMAGE_SYSTEM_POINTER, SPTR_ARROW, 0);
  GuiAllocFailAfter(-1);
  EXPECT_EQ(image.object, nullptr);
  EXPECT_EQ(GuiImageListHead(), nullptr);
}

TEST_F(GuiImageCountTest, TheSharedEmptyReferenceHasNoImage) {
  GuiImage empty, other;
  GuiImageEmpty(&empty);
  GuiImageInit(&other);
  EXPECT_EQ(GuiImageKind(&empty), GUI_IMAGE_NONE);
  EXPECT_EQ(GuiImageHandle(&empty), 0u);
  EXPECT_EQ(GuiImageSize(&empty).cx, 0);
  EXPECT_EQ(GuiImageSize(&empty).cy, 0);
  EXPECT_TRUE(empty == other);
  GuiImageDestroy(&empty, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageCountTest, ReferencesCompareByHandle) {
  GuiImage a, b, failedA, failedB;
  GuiImageLoad(&a, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  GuiImageLoad(&b, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  GuiImageLoad(&failedA, GUI_IMAGE_POINTER, kMissingId, kImageModule);
  GuiImageLoad(&failedB, GUI_IMAGE_BITMAP, kMissingId, kImageModule);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(failedA == failedB);
  for (GuiImage* image : {&a, &b, &failedA, &failedB}) GuiImageDestroy(image, GUI_DESTROY_REFERENCE);
}

}  // namespace
}  // namespace drawing_test
