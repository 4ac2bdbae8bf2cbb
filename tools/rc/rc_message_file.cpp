// The message text format and the compiled message file.
#include <algorithm>
#include <cctype>
#include <set>

#include "byte_writer.h"
#include "dlg/resource_message_file.h"
#include "rc_writers.h"

namespace kestrova::rc {

std::vector<MessageDef> ParseMessageText(const std::string& path, std::string_view text) {
  std::vector<MessageDef> messages;
  std::set<uint32_t> numbers;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const SourceLocation where{path, lineNumber};

    if (std::isspace(static_cast<unsigned char>(line[0]))) {  // continues the message before
      const size_t first = line.find_first_not_of(" \t");
      if (first == std::string_view::npos) continue;
      if (messages.empty()) throw CompileError(where, "a continuation line before the first message");
      messages.back().text += "\r\n";
      messages.back().text += line.substr(first);
      continue;
    }
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits == 0 || digits > 9 || (digits < line.size() && line[digits] != ' ' && line[digits] != '\t'))
      throw CompileError(where, "a message starts with its number (up to 9 digits) and a blank");
    const auto number = static_cast<uint32_t>(std::stoul(std::string(line.substr(0, digits))));
    if (!numbers.insert(number).second) throw CompileError(where, "message " + std::to_string(number) + " given twice");
    std::string_view body = line.substr(std::min(line.size(), digits + 1));
    messages.push_back({number, std::string(body)});
  }
  for (MessageDef& m : messages) m.text += "\r\n";
  return messages;
}

std::vector<uint8_t> WriteMessageFile(std::string_view name, std::vector<MessageDef> messages) {
  std::sort(messages.begin(), messages.end(),
            [](const MessageDef& a, const MessageDef& b) { return a.number < b.number; });
  ByteWriter out;
  out.Text(std::string_view(pm::dlg::kMessageFileMagic, 4));
  out.U16(name.size());
  out.Text(name);
  out.U16(messages.size());
  uint32_t offText = static_cast<uint32_t>(out.size() + messages.size() * pm::dlg::kMessageEntrySize);
  for (const MessageDef& m : messages) {
    out.U32(m.number);
    out.U32(offText);
    out.U32(static_cast<uint32_t>(m.text.size()));
    offText += static_cast<uint32_t>(m.text.size());
  }
  for (const MessageDef& m : messages) out.Text(m.text);
  return out.Take();
}

}  // namespace kestrova::rc
