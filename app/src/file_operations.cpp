#include "file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const FileOperations systemOperations = {SystemOpen, ::write, ::fchown, ::fchmod, ::fsync, ::close, std::rename};
const FileOperations* current = &systemOperations;

}  // namespace

const FileOperations& SystemFileOperations() { return systemOperations; }
const FileOperations& CurrentFileOperations() { return *current; }
void SetFileOperations(const FileOperations* operations) {
  current = operations != nullptr ? operations : &systemOperations;
}
