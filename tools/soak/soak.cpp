// The soak driver: plays the real screens with random keys and clicks on the
// virtual clock, and reports crashes, hangs, fatal errors and memory growth.
//
//   zl_soak [--events N] [--seed S] [--hang-seconds H] [--max-growth-mb M]
//
// The events are shared out over every screen in turn, twice round: each share starts
// with that screen shown afresh (with the shared state it needs), and the
// random keys and clicks may lead on to any other screen from there. Message
// boxes get a random one of their answers; modal dialogs get a few random
// events of their own. Memory growth is what the second round adds to what
// the first left. The run takes place in a copy of the built program folder.
// The exit status is 0 when nothing was found.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ceremony/choose_pimkin.h"
#include "ceremony/congrats_form.h"
#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "choice/level_stats.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "play/game_form.h"
#include "screens.h"
#include "shell/about_form.h"
#include "shell/change_password.h"
#include "shell/load_form.h"
#include "shell/manage_saves.h"
#include "shell/options_form.h"
#include "shell/password_form.h"
#include "shell/title.h"

namespace {

// What the driver is doing, for the report of a crash or a hang.
char g_doing[256] = "starting";
std::atomic<long long> g_event{0};
std::atomic<long long> g_lastProgressMs{0};

long long WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Doing(const std::string& what) {
  std::snprintf(g_doing, sizeof g_doing, "%s", what.c_str());
  g_lastProgressMs = WallMs();
}

void OnCrash(int sig) {
  char line[400];
  const int n = std::snprintf(line, sizeof line, "CRASH: signal %d at event %lld while %s\n", sig,
                              g_event.load(), g_doing);
  if (n > 0) (void)!write(2, line, static_cast<size_t>(n));
  _exit(2);
}

long RssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

struct Screen {
  const char* name;
  std::function<void()> show;
};

std::vector<platform::Form*> AllForms() {
  return {&shell::TheTitle(),         &shell::TheLoadForm(),        &shell::TheOptionsForm(),
          &shell::ThePasswordForm(),  &shell::TheChangePassword(),  &shell::TheManageSaves(),
          &shell::TheAboutForm(),     &ceremony::TheStoryForm(),    &ceremony::TheCongratsForm(),
          &ceremony::ThefrmChoosePimkin(), &ceremony::TheEndAnimation(), &choice::TheChooseTower(),
          &choice::TheChooseLevel2(), &choice::TheLevelStats(),     &play::TheGameForm(),
          &paddle::TheBreakoutForm()};
}

void UnloadAll() {
  for (platform::Form* f : AllForms())
    if (f->IsLoaded()) f->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The state a player has when a screen is reached by playing.
void SetPlayer() {
  core::PlayerName = "ann";
  core::SaveFilePath = platform::AppPath("\\saved games\\ann.sav");
  core::CurrentTower = 0;
  core::SelectedLevel = 1;
  core::TowerName = "Tower One: Enigma";
  core::TimesIndex = 1;
  core::LevelDone = false;
  core::GameWon = false;
  core::NewGameStarted = false;
}

void UseLevel(const char* name) {
  core::LevelName = name;
  core::LevelPath = platform::AppPath(std::string("\\levels\\") + name + ".lev");
}

std::vector<Screen> Screens() {
  return {
      {"title", [] { shell::TheTitle().Show(); }},
      {"new game", [] { core::NewGameStarted = true; shell::TheLoadForm().Show(); }},
      {"continue", [] { shell::TheLoadForm().Show(); }},
      {"options", [] { shell::TheOptionsForm().Show(); }},
      {"story", [] { ceremony::TheStoryForm().Show(); }},
      {"end story", [] { core::GameWon = true; ceremony::TheStoryForm().Show(); }},
      {"towers", [] { choice::TheChooseTower().Show(); }},
      {"level grid", [] { choice::TheChooseLevel2().Show(); }},
      // The preview opens over the level grid only.
      {"preview",
       [] {
         choice::TheChooseLevel2().Show();
         UseLevel("1-01");
         choice::TheLevelStats().ShowModal(&choice::TheChooseLevel2());
       }},
      {"puzzle", [] { UseLevel("1-01"); play::TheGameForm().Show(); }},
      {"puzzle 5-05", [] { UseLevel("5-05"); core::CurrentTower = 4; play::TheGameForm().Show(); }},
      {"paddle", [] { UseLevel("BB-01"); paddle::TheBreakoutForm().Show(); }},
      {"ceremony", [] { ceremony::TheCongratsForm().Show(); }},
      {"hero choice", [] { ceremony::ThefrmChoosePimkin().Show(); }},
      {"hero parade", [] { core::GameWon = true; ceremony::TheEndAnimation().Show(); }},
  };
}

class Driver {
 public:
  explicit Driver(uint32_t seed) : rng_(seed) {}

  // One random key, click, drag or wait on the window in front.
  void Event() {
    QWidget* window = Front();
    advance_ = Pick({10, 10, 30, 50, 100, 250, 1000});
    if (!window) return;
    const int kind = Pick({0, 0, 0, 1, 1, 2, 3});
    if (kind == 0) {
      static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                     Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                     Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                     Qt::Key_Backspace, Qt::Key_A,   Qt::Key_M,     Qt::Key_R,
                                     Qt::Key_1,      Qt::Key_F1,     Qt::Key_Q};
      const Qt::Key key = keys[Below(std::size(keys))];
      QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                            ? QApplication::focusWidget()
                            : window;
      Doing(std::string("key ") + std::to_string(key) + " on " + Name(window));
      if (Below(4) == 0) {
        QTest::keyPress(target, key);  // held for the wait that follows
        heldTarget_ = target;
        heldKey_ = key;
      } else {
        QTest::keyClick(target, key);
      }
    } else if (kind == 1 || kind == 2) {
      const QPoint at(static_cast<int>(Below(std::max(1, window->width()))),
                      static_cast<int>(Below(std::max(1, window->height()))));
      QWidget* child = window->childAt(at);
      QWidget* target = child ? child : window;
      const QPoint local = target->mapFrom(window, at);
      Doing("click at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " + Name(window));
      if (kind == 1)
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
      else
        QTest::mouseMove(target, local);
    } else {
      Doing("waiting on " + Name(window));
    }
  }

  // The virtual clock runs on; a held key is let go after it.
  void Advance() {
    Doing("ticking " + std::to_string(advance_) + " ms");
    platform::AdvanceClock(advance_);
    if (heldTarget_) {
      QWidget* target = heldTarget_;
      heldTarget_ = nullptr;
      if (target->isVisible()) QTest::keyRelease(target, heldKey_);
    }
  }

  void Forget() { heldTarget_ = nullptr; }

  static bool AnyWindow() { return Front() != nullptr; }

  int Answer(const platform::MsgBoxCall& call) {
    if (call.buttons == platform::MsgButtons::YesNo) return Below(2) ? platform::vbYes : platform::vbNo;
    return platform::vbOK;
  }

  // A modal dialog: a few events of its own, then it closes.
  void Modal(platform::Form& form) {
    const int events = static_cast<int>(Below(6));
    for (int i = 0; i < events && form.IsLoaded(); ++i) {
      Event();
      platform::AdvanceClock(advance_);
    }
  }

 private:
  size_t Below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }
  int Pick(std::initializer_list<int> values) { return *(values.begin() + Below(values.size())); }
  static std::string Name(QWidget* w) { return w->windowTitle().toStdString(); }

