// The platform on a real X server (its own Xvfb), with the sdl screen, for each example program
// (build/hello, build/showcase) and for build/kestrova2 in start-up mode with one event due:
//   StartToFirstFrame  process start until the program's first frame is on the X screen
//   IdleCpu            processor time of the program idling 10 s with its 100 ms timer (cpu_percent)
//   ClickToPresent     an injected click (XTest) until the change it makes is on the X screen
// The X screen is read with XGetImage: probe pixels for the first frame, a small area for the click.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dlg/dialog_units.h"
#include "event_file.h"
#include "gui_string.h"
#include "today_date.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// X screen coordinates (origin at the top left).
struct Point {
  int x, y;
};
struct Probe {
  Point at;
  unsigned long colour;  // RRGGBB
};
struct Area {
  int x, y, width, height;
};

// What the benchmarks need to know of a program's window on the 1024x768 screen.
struct Program {
  const char* path;
  std::vector<Probe> firstFrame;  // all of these show once its first frame is presented
  Point click;                    // a click here changes what `clickArea` shows, each time
  Area clickArea;
  std::vector<std::string> arguments = {};
  std::string directory = {};  // its current directory; empty: the benchmark's
};

// hello centres its child (blue, red after a click) on the screen.
const Program& Hello() {
  static const Point centre{kScreenWidth / 2, kScreenHeight - 1 - kScreenHeight / 2};
  static const Program hello{KESTROVA_HELLO_PATH, {{centre, 0x0000FF}}, centre, {centre.x, centre.y, 1, 1}};
  return hello;
}

// An item of the showcase's dialog on the X screen. The dialog stands at a fixed place; both it and
// its items are given in dialog units, as in examples/showcase/showcase.rc, and turned into pixels as
// the dialog manager does.
Area ShowcaseItem(LONG x, LONG y, LONG cx, LONG cy) {
  const POINTL dialog = pm::dlg::DialogUnitsToPixels({20, 20});
  const POINTL corner = pm::dlg::DialogUnitsToPixels({x, y});
  const POINTL size = pm::dlg::DialogUnitsToPixels({cx, cy});
  const int left = static_cast<int>(dialog.x + corner.x);
  const int top = kScreenHeight - static_cast<int>(dialog.y + corner.y + size.y);
  return {left, top, static_cast<int>(size.x), static_cast<int>(size.y)};
}

Point Middle(const Area& area) { return {area.x + area.width / 2, area.y + area.height / 2}; }

// The probes are the background of the status line three quarters along it (right of its text) and
// the white inside of the plain check box's mark at its left end; a click on the check box toggles
// its mark. Built on first use, not at static initialisation: the dialog-unit base needs the fonts.
const Program& Showcase() {
  static const Area status = ShowcaseItem(6, 4, 200, 8);
  static const Area check = ShowcaseItem(12, 146, 96, 10);
  static const Program showcase{
      KESTROVA_SHOWCASE_PATH,
      {{{status.x + status.width * 3 / 4, Middle(status).y}, 0xCCCCCC}, {{check.x + 2, Middle(check).y}, 0xFFFFFF}},
      Middle(check),
      check};
  return showcase;
}

// A scratch directory, removed with the benchmark program.
struct ScratchDirectory {
  std::filesystem::path path;
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path); }
};

// Kestrov2.Dat in `directory` with one event due today that asks for no tune (a tune would be played
// before the program waits for input, and hold the window back until it ends).
void WriteOneDueEvent(const std::filesystem::path& directory) {
  const TodayDateValue today = TodayDate();
  EventRecord record{};
  record.day = today.day;
  record.month = today.month;
  record.year = today.year;
  GuiString text;
  GuiStrFromText(&text, "Dentist at half past ten");
  SetEventRecordText(&record, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);  // the data file lives in the current directory
  const std::vector<EventRecord> records{record};
  if (WriteEvents(records) != 0) std::abort();
  std::filesystem::current_path(before);
}

