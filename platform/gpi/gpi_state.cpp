// One GpiState per running platform. The window manager's state knows nothing of graphics, so the
// graphics state notes the serial of the platform it belongs to and starts afresh when another runs.
#include "gpi/gpi_state.h"

#include <memory>

#include "base/colours.h"
#include "win/errors.h"
#include "win/platform_state.h"

namespace pm::gpi {
namespace {

struct Owned {
  uint64_t platformSerial = 0;
  std::unique_ptr<GpiState> state;
};
Owned owned;

}  // namespace

GpiState* State() {
  const win::PlatformState* platform = win::Current();
  if (!platform) {
    owned = Owned{};
    return nullptr;
  }
  if (owned.platformSerial != platform->serial || !owned.state) {
    owned.platformSerial = platform->serial;
    owned.state = std::make_unique<GpiState>();
  }
  return owned.state.get();
}

PresentationSpace* NewPresentationSpace(GpiState& state, PsKind kind) {
  auto [handle, ps] = state.spaces.Add();
  if (!ps) return nullptr;
  ps->handle = handle;
  ps->kind = kind;
  ps->attrs.colourTable = base::DefaultColourTable();
  return ps;
}

DeviceContext* RequireDeviceContext(HDC hdc) {
  GpiState* state = State();
  DeviceContext* dc = state ? state->contexts.Find(hdc) : nullptr;
  if (!dc) win::RecordError(PMERR_INVALID_HDC);
  return dc;
}

}  // namespace pm::gpi
