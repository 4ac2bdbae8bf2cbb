// Presentation parameters: set, queried, inherited along the owner chain, removed, colour index
// forms turned into RGB, and WM_PRESPARAMCHANGED to the windows that inherit a changed value.
#include <cstring>
#include <string>

#include "message_recorder.h"
#include "platform_test.h"
#include "pm_gpi.h"
#include "pm_presparam.h"
#include "win/presparam_block.h"

namespace pm::harness {
namespace {

class PlatformPresParamTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab(), "PresParamTest", WinDefWindowProc, 0, 0));
  }
  HWND Make(HWND owner) {
    return WinCreateWindow(HWND_DESKTOP, "PresParamTest", "", 0, 0, 0, 10, 10, owner, HWND_TOP, 0, nullptr, nullptr);
  }
  static void SetText(HWND hwnd, ULONG id, const std::string& text) {
    ASSERT_TRUE(WinSetPresParam(hwnd, id, ULONG(text.size() + 1), text.c_str()));
  }
  static void SetLong(HWND hwnd, ULONG id, LONG value) { ASSERT_TRUE(WinSetPresParam(hwnd, id, 4, &value)); }

  struct Answer {
    ULONG size;
    ULONG id;
    LONG value;
  };
  static Answer QueryLong(HWND hwnd, ULONG id1, ULONG id2, ULONG fs) {
    Answer a{0, 0xEEEE, 0};
    a.size = WinQueryPresParam(hwnd, id1, id2, &a.id, 4, &a.value, fs);
    return a;
  }
};

TEST_F(PlatformPresParamTest, ValuesAreStoredAndQueriedExactly) {
  const HWND w = Make(0);
  SetText(w, PP_FONTNAMESIZE, "8.Helv");
  char buffer[100] = {};
  ULONG id = 0;
  EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, &id, sizeof buffer, buffer, QPF_NOINHERIT), 7u);
  EXPECT_EQ(id, PP_FONTNAMESIZE);
  EXPECT_STREQ(buffer, "8.Helv");

  SetText(w, PP_FONTNAMESIZE, "18.Times New Roman Italic");  // replaces
  EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, &id, 4, buffer, 0), 4u) << "cut to the buffer";
  EXPECT_EQ(std::string(buffer, 4), "18.T");

  EXPECT_EQ(WinQueryPresParam(w, PP_BORDERCOLOR, 0, &id, 4, buffer, 0), 0u);
  EXPECT_EQ(id, 0u) << "nothing found";
}

// owner <- middle <- leaf: the nearest window that has either id wins; within one window id1 wins.
TEST_F(PlatformPresParamTest, InheritedAlongTheOwnerChain) {
  const HWND owner = Make(0);
  const HWND middle = Make(owner);
  const HWND leaf = Make(middle);
  SetLong(owner, PP_BACKGROUNDCOLOR, 0x102030);
  SetLong(owner, PP_BACKGROUNDCOLORINDEX, CLR_RED);

  Answer a = QueryLong(leaf, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, 0);
  EXPECT_EQ(a.size, 4u);
  EXPECT_EQ(a.id, PP_BACKGROUNDCOLOR);
  EXPECT_EQ(a.value, 0x102030);
  EXPECT_EQ(QueryLong(leaf, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, QPF_NOINHERIT).size, 0u);

  SetLong(middle, PP_BACKGROUNDCOLORINDEX, CLR_BLUE);  // nearer, though only the second id
  a = QueryLong(leaf, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, 0);
  EXPECT_EQ(a.id, PP_BACKGROUNDCOLORINDEX);
  EXPECT_EQ(a.value, CLR_BLUE) << "without a conversion flag the index comes back as it is";

  ASSERT_TRUE(WinRemovePresParam(middle, PP_BACKGROUNDCOLORINDEX));
  EXPECT_EQ(QueryLong(leaf, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, 0).value, 0x102030);
  EXPECT_FALSE(WinRemovePresParam(middle, PP_BACKGROUNDCOLORINDEX)) << "nothing left to remove";
}

