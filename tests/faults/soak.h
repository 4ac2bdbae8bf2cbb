// The long forms of the fault proofs run only under `make soak`, which sets KESTROVA_SOAK=1; CTest
// runs the short forms.
#pragma once
#include <cstdlib>
#include <cstring>

namespace kestrova::test {

inline bool SoakRun() {
  const char* value = std::getenv("KESTROVA_SOAK");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace kestrova::test
