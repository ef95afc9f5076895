/*
 * Builds a whole match in memory and lets tests drive it in simulated time. The Arena constructor
 * adds the engine services, loads an empty scene, makes the templates, wires the data assets and
 * creates the scene objects, in that order, because the later steps copy template handles made by
 * the earlier ones. Components are given the addresses of Arena's own members, so those members
 * must outlive the engine's objects. A test then calls StartMatch, steps frames through the engine
 * or RunUntil, and reads what was recorded in landings, states, the fake interface and the fake
 * services.
 */
#include "arena_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace arena {
namespace {

// The frame length is the reciprocal of the rate, so 60 fps gives about 0.0167 s a frame. The rate
// must not be zero.
eng::EngineConfig ConfigFor(const ArenaOptions& options) {
  eng::EngineConfig config;
  config.simulatedFrameSeconds = 1.0 / options.fps;
  return config;
}

/// The impact effect of a landing: it notes where it was made.
struct Splash : eng::Component {
  // In log(log) the outer name is the member and the inner one the parameter. The member is a
  // reference, so the list must outlive each splash.
  explicit Splash(std::vector<Landing>& log) : log(log) {}
  void OnCreate() override { log.push_back({transform().position(), engine().time().time()}); }
  std::vector<Landing>& log;
};

/// An interface element with an image; only a raycast target hides the board from touches.
eng::SceneObject& Element(const char* name, eng::Transform* parent, Vec2 anchor, Vec2 size, bool target) {
  auto& element = eng::ui::CreateElement(name, parent);
  element.GetComponent<eng::ui::RectTransform>()->Place(anchor, Vec2(0), size);
  element.AddComponent<eng::ui::Image>().raycastTarget = target;
  return element;
}

// The offset is relative to the parent. Children keep meaning by order and by name: LauncherOf
// takes the first child of a side, and Marker looks one up by its name.
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, Vec3 local) {
  auto& child = eng::engine().CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  return child;
}

}  // namespace

// Each comparison adds 0 or 1 and must match the whole string, so calls of start, complete, start
// give 2 for "start". With no calls the result is 0.
int FakeServices::Count(const std::string& kind) const {
  int count = 0;
  for (auto& call : calls) count += call.kind == kind;
  return count;
}

// Needs gameManager, which WireAssets sets before any frame runs. The listener stops the clock on
// completion, so a match won early is not ended a second time by its timer.
void FakeUi::Init() {
  ++inits;
  stateListener = gameManager->OnUpdateGameState.Subscribe([this](TNGameState state) {
    if (state == TNGameState::LevelComplete) clock.StopTimer();
  });
}

// Notes the start in engine time, the same time base as matchEndedAt and the landings, so tests
// can subtract one from another. The clock's end leads to LevelTimeCompleted.
void FakeUi::StartLevel(int seconds) {
  clockStartedAt = eng::engine().time().time();
  clock.StartTimer(seconds);
  clockEnd = clock.handleEndTimer.Subscribe([this] { LevelTimeCompleted(); });
}

// A match that is already complete is left alone, so matchEndedAt keeps its -1 after an early win.
// The time is noted before the state changes, so listeners to the change already see it.
void FakeUi::LevelTimeCompleted() {
  if (gameManager->CurrentGameState() == TNGameState::LevelComplete) return;
  matchEndedAt = eng::engine().time().time();
  gameManager->SetGameState(TNGameState::LevelComplete);
}

// The switch is recorded even when there is no joystick to pass it to.
void FakeUi::SetStateJoystick(bool enabled) {
  joystickSwitches.push_back(enabled);
  if (joystick) joystick->SetEnabled(enabled);
}