TEST_F(PlatformPresParamTest, IndexFormsAreTurnedIntoRgb) {
  const HWND owner = Make(0);
  const HWND w = Make(owner);
  struct Case {
    LONG index;
    LONG rgb;
  };
  for (const Case c :
       {Case{SYSCLR_DIALOGBACKGROUND, LONG(WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0))},
        Case{CLR_RED, 0xFF0000}, Case{CLR_WHITE, 0xFFFFFF}, Case{CLR_BLACK, 0x000000}, Case{CLR_PALEGRAY, 0xCCCCCC}}) {
    SCOPED_TRACE(c.index);
    SetLong(owner, PP_FOREGROUNDCOLORINDEX, c.index);
    const Answer second = QueryLong(w, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, QPF_ID2COLORINDEX);
    EXPECT_EQ(second.id, PP_FOREGROUNDCOLORINDEX);
    EXPECT_EQ(second.value, c.rgb);
    EXPECT_EQ(QueryLong(w, PP_FOREGROUNDCOLORINDEX, 0, QPF_ID1COLORINDEX).value, c.rgb);
    EXPECT_EQ(QueryLong(w, PP_FOREGROUNDCOLORINDEX, 0, QPF_ID2COLORINDEX).value, c.index) << "flag for the other id";
  }
}

// A change reaches the window and the owned windows that inherit it, not those with their own
// value nor the windows they own.
TEST_F(PlatformPresParamTest, ChangesAreAnnouncedToTheWindowsThatInheritThem) {
  const HWND owner = Make(0);
  const HWND inherits = Make(owner);
  const HWND ownValue = Make(owner);
  const HWND belowOwnValue = Make(ownValue);
  const HWND belowInherits = Make(inherits);
  SetLong(ownValue, PP_BORDERCOLOR, 0x111111);
  MessageRecorder recorder;
  for (HWND h : {owner, inherits, ownValue, belowOwnValue, belowInherits}) recorder.Watch(h);

  SetLong(owner, PP_BORDERCOLOR, 0x222222);
  EXPECT_TRUE(recorder.Matches(MessageSequence{"a parameter set on an owner, to the windows that inherit it",
                                               {{WM_PRESPARAMCHANGED, Sent, owner, PP_BORDERCOLOR, 0},
                                                {WM_PRESPARAMCHANGED, Sent, inherits, PP_BORDERCOLOR, 0},
                                                {WM_PRESPARAMCHANGED, Sent, belowInherits, PP_BORDERCOLOR, 0}}}));
  recorder.Clear();
  ASSERT_TRUE(WinRemovePresParam(ownValue, PP_BORDERCOLOR));
  EXPECT_TRUE(recorder.Matches(MessageSequence{"a parameter removed, to the windows that inherit it",
                                               {{WM_PRESPARAMCHANGED, Sent, ownValue, PP_BORDERCOLOR, 0},
                                                {WM_PRESPARAMCHANGED, Sent, belowOwnValue, PP_BORDERCOLOR, 0}}}));
  recorder.Clear();
  EXPECT_FALSE(WinRemovePresParam(ownValue, PP_BORDERCOLOR));
  EXPECT_TRUE(recorder.Matches(MessageSequence{"removing a parameter that is not there", {}}))
      << "removing nothing announces nothing";
}

