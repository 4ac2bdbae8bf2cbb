#include "rc_compile.h"

#include <map>

#include "dlg/resource_table.h"
#include "pm_bitmap.h"
#include "pointer_art.h"
#include "rc_parser.h"
#include "rc_paths.h"
#include "rc_writers.h"

namespace kestrova::rc {

namespace {

std::string TypeName(uint32_t type) {
  switch (type) {
    case RT_DIALOG: return "DLGTEMPLATE";
    case RT_MENU: return "MENU";
    case RT_ACCELTABLE: return "ACCELTABLE";
    case RT_STRING: return "STRINGTABLE string";
    case RT_MESSAGE: return "MESSAGETABLE message";
    case RT_POINTER: return "POINTER or ICON";
    case RT_BITMAP: return "BITMAP";
    default: return "resource";
  }
}

uint16_t FileType(const std::string& bytes) {
  if (bytes.size() < 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
}

// DosGetMessage compares message file names without regard to case (A-Z only).
std::string UpperCase(std::string s) {
  for (char& c : s) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return s;
}

class Compiler {
 public:
  Compiler(const FileLoader& loader, const std::vector<std::string>& includeDirs)
      : loader_(loader), includeDirs_(includeDirs) {}

  Compilation Run(const std::string& path, std::string text) {
    const Script script = ParseScript(path, std::move(text), loader_, includeDirs_);
    result_.dependencies = script.dependencies;
    for (const DialogResource& d : script.dialogs) Add(RT_DIALOG, d.id, d.where, WriteDialogTemplate(d));
    for (const MenuResource& m : script.menus) Add(RT_MENU, m.id, m.where, WriteMenu(m));
    for (const AccelResource& a : script.accelTables) Add(RT_ACCELTABLE, a.id, a.where, WriteAccelTable(a));
    for (const StringResource& s : script.strings)
      Add(s.type, s.id, s.where, std::vector<uint8_t>(s.text.begin(), s.text.end()));
    for (const FileResource& f : script.files) Add(f.type, f.id, f.where, FileBytes(f));
    for (const MessageFileResource& m : script.messageFiles) AddMessageFile(m);
    return std::move(result_);
  }

 private:
  void Add(uint32_t type, uint32_t id, const SourceLocation& where, std::vector<uint8_t> bytes) {
    const auto [it, added] = seen_.emplace(std::make_pair(type, id), where);
    if (!added)
      throw CompileError(where, "duplicate " + TypeName(type) + " " + std::to_string(id) + " (first at " +
                                    it->second.file + ":" + std::to_string(it->second.line) + ")");
    result_.resources.push_back({type, id, std::move(bytes)});
  }

  std::pair<std::string, std::string> ReadNamedFile(const std::string& name, const SourceLocation& where) {
    for (const std::string& path : CandidatePaths(name, &where.file, includeDirs_)) {
      if (std::optional<std::string> text = loader_(path)) {
        result_.dependencies.push_back(path);
        return {path, std::move(*text)};
      }
    }
    throw CompileError(where, "cannot open " + name);
  }

  std::vector<uint8_t> FileBytes(const FileResource& f) {
    const auto [path, bytes] = ReadNamedFile(f.path, f.where);
    if (pointer_art::IsPointerArt(bytes)) {
      if (f.type != RT_POINTER)
        throw CompileError(f.where, f.path + " is pointer art, which makes a pointer, not a bitmap");
      try {
        return pointer_art::WritePointerFile(pointer_art::ParsePointerArt(bytes));
      } catch (const pointer_art::ArtError& e) {
        throw CompileError({path, e.line()}, e.what());
      }
    }
    const uint16_t type = FileType(bytes);
    const bool fits = f.type == RT_BITMAP ? (type == BFT_BMAP || type == BFT_BITMAPARRAY)
                                          : (type == BFT_ICON || type == BFT_POINTER || type == BFT_COLORICON ||
                                             type == BFT_COLORPOINTER || type == BFT_BITMAPARRAY);
    if (!fits)
      throw CompileError(f.where,
                         f.path + (f.type == RT_BITMAP ? " is not a bitmap file" : " is not a pointer or icon file"));
    if (bytes.size() > UINT32_MAX) throw CompileError(f.where, f.path + " is too large");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }

  void AddMessageFile(const MessageFileResource& m) {
    if (m.name.empty() || m.name.size() > 255)
      throw CompileError(m.where, "a message file's name has 1 to 255 characters");
    for (const auto& [name, where] : messageFileNames_)
      if (UpperCase(name) == UpperCase(m.name)) throw CompileError(m.where, "message file " + m.name + " given twice");
    messageFileNames_.emplace_back(m.name, m.where);
    const auto [path, text] = ReadNamedFile(m.path, m.where);
    std::vector<MessageDef> messages = ParseMessageText(path, text);
    if (messages.size() > 0xFFFF) throw CompileError(m.where, "more than 65535 messages in one file");
    Add(pm::dlg::RT_MESSAGEFILE, static_cast<uint32_t>(messageFileNames_.size()), m.where,
        WriteMessageFile(m.name, std::move(messages)));
  }

  const FileLoader& loader_;
  const std::vector<std::string>& includeDirs_;
  Compilation result_;
  std::map<std::pair<uint32_t, uint32_t>, SourceLocation> seen_;
  std::vector<std::pair<std::string, SourceLocation>> messageFileNames_;
};

}  // namespace

Compilation CompileScript(const std::string& path, std::string text, const FileLoader& loader,
                          const std::vector<std::string>& includeDirs) {
  return Compiler(loader, includeDirs).Run(path, std::move(text));
}

}  // namespace kestrova::rc
