/*
 * Defines the recipes from which a match's objects are built: splashes, balls, blocks, the two
 * sides, buffs and levels. A recipe receives an empty root, adds models and components to it and
 * connects them to each other and to the shared data. Those that use the data capture it by
 * reference and read its values when they run, so the data must outlive them. MakeTemplates stores
 * the results in the data, and the level recipe later picks up the block template from there.
 */
#include "content/game/arena_templates.h"

#include <string>

#include "content/game/arena_data.h"
#include "content/models/board/block_model.h"
#include "content/models/buffs/buff_models.h"
#include "content/models/effects/particle_effects.h"
#include "content/models/launchers/aim_line_look.h"
#include "content/models/launchers/aim_marker_model.h"
#include "content/models/launchers/ball_model.h"
#include "content/models/launchers/figure_model.h"
#include "content/models/launchers/sling_band.h"
#include "content/models/launchers/slingshot_model.h"
#include "content/scenery/board_frame.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation/scale_feedback.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/ai/tn_ai_controller.h"
#include "game/aim/tn_aim_controller.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/buffs/buff_bomb.h"
#include "game/buffs/buff_multiplier.h"
#include "game/buffs/buff_spring.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_generator.h"
#include "game/weapon/bullet.h"
#include "game/weapon/trajectory.h"
#include "game/weapon/weapon.h"

