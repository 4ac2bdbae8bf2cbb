// GuiTraceMessage: one line per message a window procedure received, to standard error.
#include "gui_trace.h"

#include <cstdio>
#include <cstring>

#include "gui_messages.h"

namespace {

struct NamedMessage {
  ULONG id;
  const char* name;
};

// clang-format off
constexpr NamedMessage namedMessages[] = {
    {0x00, "WM_NULL"},           {0x01, "WM_CREATE"},           {0x02, "WM_DESTROY"},
    {0x04, "WM_ENABLE"},         {0x05, "WM_SHOW"},             {0x06, "WM_MOVE"},
    {0x07, "WM_SIZE"},           {0x08, "WM_ADJUSTWINDOWPOS"},  {0x09, "WM_CALCVALIDRECTS"},
    {0x0A, "WM_SETWINDOWPARAMS"}, {0x0B, "WM_QUERYWINDOWPARAMS"}, {0x0D, "WM_ACTIVATE"},
    {0x0F, "WM_SETFOCUS"},       {0x10, "WM_SETSELECTION"},     {0x20, "WM_COMMAND"},
    {0x21, "WM_SYSCOMMAND"},     {0x22, "WM_HELP"},             {0x23, "WM_PAINT"},
    {0x24, "WM_TIMER"},          {0x25, "WM_SEM1"},             {0x26, "WM_SEM2"},
    {0x27, "WM_SEM3"},           {0x28, "WM_SEM4"},             {0x29, "WM_CLOSE"},
    {0x2A, "WM_QUIT"},           {0x2B, "WM_SYSCOLORCHANGE"},   {0x2D, "WM_SYSVALUECHANGED"},
    {0x30, "WM_CONTROL"},        {0x31, "WM_VSCROLL"},          {0x32, "WM_HSCROLL"},
    {0x33, "WM_INITMENU"},       {0x34, "WM_MENUSELECT"},       {0x35, "WM_MENUEND"},
    {0x36, "WM_DRAWITEM"},       {0x37, "WM_MEASUREITEM"},      {0x39, "WM_CONTROLHEAP"},
    {0x3A, "WM_QUERYDLGCODE"},   {0x3B, "WM_INITDLG"},          {0x3C, "WM_SUBSTITUTESTRING"},
    {0x3D, "WM_MATCHMNEMONIC"},  {0x40, "WM_FLASHWINDOW"},      {0x41, "WM_FORMATFRAME"},
    {0x42, "WM_UPDATEFRAME"},    {0x43, "WM_FOCUSCHANGE"},      {0x44, "WM_SETBORDERSIZE"},
    {0x45, "WM_TRACKFRAME"},     {0x46, "WM_MINMAXFRAME"},      {0x47, "WM_SETICON"},
    {0x48, "WM_QUERYICON"},      {0x49, "WM_SETACCELTABLE"},    {0x4A, "WM_QUERYACCELTABLE"},
    {0x4B, "WM_TRANSLATEACCEL"}, {0x4C, "WM_QUERYTRACKINFO"},   {0x4D, "WM_QUERYBORDERSIZE"},
    {0x4E, "WM_NEXTMENU"},       {0x4F, "WM_ERASEBACKGROUND"},  {0x50, "WM_QUERYFRAMEINFO"},
    {0x51, "WM_QUERYFOCUSCHAIN"}, {0x52, "WM_OWNERPOSCHANGE"},  {0x53, "WM_CALCFRAMERECT"},
    {0x54, "WM_SYSTEMSHUTDOWN"}, {0x55, "WM_WINDOWPOSCHANGED"}, {0x56, "WM_ADJUSTFRAMEPOS"},
    {0x57, "WM_FRAMEDESTROY"},   {0x58, "WM_QUERYTASKFOCUS"},   {0x59, "WM_QUERYFRAMECTLCOUNT"},
    {0x71, "WM_BUTTON1DOWN"},
    {WM_GUIDATAINDEX, "WM_GUIDATAINDEX"},         {WM_GUIGETWINDOW, "WM_GUIGETWINDOW"},
    {WM_GUIWINDOWLOADED, "WM_GUIWINDOWLOADED"},   {WM_GUIPARENTRESIZED, "WM_GUIPARENTRESIZED"},
    {WM_GUITHREADENDED, "WM_GUITHREADENDED"},
};
// clang-format on

// WM_HITTEST, WM_CONTROLPOINTER and WM_MOUSEMOVE arrive with every mouse movement.
bool ComesWithEveryMouseMove(ULONG msg, USHORT property) {
  constexpr USHORT pointerProperty = 14;
  return msg == 0x0C || msg == 0x38 || msg == 0x70 || (msg == WM_GUIGETPROPERTY && property == pointerProperty);
}

const char* NameOf(ULONG msg) {
  for (const NamedMessage& named : namedMessages)
    if (named.id == msg) return named.name;
  return nullptr;
}

}  // namespace

void GuiTraceMessage(const char* windowName, ULONG msg, MPARAM mp1) {
  const USHORT property = SHORT2FROMMP(mp1);
  if (ComesWithEveryMouseMove(msg, property)) return;
  char part[32];  // the longest, "WM_GUIGETPROPERTY(65535)", has 24 characters
  if (msg == WM_GUIGETPROPERTY || msg == WM_GUISETPROPERTY) {
    std::snprintf(part, sizeof part, "%s(%u)", msg == WM_GUIGETPROPERTY ? "WM_GUIGETPROPERTY" : "WM_GUISETPROPERTY",
                  static_cast<unsigned>(property));
  } else if (const char* name = NameOf(msg)) {
    std::snprintf(part, sizeof part, "%s", name);
  } else {
    std::snprintf(part, sizeof part, "%08X", static_cast<unsigned>(msg));
  }
  // The line fits 255 characters: a window name too long for it is cut, the message part kept.
  char line[256];
  const int nameRoom = static_cast<int>(sizeof line - 1 - 2 - std::strlen(part));
  std::snprintf(line, sizeof line, "%.*s: %s", nameRoom, windowName, part);
  std::fprintf(stderr, "%s\n", line);
}