  // The window in front: the active one, else the last visible one.
  static QWidget* Front() {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->inherits("QMenu")) last = w;
    return last;
  }

  std::mt19937 rng_;
  int advance_ = 10;
  QWidget* heldTarget_ = nullptr;
  Qt::Key heldKey_ = Qt::Key_unknown;
};

// The spread of the events the sessions played.
struct SessionFigures {
  long least = 0, median = 0, most = 0, atOnce = 0;
  double mean = 0;
  std::vector<std::pair<std::string, long>> buckets;
};

SessionFigures Figures(std::vector<long> sessions) {
  SessionFigures f;
  const std::pair<long, const char*> bounds[] = {{1, "0-1"},   {4, "2-4"},   {9, "5-9"},
                                                 {19, "10-19"}, {49, "20-49"}, {-1, "50+"}};
  for (const auto& [upTo, label] : bounds) f.buckets.emplace_back(label, 0);
  if (sessions.empty()) return f;
  std::sort(sessions.begin(), sessions.end());
  f.least = sessions.front();
  f.most = sessions.back();
  f.median = sessions[sessions.size() / 2];
  long total = 0;
  for (long n : sessions) {
    total += n;
    if (n <= 1) ++f.atOnce;
    size_t b = 0;
    while (bounds[b].first >= 0 && n > bounds[b].first) ++b;
    ++f.buckets[b].second;
  }
  f.mean = static_cast<double>(total) / static_cast<double>(sessions.size());
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  long events = 10000;
  uint32_t seed = 1;
  long hangSeconds = 30;
  long maxGrowthMb = 64;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (opt == "--events") events = value;
    else if (opt == "--seed") seed = static_cast<uint32_t>(value);
    else if (opt == "--hang-seconds") hangSeconds = value;
    else if (opt == "--max-growth-mb") maxGrowthMb = value;
  }
#ifdef ZL_SANITIZE
  // The sanitizer build: every event takes several times as long, and freed
  // memory waits in the quarantine (256 MB) before it is handed out again.
  hangSeconds *= 4;
  maxGrowthMb += 256;
