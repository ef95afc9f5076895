/*
 * Boots the application, steps it frame by frame and takes it down again, until enough matches are
 * printed or the game stops moving. A step lets the player act, runs an engine frame and passes
 * the outcome to the match watch and the screen pictures. Time is kept in now_, which grows by one
 * frame length per step whatever the real clock says, so the stuck limits are in simulated
 * seconds. A quit destroys the application but keeps the save folder, the player, the clock and
 * the counters, and the loop then boots again.
 */
#include "runner.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/application.h"
#include "app/options.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "hands.h"
#include "match_watch.h"
#include "players.h"
#include "screens.h"

namespace playtest {
namespace {

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so afterwards the pattern is the path of the new folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
  return pattern;
}

double Milliseconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

Runner::Runner(Options options, std::ostream& out, std::unique_ptr<Player> player)
    : options_(std::move(options)), out_(out), player_(std::move(player)) {
  eng::Log::SetEcho(false);
  logSink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Info) return;
    if (level == eng::LogLevel::Error) ++errors_;
    std::fprintf(stderr, "%s: %.*s\n", level == eng::LogLevel::Error ? "error" : "warning",
                 static_cast<int>(line.size()), line.data());
  });
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = FreshFolder();
    // Marks the folder for removal in the destructor; one named in the options is left in place.
    ownDataDir_ = true;
  }
  std::filesystem::create_directories(dataDir_);
  // Set before Boot creates the application, since SDL reads the variable when its video starts.
  if (options_.draw) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!options_.screens.empty()) screens_ = std::make_unique<Screens>(options_.screens);
  if (!player_) player_ = MakePlayer(options_.player, options_.seed);
}

Runner::~Runner() {
  // The application goes first, while its folder and the log sink still exist. The sink captures
  // this, so it must not outlive the runner.
  Stop();
  eng::Log::RemoveSink(logSink_);
  eng::Log::SetEcho(true);
  std::error_code ignored;
  if (ownDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

void Runner::Boot() {
  eng::EngineConfig config;
  config.dataDir = dataDir_;
  config.assetsDir = app::FindAssets(std::filesystem::read_symlink("/proc/self/exe"));
  // Each start on the same save plays on with other dice, the same in every run.
  config.seed = options_.seed + 7919ULL * static_cast<std::uint64_t>(restarts_);
  config.simulatedFrameSeconds = 1.0 / options_.fps;
  app::ApplicationOptions run;
  run.window = options_.draw;
  run.input = true;
  run.display.offscreen = true;
  run.display.resizable = true;
  run.display.vsync = false;
  app_ = std::make_unique<app::Application>(std::move(config), run);
  auto& engine = app_->engine();
  // These three are built on the running engine, so they are made anew at each boot and released
  // in Stop before the engine shuts down.
  sight_ = std::make_unique<Sight>(engine);
  auto& input = engine.Get<eng::Input>();
  hands_ = std::make_unique<Hands>(input);
  watch_ = std::make_unique<MatchWatch>(engine, *sight_);
  if (!options_.draw) {
    // No window to follow the new size: the interface takes it as it is.
    resized_ = input.windowResized.Subscribe(
        [&engine](int width, int height) { engine.Get<eng::Ui>().SetScreenSize(eng::Vec2(width, height)); });
  }
  // A restarted game gets the full stuck time again, because now_ runs on across restarts.
  changedAt_ = now_;
  lastState_ = -1;
  lastScreen_ = Screen::Splash;
}

void Runner::Stop() {
  // Lets Step, Run and the destructor call this without knowing whether the game is already down.
  if (!app_) return;
  resized_.Disconnect();
  watch_.reset();
  hands_.reset();
  sight_.reset();
  app_->engine().Shutdown();
  app_.reset();
}

int Runner::Run() {
  std::optional<std::string> stuck;
  while (printed_ < options_.matches && !stuck) {
    if (!app_) Boot();
    Step();
    stuck = Stuck();
  }
  // Comes before the totals, so errors logged during shutdown still count towards the exit code.
  Stop();
  if (stuck) std::fprintf(stderr, "playtest: the game got stuck: %s\n", stuck->c_str());
  std::fprintf(stderr, "playtest: %d match(es), %d restart(s), %d error(s)\n", printed_, restarts_, errors_);
  return stuck || errors_ > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Runner::Step() {
  auto& engine = app_->engine();
  auto& input = engine.Get<eng::Input>();
  const double frameSeconds = 1.0 / options_.fps;
  player_->Act(*sight_, *hands_, now_);
  input.Poll();
  // In the background the host runs no frames and keeps the engine paused.
  if (input.minimized()) {
    engine.SetPaused(true);
    // The clock runs on in the background, so a player waiting by `now` can still see time pass.
    now_ += frameSeconds;
    return;
  }
  engine.SetPaused(false);
  const auto begin = std::chrono::steady_clock::now();
  engine.Frame();
  // Waits for the GPU, so the measured time covers the drawing and not just the issuing of
  // commands.
  if (options_.draw) glFinish();
  const double ms = Milliseconds(std::chrono::steady_clock::now() - begin);
  now_ += frameSeconds;

  if (auto target = watch_->TakeCountUpTarget()) {
    std::fprintf(stderr, "playtest: the result counts the experience to %d\n", *target);
  }
  if (auto done = watch_->AfterFrame(ms, errors_)) {
    out_ << done->ToJson().dump() << std::endl;
    ++printed_;
  }
  if (screens_) screens_->AfterFrame(engine, *sight_, now_);
  // Checked last, so a match that ends on the quitting frame is still printed. Stop destroys the
  // engine, so `engine` and `input` must not be used after it.
  if (engine.quitRequested() || input.closeRequested()) {
    Stop();
    player_->Restarted();
    ++restarts_;
  }
}

std::optional<std::string> Runner::Stuck() {
  if (!app_) return std::nullopt;
  if (watch_->inMatch()) {
    // Holds the idle timer at zero during a match, so the screen that follows starts with its full
    // 30 seconds.
    changedAt_ = now_;
    if (watch_->MatchSeconds() > kLongestMatch) return std::string("a match went on past 125 s");
    return std::nullopt;
  }
  const Screen screen = sight_->screen();
  const int state = static_cast<int>(watch_->state());
  // A window opened or closed over the same screen is a change too: the game answered.
  const std::size_t buttons = sight_->Buttons().size();
  if (screen != lastScreen_ || state != lastState_ || buttons != lastButtons_) {
    lastScreen_ = screen;
    lastState_ = state;
    lastButtons_ = buttons;
    changedAt_ = now_;
  }
  // With the last change at 40 s, the game counts as stuck once the clock is past 70 s.
  if (now_ - changedAt_ > kStuckSeconds) return std::string("nothing changed on the ") + NameOf(screen) + " screen";
  return std::nullopt;
}

}  // namespace playtest
