#include "presentation_spaces.h"

#include "gpi/gpi_state.h"

namespace pm::harness {

std::size_t LivePresentationSpaces() {
  std::size_t live = 0;
  gpi::State()->spaces.ForEach([&](auto&) { ++live; });
  return live;
}

}  // namespace pm::harness
