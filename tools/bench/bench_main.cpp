// The game's benchmark. It plays every shipped puzzle level from its solution
// on the real puzzle screen (offscreen, on the virtual clock) and times each
// main tick, fills each effect pool and times the tick again, times the level
// start of every level, and measures a bare copy of the board area, the
// floor every other figure is given against ("x_blit": times the platform's
// copy, "x_memcpy": times a plain memcpy). Before that, on the wall clock, it
// counts how often still screens wake the program.
//
//   bash build.sh bench            (1920 x 1080)
//   build/bin/zl_bench --size=1024x768 --benchmark_filter=tick
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "board/layout.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "play/game_form.h"
#include "screens.h"
#include "shell/title.h"
#include "tests/level_replay.h"
#include "tools/common/copy_tree.h"
#include "tools/levelc/level_source.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Max(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The floor, in microseconds: one copy of the board area.
double floorBlit = 1, floorMemcpy = 1;

void Report(benchmark::State& state, const std::vector<double>& micros) {
  const double median = Median(micros);
  for (auto _ : state) state.SetIterationTime(median / 1e6);
  state.counters["max_us"] = Max(micros);
  state.counters["x_blit"] = median / floorBlit;
  state.counters["x_memcpy"] = median / floorMemcpy;
}

using tools::CopyTree;

struct Level {
  std::string name;
  tools::LevelSource source;
  int variant = 0;
};

std::vector<Level> ShippedLevels() {
  std::vector<Level> levels;
  const QDir sources(QStringLiteral(ZL_SOURCE_DIR) + "/data/levels");
  for (const QString& file : sources.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    Level l;
    l.name = QFileInfo(file).completeBaseName().toStdString();
    if (tools::IsPaddleLevelName(l.name)) continue;
    std::string error;
    if (!tools::LoadLevelSource(sources.filePath(file).toStdString(), l.source, error) ||
        !l.source.hasSolution)
      continue;
    l.variant = (l.name[0] == 'P' || l.name[0] == 'p') ? 1 : 0;
    levels.push_back(std::move(l));
  }
  return levels;
}

// --- The floor -----------------------------------------------------------------

void MeasureFloor() {
  const board::BoardGeometry g = board::LayOutBoard(platform::ScreenSize().width(),
                                                    platform::ScreenSize().height());
  const int w = 16 * g.tileSize, h = 15 * g.tileSize;
  platform::Surface from(w, h, 0x336699), to(w, h, 0);
  std::vector<double> blit, copy;
  for (int i = 0; i < 300; ++i) {
    auto a = Clock::now();
    platform::BitBlt(to, 0, 0, w, h, from, 0, 0, platform::SRCCOPY);
    benchmark::ClobberMemory();
    auto b = Clock::now();
    std::memcpy(to.Image().bits(), from.Image().constBits(), static_cast<size_t>(from.Image().sizeInBytes()));
    benchmark::ClobberMemory();
    auto c = Clock::now();
    blit.push_back(Micros(a, b));
    copy.push_back(Micros(b, c));
  }
  floorBlit = Median(blit);
  floorMemcpy = Median(copy);
  std::printf("Board %d x %d (tile %d): floor %.1f us (platform copy), %.1f us (memcpy)\n", w, h,
              g.tileSize, floorBlit, floorMemcpy);
}

void Floor(benchmark::State& state, bool memcpy) {
  const double v = memcpy ? floorMemcpy : floorBlit;
  Report(state, std::vector<double>{v});
}

// --- The main tick, replaying each level ----------------------------------------

void ReplayTicks(benchmark::State& state, const Level& level) {
  std::vector<double> ticks;
  if (!zltest::OpenLevel(level.name, level.variant)) {
    state.SkipWithError("the level did not open");
    return;
  }
  play::GameForm& f = play::TheGameForm();
  f.MainTimer->SetHandler([&] {
    const auto a = Clock::now();
    f.MainTimer_Timer();
    ticks.push_back(Micros(a, Clock::now()));
  });
  zltest::PlaySolution(level.source, level.variant);
  f.Unload();
  Report(state, ticks);
  state.counters["ticks"] = static_cast<double>(ticks.size());
}

