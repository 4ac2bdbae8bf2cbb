// kestrova-rc: compiles a resource script into a C++ source that registers the resources, or a
// message text file into a message file that DosGetMessage reads from disk.
//   kestrova-rc [-I <dir>]... [--module <n>] [--depfile <file>] -o <out.cpp> <script.rc>
//   kestrova-rc --message-file -o <out.msg> <messages.txt>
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
#include "rc_writers.h"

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
  bool messageFile = false;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-I" && hasValue)
      o.includeDirs.push_back(argv[++i]);
    else if (arg.starts_with("-I") && arg.size() > 2)
      o.includeDirs.push_back(arg.substr(2));
    else if (arg == "--module" && hasValue)
      o.module = static_cast<uint32_t>(std::stoul(argv[++i]));
    else if (arg == "--depfile" && hasValue)
      o.depfile = argv[++i];
    else if (arg == "-o" && hasValue)
      o.output = argv[++i];
    else if (arg == "--message-file")
      o.messageFile = true;
    else if (!arg.starts_with("-") && o.script.empty())
      o.script = arg;
    else
      return std::nullopt;
  }
  if (o.output.empty() || o.script.empty()) return std::nullopt;
  return o;
}

// The message file is named after the output's final component, which DosGetMessage is given.
std::string CompileMessageFile(const std::string& textPath, const std::string& text, const std::string& output) {
  const size_t slash = output.find_last_of('/');
  const std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
  const std::vector<uint8_t> bytes =
      kestrova::rc::WriteMessageFile(name, kestrova::rc::ParseMessageText(textPath, text));
  return std::string(bytes.begin(), bytes.end());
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
    std::cerr << "usage: kestrova-rc [-I <dir>]... [--module <n>] [--depfile <file>] -o <out.cpp> <script.rc>\n"
                 "       kestrova-rc --message-file -o <out.msg> <messages.txt>\n";
    return 2;
  }
  std::optional<std::string> text = ReadFile(options->script);
  if (!text) {
    std::cerr << options->script << ": cannot open\n";
    return 1;
  }
  try {
    std::string output;
    std::vector<std::string> dependencies{options->script};
    if (options->messageFile) {
      output = CompileMessageFile(options->script, *text, options->output);
    } else {
      kestrova::rc::Compilation result =
          kestrova::rc::CompileScript(options->script, std::move(*text), ReadFile, options->includeDirs);
      output = kestrova::rc::WriteResourceSource(result.resources, options->module, options->script);
      dependencies = std::move(result.dependencies);
    }
    if (!WriteFile(options->output, output)) {
      std::cerr << options->output << ": cannot write\n";
      return 1;
    }
    if (!options->depfile.empty() &&
        !WriteFile(options->depfile, kestrova::rc::WriteDepfile(options->output, dependencies))) {
      std::cerr << options->depfile << ": cannot write\n";
      return 1;
    }
  } catch (const kestrova::rc::CompileError& e) {
    std::cerr << e.Describe() << "\n";
    return 1;
  }
  return 0;
}
