// The platform on a real X server (its own Xvfb): build/hello with the sdl screen.
//   StartToFirstFrame  process start until the child's colour is on the X screen
//   IdleCpu            processor time of hello idling 10 s with its 100 ms timer (cpu_percent)
//   ClickToPresent     an injected click (XTest) until the new colour is on the X screen
// The X screen is read with XGetImage of one pixel at the child's centre.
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
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr unsigned long kBlue = 0x0000FF;
constexpr unsigned long kRed = 0xFF0000;
// hello centres its child on the screen.
constexpr int kCentreX = kScreenWidth / 2;
constexpr int kCentreY = kScreenHeight - 1 - kScreenHeight / 2;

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

  // Waits (polling every 100 us, at most 10 s) for the centre pixel to become `colour`.
  bool WaitForCentre(unsigned long colour) const {
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < limit) {
      if (Pixel(kCentreX, kCentreY) == colour) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }

  pid_t StartHello() const {
    return Spawn({KESTROVA_HELLO_PATH}, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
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

void StartToFirstFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    const auto start = Clock::now();
    const pid_t hello = Server().StartHello();
    const bool shown = Server().WaitForCentre(kBlue);
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    End(hello);
    if (!shown) {
      state.SkipWithError("hello never showed its colour");
      return;
    }
    state.SetIterationTime(elapsed);
    // The next start must not see this window: wait until it is gone from the screen.
    while (Server().Pixel(kCentreX, kCentreY) == kBlue) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void IdleCpu(benchmark::State& state) {
  if (!Ready(state)) return;
  const pid_t hello = Server().StartHello();
  if (!Server().WaitForCentre(kBlue)) {
    End(hello);
    state.SkipWithError("hello never showed its colour");
    return;
  }
  constexpr double kIdleSeconds = 10;
  for (auto _ : state) {
    const double before = CpuSeconds(hello);
    std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
    const double used = CpuSeconds(hello) - before;
    state.SetIterationTime(kIdleSeconds);
    state.counters["cpu_seconds"] = used;
    state.counters["cpu_percent"] = 100.0 * used / kIdleSeconds;
  }
  End(hello);
}
BENCHMARK(IdleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void ClickToPresent(benchmark::State& state) {
  if (!Ready(state)) return;
  Display* x = Server().connection;
  const pid_t hello = Server().StartHello();
  if (!Server().WaitForCentre(kBlue)) {
    End(hello);
    state.SkipWithError("hello never showed its colour");
    return;
  }
  XTestFakeMotionEvent(x, DefaultScreen(x), kCentreX, kCentreY, CurrentTime);
  XSync(x, False);
  unsigned long expected = kRed;
  for (auto _ : state) {
    const auto start = Clock::now();
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    const bool changed = Server().WaitForCentre(expected);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!changed) {
      state.SkipWithError("the click changed nothing on the screen");
      break;
    }
    expected = expected == kRed ? kBlue : kRed;
    // Clicks closer together than the double-click time would be double clicks.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  End(hello);
}
BENCHMARK(ClickToPresent)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
