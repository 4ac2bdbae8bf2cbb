// GuiEventGuard: application event handlers nest five deep at most.
#include "gui_application.h"
#include "gui_dispatch.h"
#include "gui_error.h"

namespace {

constexpr int32_t kMostNestedHandlers = 5;

}  // namespace

int32_t GuiEventGuard(uint32_t notification) {
  int32_t& depth = GuiEventGuardDepth();
  if (notification == 0) {  // leave
    --depth;
    return 1;
  }
  if (++depth > kMostNestedHandlers) {
    GuiRuntimeError(GUIERR_RECURSION, notification, nullptr);
    --depth;  // the refused handler never ran: the count stays where it was
    return 0;
  }
  return 1;
}
