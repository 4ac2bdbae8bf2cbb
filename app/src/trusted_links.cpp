#include "trusted_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

namespace {

// The same limit as the kernel's for a path's links.
constexpr int kMaxLinks = 40;

bool OwnedByUserOrRoot(const struct stat& info) { return info.st_uid == geteuid() || info.st_uid == 0; }

// Replaces `path`, a link, by the link's text read relative to the directory that holds the link.
int FollowLink(std::string* path) {
  char text[PATH_MAX];
  const ssize_t length = readlink(path->c_str(), text, sizeof text);
  if (length < 0) return errno;
  if (length == static_cast<ssize_t>(sizeof text)) return ENAMETOOLONG;
  std::string destination(text, static_cast<std::size_t>(length));
  const auto slash = path->rfind('/');
  if (!destination.starts_with('/') && slash != std::string::npos)
    destination = path->substr(0, slash + 1) + destination;
  *path = std::move(destination);
  return 0;
}

int Refusal(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return 0;
  return S_ISDIR(info.st_mode) ? EISDIR : EPERM;
}

}  // namespace

int FollowTrustedLinks(const std::string& path, std::string* target) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0) {
      // Nothing under the name itself: a new file. Nothing at the end of a link: a dangling link,
      // whose destination the program has no business creating.
      if (errno == ENOENT && links == 0) {
        *target = current;
        return 0;
      }
      return errno;
    }
    if (!S_ISLNK(info.st_mode)) {
      if (const int refusal = Refusal(info)) return refusal;
      *target = current;
      return 0;
    }
    if (!OwnedByUserOrRoot(info)) return EPERM;
    if (const int error = FollowLink(&current)) return error;
  }
  return ELOOP;
}
