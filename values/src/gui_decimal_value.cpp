// Lifetime of GuiDecimal values, the shared zero, normalization and the diagnostic dump.
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "gui_alloc.h"
#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

GuiDecimal* GuiDecInit(GuiDecimal* self) {
  *self = GuiDecimal{1, 0, 0, 0, nullptr};
  return self;
}

GuiDecimal* GuiDecCopy(GuiDecimal* self, const GuiDecimal* other) {
  *self = *other;
  if (other->lAlloc == 0) return self;
  self->pDigits = static_cast<char*>(GuiAlloc(static_cast<std::size_t>(other->lAlloc)));
  if (self->pDigits == nullptr) {
    ReportNoMemory();
    return GuiDecInit(self);
  }
  std::memcpy(self->pDigits, other->pDigits, static_cast<std::size_t>(other->lAlloc));
  return self;
}

GuiDecimal* GuiDecAssign(GuiDecimal* self, const GuiDecimal* other) {
  if (self == other) return self;
  GuiFree(self->pDigits);
  return GuiDecCopy(self, other);
}

void GuiDecDestroy(GuiDecimal* self, unsigned flags) {
  GuiFree(self->pDigits);
  GuiDecInit(self);
  if ((flags & GUI_DESTROY_SELF) != 0) GuiFree(self);
}

namespace {

GuiDecimal* sharedZero = nullptr;

void ReleaseSharedZero() {
  GuiDecDestroy(sharedZero, GUI_DESTROY_DIGITS | GUI_DESTROY_SELF);
  sharedZero = nullptr;
}

}  // namespace

GuiDecimal* GuiDecZero(GuiDecimal* self) {
  if (sharedZero == nullptr) {
    sharedZero = static_cast<GuiDecimal*>(GuiAlloc(sizeof(GuiDecimal)));
    if (sharedZero == nullptr) {
      ReportNoMemory();
      return GuiDecInit(self);
    }
    GuiDecInit(sharedZero);
    std::atexit(ReleaseSharedZero);
  }
  return GuiDecCopy(self, sharedZero);
}

GuiDecimal* GuiDecNormalize(GuiDecimal* self) {
  const DigitView view = NormalizedView(self);
  if (view.digits != self->pDigits) {
    std::memmove(self->pDigits, view.digits, static_cast<std::size_t>(view.total));
  }
  self->lTotal = view.total;
  self->lDec = view.dec;
  self->lSign = view.sign;
  return self;
}

void GuiDecScale(const GuiDecimal* self, int32_t* total, int32_t* decimals) {
  *total = self->lTotal;
  *decimals = self->lDec;
}

std::ostream& GuiDecDump(const GuiDecimal* self, std::ostream& out) {
  out << "(pDigits=";
  out.write(self->pDigits == nullptr ? "" : self->pDigits, self->lTotal);
  return out << ", lTotal=" << self->lTotal << ", lDec=" << self->lDec << ", lAlloc=" << self->lAlloc
             << ", lSign=" << self->lSign << ')';
}