TEST_F(PlatformPresParamTest, ATemplateBlockIsStoredSilently) {
  const HWND w = Make(0);
  // Two PARAMs: a colour and a font, back to back after the block's byte count.
  std::vector<BYTE> block(4);
  auto add = [&](ULONG id, const void* data, ULONG size) {
    const size_t at = block.size();
    block.resize(at + 8 + size);
    std::memcpy(&block[at], &id, 4);
    std::memcpy(&block[at + 4], &size, 4);
    std::memcpy(&block[at + 8], data, size);
  };
  const LONG colour = 0x00CCCCCC;
  add(PP_BACKGROUNDCOLOR, &colour, 4);
  add(PP_FONTNAMESIZE, "8.System VIO", 13);
  const ULONG total = ULONG(block.size() - 4);
  std::memcpy(block.data(), &total, 4);

  MessageRecorder recorder;
  recorder.Watch(w);
  ASSERT_TRUE(win::SetPresParamsFromBlock(w, block.data()));
  EXPECT_TRUE(recorder.Matches(MessageSequence{"a template's parameters stored", {}}));
  EXPECT_EQ(QueryLong(w, PP_BACKGROUNDCOLOR, 0, QPF_NOINHERIT).value, 0xCCCCCC);
  char font[32] = {};
  EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, 0), 13u);
  EXPECT_STREQ(font, "8.System VIO");

  // A PARAM whose size runs past the block is dropped.
  std::vector<BYTE> bad(4 + 8 + 2, 0);
  const ULONG badTotal = 10, id = PP_BORDERCOLOR, size = 4;
  std::memcpy(&bad[0], &badTotal, 4);
  std::memcpy(&bad[4], &id, 4);
  std::memcpy(&bad[8], &size, 4);
  ASSERT_TRUE(win::SetPresParamsFromBlock(w, bad.data()));
  EXPECT_EQ(QueryLong(w, PP_BORDERCOLOR, 0, 0).size, 0u);
}

TEST_F(PlatformPresParamTest, CreationParametersAreInPlaceWhenTheProcedureFirstRuns) {
  static LONG seenAtCreate;
  seenAtCreate = -1;
  auto procedure = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_CREATE) {
      LONG value = 0;
      ULONG id = 0;
      if (WinQueryPresParam(hwnd, PP_FOREGROUNDCOLOR, 0, &id, 4, &value, QPF_NOINHERIT) == 4) seenAtCreate = value;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  };
  ASSERT_TRUE(WinRegisterClass(hab(), "PresParamAtCreate", procedure, 0, 0));
  struct {
    ULONG cb;
    ULONG id;
    ULONG size;
    LONG colour;
  } block{12, PP_FOREGROUNDCOLOR, 4, 0x00123456};
  const HWND w =
      WinCreateWindow(HWND_DESKTOP, "PresParamAtCreate", "", 0, 0, 0, 10, 10, 0, HWND_TOP, 0, nullptr, &block);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(seenAtCreate, 0x00123456);
}

TEST_F(PlatformPresParamTest, BadArgumentsFail) {
  const HWND w = Make(0);
  const LONG value = 1;
  EXPECT_FALSE(WinSetPresParam(0x7777, PP_FOREGROUNDCOLOR, 4, &value));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HWND);
  EXPECT_FALSE(WinSetPresParam(w, 0, 4, &value));
  EXPECT_FALSE(WinSetPresParam(w, PP_FOREGROUNDCOLOR, 4, nullptr));
  LONG out = 0;
  EXPECT_EQ(WinQueryPresParam(w, PP_FOREGROUNDCOLOR, 0, nullptr, 4, &out, 0x100), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_FLAG);
  EXPECT_EQ(WinQueryPresParam(w, 0, 0, nullptr, 4, &out, 0), 0u);
}

// Destroying a window takes its values with it: a new window in the same slot has none.
TEST_F(PlatformPresParamTest, ValuesGoWithTheirWindow) {
  HWND w = Make(0);
  SetLong(w, PP_FOREGROUNDCOLOR, 0x123456);
  ASSERT_TRUE(WinDestroyWindow(w));
  w = Make(0);
  EXPECT_EQ(QueryLong(w, PP_FOREGROUNDCOLOR, 0, 0).size, 0u);
}

}  // namespace
}  // namespace pm::harness
