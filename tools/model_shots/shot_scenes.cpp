/*
 * Builds the scenes for the model pictures: each public function places a camera, light and
 * models, then advances simulated time so that animations, particles and trails reach the moment
 * to be shown. The engine needs a renderer and an open scene beforehand, because the lighting
 * writes into the renderer's environment. Launcher comes before Figure, Slingshot and AimLine,
 * which work from the ball point it creates. How long an effect has run depends on where its
 * creation stands among the calls that advance time, so reordering those steps changes the
 * picture.
 */
#include "shot_scenes.h"

#include <cmath>

#include "content/models/board/block_model.h"
#include "content/models/buffs/buff_models.h"
#include "content/models/effects/particle_effects.h"
#include "content/models/launchers/aim_line_look.h"
#include "content/models/launchers/aim_marker_model.h"
#include "content/models/launchers/ball_model.h"
#include "content/models/launchers/figure_model.h"
#include "content/models/launchers/sling_band.h"
#include "content/models/launchers/slingshot_model.h"
#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/scenery/board_frame.h"
#include "content/scenery/match_lighting.h"
#include "content/scenery/props/props.h"
#include "content/scenery/sea.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/mesh_builder.h"

namespace shots {
namespace {

using content::Side;
using eng::Vec3;

// Uses the match's own camera; CloseCamera sets up the same sun and environment around a camera of
// its own, so a scene calls one or the other.
void Lights(eng::Engine& engine) {
  content::BuildMatchCamera(engine.CreateObject("Camera"));
  content::BuildSun(engine.CreateObject("Sun"));
  content::ApplyMatchEnvironment(engine.Get<eng::Renderer>().environment);
}

/// A close-up camera looking at `target` from `from`.
void CloseCamera(eng::Engine& engine, const Vec3& from, const Vec3& target, float fov = 32) {
  auto& object = engine.CreateObject("Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition(from);
  // The view direction is the difference of the two points, so they must not coincide.
  object.transform().SetRotation(eng::LookRotation(target - from));
  auto& camera = object.AddComponent<eng::Camera>();
  camera.fieldOfView = fov;
  camera.nearClip = 0.5f;
  camera.clearColor = content::palette::kSeaDeep;
  content::BuildSun(engine.CreateObject("Sun"));
  content::ApplyMatchEnvironment(engine.Get<eng::Renderer>().environment);
}

/// Who owns the cell: the player's side spreads up from the near edge, the rival's down from
/// the far one, in ragged blobs as after a minute of play. 0 free, 1 player, 2 rival.
int Owner(int column, int row) {
  const float x = static_cast<float>(column);
  const float z = static_cast<float>(row);
  // Stays between -3.8 and 3.8, the sum of the two amplitudes, and so bends the borders below by
  // less than four rows.
  const float wobble = 2.2f * std::sin(x * 0.7f + z * 0.3f) + 1.6f * std::sin(x * 0.23f - z * 0.61f + 1.3f);
  // Rows up to 5 are the player's in every column, and rows from 24 on the rival's; between them
  // the wobble decides. Column 0, row 0 has a wobble of about 1.54, which is below 9, so it
  // returns 1.
  if (z + wobble < 9) return 1;
  if (z - wobble > 19.5f) return 2;
  // The product of two sines comes near 1 only in small spots, which scatters a few owned cells
  // over the free middle. The rival's test comes first and wins where both would hold.
  if (std::sin(x * 1.3f) * std::sin(z * 0.9f) > 0.82f) return 2;
  if (std::sin(x * 0.9f + 2) * std::sin(z * 1.1f + 1) > 0.85f) return 1;
  return 0;
}

void Board(eng::Engine& engine, const content::BoardLayout& layout) {
  const auto& materials = content::GetBlockMaterials();
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      auto& block = engine.CreateObject("Block");
      // The half step aims at the middle of a cell: ten columns of step 1 across a width of 10,
      // centred on 0, run from -4.5 to 4.5.
      const float x = layout.center.x + (static_cast<float>(column) + 0.5f) * layout.step - layout.width() * 0.5f;
      const float z = layout.center.z + (static_cast<float>(row) + 0.5f) * layout.step - layout.depth() * 0.5f;
      block.transform().SetPosition({x, 0, z});
      block.transform().SetLocalScale({layout.step, 1, layout.step});
      auto model = content::BuildBlock(block);
      // A block comes with a plain and a grass look; only the grass one is shown, and it carries
      // the owner's material.
      model.plain->SetEnabled(false);
      const int owner = Owner(column, row);
      model.grass->material = owner == 1 ? materials.player : owner == 2 ? materials.rival : materials.free;
    }
  }
}

/// A launcher at `at` facing `yaw`, with its ball point 2 above and `back` behind.
eng::SceneObject& Launcher(eng::Engine& engine, const Vec3& at, float yaw, float back) {
  auto& launcher = engine.CreateObject("Launcher");
  launcher.transform().SetPosition(at);
  launcher.transform().SetRotation(eng::Euler(0, yaw, 0));
  // The offset is local and turns with the launcher: at yaw 180 with `back` 0.8, the ball point of
  // a launcher at z = 0 lies at z = 0.8. Other helpers find it by this name.
  content::AddPivot(launcher, "BallPoint", {0, 2, -back}, eng::Euler(-45, 0, 0));
  return launcher;
}

// Works only on an object made by Launcher, as the result of the search is used unchecked.
eng::SceneObject& BallPoint(eng::SceneObject& launcher) { return launcher.transform().Find("BallPoint")->object(); }

void HeldBall(eng::Engine& engine, eng::SceneObject& point, Side side) {
  // As a child of the ball point, the ball takes over its position and tilt.
  auto& ball = engine.CreateObject("Ball", &point.transform());
  content::BuildBall(ball, side);
}

void Figure(eng::Engine& engine, eng::SceneObject& launcher, Side side, bool holding) {
  auto& model = content::AddPivot(launcher, "Human");
  auto figure = content::BuildFigure(model, content::SideColor(side));
  content::HoldBall(figure, BallPoint(launcher));
  // The hands are tied to the ball point in either case; the weight decides whether that hold
  // counts fully or not at all.
  figure.hands->weight = holding ? 1.0f : 0.0f;
  if (holding) HeldBall(engine, BallPoint(launcher), side);
}

void Slingshot(eng::Engine& engine, eng::SceneObject& launcher, Side side, bool holding) {
  auto& model = content::AddPivot(launcher, "Slingshot");
  auto& band = content::BuildSlingshot(model, content::SideColor(side));
  // The band needs its ball point even when no ball is held. The pointer refers to a child of the
  // launcher, so the launcher must stay alive as long as the band.
  band.ballPoint = &BallPoint(launcher);
  if (holding) HeldBall(engine, BallPoint(launcher), side);
}

/// A buff standing on the block nearest (x, z).
void Buff(eng::Engine& engine, const char* kind, float x, float z) {
  auto& root = engine.CreateObject(kind);
  // Moves each coordinate to the middle of its unit cell: -6 becomes -5.5, while 5.5 stays.
  root.transform().SetPosition({std::floor(x) + 0.5f, 0, std::floor(z) + 0.5f});
  // Held as a string so that the comparisons below go by text and not by pointer. A kind that
  // matches none of them leaves an empty object.
  const std::string name = kind;
  if (name == "bomb") content::BuildBomb(root);
  if (name == "x2") content::BuildMultiplier(root, 2);
  if (name == "x3") content::BuildMultiplier(root, 3);
  if (name == "x5") content::BuildMultiplier(root, 5);
  if (name == "x10") content::BuildMultiplier(root, 10);
  if (name == "spring") content::BuildSpring(root);
  if (name == "coins") content::BuildCoinStack(root);
}

/// The aim line's arc from the ball point down to the marker.
void AimLine(eng::Engine& engine, const Vec3& from, const Vec3& to) {
  auto& line = engine.CreateObject("AimLine").AddComponent<eng::LineRenderer>();
  content::StyleAimLine(line, Side::Player);
  // Eleven points, both ends included. The added height is 0 at the ends and largest halfway: 17 *
  // 0.25 * 0.5 = 2.125.
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    line.points.push_back(glm::mix(from, to, t) + Vec3(0, 17 * t * (1 - t) * 0.5f, 0));
  }
  // The texture repeats more often on a longer line, from 5 up to 40 times at a distance of 30 or
  // more; 15 gives 22.5. The scale is set on the material, not on this line alone.
  content::AimLineMaterial(Side::Player)->mainTextureScale = {5 + 35 * std::min(glm::distance(from, to) / 30, 1.0f), 1};
}

