/*
 * Identifies the data file by device, inode, size and modification time, after resolving its name
 * and links.
 */
#include "data_file_identity.h"

#include <sys/stat.h>

#include <string>

#include "event_file.h"
#include "trusted_links.h"

FileIdentity CurrentDataFileIdentity() {
  FileIdentity identity;
  std::string target;
  struct stat info {};
  // A file that cannot be reached or examined gives the default identity.
  if (FollowTrustedLinks(ResolveDataFileName(DATA_FILE_NAME), &target) != 0 || stat(target.c_str(), &info) != 0)
    return identity;
  identity.exists = true;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  identity.size = info.st_size;
  identity.modified = info.st_mtim;
  return identity;
}

bool SameFileIdentity(const FileIdentity& a, const FileIdentity& b) {
  // Two missing files count as the same, a missing and an existing one as different.
  if (!a.exists || !b.exists) return a.exists == b.exists;
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
         a.modified.tv_nsec == b.modified.tv_nsec;
}
