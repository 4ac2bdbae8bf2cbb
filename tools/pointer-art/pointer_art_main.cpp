// kestrova-pointer-art: converts a pointer-art text file into an OS/2 colour icon or pointer file.
//   kestrova-pointer-art <art.txt> -o <out.ptr>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "pointer_art.h"

int main(int argc, char** argv) {
  std::string input;
  std::string output;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc)
      output = argv[++i];
    else if (input.empty() && !arg.starts_with("-"))
      input = arg;
    else
      usage = true;
  }
  if (usage || input.empty() || output.empty()) {
    std::cerr << "usage: kestrova-pointer-art <art file> -o <pointer file>\n";
    return 2;
  }
  const std::optional<std::string> text = kestrova::pointer_art::ReadArtFile(input);
  if (!text) return 1;
  try {
    const auto bytes = kestrova::pointer_art::WritePointerFile(kestrova::pointer_art::ParsePointerArt(*text));
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << output << ": cannot write\n";
      std::remove(output.c_str());
      return 1;
    }
  } catch (const kestrova::pointer_art::ArtError& e) {
    std::cerr << input << ":" << e.line() << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
