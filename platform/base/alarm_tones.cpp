/*
 * Maps an alert type to a fixed run of frequency and duration pairs; the spans view static arrays,
 * so they stay valid.
 */
#include "base/alarm_tones.h"

namespace pm::base {
namespace {

constexpr AlarmTone kWarning[] = {{880, 70}, {660, 90}};
constexpr AlarmTone kNote[] = {{1000, 60}};
constexpr AlarmTone kError[] = {{440, 90}, {330, 90}, {220, 140}};

}  // namespace

std::span<const AlarmTone> AlarmTones(ULONG type) {
  switch (type) {
    case WA_WARNING: return kWarning;
    case WA_NOTE: return kNote;
    case WA_ERROR: return kError;
    default: return {};
  }
}

}  // namespace pm::base
