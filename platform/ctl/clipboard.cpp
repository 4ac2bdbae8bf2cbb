#include "ctl/clipboard.h"

#include "win/platform_instance.h"

namespace pm::ctl {

void PutClipboardText(const std::string& text) { Backend().SetClipboardText(text); }

std::string ClipboardText() { return Backend().ClipboardText(); }

}  // namespace pm::ctl