/// Flies a ball along an arc for `frames` frames so that its trail shows.
void FlyingBall(eng::Engine& engine, Side side, const Vec3& from, const Vec3& to, float peak, int frames) {
  auto& ball = engine.CreateObject("FlyingBall");
  auto model = content::BuildBall(ball, side);
  model.trail->SetEnabled(true);
  // A full flight takes 30 steps, so `frames` should stay at 30 or below, or the ball passes `to`.
  // With 22 it stops at t = 0.73, still in the air.
  for (int i = 0; i <= frames; ++i) {
    const float t = static_cast<float>(i) / 30;
    // The factor 4 makes the height reach exactly `peak` at t = 0.5.
    ball.transform().SetPosition(glm::mix(from, to, t) + Vec3(0, peak * 4 * t * (1 - t), 0));
    // Each position needs a frame of its own, or the trail would have no path to show.
    engine.Frame();
  }
}

}  // namespace

void BuildMatch(eng::Engine& engine, content::LevelTheme theme) {
  Lights(engine);
  auto& world = engine.CreateObject("World");
  content::BuildSea(world);
  // The frame, the platforms and the blocks all take this one layout, which keeps them aligned.
  content::BoardLayout layout;
  content::BuildBoardFrame(world, layout);
  content::BuildSidePlatforms(world, layout);
  content::BuildLevelScenery(world, theme);
  Board(engine, layout);

  auto& player = Launcher(engine, {0, 1, -25}, -8, 1.0f);
  Figure(engine, player, Side::Player, true);
  auto& rival = Launcher(engine, {0, 1, 9.5f}, 165, 0.6f);
  Figure(engine, rival, Side::Rival, false);

  auto& marker = engine.CreateObject("Marker");
  // Placed before the aim line is built, because the line ends at this position.
  marker.transform().SetPosition({-2.5f, 0, -11});
  content::BuildAimMarker(marker);
  AimLine(engine, BallPoint(player).transform().position(), marker.transform().position());

  Buff(engine, "bomb", -6, -2);
  Buff(engine, "x3", 5.5f, -12);
  Buff(engine, "coins", -7.5f, -15);
  Buff(engine, "spring", 3, 2);
  // Lets the figures and buffs move for a while before the ball flies, which itself takes 23 more
  // frames.
  engine.RunFor(0.4);
  FlyingBall(engine, Side::Rival, {0, 3, 9}, {3.5f, 0.3f, -4}, 9, 22);
  // Created after the flight, so the splash is only 8 frames old in the picture.
  auto& splash = engine.CreateObject("Splash");
  splash.transform().SetPosition({-4.5f, 0, 0});
  content::BuildSplash(splash, Side::Player);
  engine.RunFrames(8);
}

