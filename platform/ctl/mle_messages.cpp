// The MLM_* messages of a multi-line entry: text limit and length, import and export, deletion and
// insertion, undo, font, selection, wrap, read-only and changed flags, lines, the clipboard.
#include <algorithm>
#include <cstring>

#include "ctl/clipboard.h"
#include "ctl/entry_field_keys.h"
#include "ctl/mle_internal.h"
#include "pm_font.h"

namespace pm::ctl::edit {

// Import and export of a multi-line entry's text. The text is kept with LF line ends; MLFIE_CFTEXT
// and MLFIE_WINFMT exchange CR LF, MLFIE_NOTRANS exchanges the text as it stands.
namespace {

bool TranslatesLineEnds(ULONG format) { return format == MLFIE_CFTEXT || format == MLFIE_WINFMT; }

}  // namespace

std::string FromExchangeFormat(std::string_view bytes, ULONG format) {
  if (!TranslatesLineEnds(format)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(bytes[i]);
  }
  return text;
}

namespace {

// Appends to `out` the exchange form of `text` from `first`, at most `maxBytes` bytes and never half
// a line end; returns the characters of `text` used.
size_t ToExchangeFormat(std::string_view text, size_t first, ULONG format, size_t maxBytes, std::string& out) {
  first = std::min(first, text.size());
  const bool crlf = TranslatesLineEnds(format);
  size_t used = 0;
  size_t bytes = 0;
  for (size_t i = first; i < text.size(); ++i) {
    const size_t needed = crlf && text[i] == '\n' ? 2 : 1;
    if (bytes + needed > maxBytes) break;
    if (needed == 2) out.push_back('\r');
    out.push_back(text[i]);
    bytes += needed;
    ++used;
  }
  return used;
}

// Bytes of the exchange form of `count` characters from `first`.
size_t ExchangeLength(std::string_view text, size_t first, size_t count, ULONG format) {
  first = std::min(first, text.size());
  count = std::min(count, text.size() - first);
  const std::string_view part = text.substr(first, count);
  if (!TranslatesLineEnds(format)) return part.size();
  return part.size() + static_cast<size_t>(std::count(part.begin(), part.end(), '\n'));
}

MRESULT OnImport(HWND hwnd, Mle& mle, PIPT at, ULONG bytes) {
  if (!at || !mle.transfer) return MRFROMLONG(0);
  const std::string imported =
      FromExchangeFormat(std::string_view(mle.transfer, std::min(bytes, mle.transferSize)), mle.format);
  const size_t place = std::min(static_cast<size_t>(std::max<IPT>(0, *at)), mle.text.size());
  const size_t anchor = mle.text.anchor();
  const size_t cursor = mle.text.cursor();
  size_t inserted = 0;
  Edit(hwnd, mle, [&] {
    mle.text.Select(place, place);
    const EditOutcome outcome = mle.text.Insert(imported);
    inserted = outcome.inserted;
    const auto shifted = [&](size_t p) { return p >= place ? p + inserted : p; };
    mle.text.Select(shifted(anchor), shifted(cursor));
    return outcome;
  });
  *at = static_cast<IPT>(place + inserted);
  return MRFROMLONG(static_cast<LONG>(inserted));
}

MRESULT OnExport(const Mle& mle, PIPT from, PULONG bytes) {
  if (!from || !bytes || !mle.transfer) return MRFROMLONG(0);
  std::string out;
  const size_t start = static_cast<size_t>(std::max<IPT>(0, *from));
  const size_t used = ToExchangeFormat(mle.text.text(), start, mle.format, std::min(*bytes, mle.transferSize), out);
  std::memcpy(mle.transfer, out.data(), out.size());
  *from = static_cast<IPT>(std::min(start, mle.text.size()) + used);
  *bytes -= static_cast<ULONG>(out.size());
  return MRFROMLONG(static_cast<LONG>(out.size()));
}

MRESULT OnQueryFont(HWND hwnd, const Mle& mle, PFATTRS attrs) {
  if (!attrs) return MRFROMLONG(FALSE);
  if (mle.font) {
    *attrs = *mle.font;
    return MRFROMLONG(TRUE);
  }
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS metrics{};
  const BOOL ok = GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  WinReleasePS(hps);
  if (!ok) return MRFROMLONG(FALSE);
  *attrs = FATTRS{};
  attrs->usRecordLength = sizeof(FATTRS);
  std::memcpy(attrs->szFacename, metrics.szFacename, sizeof attrs->szFacename);
  attrs->lMaxBaselineExt = metrics.lMaxBaselineExt;
  attrs->lAveCharWidth = metrics.lAveCharWidth;
  return MRFROMLONG(TRUE);
}

MRESULT OnQuerySel(const Mle& mle, ULONG which) {
  const auto value = [](size_t v) { return MRFROMLONG(static_cast<LONG>(v)); };
  switch (which) {
    case MLFQS_MINSEL: return value(mle.text.selectionMin());
    case MLFQS_MAXSEL: return value(mle.text.selectionMax());
    case MLFQS_ANCHORSEL: return value(mle.text.anchor());
    case MLFQS_CURSORSEL: return value(mle.text.cursor());
    default:
      return MRFROM2SHORT(static_cast<USHORT>(mle.text.selectionMin()), static_cast<USHORT>(mle.text.selectionMax()));
  }
}

}  // namespace

MRESULT MleMessage(HWND hwnd, Mle& mle, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case MLM_SETTEXTLIMIT: {
      const LONG limit = LONGFROMMP(mp1);
      mle.limited = limit >= 0;
      mle.text.SetLimit(mle.limited ? static_cast<size_t>(limit) : SIZE_MAX);
      return MRFROMLONG(TRUE);
    }
    case MLM_QUERYTEXTLIMIT: return MRFROMLONG(mle.limited ? static_cast<LONG>(mle.text.limit()) : -1);
    case MLM_QUERYTEXTLENGTH: return MRFROMLONG(static_cast<LONG>(mle.text.size()));
    case MLM_QUERYFORMATTEXTLENGTH: {
      const LONG count = LONGFROMMP(mp2);
      const size_t n = count < 0 ? SIZE_MAX : static_cast<size_t>(count);
      return MRFROMLONG(static_cast<LONG>(
          ExchangeLength(mle.text.text(), static_cast<size_t>(std::max<LONG>(0, LONGFROMMP(mp1))), n, mle.format)));
    }
    case MLM_FORMAT:
      if (LONGFROMMP(mp1) > MLFIE_WINFMT) return MRFROMLONG(FALSE);
      mle.format = LONGFROMMP(mp1);
      return MRFROMLONG(TRUE);
    case MLM_SETIMPORTEXPORT:
      mle.transfer = static_cast<char*>(PVOIDFROMMP(mp1));
      mle.transferSize = mle.transfer ? LONGFROMMP(mp2) : 0;
      return MRFROMLONG(TRUE);
    case MLM_IMPORT: return OnImport(hwnd, mle, static_cast<PIPT>(PVOIDFROMMP(mp1)), LONGFROMMP(mp2));
    case MLM_EXPORT: return OnExport(mle, static_cast<PIPT>(PVOIDFROMMP(mp1)), static_cast<PULONG>(PVOIDFROMMP(mp2)));
    case MLM_DELETE: {
      const LONG count = static_cast<LONG>(LONGFROMMP(mp2));
      const size_t first = static_cast<size_t>(std::max<LONG>(0, LONGFROMMP(mp1)));
      const size_t before = mle.text.size();
      Edit(hwnd, mle, [&] { return mle.text.Erase(first, count < 0 ? SIZE_MAX : static_cast<size_t>(count)); });
      return MRFROMLONG(static_cast<LONG>(before - mle.text.size()));
    }
    case MLM_INSERT: {
      const char* inserted = static_cast<const char*>(PVOIDFROMMP(mp1));
      if (!inserted || MleReadOnly(hwnd)) return MRFROMLONG(0);
      return MRFROMLONG(static_cast<LONG>(
          Edit(hwnd, mle, [&] { return mle.text.Insert(FromExchangeFormat(inserted, MLFIE_CFTEXT)); }).inserted));
    }
    case MLM_RESETUNDO: mle.undo.reset(); return MRFROMLONG(TRUE);
    case MLM_QUERYUNDO: return MRFROMLONG(mle.undo ? TRUE : FALSE);
    case MLM_UNDO: {
      if (!mle.undo) return MRFROMLONG(FALSE);
      Mle::Snapshot back = std::move(*mle.undo);
      Edit(hwnd, mle, [&] {
        const EditOutcome outcome = mle.text.SetText(back.text);
        mle.text.Select(back.anchor, back.cursor);
        return outcome;
      });
      return MRFROMLONG(TRUE);
    }
    case MLM_QUERYFONT: return OnQueryFont(hwnd, mle, static_cast<PFATTRS>(PVOIDFROMMP(mp1)));
    case MLM_SETFONT:
      if (const auto* attrs = static_cast<const FATTRS*>(PVOIDFROMMP(mp1))) {
        mle.font = *attrs;
      } else {
        mle.font.reset();
      }
      Refresh(hwnd, mle);
      return MRFROMLONG(TRUE);
    case MLM_QUERYSEL: return OnQuerySel(mle, LONGFROMMP(mp1));
    case MLM_SETSEL:
      mle.text.Select(static_cast<size_t>(std::max<LONG>(0, LONGFROMMP(mp1))),
                      static_cast<size_t>(std::max<LONG>(0, LONGFROMMP(mp2))));
      Refresh(hwnd, mle);
      return MRFROMLONG(TRUE);
    case MLM_SETWRAP: {
      mle.wrap = SHORT1FROMMP(mp1) != 0;
      Refresh(hwnd, mle);
      return MRFROMLONG(TRUE);
    }
    case MLM_QUERYWRAP: return MRFROMLONG(mle.wrap ? TRUE : FALSE);
    case MLM_SETREADONLY: {
      const bool was = MleReadOnly(hwnd);
      const ULONG style = MleStyle(hwnd);
      WinSetWindowULong(hwnd, QWL_STYLE, SHORT1FROMMP(mp1) ? style | MLS_READONLY : style & ~MLS_READONLY);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMLONG(was ? TRUE : FALSE);
    }
    case MLM_QUERYREADONLY: return MRFROMLONG(MleReadOnly(hwnd) ? TRUE : FALSE);
    case MLM_QUERYCHANGED: return MRFROMLONG(mle.changed ? TRUE : FALSE);
    case MLM_SETCHANGED: {
      const bool was = mle.changed;
      mle.changed = SHORT1FROMMP(mp1) != 0;
      return MRFROMLONG(was ? TRUE : FALSE);
    }
    case MLM_QUERYLINECOUNT:
      return MRFROMLONG(
          WithView(hwnd, mle, [](HPS, const View& view) { return static_cast<LONG>(view.lines.size()); }));
    case MLM_CHARFROMLINE:
      return MRFROMLONG(WithView(hwnd, mle, [&](HPS, const View& view) {
        const LONG line = LONGFROMMP(mp1);
        const size_t index = line < 0 ? LineOfOffset(view.lines, mle.text.cursor()) : static_cast<size_t>(line);
        return index < view.lines.size() ? static_cast<LONG>(view.lines[index].start) : -1;
      }));
    case MLM_LINEFROMCHAR:
      return MRFROMLONG(WithView(hwnd, mle, [&](HPS, const View& view) {
        const LONG at = LONGFROMMP(mp1);
        return static_cast<LONG>(LineOfOffset(view.lines, at < 0 ? mle.text.cursor() : static_cast<size_t>(at)));
      }));
    case MLM_QUERYFIRSTCHAR:
      return MRFROMLONG(WithView(hwnd, mle, [&](HPS, const View& view) {
        return static_cast<LONG>(view.lines[std::min(mle.topLine, view.lines.size() - 1)].start);
      }));
    case MLM_COPY: CopySelection(mle.text); return MRFROMLONG(TRUE);
    case MLM_CUT:
    case MLM_CLEAR:
    case MLM_PASTE:
      if (MleReadOnly(hwnd)) return MRFROMLONG(FALSE);
      Edit(hwnd, mle, [&] {
        if (msg == MLM_CUT) return CutSelection(mle.text);
        if (msg == MLM_CLEAR) return mle.text.DeleteSelection();
        return mle.text.Insert(FromExchangeFormat(ClipboardText(), MLFIE_CFTEXT));
      });
      return MRFROMLONG(TRUE);
    case MLM_ENABLEREFRESH:
    case MLM_DISABLEREFRESH: return MRFROMLONG(TRUE);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl::edit