namespace content {
namespace {

using eng::Vec3;

/// Physics layers: balls meet blocks only.
constexpr int kBlockLayer = 1;
constexpr int kBallLayer = 2;

// The object is created under its parent before it is placed, so `local` is measured from the
// parent and moves along with it.
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, Vec3 local = Vec3(0)) {
  auto& child = eng::engine().CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  return child;
}

std::shared_ptr<eng::Template> MakeSplash(Side side) {
  return std::make_shared<eng::Template>("Splash", [side](eng::SceneObject& root) { BuildSplash(root, side); });
}

std::shared_ptr<eng::Template> MakeBall(ArenaData& data, Side side, const std::shared_ptr<eng::Template>& splash) {
  // `splash` is captured by value, so the ball's recipe shares ownership of it, while `data` is
  // only referred to.
  return std::make_shared<eng::Template>("Ball", [&data, side, splash](eng::SceneObject& root) {
    auto& body = root.AddComponent<eng::RigidBody>(data.values.ballMass);
    body.SetFreezeRotation(true);
    body.SetLayer(kBallLayer);
    // The mask names the block layer alone. The block's collider must stay on that layer, or balls
    // would fly through the board.
    body.SetCollisionMask(eng::LayerBit(kBlockLayer));
    root.AddComponent<eng::SphereCollider>(data.values.ballRadius);
    const BallModel model = BuildBall(root, side);
    auto& ball = root.AddComponent<game::Bullet>();
    ball._trailRenderer = model.trail;
    ball._renderer = model.body;
    // The model object is the one that carries the body's renderer, not the ball's root, which
    // holds the rigid body and the collider.
    ball._model = model.body->object();
    ball._prefabParticle = splash;
    ball._particleMissiline = model.boost;
  });
}

std::shared_ptr<eng::Template> MakeBlock(ArenaData& data) {
  return std::make_shared<eng::Template>("Block", [&data](eng::SceneObject& root) {
    // The root is the block's top centre, so its box hangs below it.
    root.AddComponent<eng::BoxCollider>(Vec3(1), Vec3(0, -0.5f, 0)).SetLayer(kBlockLayer);
    const BlockModel model = BuildBlock(root);
    const auto& materials = GetBlockMaterials();
    auto& block = root.AddComponent<game::Block>();
    block._rendererBlock = model.plain;
    block._grass = model.grass->object();
    // Both looks are listed here, the plain one and the grass, while `_rendererBlock` above refers
    // to the plain one alone.
    block._renderer = {model.plain, model.grass};
    block._defaultMaterial = materials.free;
    block._disableMaterial = materials.disabled;
    block._feedback = root.AddComponent<eng::ScaleFeedback>();
    // Blocks share the one look object and the one level manager by address, so a change of the
    // current look is seen by blocks that already exist.
    block._settings = &data.blockLook;
    block._levelManager = &data.levels;
    block._radius = data.values.paintRadius;
    block.blockSettings.countResources = data.values.goldPerBlock;
  });
}

/// The launcher on child 0 of a side: a figure and a slingshot, one of them shown by the
/// launcher look, and the point 2 above it where balls are armed.
game::Weapon& BuildLauncher(ArenaData& data, eng::SceneObject& side, Side team, Vec3 local,
                            std::shared_ptr<eng::Template> ball) {
  // Both side recipes call this before they add any other child, which is what makes the launcher
  // child 0. Keep that order when adding objects to a side.
  auto& launcher = Child(side, "Launcher", local);
  auto& weapon = launcher.AddComponent<game::Weapon>();
  weapon._settings = &data.launcherLook;
  weapon.prefabBullet = std::move(ball);
  // A child of the launcher, so it follows when the launcher moves or turns. The weapon, the
  // slingshot and the figure all receive this same point, so a ball is armed in one place
  // whichever model is shown.
  auto& spawn = Child(launcher, "SpawnBullet", Vec3(0, 2, 0));
  weapon.pointSpawnBullet = spawn;
  const eng::Color color = team == Side::Player ? palette::kPlayer : palette::kRival;
  auto& sling = Child(launcher, "Slingshot");
  BuildSlingshot(sling, color).ballPoint = spawn;
  weapon._modelSlingShot = sling;
  auto& human = Child(launcher, "Human");
  FigureModel figure = BuildFigure(human, color);
  // The figure takes hold of the spawn point before its animator and hands are passed to the
  // weapon.
  HoldBall(figure, spawn);
  weapon._modelHuman = human;
  weapon._animator = figure.animator;
  weapon._rigHand = figure.hands;
  return weapon;
}

std::shared_ptr<eng::Template> MakePlayerSide(ArenaData& data) {
  return std::make_shared<eng::Template>("Player", [&data](eng::SceneObject& root) {
    // The spawn point is (0.7, 0, -20.22): the launcher stands at world (0, 1, -25).
    auto& weapon = BuildLauncher(data, root, Side::Player, Vec3(-0.7f, 1, -4.78f), data.playerBall);
    auto& line = Child(weapon.object(), "AimLine");
    auto& dots = line.AddComponent<eng::LineRenderer>();
    StyleAimLine(dots, Side::Player);
    auto& trajectory = line.AddComponent<game::Trajectory>();
    trajectory._line = dots;
    weapon.trajectory = trajectory;
    // Read after the line is styled, so that the weapon gets the material the styling has left on
    // it.
    weapon.lineMaterial = dots.material;
    auto& shooting = weapon.object().AddComponent<game::TNWeaponController>();
    shooting.weaponSettings = &data.playerStats;
    shooting.uiManager = &data.ui;

    auto& marker = Child(root, "Marker", game::TNAimController::kRestPosition);
    // The marker is drawn with the same value the blocks take as their `_radius`, so tuning the
    // paint radius changes both together.
    BuildAimMarker(marker, data.values.paintRadius);
    auto& aim = marker.AddComponent<game::TNAimController>();
    aim._settings = &data.blockLook;
    aim._speedMove = data.values.playerMarkerSpeed;
    // One half width serves both sides of x = 0. With the default values the marker's range runs
    // from -8.5 to 8.5 in x and from -21.5 to 5.5 in z, the same for the default and the grass
    // look.
    const float x = data.values.markerHalfWidth;
    for (Vec3* low : {&aim._minPosDefault, &aim._minPosGrass}) *low = Vec3(-x, 0, data.values.markerNear);
    for (Vec3* high : {&aim._maxPosDefault, &aim._maxPosGrass}) *high = Vec3(x, 0, data.values.markerFar);
    shooting._target = aim;
  });
}

std::shared_ptr<eng::Template> MakeRivalSide(ArenaData& data) {
  return std::make_shared<eng::Template>("AI", [&data](eng::SceneObject& root) {
    // The spawn point is (0, 0, 9.5), under the launcher.
    auto& weapon = BuildLauncher(data, root, Side::Rival, Vec3(0, 1, 0), data.rivalBall);
    auto& ai = weapon.object().AddComponent<game::TNAiController>();
    ai.weaponSettings = &data.rivalStats;
    ai._playerManager = &data.players;
    ai._levelManager = &data.levels;
    ai._isProAi = true;
    // The position is relative to the side: from the spawn point at z = 9.5 the marker starts at z
    // = 9.5 - 17.5 = -8, halfway between the default limits -21.5 and 5.5.
    ai._target = Child(root, "Marker", Vec3(0, 0, -17.5f));
    ai._centerPoint = Child(root, "Center");
    const float x = data.values.markerHalfWidth;
    // These are the limits the player's marker gets too, so both sides aim over the same area.
    ai.minPosition = Vec3(-x, 0, data.values.markerNear);
    ai.maxPosition = Vec3(x, 0, data.values.markerFar);
  });
}

// Each buff recipe calls this on the component it has just added, so settings common to all buffs
// belong here. Both looks use the same zero spawn point.
void SetUpBuff(ArenaData& data, game::Buff& buff) {
  buff._settings = &data.blockLook;
  buff._pointSpawn = buff._pointSpawnGrass = Vec3(0, 0, 0);
}

std::shared_ptr<eng::Template> MakeBomb(ArenaData& data) {
  auto burst =
      std::make_shared<eng::Template>("BombBurst", [](eng::SceneObject& root) { BuildBombBurst(root, Side::Player); });
  // The burst's recipe is made once and captured by value, so all bombs from this recipe share it
  // and keep it alive.
  return std::make_shared<eng::Template>("Bomb", [&data, burst](eng::SceneObject& root) {
    BuildBomb(root);
    auto& bomb = root.AddComponent<game::BuffBomb>();
    SetUpBuff(data, bomb);
    // With the defaults, 3.4 against the paint radius of 2.05, a bomb's circle has about 2.75
    // times the area.
    bomb._radius = data.values.bombRadius;
    bomb._prefabEffect = burst;
  });
}

std::shared_ptr<eng::Template> MakeMultiplier(ArenaData& data, game::BuffMultiplier::Multiplier times) {
  // The pool keeps one list per name, so each factor needs its own, or a pooled x2 comes back as x5.
  const std::string name = "MultiplierX" + std::to_string(static_cast<int>(times));
  return std::make_shared<eng::Template>(name, [&data, times](eng::SceneObject& root) {
    auto& made = root.AddComponent<game::BuffMultiplier>();
    SetUpBuff(data, made);
    made._multiplier = times;
    made._prefabBullet = data.playerBall;
    made._localPositionSpawn = Vec3(0, 0.5f, 0);
    // Slot i of `_models` belongs to kFactors[i]: for a factor of 5 only slot 3 gets a real model.
    // The table needs an entry for each slot, and the enum's numeric values must equal the
    // factors, since both the comparison and the template's name use them.
    constexpr int kFactors[] = {2, 3, 4, 5, 8, 10};
    for (std::size_t i = 0; i < made._models.size(); ++i) {
      // Only the look of this buff's factor is built; the others stay empty.
      const bool shown = kFactors[i] == static_cast<int>(times);
      made._models[i] = shown ? BuildMultiplier(root, kFactors[i]) : Child(root, "Unused");
    }
  });
}

std::shared_ptr<eng::Template> MakeSpring(ArenaData& data) {
  return std::make_shared<eng::Template>("Spring", [&data](eng::SceneObject& root) {
    BuildSpring(root);
    SetUpBuff(data, root.AddComponent<game::BuffSpring>());
  });
}

}  // namespace