#endif
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  zellora::RegisterScreens();
  platform::UseVirtualClock();
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  platform::SetScreenSizeForTesting(1024, 768);
  platform::FixRandomSeed(seed);
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, OnCrash);

  // A copy of the program folder, with one saved game in it.
  QTemporaryDir folder;
  const QString built = ZL_PROGRAM_DIR;
  std::function<void(const QString&, const QString&)> copy = [&](const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (e.fileName() == "zellora" || e.fileName() == "saved games") continue;
      if (e.isDir()) copy(e.filePath(), to + "/" + e.fileName());
      else QFile::copy(e.filePath(), to + "/" + e.fileName());
    }
  };
  copy(built, folder.path());
  platform::SetProgramFolder(folder.path().toStdString());
  platform::MakeDir(platform::AppPath("\\saved games"));
  platform::WriteAllLines(platform::AppPath("\\saved games\\dir.txt"), {"Saved Games Directory"});
  const std::string fixtureSave = platform::AppPath("\\saved games\\ann.sav");
  const std::vector<std::string> fixtureLines = {"", "1-01", "1-02", "2-01"};
  platform::WriteAllLines(fixtureSave, fixtureLines);
  int restoredSaves = 0;

  Driver driver(seed);
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall& call) { return driver.Answer(call); });
  platform::SetModalResponder([&](platform::Form& form) { driver.Modal(form); });

  // The watchdog: an event whose handlers do not come back is a hang.
  g_lastProgressMs = WallMs();
  std::thread([hangSeconds] {
    while (true) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      if (WallMs() - g_lastProgressMs > hangSeconds * 1000) {
        std::fprintf(stderr, "HANG: no progress for %ld s at event %lld while %s\n", hangSeconds,
                     g_event.load(), g_doing);
        _exit(3);
      }
    }
  }).detach();

  const std::vector<Screen> screens = Screens();
  std::vector<std::string> fatals;
  int ends = 0;
  long rssWarm = 0, rssPeak = 0;
  // The events each session played: a session runs from a screen shown
  // afresh until the next one is.
  std::vector<long> sessions;
  long played = -1;
  const long perScreen = std::max(1L, events / (2 * static_cast<long>(screens.size())));
  for (long e = 0; e < events; ++e) {
    g_event = e;
    const bool fresh = e % perScreen == 0;
    try {
      if (fresh || platform::ProgramEnded() || !Driver::AnyWindow()) {
        if (platform::ProgramEnded()) ++ends;
        if (played >= 0) sessions.push_back(played);
        played = 0;
        driver.Forget();
        UnloadAll();
        // Unloading the screens may end the program once more (a screen
        // whose close ends it): only what the next session does counts.
        platform::ResetProgramEndedForTesting();
        // The random player may have deleted the fixture save in the
        // manager; the screens that play it need it back.
        if (!platform::FileExists(fixtureSave)) {
          platform::WriteAllLines(fixtureSave, fixtureLines);
          ++restoredSaves;
        }
        SetPlayer();
        const Screen& s = screens[static_cast<size_t>((e / perScreen) % static_cast<long>(screens.size()))];
        Doing(std::string("showing ") + s.name);
        s.show();
      }
      driver.Event();
      driver.Advance();
      ++played;
    } catch (const platform::FatalError& error) {
      fatals.push_back("event " + std::to_string(e) + ": " + error.what());
      driver.Forget();
      UnloadAll();
      platform::ResetProgramEndedForTesting();
    }
    if (e == events / 2) rssWarm = RssMb();
    rssPeak = std::max(rssPeak, RssMb());
  }
  if (played >= 0) sessions.push_back(played);
  UnloadAll();
  const long rssEnd = RssMb();
  const long growth = rssEnd - rssWarm;

  std::printf("Soak: %ld events over %zu screens, seed %u\n", events, screens.size(), seed);
  std::printf("  program ends (Quit and the like): %d\n", ends);
  std::printf("  fixture save put back after the player deleted it: %d\n", restoredSaves);
  const SessionFigures figures = Figures(sessions);
  std::printf("  sessions: %zu, events in each: least %ld, median %ld, mean %.1f, most %ld\n",
              sessions.size(), figures.least, figures.median, figures.mean, figures.most);
  std::printf("  sessions by events played:");
  for (const auto& [label, count] : figures.buckets) std::printf("  %s: %ld", label.c_str(), count);
  std::printf("\n");
  // Most sessions over at once means the driver restarts screens instead of
  // playing them.
  const bool brief = 2 * figures.atOnce > static_cast<long>(sessions.size());
  if (brief)
    std::printf("  MOST SESSIONS END AT ONCE: %ld of %zu played one event or none\n", figures.atOnce,
                sessions.size());
  std::printf("  memory: %ld MB after the first round, %ld MB after the second, %ld MB at the peak\n",
              rssWarm, rssEnd, rssPeak);
  std::printf("  fatal errors: %zu\n", fatals.size());
  for (const std::string& f : fatals) std::printf("    %s\n", f.c_str());
  const bool grew = growth > maxGrowthMb;
  if (grew) std::printf("  MEMORY GROWTH: %ld MB, more than %ld MB\n", growth, maxGrowthMb);
  std::fflush(stdout);
  _exit(fatals.empty() && !grew && !brief ? 0 : 1);
}