// --- The effect pools, filled -------------------------------------------------------

using Fill = std::function<void(play::GameForm&)>;

void EmptyPools(play::GameForm& f) {
  f.SplashActive.fill(0);
  f.CrumbleActive.fill(0);
  f.PopActive.fill(0);
  f.SparkleActive.fill(0);
  f.BlastActive.fill(0);
}

void PoolTicks(benchmark::State& state, const Fill& fill) {
  if (!zltest::OpenLevel("1-01", 0)) {
    state.SkipWithError("the level did not open");
    return;
  }
  play::GameForm& f = play::TheGameForm();
  // Ticked here, by hand: the timer stays on (a tick of a stopped timer ends
  // before the effects), but the virtual clock never reaches it.
  f.MainTimer->SetHandler([] {});
  f.LevelHasWater = f.LevelHasBombs = f.LevelHasCrystals = true;
  std::vector<double> ticks;
  for (int i = 0; i < 200; ++i) {
    EmptyPools(f);
    fill(f);
    const auto a = Clock::now();
    f.MainTimer_Timer();
    ticks.push_back(Micros(a, Clock::now()));
  }
  EmptyPools(f);
  f.Unload();
  Report(state, ticks);
}

// Cells spread over the board, one per slot.
int CellX(int s) { return 2 + s % 14; }
int CellY(int s) { return 2 + (s / 14) % 13; }

const std::vector<std::pair<std::string, Fill>>& Pools() {
  static const std::vector<std::pair<std::string, Fill>> pools = {
      {"splashes_10", [](play::GameForm& f) {
         f.FloodSplashMode = false;
         for (int s = 1; s <= 10; ++s) {
           f.SplashSlot = static_cast<int16_t>(s);
           f.SX = static_cast<int16_t>(CellX(s));
           f.SY = static_cast<int16_t>(CellY(s));
           f.StartSplashDrops();
         }
       }},
      {"crate_pieces_150", [](play::GameForm& f) {
         for (int s = 1; s <= 150; ++s) {
           f.TargetX = CellX(s);
           f.TargetY = static_cast<int16_t>(CellY(s));
           f.StartCratePieces();
         }
       }},
      {"bubble_pops_150", [](play::GameForm& f) {
         for (int s = 1; s <= 150; ++s) f.StartBubblePop(CellX(s), CellY(s));
       }},
      {"sparkles_15", [](play::GameForm& f) {
         for (int s = 1; s <= 15; ++s) f.StartSparkle(CellX(s * 3), CellY(s * 3));
       }},
      {"blasts_150", [](play::GameForm& f) {
         for (int s = 1; s <= 150; ++s) f.StartBombBlast(CellX(s), CellY(s));
       }},
  };
  return pools;
}

// --- The level start -------------------------------------------------------------------

void StartLevels(benchmark::State& state, const Level& level) {
  if (!zltest::OpenLevel(level.name, level.variant)) {
    state.SkipWithError("the level did not open");
    return;
  }
  play::GameForm& f = play::TheGameForm();
  std::vector<double> starts;
  for (int i = 0; i < 7; ++i) {
    const auto a = Clock::now();
    f.StartLevel();
    starts.push_back(Micros(a, Clock::now()));
  }
  f.Unload();
  Report(state, starts);
}

// --- Still screens on the wall clock ---------------------------------------------

struct Idle {
  std::string screen;
  double wakeupsPerSecond = 0, cpuPercent = 0, mainCpuPercent = 0;
};

// The whole program's processor time, every thread (the tune's synthesiser
// runs in the sound library's own).
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The processor time of the thread the screens and their timers run on.
double MainThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// How long each still screen is watched (--still-seconds=N).
int stillMs = 3000;