void MakeTemplates(ArenaData& data) {
  // A ball's recipe copies its splash pointer when it is made, so the splashes have to exist
  // first; in the other order the balls would keep empty pointers.
  data.playerSplash = MakeSplash(Side::Player);
  data.rivalSplash = MakeSplash(Side::Rival);
  data.playerBall = MakeBall(data, Side::Player, data.playerSplash);
  data.rivalBall = MakeBall(data, Side::Rival, data.rivalSplash);
  data.blockTemplate = MakeBlock(data);
  data.playerTemplate = MakePlayerSide(data);
  data.rivalTemplate = MakeRivalSide(data);
  auto bomb = MakeBomb(data);
  using Times = game::BuffMultiplier::Multiplier;
  // The same bomb template fills two of the six entries, so an even pick from the list yields a
  // bomb one time in three.
  data.buffTemplates = {bomb,
                        bomb,
                        MakeMultiplier(data, Times::X2),
                        MakeMultiplier(data, Times::X3),
                        MakeMultiplier(data, Times::X5),
                        MakeSpring(data)};
}

std::shared_ptr<eng::Template> MakeLevelTemplate(ArenaData& data, LevelTheme theme) {
  // The theme is captured by value and also names the template, so the recipe does not depend on
  // the loop that made it.
  return std::make_shared<eng::Template>(std::string(LevelThemeName(theme)), [&data, theme](eng::SceneObject& root) {
    auto& level = root.AddComponent<game::TNLevel>();
    auto& generator = root.AddComponent<game::TNLevelGenerator>();
    generator._prefabBlock = data.blockTemplate;
    generator.playerManager = &data.players;
    // The spawn points pair with the launcher offsets in the side recipes: 0.7 - 0.7 = 0 in x and
    // -20.22 - 4.78 = -25 in z. Changing one without the other moves the launcher.
    level.pointSpawnPlayer = Child(root, "SpawnPlayer", Vec3(0.7f, 0, -20.22f));
    level.pointSpawnAI = Child(root, "SpawnAI", Vec3(0, 0, 9.5f));
    // Every preset covers about 18 x 28 units, so one frame fits them all.
    auto& props = Child(root, "Props");
    BuildBoardFrame(props);
    BuildSidePlatforms(props);
    BuildLevelScenery(props, theme);
    level._objectProps = props;
    level._objectWater = Child(root, "Water");
    auto& particles = Child(root, "WinParticles", BoardLayout{}.center);
    BuildWinParticles(particles, {18, 28});
    // Switched off once built, so that the win effect stays hidden until the level has been won.
    particles.SetActive(false);
    level._particleSystem = particles;
  });
}

}  // namespace content