Arena::Arena(ArenaOptions chosen) : options(chosen), engine(ConfigFor(chosen)) {
  // The save file lives in the temporary folder, which is declared before the engine and so exists
  // by now and is destroyed after it.
  engine.Add(std::make_unique<eng::SaveData>(folder / "save.json"));
  input = &engine.Add(std::make_unique<eng::Input>());
  engine.Add(std::make_unique<eng::Ui>());
  haptics = &engine.Add(std::make_unique<eng::Haptics>());
  engine.Add(std::make_unique<eng::Physics>());
  engine.scenes().Register({"Game", "", [](eng::Scene&) {}});
  engine.scenes().LoadNow("Game");
  // Stored before the scene objects are made, so whatever reads the flag during start-up finds it.
  if (options.tutorialDone) engine.Get<eng::SaveData>().SetBool("Lm_Tutorial", true);
  MakeTemplates();
  MakeBuffTemplates();
  WireAssets();
  MakeScene();
  // Subscribed before Boot runs the first frame, so the states the loader passes through are
  // recorded as well.
  stateRecorder_ = gameManager.OnUpdateGameState.Subscribe([this](TNGameState state) { states.push_back(state); });
}

// The destructor body runs before members are destroyed, so components are shut down while the
// assets, landings and connections they refer to still exist.
Arena::~Arena() { engine.Shutdown(); }

// The builders capture this and hand out member addresses, which is one reason the Arena must stay
// where it was built. WireAssets copies the finished handles, so this has to run before it.
void Arena::MakeTemplates() {
  splashTemplate = std::make_shared<eng::Template>(
      "Splash", [this](eng::SceneObject& root) { root.AddComponent<Splash>(landings); });
  blockTemplate = std::make_shared<eng::Template>("Block", [this](eng::SceneObject& root) {
    root.AddComponent<eng::BoxCollider>(Vec3(1)).SetLayer(kBlockLayer);
    auto& look = root.AddComponent<eng::MeshRenderer>();
    auto& block = root.AddComponent<game::Block>();
    block._rendererBlock = look;
    block._renderer = {look};
    block._grass = Child(root, "Grass", Vec3(0));
    block._defaultMaterial = freeMaterial;
    block._disableMaterial = disabledMaterial;
    block._settings = &blockLook;
    block._levelManager = &levels;
    // The radius comes from the options: the default 2.05 reaches blocks two steps away, while a
    // value below one step leaves the neighbours unpainted.
    block._radius = options.paintRadius;
  });
  ballTemplate = std::make_shared<eng::Template>("Ball", [this](eng::SceneObject& root) {
    auto& body = root.AddComponent<eng::RigidBody>(1.0f);
    body.SetFreezeRotation(true);
    body.SetLayer(kBallLayer);
    // The mask holds the block layer alone, so balls in the air together, such as the two copies
    // of a split, do not knock each other off course.
    body.SetCollisionMask(eng::LayerBit(kBlockLayer));
    root.AddComponent<eng::SphereCollider>(0.3f);
    auto& ball = root.AddComponent<game::Bullet>();
    ball._prefabParticle = splashTemplate;
    ball._particleMissiline = Child(root, "Boost", Vec3(0));
  });
  playerTemplate = std::make_shared<eng::Template>("Player", [this](eng::SceneObject& root) {
    // The launcher must be the first child, since LauncherOf fetches child 0. With an unrotated
    // root on the level's SpawnPlayer point, (0.7, 0, -20.22), it stands at (0, 1, -25).
    auto& launcher = Child(root, "Launcher", Vec3(-0.7f, 1, -4.78f));
    auto& weapon = launcher.AddComponent<game::Weapon>();
    weapon._settings = &launcherLook;
    weapon.prefabBullet = ballTemplate;
    weapon.pointSpawnBullet = Child(launcher, "SpawnBullet", Vec3(0, 2, 0));
    auto& shooting = launcher.AddComponent<game::TNWeaponController>();
    shooting.weaponSettings = &playerStats;
    shooting.uiManager = &ui;
    // Arena::Marker finds this child by its name, so the two strings must stay equal.
    auto& marker = Child(root, "Marker", game::TNAimController::kRestPosition);
    auto& aim = marker.AddComponent<game::TNAimController>();
    aim._settings = &blockLook;
    aim._speedMove = 14;
    // Default and grass limits are the same, so the chosen look does not change the reach. They
    // are the outermost block centres of a 28 x 18 board with step 1: x from -8.5 to 8.5, z from
    // -21.5 to 5.5.
    for (Vec3* low : {&aim._minPosDefault, &aim._minPosGrass}) *low = Vec3(-8.5f, 0, -21.5f);
    for (Vec3* high : {&aim._maxPosDefault, &aim._maxPosGrass}) *high = Vec3(8.5f, 0, 5.5f);
    shooting._target = aim;
  });
  aiTemplate = std::make_shared<eng::Template>("AI", [this](eng::SceneObject& root) {
    // First child again, for LauncherOf.
    auto& launcher = Child(root, "Launcher", Vec3(0, 1, 0));
    auto& weapon = launcher.AddComponent<game::Weapon>();
    weapon._settings = &launcherLook;
    weapon.prefabBullet = ballTemplate;
    weapon.pointSpawnBullet = Child(launcher, "SpawnBullet", Vec3(0, 2, 0));
    auto& ai = launcher.AddComponent<game::TNAiController>();
    ai.weaponSettings = &aiStats;
    ai._playerManager = &players;
    ai._levelManager = &levels;
    ai._isProAi = options.proAi;
    // From the SpawnAI point at z 9.5 an unrotated root puts this marker at 9.5 - 17.5 = -8, the
    // middle of the board.
    ai._target = Child(root, "Marker", Vec3(0, 0, -17.5f));
    ai._centerPoint = Child(root, "Center", Vec3(0));
    ai.minPosition = Vec3(-8, 0, -21);
    ai.maxPosition = Vec3(8, 0, 5);
  });
  levelTemplate = std::make_shared<eng::Template>("Level", [this](eng::SceneObject& root) {
    auto& level = root.AddComponent<game::TNLevel>();
    auto& generator = root.AddComponent<game::TNLevelGenerator>();
    generator._prefabBlock = blockTemplate;
    generator.playerManager = &players;
    level.pointSpawnPlayer = Child(root, "SpawnPlayer", Vec3(0.7f, 0, -20.22f));
    level.pointSpawnAI = Child(root, "SpawnAI", Vec3(0, 0, 9.5f));
    level._objectProps = Child(root, "Props", Vec3(0));
    level._objectWater = Child(root, "Water", Vec3(0));
    level._particleSystem = Child(root, "WinParticles", Vec3(0));
  });
}

