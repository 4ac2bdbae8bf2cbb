#include "gpi/font_metrics_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <type_traits>
#include <vector>

namespace pm::gpi {
namespace {

constexpr const char* kFormat = "kestrova2-font-metrics-1";
constexpr size_t kMostEntries = 8;

std::string& CacheFile() {
  static std::string file;
  return file;
}

// The face file's identity as the entry records it.
struct FileIdentity {
  unsigned long long device = 0, inode = 0, size = 0;
  long long modifiedSeconds = 0, modifiedNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                      static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                      static_cast<long long>(info.st_mtim.tv_nsec)};
}

// Every field of the measures, in one order for writing and reading.
template <typename M, typename Visit>
void EachMeasure(M& m, Visit&& visit) {
  visit(m.emHeight), visit(m.ascender), visit(m.descender), visit(m.internalLeading), visit(m.externalLeading),
      visit(m.averageCharWidth), visit(m.maxCharIncrement), visit(m.emIncrement), visit(m.xHeight),
      visit(m.lowerCaseAscent), visit(m.lowerCaseDescent), visit(m.underscoreSize), visit(m.underscorePosition),
      visit(m.strikeoutSize), visit(m.strikeoutPosition), visit(m.fixedPitch), visit(m.bold), visit(m.italic);
}

// One line: em height, the file's identity, the face's index and styles, the measures, then the
// installed family and the file's path, each alone on the rest of a tab-separated field.
std::string EntryLine(LONG emHeight64, const FileIdentity& id, const CachedFace& face) {
  std::ostringstream line;
  line << emHeight64 << ' ' << id.device << ' ' << id.inode << ' ' << id.size << ' ' << id.modifiedSeconds << ' '
       << id.modifiedNanoseconds << ' ' << face.installed.index << ' ' << face.installed.bold << ' '
       << face.installed.italic;
  EachMeasure(face.measures, [&](const auto& value) { line << ' ' << static_cast<long long>(value); });
  line << '\t' << face.installed.family << '\t' << face.installed.file;
  return line.str();
}

struct Entry {
  LONG emHeight64 = 0;
  FileIdentity identity;
  CachedFace face;
};

std::optional<Entry> ParseEntry(const std::string& line) {
  const size_t familyAt = line.find('\t');
  const size_t fileAt = familyAt == std::string::npos ? familyAt : line.find('\t', familyAt + 1);
  if (fileAt == std::string::npos) return std::nullopt;
  std::istringstream numbers(line.substr(0, familyAt));
  Entry entry;
  numbers >> entry.emHeight64 >> entry.identity.device >> entry.identity.inode >> entry.identity.size >>
      entry.identity.modifiedSeconds >> entry.identity.modifiedNanoseconds >> entry.face.installed.index >>
      entry.face.installed.bold >> entry.face.installed.italic;
  EachMeasure(entry.face.measures, [&](auto& value) {
    long long read = 0;
    numbers >> read;
    value = static_cast<std::remove_reference_t<decltype(value)>>(read);
  });
  std::string rest;
  if (!numbers || (numbers >> rest)) return std::nullopt;  // too few numbers, or more than the format has
  entry.face.installed.family = line.substr(familyAt + 1, fileAt - familyAt - 1);
  entry.face.installed.file = line.substr(fileAt + 1);
  if (entry.face.installed.file.empty()) return std::nullopt;
  return entry;
}

// The lines of entries in `file` (none when it is missing or not of this format).
std::vector<std::string> EntryLines(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line != kFormat) return {};
  std::vector<std::string> lines;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

bool MakeFolders(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string folder = file.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

bool IsCachedFaceKey(const FontKey& key) {
  return key.family == FaceFamily::Sans && !key.style.bold && !key.style.italic;
}

std::string UserFontMetricsCacheFile() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string folder;
  if (cache && cache[0] == '/')
    folder = cache;
  else if (home && home[0] == '/')
    folder = std::string(home) + "/.cache";
  else
    return {};
  return folder + "/kestrova2/font-metrics";
}

void UseFontMetricsCacheFile(std::string path) { CacheFile() = std::move(path); }

const std::string& FontMetricsCacheFile() { return CacheFile(); }

std::optional<CachedFace> ReadCachedFace(const std::string& file, const FontKey& key) {
  if (!IsCachedFaceKey(key)) return std::nullopt;
  for (const std::string& line : EntryLines(file)) {
    const std::optional<Entry> entry = ParseEntry(line);
    if (!entry || entry->emHeight64 != key.emHeight64) continue;
    if (IdentityOf(entry->face.installed.file) != entry->identity) return std::nullopt;  // stale
    return entry->face;
  }
  return std::nullopt;
}

void WriteCachedFace(const std::string& file, const FontKey& key, const CachedFace& face) {
  const std::optional<FileIdentity> identity = IdentityOf(face.installed.file);
  const auto hasLineBreak = [](const std::string& text) { return text.find_first_of("\t\n") != std::string::npos; };
  if (!identity || hasLineBreak(face.installed.file) || hasLineBreak(face.installed.family)) return;
  std::vector<std::string> lines;
  for (const std::string& line : EntryLines(file)) {
    const std::optional<Entry> entry = ParseEntry(line);
    if (entry && entry->emHeight64 != key.emHeight64) lines.push_back(line);
  }
  if (lines.size() >= kMostEntries) lines.erase(lines.begin(), lines.end() - (kMostEntries - 1));
  lines.push_back(EntryLine(key.emHeight64, *identity, face));

  if (!MakeFolders(file)) return;
  std::string temporary = file + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return;
  std::string text = std::string(kFormat) + "\n";
  for (const std::string& line : lines) text += line + "\n";
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (close(fd) != 0 || !written || std::rename(temporary.c_str(), file.c_str()) != 0) unlink(temporary.c_str());
}

}  // namespace pm::gpi
