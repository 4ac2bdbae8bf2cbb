// How many presentation spaces the platform holds: a test of an operation that takes one for a
// moment counts them before and after.
#pragma once
#include <cstddef>

namespace pm::harness {

std::size_t LivePresentationSpaces();

}  // namespace pm::harness