void BuildWin(eng::Engine& engine) {
  // The whole match is built and advanced first; the celebration then runs 0.3 seconds on top,
  // during which the match's own effects go on as well.
  BuildMatch(engine, content::LevelTheme::PalmIslands);
  auto& burst = engine.CreateObject("Burst");
  burst.transform().SetPosition({-6, 0, -2});
  content::BuildBombBurst(burst, Side::Player);
  auto& win = engine.CreateObject("Win");
  win.transform().SetPosition({0, 0, -8});
  content::BuildWinParticles(win);
  auto& confetti = engine.CreateObject("Confetti");
  confetti.transform().SetPosition({0, 0, -14});
  content::BuildConfetti(confetti);
  engine.RunFor(0.3);
}

void BuildLaunchers(eng::Engine& engine) {
  CloseCamera(engine, {0, 5.5f, -10.5f}, {0, 1.2f, 0});
  // The slab is 1 high and centred at -0.5, so its top lies at height 0, where the launchers
  // stand.
  auto& ground = content::AddPart(engine.CreateObject("Ground"), "Sand",
                                  eng::MeshBuilder::RoundedBox({14, 1, 6}, 0.3f, 3, content::palette::kSand),
                                  content::materials::Toy(), {0, -0.5f, 0});
  (void)ground;
  auto& a = Launcher(engine, {-4.5f, 0, 0}, 0, 0.8f);
  Figure(engine, a, Side::Player, true);
  auto& b = Launcher(engine, {-1.5f, 0, 0}, 180, 0.8f);
  Figure(engine, b, Side::Rival, false);
  auto& c = Launcher(engine, {1.5f, 0, 0}, 20, 0.8f);
  Slingshot(engine, c, Side::Player, true);
  auto& d = Launcher(engine, {4.5f, 0, 0}, 160, 0.3f);
  Slingshot(engine, d, Side::Rival, false);
  engine.RunFor(0.5);
}

