// A control class of the tests' own for the dialog manager: its kind (in the low bits of its
// style, dialog_test_ids.h) decides its WM_QUERYDLGCODE answer; it matches the mnemonic of its
// text, counts BM_CLICKs (a push kind then posts WM_COMMAND to its owner, as a button does; a
// radio kind becomes the checked one of its siblings, answering BM_QUERYCHECK),
// takes BM_SETDEFAULT as the switch between the push and default kinds, and the edit kind keeps
// typed characters and Left/Right for itself, as an entry field does.
#pragma once
#include <string>
#include <vector>

#include "pm.h"

namespace pm::harness {

inline constexpr PCSZ kProbeClass = "DlgProbe";

struct ProbeRecord {
  std::string text;
  std::vector<BYTE> ctlData;  // as WM_CREATE got it
  int clicks = 0;
  bool checked = false;  // radio kind: the last clicked of its siblings
};

// Registers the class for this platform and forgets every record.
void RegisterProbeClass(HAB hab);
ProbeRecord& Probe(HWND hwnd);

}  // namespace pm::harness
