// DLGTEMPLATE and its items: DIALOG, FRAME, WINDOW, CONTROL and the shorthand controls.
#include <limits>

#include "pm.h"
#include "rc_names.h"
#include "rc_script_parser.h"

namespace kestrova::rc {

namespace {

constexpr uint32_t kDefaultFrameStyle = FS_NOBYTEALIGN | FS_DLGBORDER | WS_CLIPSIBLINGS | WS_SAVEBITS;

// A shorthand item: its class, whether it starts with a text, and the style its own style adds to.
struct Shorthand {
  std::string_view keyword;
  PCSZ className;
  bool hasText;
  uint32_t style;
};

constexpr Shorthand kShorthands[] = {
    {"LTEXT", WC_STATIC, true, SS_TEXT | DT_LEFT | DT_TOP | WS_GROUP | WS_VISIBLE},
    {"CTEXT", WC_STATIC, true, SS_TEXT | DT_CENTER | DT_TOP | WS_GROUP | WS_VISIBLE},
    {"RTEXT", WC_STATIC, true, SS_TEXT | DT_RIGHT | DT_TOP | WS_GROUP | WS_VISIBLE},
    {"GROUPBOX", WC_STATIC, true, SS_GROUPBOX | DT_LEFT | DT_TOP | WS_GROUP | WS_VISIBLE},
    {"ICON", WC_STATIC, false, SS_ICON | WS_VISIBLE},  // text: ResourceText
    {"PUSHBUTTON", WC_BUTTON, true, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"DEFPUSHBUTTON", WC_BUTTON, true, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE},
    {"CHECKBOX", WC_BUTTON, true, BS_CHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"AUTOCHECKBOX", WC_BUTTON, true, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"RADIOBUTTON", WC_BUTTON, true, BS_RADIOBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"AUTORADIOBUTTON", WC_BUTTON, true, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"ENTRYFIELD", WC_ENTRYFIELD, true, ES_LEFT | WS_TABSTOP | WS_VISIBLE},
    {"LISTBOX", WC_LISTBOX, false, WS_TABSTOP | WS_VISIBLE},
    {"COMBOBOX", WC_COMBOBOX, true, CBS_SIMPLE | WS_TABSTOP | WS_VISIBLE},
    {"MLE", WC_MLE, true, MLS_BORDER | WS_TABSTOP | WS_VISIBLE},
};

const Shorthand* FindShorthand(std::string_view name) {
  for (const Shorthand& s : kShorthands)
    if (SameKeyword(name, s.keyword)) return &s;
  return nullptr;
}

bool IsItemKeyword(const Token& t) {
  if (t.kind != TokenKind::Name) return false;
  for (std::string_view k : {"DIALOG", "FRAME", "WINDOW", "CONTROL"})
    if (SameKeyword(t.text, k)) return true;
  return FindShorthand(t.text) != nullptr;
}

// A class name string: a registered name, or "#" and the number of a predefined class.
void CheckClassName(const std::string& name, const SourceLocation& where) {
  if (name.empty()) throw CompileError(where, "empty class name");
  if (name[0] != '#') return;
  const std::string digits = name.substr(1);
  const bool numeric =
      !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!numeric || std::stoul(digits) > 65535) throw CompileError(where, "bad class name \"" + name + "\"");
}

// The text of an item that names a resource (ICON, or CONTROL and WINDOW with a number for a text)
// in its template form: the marker byte 0xFF, then the id, low byte first. The text ends at its
// first zero byte when the window is created, so the low byte must not be 0 (a high byte of 0 is the
// terminator itself).
std::string ResourceText(uint16_t id, const SourceLocation& where) {
  if ((id & 0xFF) == 0)
    throw CompileError(where, "resource id " + std::to_string(id) + " cannot be a text: its low byte is 0");
  std::string text{'\xFF', static_cast<char>(id & 0xFF)};
  if (id > 0xFF) text += static_cast<char>(id >> 8);
  return text;
}

uint16_t FirstWord(const std::vector<uint8_t>& bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

}  // namespace

void ScriptParser::Dialog(Script& script, const SourceLocation& where) {
  DialogResource dialog{where, Id("dialog id"), {}};
  SkipLoadOptions();
  ExpectBegin("DLGTEMPLATE");
  const Token keyword = in_.Take();
  if (!IsItemKeyword(keyword))
    throw CompileError(keyword.where, "DLGTEMPLATE holds one DIALOG, FRAME, WINDOW or CONTROL item");
  dialog.root = Item(keyword);
  if (!TakeEnd()) throw CompileError(in_.Peek().where, "DLGTEMPLATE holds one item: END expected");
  script.dialogs.push_back(std::move(dialog));
}

std::string ScriptParser::ClassName() {
  const Token& t = in_.Peek();
  if (t.kind == TokenKind::String) {
    Token name = in_.Take();
    CheckClassName(name.text, name.where);
    return name.text;
  }
  if (t.kind == TokenKind::Name) {
    if (auto predefined = BuiltinClassName(t.text)) {
      in_.Take();
      return *predefined;
    }
  }
  return "#" + std::to_string(Number("class", 0, 65535));
}

DialogItemDef ScriptParser::Item(const Token& keyword) {
  DialogItemDef item;
  item.where = keyword.where;
  const std::string name = keyword.text;
  const Shorthand* shorthand = FindShorthand(name);
  const bool isFrame = SameKeyword(name, "DIALOG") || SameKeyword(name, "FRAME");

  const bool namesResource = shorthand ? SameKeyword(name, "ICON") : in_.Peek().kind != TokenKind::String;
  if (namesResource) {
    const SourceLocation at = in_.Peek().where;
    item.text = ResourceText(Id("resource id"), at);
    Expect(',', "the resource id");
  } else if (!shorthand || shorthand->hasText) {
    item.text = ExpectString("the item's text");
    Expect(',', "the item's text");
  }
  item.id = Id("item id");
  Expect(',', "the item id");
  item.x = Coordinate("x");
  Expect(',', "x");
  item.y = Coordinate("y");
  Expect(',', "y");
  item.cx = Coordinate("width");
  Expect(',', "the width");
  item.cy = Coordinate("height");

  if (shorthand) {
    item.className = shorthand->className;
    item.style = in_.TakeSymbol(',') ? Style(shorthand->style, "style") : shorthand->style;
  } else if (isFrame) {
    item.className = WC_FRAME;
    item.style = in_.TakeSymbol(',') ? Style(0, "style") : kDefaultFrameStyle;
    if (in_.TakeSymbol(',')) {
      const uint32_t flags = Style(0, "frame flag");
      item.ctlData = std::vector<uint8_t>{static_cast<uint8_t>(flags), static_cast<uint8_t>(flags >> 8),
                                          static_cast<uint8_t>(flags >> 16), static_cast<uint8_t>(flags >> 24)};
    }
  } else {  // WINDOW, CONTROL
    Expect(',', "the height");
    item.className = ClassName();
    item.style = in_.TakeSymbol(',') ? Style(0, "style") : 0;
  }

  ItemOptions(item);
  if (TakeKeyword("BEGIN") || in_.TakeSymbol('{')) {
    while (!TakeEnd()) {
      const Token child = in_.Take();
      if (!IsItemKeyword(child)) throw CompileError(child.where, DescribeToken(child) + " is not a dialog item");
      item.children.push_back(Item(child));
    }
  }
  return item;
}

void ScriptParser::ItemOptions(DialogItemDef& item) {
  for (;;) {
    const SourceLocation where = in_.Peek().where;
    if (TakeKeyword("PRESPARAMS"))
      PresParam(item);
    else if (TakeKeyword("CTLDATA"))
      CtlData(item, where);
    else
      return;
  }
}

void ScriptParser::PresParam(DialogItemDef& item) {
  PresParamDef param;
  param.id = static_cast<uint32_t>(Number("presentation parameter", 1, std::numeric_limits<uint32_t>::max()));
  Expect(',', "the presentation parameter");
  do {
    if (in_.Peek().kind == TokenKind::String) {
      const std::string text = in_.Take().text;
      param.value.insert(param.value.end(), text.begin(), text.end());
      param.value.push_back(0);
      continue;
    }
    const auto v = static_cast<uint32_t>(
        Number("value", std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
    for (int shift = 0; shift < 32; shift += 8) param.value.push_back(static_cast<uint8_t>(v >> shift));
  } while (in_.TakeSymbol(','));
  item.presParams.push_back(std::move(param));
}

void ScriptParser::CtlData(DialogItemDef& item, const SourceLocation& where) {
  if (item.ctlData) throw CompileError(where, "control data given twice");
  std::vector<uint8_t> data;
  auto put = [&data](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  do {
    if (in_.Peek().kind == TokenKind::String) {
      const std::string text = in_.Take().text;
      data.insert(data.end(), text.begin(), text.end());
      data.push_back(0);
    } else if (TakeKeyword("BYTE")) {
      put(static_cast<uint64_t>(Number("byte", -128, 255)), 1);
    } else if (TakeKeyword("LONG")) {
      put(static_cast<uint64_t>(
              Number("long", std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max())),
          4);
    } else {
      const SourceLocation at = in_.Peek().where;
      const ExprValue v = Expression("word");
      const int64_t max = v.isLong ? std::numeric_limits<uint32_t>::max() : 65535;
      const int64_t min = v.isLong ? std::numeric_limits<int32_t>::min() : -32768;
      if (v.value < min || v.value > max)
        throw CompileError(at, (v.isLong ? "long " : "word ") + std::to_string(v.value) + " is out of range");
      put(static_cast<uint64_t>(v.value), v.isLong ? 4 : 2);
    }
  } while (in_.TakeSymbol(','));

  if (item.className == WC_FRAME) {
    if (data.size() != 4) throw CompileError(where, "a frame's control data is one 32-bit FCF_* word");
  } else if (data.size() < 2 || FirstWord(data) != data.size()) {
    throw CompileError(where, "control data must start with its own length: the block has " +
                                  std::to_string(data.size()) + " bytes" +
                                  (data.size() >= 2 ? ", its first word says " + std::to_string(FirstWord(data)) : ""));
  }
  item.ctlData = std::move(data);
}

}  // namespace kestrova::rc
