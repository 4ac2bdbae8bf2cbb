// Finding the files a script names: beside the file that names them, then on the include path.
#pragma once
#include <string>
#include <vector>

namespace kestrova::rc {

inline std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

inline std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || name.starts_with("/")) return name;
  return dir + "/" + name;
}

// Where to look for `name`, in order: beside `namingFile` (when given), then in each include directory.
inline std::vector<std::string> CandidatePaths(const std::string& name, const std::string* namingFile,
                                               const std::vector<std::string>& includeDirs) {
  std::vector<std::string> candidates;
  if (namingFile) candidates.push_back(JoinPath(DirectoryOf(*namingFile), name));
  for (const std::string& dir : includeDirs) candidates.push_back(JoinPath(dir, name));
  return candidates;
}

}  // namespace kestrova::rc
