// The graphics layer's handles: presentation spaces and device contexts of the running platform.
// Internal to platform/gpi.
#pragma once
#include "gpi/handle_table.h"
#include "gpi/presentation_space.h"
#include "pm_dev.h"

namespace pm::gpi {

enum class DcKind { Memory, Info, Window };

struct DeviceContext {
  HDC handle = 0;
  DcKind kind = DcKind::Memory;
  HPS ps = 0;  // the presentation space associated with it, 0 when none
};

struct GpiState {
  HandleTable<PresentationSpace> spaces{0x6};
  HandleTable<DeviceContext> contexts{0x7};
  HDC windowDc = 0;  // the one device context of window and screen presentation spaces
};

// The state of the running platform, made fresh when a new platform started; nullptr while none
// runs.
GpiState* State();

// A new presentation space of `kind` with the default attributes; nullptr when none can be made.
PresentationSpace* NewPresentationSpace(GpiState& state, PsKind kind);
// The device context behind a handle, or nullptr (recording PMERR_INVALID_HDC).
DeviceContext* RequireDeviceContext(HDC hdc);

}  // namespace pm::gpi