void Arena::MakeBuffTemplates() {
  // Sets the fields common to the buffs. The builders below capture this lambda by value, because
  // it is a local that is gone once the function returns.
  auto buff = [this](game::Buff& made) {
    made._settings = &blockLook;
    made._pointSpawn = made._pointSpawnGrass = Vec3(0, 0.6f, 0);
  };
  bombTemplate = std::make_shared<eng::Template>("Bomb", [this, buff](eng::SceneObject& root) {
    auto& bomb = root.AddComponent<game::BuffBomb>();
    buff(bomb);
    bomb._radius = 3.4f;
    bomb._prefabEffect = splashTemplate;
  });
  springTemplate = std::make_shared<eng::Template>(
      "Spring", [buff](eng::SceneObject& root) { buff(root.AddComponent<game::BuffSpring>()); });
  // Makes one template per factor; the factor is copied into the builder, so the three templates
  // stay independent.
  auto multiplier = [this, buff](const char* name, game::BuffMultiplier::Multiplier times) {
    return std::make_shared<eng::Template>(name, [this, buff, times](eng::SceneObject& root) {
      auto& made = root.AddComponent<game::BuffMultiplier>();
      buff(made);
      made._multiplier = times;
      made._prefabBullet = ballTemplate;
      made._localPositionSpawn = Vec3(0, 0.5f, 0);
      // Fills every slot of _models, however many the component declares, so none is left without
      // an object.
      for (std::size_t i = 0; i < made._models.size(); ++i) made._models[i] = Child(root, "Model", Vec3(0));
    });
  };
  x2Template = multiplier("BuffX2", game::BuffMultiplier::Multiplier::X2);
  x3Template = multiplier("BuffX3", game::BuffMultiplier::Multiplier::X3);
  x5Template = multiplier("BuffX5", game::BuffMultiplier::Multiplier::X5);
}

