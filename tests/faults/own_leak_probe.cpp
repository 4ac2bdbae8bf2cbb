// A block of our own that nobody frees. Run under LeakSanitizer with the suppressions of the system
// libraries' leaks, it must still fail with the leak reported (CTest lsan_reports_our_own_leaks).
#include <cstdlib>

namespace {

__attribute__((noinline)) void* LeakABlockOfOurOwn() { return std::malloc(4096); }

}  // namespace

void* volatile lastBlock;

int main() {
  lastBlock = LeakABlockOfOurOwn();
  lastBlock = nullptr;  // the only reference goes: the block is leaked
  return 0;
}
