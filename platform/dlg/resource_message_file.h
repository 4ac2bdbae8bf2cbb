// The compiled message file: our resource layout for the numbered messages that DosGetMessage reads.
// One RT_MESSAGEFILE resource per message file, found by the file's name. Little-endian, packed:
//
//   offset 0          4 bytes   magic "KMSG"
//          4          USHORT    cchName: length of the file name
//          6          cchName   the file name (code page 437, no terminator)
//          6+cchName  USHORT    cMessages
//          8+cchName  12 bytes per message, ascending by number:
//                                 ULONG number, ULONG offText (from the start of the resource), ULONG cbText
//          then the texts, each exactly as DosGetMessage returns it before insertions.
#pragma once
#include <optional>
#include <string_view>

#include "pm_types.h"

namespace pm::dlg {

inline constexpr char kMessageFileMagic[4] = {'K', 'M', 'S', 'G'};
inline constexpr ULONG kMessageEntrySize = 12;

// The name stored in a message file resource, or nothing when the resource is malformed.
std::optional<std::string_view> MessageFileName(const BYTE* bytes, ULONG size);
// Message `number` of a message file resource; nothing when it is missing or the resource malformed.
std::optional<std::string_view> FindMessageText(const BYTE* bytes, ULONG size, ULONG number);

}  // namespace pm::dlg