void BuildThrow(eng::Engine& engine) {
  CloseCamera(engine, {0, 7, -10}, {0, 1.6f, 0.5f}, 36);
  content::AddPart(engine.CreateObject("Ground"), "Sand",
                   eng::MeshBuilder::RoundedBox({14, 1, 6}, 0.3f, 3, content::palette::kSand),
                   content::materials::Toy(), {0, -0.5f, 0});
  // Seconds into the throw for each figure from left to right. The first entry is not read: that
  // figure keeps its holding pose.
  const float moments[] = {0, 0.12f, 0.22f, 0.4f};
  std::vector<eng::Animator*> animators;
  for (int i = 0; i < 4; ++i) {
    auto& launcher = Launcher(engine, {-4.5f + 3.0f * static_cast<float>(i), 0, 0}, 180, 0.8f);
    auto& model = content::AddPivot(launcher, "Human");
    auto figure = content::BuildFigure(model, content::SideColor(Side::Rival));
    content::HoldBall(figure, BallPoint(launcher));
    figure.hands->weight = i == 0 ? 1.0f : 0.0f;
    animators.push_back(figure.animator);
  }
  // Runs before the triggers, since further engine frames would carry all the throws on from their
  // chosen moments.
  engine.RunFrames(2);
  for (int i = 1; i < 4; ++i) {
    animators[static_cast<std::size_t>(i)]->SetTrigger("Shot");
    // A short step comes first, so the last figure has advanced 0.05 + 0.4 = 0.45 seconds in all.
    // Only this animator moves, which is how four moments fit into one picture.
    animators[static_cast<std::size_t>(i)]->Advance(0.05f);
    animators[static_cast<std::size_t>(i)]->Advance(moments[i]);
  }
}

void BuildBuffs(eng::Engine& engine) {
  CloseCamera(engine, {0, 6, -8.5f}, {0, 0.3f, 0.5f});
  const auto& materials = content::GetBlockMaterials();
  for (int column = -5; column <= 5; ++column) {
    for (int row = -1; row <= 2; ++row) {
      auto& block = engine.CreateObject("Block");
      block.transform().SetPosition({static_cast<float>(column), 0, static_cast<float>(row)});
      auto model = content::BuildBlock(block);
      model.plain->SetEnabled(false);
      // The back row is the rival's, columns -5 and -4 are the player's in the other rows, and the
      // rest is free.
      model.grass->material = row == 2 ? materials.rival : column < -3 ? materials.player : materials.free;
    }
  }
  const char* kinds[] = {"bomb", "x2", "x3", "x5", "x10", "spring", "coins"};
  // Seven kinds, 1.5 apart, run from -4.5 to 4.5. Buff still snaps each one to a cell middle, so 0
  // ends up at 0.5 while 1.5 stays.
  float x = -4.5f;
  for (const char* kind : kinds) {
    Buff(engine, kind, x, 0);
    x += 1.5f;
  }
  auto& ball = engine.CreateObject("Ball");
  ball.transform().SetPosition({-3.5f, 1.6f, 1.5f});
  content::BuildBall(ball, Side::Player);
  engine.RunFor(0.6);
}