// `then` runs once the screen shows (a mouse move, say).
Idle MeasureStill(const std::string& screen, platform::Form& form,
                  const std::function<void()>& then = {}) {
  form.Show();
  if (then) then();
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
  const int64_t before = platform::DriverWakeups();
  const double cpu = CpuSeconds(), mainCpu = MainThreadCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(stillMs, &loop, &QEventLoop::quit);
  loop.exec();
  const double seconds = wall.elapsed() / 1000.0;
  Idle idle{screen, (platform::DriverWakeups() - before) / seconds,
            100 * (CpuSeconds() - cpu) / seconds, 100 * (MainThreadCpuSeconds() - mainCpu) / seconds};
  form.Unload();
  return idle;
}

std::vector<Idle> idleFigures;

void IdleReport(benchmark::State& state, const Idle& idle) {
  for (auto _ : state) state.SetIterationTime(1);
  state.counters["wakeups_per_s"] = idle.wakeupsPerSecond;
  state.counters["cpu_pct"] = idle.cpuPercent;
  state.counters["main_cpu_pct"] = idle.mainCpuPercent;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1920, height = 1080;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--size=", 7) == 0)
      std::sscanf(argv[i] + 7, "%dx%d", &width, &height);
    else if (std::strncmp(argv[i], "--still-seconds=", 16) == 0)
      stillMs = 1000 * std::max(1, std::atoi(argv[i] + 16));
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // The offscreen platform's notes (it cannot raise windows) would drown the table.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg)
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  QApplication app(count, args.data());
  zellora::RegisterScreens();
  benchmark::Initialize(&count, args.data());

  QTemporaryDir dir;
  const QString built = QStringLiteral(ZL_BUILT_PROGRAM_DIR);
  for (const char* rel : {"images", "sounds", "levels", "resource", "zl-help"})
    CopyTree(built + "/" + rel, dir.path() + "/" + rel);
  QDir().mkpath(dir.path() + "/saved games");
  QFile::copy(built + "/zldata.new", dir.path() + "/zldata.new");
  QFile::copy(built + "/zldata.new", dir.path() + "/zldata.dat");
  platform::SetProgramFolder(dir.path().toStdString());
  platform::SetScreenSizeForTesting(width, height);
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) { return platform::vbOK; });
  platform::FixRandomSeed(12345);
  core::ResetSharedState();

  // Still screens first, on the wall clock: how often they wake the program.
  platform::StartTickDriver();
  idleFigures.push_back(MeasureStill("title", shell::TheTitle()));
  // A new player's saved game: the first tower open, no level played.
  core::SaveFilePath = dir.path().toStdString() + "/saved games/bench.sav";
  platform::WriteAllLines(core::SaveFilePath, {});
  idleFigures.push_back(MeasureStill("tower", choice::TheChooseTower()));
  idleFigures.push_back(MeasureStill("tower_mouse_on_sky", choice::TheChooseTower(), [] {
    choice::TheChooseTower().Backdrop->onMouseMove(0, 0, 1, 1);
  }));
  core::CurrentTower = 0;  // Tower One
  idleFigures.push_back(MeasureStill("level_grid", choice::TheChooseLevel2()));
  core::LevelPath = platform::AppPath("\\levels\\1-01.lev");
  core::LevelName = "1-01";
  idleFigures.push_back(MeasureStill("level_hero_still", play::TheGameForm()));

  platform::UseVirtualClock();
  core::ResetSharedState();
  MeasureFloor();

  for (const Idle& idle : idleFigures)
    benchmark::RegisterBenchmark(("idle/" + idle.screen).c_str(), IdleReport, idle)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("floor/platform_copy", Floor, false)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("floor/memcpy", Floor, true)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  static const std::vector<Level> levels = ShippedLevels();
  for (const Level& level : levels)
    benchmark::RegisterBenchmark(("tick/" + level.name).c_str(), ReplayTicks, level)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  for (const auto& [name, fill] : Pools())
    benchmark::RegisterBenchmark(("tick_pool/" + name).c_str(), PoolTicks, fill)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  for (const Level& level : levels)
    benchmark::RegisterBenchmark(("start/" + level.name).c_str(), StartLevels, level)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
