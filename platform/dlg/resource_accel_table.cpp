#include "dlg/resource_accel_table.h"

#include "dlg/resource_bytes.h"

namespace pm::dlg {

std::optional<AccelTableTemplate> ParseAccelTable(const BYTE* bytes, size_t size) {
  const ByteReader in(bytes, size);
  const auto count = in.U16(0);
  if (!count || size != 4 + size_t{*count} * sizeof(ACCEL)) return std::nullopt;
  AccelTableTemplate table;
  table.codepage = *in.U16(2);
  for (size_t i = 0, at = 4; i < *count; ++i, at += sizeof(ACCEL))
    table.entries.push_back({*in.U16(at), *in.U16(at + 2), *in.U16(at + 4)});
  return table;
}

}  // namespace pm::dlg
