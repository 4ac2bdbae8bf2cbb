// kestrova-rc: compiles a resource script into a C++ source that registers the resources.
//   kestrova-rc [-I <dir>]... [--module <n>] [--depfile <file>] -o <out.cpp> <script.rc>
// Errors are reported as "<file>:<line>: <message>" and end the tool with exit code 1.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rc_compile.h"
#include "rc_source_writer.h"

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

struct Options {
  std::vector<std::string> includeDirs;
  uint32_t module = 0;
  std::string depfile;
  std::string output;
  std::string script;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-I" && hasValue) o.includeDirs.push_back(argv[++i]);
    else if (arg.starts_with("-I") && arg.size() > 2) o.includeDirs.push_back(arg.substr(2));
    else if (arg == "--module" && hasValue) o.module = static_cast<uint32_t>(std::stoul(argv[++i]));
    else if (arg == "--depfile" && hasValue) o.depfile = argv[++i];
    else if (arg == "-o" && hasValue) o.output = argv[++i];
    else if (!arg.starts_with("-") && o.script.empty()) o.script = arg;
    else return std::nullopt;
  }
  if (o.output.empty() || o.script.empty()) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options;
  try {
    options = ParseArguments(argc, argv);
  } catch (const std::exception&) {
    options.reset();  // a --module that is no number
  }
  if (!options) {
    std::cerr << "usage: kestrova-rc [-I <dir>]... [--module <n>] [--depfile <file>] -o <out.cpp> <script.rc>\n";
    return 2;
  }
  std::optional<std::string> text = ReadFile(options->script);
  if (!text) {
    std::cerr << options->script << ": cannot open\n";
    return 1;
  }
  try {
    const kestrova::rc::Compilation result =
        kestrova::rc::CompileScript(options->script, std::move(*text), ReadFile, options->includeDirs);
    if (!WriteFile(options->output,
                   kestrova::rc::WriteResourceSource(result.resources, options->module, options->script))) {
      std::cerr << options->output << ": cannot write\n";
      return 1;
    }
    if (!options->depfile.empty() &&
        !WriteFile(options->depfile, kestrova::rc::WriteDepfile(options->output, result.dependencies))) {
      std::cerr << options->depfile << ": cannot write\n";
      return 1;
    }
  } catch (const kestrova::rc::CompileError& e) {
    std::cerr << e.Describe() << "\n";
    return 1;
  }
  return 0;
}
