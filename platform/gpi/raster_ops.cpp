// Foreground mixes and raster operations on 0x00RRGGBB colours, bit by bit.
#include "gpi/presentation_space.h"

namespace pm::gpi {

uint32_t ApplyMix(LONG mix, uint32_t s, uint32_t d) {
  uint32_t r;
  switch (mix) {
    case FM_OR: r = s | d; break;
    case FM_XOR: r = s ^ d; break;
    case FM_LEAVEALONE: r = d; break;
    case FM_AND: r = s & d; break;
    case FM_SUBTRACT: r = ~s & d; break;
    case FM_MASKSRCNOT: r = s & ~d; break;
    case FM_ZERO: r = 0; break;
    case FM_NOTMERGESRC: r = ~(s | d); break;
    case FM_NOTXORSRC: r = ~(s ^ d); break;
    case FM_INVERT: r = ~d; break;
    case FM_MERGESRCNOT: r = s | ~d; break;
    case FM_NOTCOPYSRC: r = ~s; break;
    case FM_MERGENOTSRC: r = ~s | d; break;
    case FM_NOTMASKSRC: r = ~(s & d); break;
    case FM_ONE: r = ~0u; break;
    default: r = s; break;  // FM_OVERPAINT, FM_DEFAULT
  }
  return r & 0xFFFFFF;
}

uint32_t ApplyRop(uint8_t rop, uint32_t s, uint32_t p, uint32_t d) {
  switch (rop) {  // the common ones directly
    case 0xCC: return s & 0xFFFFFF;
    case 0xF0: return p & 0xFFFFFF;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    default: break;
  }
  uint32_t r = 0;
  for (int term = 0; term < 8; ++term) {
    if (!(rop & (1 << term))) continue;
    r |= ((term & 4) ? p : ~p) & ((term & 2) ? s : ~s) & ((term & 1) ? d : ~d);
  }
  return r & 0xFFFFFF;
}

}  // namespace pm::gpi