// The two player names must differ, because Owned counts blocks by name. Pointers here refer to
// members, so this needs no order among the assets, but the side and level templates must already
// exist.
void Arena::WireAssets() {
  playerData.name = "PlayerData";
  playerData.playerName = "Player";
  playerData.loadCountGold = true;
  aiData.name = "BotData";
  aiData.playerName = "Bot";
  playerData.playerColorBlock = std::make_shared<eng::Material>();
  aiData.playerColorBlock = std::make_shared<eng::Material>();
  playerSide.currentPlayer = &playerData;
  playerSide._isLocalPlayer = true;
  playerSide._levelsBoard = &ladder;
  aiSide.currentPlayer = &aiData;
  players.name = "TNPlayerManager";
  players._playerControllers = {&playerSide, &aiSide};
  players.prefabPlayer = playerTemplate;
  players.prefabAI = aiTemplate;
  players.uiManager = &ui;

  float half = options.step * 0.5f;
  preset._settings = &blockLook;
  preset._sizeGridDefautl = preset._sizeGridGrass = {options.rows, options.columns};
  preset._sizeCellDefault = preset._sizeCellGrass = Vec3(options.step, 1, options.step);
  preset._offsetDefault = preset._offsetGrass = Vec3(options.step, 0, options.step);
  // Centre of the first block, placed so that the grid is centred on x 0 and z -8. For 4 rows, 5
  // columns and step 1 it is (-2, -0.5, -9.5), and the last row is at z -6.5. With blocks one unit
  // high, y -0.5 puts their top faces at 0.
  Vec3 start(-half * static_cast<float>(options.columns - 1), -0.5f, -8 - half * static_cast<float>(options.rows - 1));
  preset._startPosition = preset._startPositionGrass = start;
  levels._levels = {levelTemplate};
  levels._presetGenerators = {&preset};
  levels.playerManager = &players;

  playerStats.SpeedReload = 0.7f;
  aiStats.SpeedReload = 1.2f;
  aiStats.BalloonSpeed = 3;
  ladder._levels = {{{}, "Wood", 0}, {{}, "Bronze", 100}, {{}, "Silver", 250}};

  gameManager.levelManager = &levels;
  gameManager.uiManager = &ui;
  gameManager.playerManager = &players;
  gameManager.levelsBoard = &ladder;
  gameManager._blockSettings = &blockLook;
  gameManager._playerSettings = &launcherLook;
  gameManager.matchServices = &services;
  ui.gameManager = &gameManager;
}

void Arena::MakeScene() {
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<eng::ui::Canvas>();
  // A button in the bottom left corner, 100 pixels square.
  Element("Button", &canvas.transform(), Vec2(0, 0), Vec2(100, 100), true);
  // Neither the circle nor the stick is a raycast target, so touches that fall on them still reach
  // the board.
  auto& circle = Element("Joystick", &canvas.transform(), Vec2(0.5f, 0.5f), Vec2(200, 200), false);
  Element("Stick", &circle.transform(), Vec2(0.5f, 0.5f), Vec2(80, 80), false);
  auto& joystick = circle.AddComponent<game::JoystickVirtual>();
  joystick._lerpDirection = 8;
  ui.joystick = joystick;

  // Made inactive, so that their handlers run once their references are set.
  auto& flow = engine.CreateObject("LevelController");
  flow.SetActive(false);
  auto& controller = flow.AddComponent<game::LevelController>();
  controller._playerManager = &players;
  controller._levelManager = &levels;
  controller._uiManager = &ui;
  controller._gameUI = &ui;
  levelController = controller;
  flow.SetActive(true);

  if (options.withBuffManager) {
    auto& holder = engine.CreateObject("Buffs");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<game::BuffManager>();
    manager._timeSpawnBuff = options.buffSeconds;
    // The bomb is listed twice, which gives it two chances in six under an even draw.
    manager._randomBuff = {bombTemplate, bombTemplate, x2Template, x3Template, x5Template, springTemplate};
    manager._gameManager = &gameManager;
    manager._levelManager = &levels;
    buffManager = manager;
    holder.SetActive(true);
  }

  auto& loader = engine.CreateObject("GameLoader");
  // The manager is set after the component is added to an active object, but still before Boot
  // runs the first frame.
  loader.AddComponent<game::TNGameLoader>().gameManager = &gameManager;
}

// A repeated call does nothing, so StartMatch can follow an explicit Boot without running the
// loader's frame twice.
void Arena::Boot() {
  if (booted_) return;
  booted_ = true;
  engine.RunFrames(1);
}