void BuildProps(eng::Engine& engine) {
  CloseCamera(engine, {0, 14, -24}, {0, 0.5f, 2}, 38);
  auto& world = engine.CreateObject("World");
  content::BuildSea(world);
  namespace props = content::props;
  const float sea = content::kSeaLevel;
  // Adds one mesh to the world with the common toy material; only position and yaw differ from
  // prop to prop.
  auto prop = [&](const char* name, std::shared_ptr<eng::Mesh> mesh, const Vec3& at, float yaw) {
    content::AddPart(world, name, std::move(mesh), content::materials::Toy(), at, eng::Euler(0, yaw, 0));
  };
  prop("Island", props::Island({2.3f, 2.3f}, 0.75f, 1), {-14, sea, 2}, 0);
  // Stands on the island at the same x and z, hence the height above the sea; the starfish further
  // down rests on its sandbar in the same way.
  prop("Palm", props::PalmTree(0), {-14, sea + 0.72f, 2}, 200);
  prop("Palm", props::PalmTree(1), {-9, sea, 2}, 0);
  prop("Palm", props::PalmTree(2), {-5.5f, sea, 2}, 90);
  prop("Rocks", props::RockCluster(0), {-1.5f, sea, 1}, 0);
  prop("Rocks", props::RockCluster(1), {1.5f, sea, 4}, 0);
  prop("Rocks", props::RockCluster(2), {-2, sea, 5}, 0);
  prop("Lighthouse", props::Lighthouse(), {4.5f, sea, 2}, 0);
  prop("Hut", props::BeachHut(), {8.5f, sea, 1}, 0);
  prop("Buoy", props::Buoy(content::palette::kRival), {11.5f, sea, -1}, 0);
  prop("Buoy", props::Buoy(content::palette::kGold), {13, sea, 1}, 0);
  prop("Boat", props::Sailboat(content::palette::kPlayer), {15, sea, 4}, 60);
  prop("Sandbar", props::Island({3, 1}, 0.35f, 2), {7, sea, -4}, 10);
  prop("Starfish", props::Starfish(), {7, sea + 0.34f, -4}, 0);
  engine.RunFor(0.2);
}

void BuildEffects(eng::Engine& engine) {
  CloseCamera(engine, {0, 9, -12}, {0, 1, 0});
  auto& ground = engine.CreateObject("Ground");
  content::AddPart(ground, "Grass", eng::MeshBuilder::RoundedBox({20, 1, 10}, 0.2f, 2, content::palette::kGrass),
                   content::materials::Toy(), {0, -0.5f, 0});
  auto& splash = engine.CreateObject("Splash");
  splash.transform().SetPosition({-5, 0, 0});
  content::BuildSplash(splash, Side::Player);
  auto& burst = engine.CreateObject("Burst");
  burst.transform().SetPosition({0.5f, 0, 0});
  content::BuildBombBurst(burst, Side::Rival);
  auto& confetti = engine.CreateObject("Confetti");
  confetti.transform().SetPosition({5.5f, 0, 1});
  content::BuildConfetti(confetti);
  // The three effects were created without any time passing between them, so they all show the
  // same age of 0.18 seconds.
  engine.RunFor(0.18);
}

void BuildIcon(eng::Engine& engine) {
  // The camera stands at equal x and z and looks along the diagonal, so the player's corner is
  // near and the rival's far.
  CloseCamera(engine, {-4.2f, 6.0f, -4.2f}, {-0.45f, 0.1f, -0.45f}, 32);
  const auto& materials = content::GetBlockMaterials();
  for (int column = -1; column <= 1; ++column) {
    for (int row = -1; row <= 1; ++row) {
      auto& block = engine.CreateObject("Block");
      block.transform().SetPosition({static_cast<float>(column), 0, static_cast<float>(row)});
      auto model = content::BuildBlock(block);
      model.plain->SetEnabled(false);
      // Splits the nine blocks along the other diagonal: a sum below 0 gives the player three,
      // above 0 the rival three, and the three at exactly 0 stay free.
      model.grass->material = column + row < 0 ? materials.player : column + row > 0 ? materials.rival : materials.free;
    }
  }
  auto& ball = engine.CreateObject("Ball");
  ball.transform().SetPosition({-0.15f, 1.25f, -0.15f});
  content::BuildBall(ball, Side::Player);
  engine.RunFor(0.3);
}

}  // namespace shots
