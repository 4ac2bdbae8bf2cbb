// The message file: our layout for the numbered messages that DosGetMessage reads, both as an
// RT_MESSAGEFILE resource compiled into the program (one per file, found by the file's name) and as
// a file on disk (the same bytes, written by kestrova-rc --message-file). Little-endian, packed:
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

struct ResourceEntry;

inline constexpr char kMessageFileMagic[4] = {'K', 'M', 'S', 'G'};
inline constexpr ULONG kMessageEntrySize = 12;

// The name stored in a message file resource, or nothing when the resource is malformed.
std::optional<std::string_view> MessageFileName(const BYTE* bytes, ULONG size);
// Message `number` of a message file resource; nothing when it is missing or the resource malformed.
std::optional<std::string_view> FindMessageText(const BYTE* bytes, ULONG size, ULONG number);
// The compiled message file whose name has the final component of `pszFile` (compared without regard
// to case, A-Z only), or null.
const ResourceEntry* FindMessageFileResource(PCSZ pszFile);

}  // namespace pm::dlg