void Arena::StartMatch() {
  Boot();
  gameManager.StartGame();
  engine.RunFrames(1);
}

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame. The frame count is cut to a whole number: 0.5 s at 60 fps is 30 frames,
// and 0.01 s is none, which leaves a single check.
bool Arena::RunUntil(const std::function<bool()>& condition, double seconds) {
  int frames = static_cast<int>(seconds * options.fps);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    engine.Frame();
  }
  return condition();
}

game::TNLevel& Arena::Level() {
  auto* level = levels.CurrentLoadLevel();
  if (!level) throw std::logic_error("no level");
  return *level;
}

std::vector<game::Block*> Arena::Blocks() {
  std::vector<game::Block*> blocks;
  for (auto& block : Level().CurrentBlocks()) blocks.push_back(block.Get());
  return blocks;
}

// Blocks are indexed row by row: with 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9. An index
// outside the list throws, but a column past the row's end lands in the next row, so column 4 of
// row 0 is column 0 of row 1.
game::Block& Arena::BlockAt(int row, int column) {
  return *Level().CurrentBlocks().at(static_cast<std::size_t>(row * options.columns + column));
}

// Throws if the side has not been spawned, so the accessors below fail with a clear message when
// used before a match.
static eng::SceneObject& LauncherOf(eng::Transform* side) {
  if (!side) throw std::logic_error("no side object");
  return side->GetChild(0).object();
}

game::Weapon& Arena::PlayerWeapon() { return *LauncherOf(players.GetPlayer()).GetComponent<game::Weapon>(); }
game::TNWeaponController& Arena::Shooting() {
  return *LauncherOf(players.GetPlayer()).GetComponent<game::TNWeaponController>();
}
game::TNAimController& Arena::Marker() {
  return *players.GetPlayer()->Find("Marker")->object().GetComponent<game::TNAimController>();
}
game::Weapon& Arena::AiWeapon() { return *LauncherOf(players.GetAI()).GetComponent<game::Weapon>(); }
game::TNAiController& Arena::Ai() { return *LauncherOf(players.GetAI()).GetComponent<game::TNAiController>(); }

// Side 0 is the player; any other value means the AI.
int Arena::Owned(int side) {
  return players.GetCountBlockFromPlayer(side == 0 ? playerData.playerName : aiData.playerName);
}

void Arena::Touch(Vec2 at) { input->InjectPointer({eng::PointerEvent::Kind::Down, at, 0}); }
void Arena::Drag(Vec2 at) { input->InjectPointer({eng::PointerEvent::Kind::Move, at, 0}); }
void Arena::Release(Vec2 at) { input->InjectPointer({eng::PointerEvent::Kind::Up, at, 0}); }

// Costs one simulated second, which also runs on the match clock. The ball is read before the shot
// so that the result is the one that was armed; it is a raw pointer, not to be used after the ball
// ends.
game::Bullet* Arena::FireAt(int side, Vec3 target) {
  game::Weapon& weapon = side == 0 ? PlayerWeapon() : AiWeapon();
  weapon.Target()->SetPosition(target);
  weapon.StartAim(0, false, false);
  // A second turns the launcher onto the marker and pulls the ball back.
  engine.RunFor(1);
  game::Bullet* ball = weapon.CurrentBullet();
  weapon.Shot();
  return ball;
}

// Bypasses the weapon: the ball is made in place, set up by Init and only then shot.
game::Bullet& Arena::LaunchBall(Vec3 position, Vec3 velocity, int bounces, bool split) {
  auto& made = engine.Instantiate(*ballTemplate, position, eng::LookRotation(velocity));
  auto& ball = *made.GetComponent<game::Bullet>();
  ball.Init(&playerSide, bounces, split, false, nullptr);
  float speed = glm::length(velocity);
  // Splits the velocity into direction and speed: (0, -3, 0) becomes (0, -1, 0) at 3. A zero
  // velocity takes +z as its direction, which avoids dividing by zero.
  ball.Shot(speed > 0 ? velocity / speed : Vec3(0, 0, 1), speed);
  return ball;
}

}  // namespace arena