// kestrova2 centres its main window (830 x 306 pixels) on the screen: the probes are its active title
// bar and the grey below its list, left and right of the animated button.
const Program& Kestrova2WithOneDueEvent() {
  static const ScratchDirectory directory;
  static const Program program = [] {
    WriteOneDueEvent(directory.path);
    return Program{KESTROVA_KESTROVA2_PATH,
                   {{{400, 242}, 0x000080}, {{300, 500}, 0xCCCCCC}, {{700, 500}, 0xCCCCCC}},
                   {},
                   {},
                   {"startup"},
                   directory.path.string()};
  }();
  return program;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> environment = extraEnvironment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// One Xvfb for the whole run, on a display it chooses itself.
struct XServer {
  pid_t pid = -1;
  std::string display;
  Display* connection = nullptr;
  std::string problem;

  XServer() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
    pid = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char number[16] = {};
    const ssize_t got = read(pipeFds[0], number, sizeof number - 1);
    close(pipeFds[0]);
    if (pid < 0 || got <= 0) {
      problem = "Xvfb could not be started";
      return;
    }
    display = ":" + std::string(number, static_cast<size_t>(got - (number[got - 1] == '\n')));
    connection = XOpenDisplay(display.c_str());
    if (!connection) problem = "cannot connect to Xvfb on " + display;
  }
  ~XServer() {
    if (connection) XCloseDisplay(connection);
    if (pid > 0) End(pid);
  }

  unsigned long Pixel(int x, int y) const {
    XImage* image = XGetImage(connection, DefaultRootWindow(connection), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;  // a 24-bit TrueColor screen: RRGGBB
    XDestroyImage(image);
    return pixel;
  }

  // The pixels of an area, RRGGBB row by row.
  std::vector<unsigned long> Pixels(const Area& area) const {
    std::vector<unsigned long> pixels;
    XImage* image =
        XGetImage(connection, DefaultRootWindow(connection), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
  }

  bool Shows(const std::vector<Probe>& probes) const {
    for (const Probe& probe : probes)
      if (Pixel(probe.at.x, probe.at.y) != probe.colour) return false;
    return true;
  }

  // Polls every 100 us, for at most 10 s, until `done` holds.
  template <typename Condition>
  static bool WaitUntil(Condition done) {
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < limit) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }

  bool WaitForFirstFrame(const Program& program) const {
    return WaitUntil([&] { return Shows(program.firstFrame); });
  }

  pid_t Start(const Program& program) const {
    std::vector<std::string> arguments{program.path};
    arguments.insert(arguments.end(), program.arguments.begin(), program.arguments.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!program.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, program.directory.c_str());
    const pid_t pid =
        Spawn(arguments, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
};

XServer& Server() {
  static XServer server;
  return server;
}

bool Ready(benchmark::State& state) {
  if (Server().connection) return true;
  state.SkipWithError(Server().problem.c_str());
  return false;
}

// Starts the program and waits for its first frame; -1 (and the benchmark skipped) when it never shows.
pid_t StartShown(benchmark::State& state, const Program& program) {
  const pid_t pid = Server().Start(program);
  if (pid > 0 && Server().WaitForFirstFrame(program)) return pid;
  if (pid > 0) End(pid);
  state.SkipWithError("the program never showed its first frame");
  return -1;
}

// Processor time (user + system) of a process so far, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t afterName = line.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::vector<std::string> fields;
  std::string field;
  for (size_t i = afterName + 2; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ' ') {
      fields.push_back(field);
      field.clear();
    } else {
      field += line[i];
    }
  }
  // Fields after the name start at state (3); utime is 14, stime 15.
  if (fields.size() < 13) return 0;
  const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void StartToFirstFrame(benchmark::State& state, const Program& (*programOf)()) {
  if (!Ready(state)) return;
  const Program& program = programOf();
  for (auto _ : state) {
    const auto start = Clock::now();
    const pid_t pid = Server().Start(program);
    const bool shown = pid > 0 && Server().WaitForFirstFrame(program);
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (pid > 0) End(pid);
    if (!shown) {
      state.SkipWithError("the program never showed its first frame");
      return;
    }
    state.SetIterationTime(elapsed);
    // The next start must not see this window: wait until it is gone from the screen.
    XServer::WaitUntil([&] { return !Server().Shows(program.firstFrame); });
  }
}
BENCHMARK_CAPTURE(StartToFirstFrame, hello, &Hello)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, showcase, &Showcase)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// Target at most 100 ms: the main window of a log-in with something due.
void StartToFirstFrameOfKestrova2(benchmark::State& state) { StartToFirstFrame(state, &Kestrova2WithOneDueEvent); }
BENCHMARK(StartToFirstFrameOfKestrova2)
    ->Name("StartToFirstFrame/kestrova2_startup_one_due")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void IdleCpu(benchmark::State& state, const Program& (*programOf)()) {
  if (!Ready(state)) return;
  const Program& program = programOf();
  const pid_t pid = StartShown(state, program);
  if (pid < 0) return;
  constexpr double kIdleSeconds = 10;
  for (auto _ : state) {
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
    const double used = CpuSeconds(pid) - before;
    state.SetIterationTime(kIdleSeconds);
    state.counters["cpu_seconds"] = used;
    state.counters["cpu_percent"] = 100.0 * used / kIdleSeconds;
  }
  End(pid);
}
BENCHMARK_CAPTURE(IdleCpu, hello, &Hello)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, showcase, &Showcase)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void ClickToPresent(benchmark::State& state, const Program& (*programOf)()) {
  if (!Ready(state)) return;
  const Program& program = programOf();
  Display* x = Server().connection;
  const pid_t pid = StartShown(state, program);
  if (pid < 0) return;
  XTestFakeMotionEvent(x, DefaultScreen(x), program.click.x, program.click.y, CurrentTime);
  XSync(x, False);
  for (auto _ : state) {
    const std::vector<unsigned long> before = Server().Pixels(program.clickArea);
    const auto start = Clock::now();
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    const bool changed = XServer::WaitUntil([&] { return Server().Pixels(program.clickArea) != before; });
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!changed) {
      state.SkipWithError("the click changed nothing on the screen");
      break;
    }
    // Clicks closer together than the double-click time would be double clicks.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  End(pid);
}
BENCHMARK_CAPTURE(ClickToPresent, hello, &Hello)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToPresent, showcase, &Showcase)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
