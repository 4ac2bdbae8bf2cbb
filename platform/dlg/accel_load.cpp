// WinLoadAccelTable: an accelerator table resource becomes a table handle.
#include "ctl/accel_tables.h"
#include "dlg/resource_accel_table.h"
#include "dlg/resource_table.h"
#include "win/errors.h"

HACCEL WinLoadAccelTable(HAB, HMODULE hmod, ULONG idAccelTable) {
  const pm::dlg::ResourceEntry* resource = pm::dlg::FindResource(hmod, RT_ACCELTABLE, idAccelTable);
  if (!resource) return pm::win::Fail<HACCEL>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  auto table = pm::dlg::ParseAccelTable(resource->bytes, resource->size);
  if (!table) return pm::win::Fail<HACCEL>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return pm::ctl::CreateAccelTable(table->codepage, std::move(table->entries));
}
