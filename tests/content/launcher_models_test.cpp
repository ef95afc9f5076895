/*
 * Checks the parts a launcher is assembled from: the animated figure, the slingshot and its band,
 * the ball, the ground marker and the aim line's dots. Builders return handles to the pieces that
 * change during play, and the tests set those handles, run some frames and then read positions,
 * states or bounds. The frames matter because animation, hand placement, the band's points and the
 * ball's shadow are read only after the engine has stepped. Static shapes are measured straight
 * after building.
 */
#include <set>
#include <string>

#include "content/models/launchers/aim_line_look.h"
#include "content/models/launchers/aim_marker_model.h"
#include "content/models/launchers/ball_model.h"
#include "content/models/launchers/figure_animation.h"
#include "content/models/launchers/figure_model.h"
#include "content/models/launchers/sling_band.h"
#include "content/models/launchers/slingshot_model.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content_fixture.h"
#include "engine/render/animation/animation_clip.h"
#include "engine/render/effects/particle_system.h"

namespace content_test {
namespace {

using LauncherModelsTest = ContentTest;

TEST_F(LauncherModelsTest, FigureStandsOnItsFeetInTheSideColour) {
  auto& root = Root("Human");
  auto figure = content::BuildFigure(root, content::palette::kRival);
  eng::RenderBounds box = Bounds(root);
  EXPECT_NEAR(box.min.y, 0, 1e-3f);
  EXPECT_NEAR(box.max.y, content::kFigureHeight, 0.1f);
  EXPECT_LT(box.max.x - box.min.x, 1.5f);
  // The figure stands to one side of its root, on the negative x side, so its centre is not at
  // zero.
  EXPECT_NEAR(box.center().x, -content::kFigureSideStep, 0.1f);
  EXPECT_TRUE(CastsShadows(root));
  // Adding the comparison's bool counts the renderers whose tint equals the rival colour exactly.
  int tinted = 0;
  for (auto* renderer : root.GetComponentsInChildren<eng::MeshRenderer>())
    tinted += renderer->tint == content::palette::kRival;
  EXPECT_EQ(tinted, 2);  // shirt and cap; skin and trousers keep their colours
  EXPECT_TRUE(figure.animator && figure.hands && figure.head && figure.leftHand && figure.rightHand);
}

TEST_F(LauncherModelsTest, EveryAnimatedPathNamesAPartOfTheFigure) {
  auto& root = Root("Human");
  auto figure = content::BuildFigure(root, content::palette::kPlayer);
  for (const auto& clip : {content::FigureIdleClip(), content::FigureShotClip()}) {
    // Track paths are looked up from the figure's body, not from the root. Renaming a part without
    // its track makes Find return null, and the failure prints the path.
    for (const auto& track : clip->tracks) EXPECT_NE(figure.body->transform().Find(track.path), nullptr) << track.path;
  }
  auto controller = content::FigureController();
  EXPECT_EQ(controller->states.front().name, "Idle");
  // Stops the test here if the state is absent, since the next line dereferences the result.
  ASSERT_NE(controller->FindState("Shot"), nullptr);
  EXPECT_FALSE(controller->FindState("Shot")->clip->loop);
}

TEST_F(LauncherModelsTest, TheShotTriggerThrowsAndTheFigureSettlesBack) {
  auto& root = Root("Human");
  auto figure = content::BuildFigure(root, content::palette::kPlayer);
  engine.RunFrames(2);
  // A copy taken before the trigger, so it keeps the rest position while the hand moves on.
  const eng::Vec3 rest = figure.rightHand->transform().localPosition();
  figure.animator->SetTrigger("Shot");
  engine.RunFor(0.15);
  EXPECT_EQ(figure.animator->currentState(), "Shot");
  EXPECT_GT(figure.rightHand->transform().localPosition().y, rest.y + 0.5f);  // over the head
  // Brings the time since the trigger to 1.15 seconds, by which the shot must have ended and
  // returned to Idle without a second trigger.
  engine.RunFor(1.0);
  EXPECT_EQ(figure.animator->currentState(), "Idle");
}

TEST_F(LauncherModelsTest, TheRightHandHoldsTheBallWhileTheRigWeighsOne) {
  auto& launcher = Root("Launcher");
  auto& ballPoint = content::AddPivot(launcher, "BallPoint", {0, 2, -1}, eng::Euler(-45, 0, 0));
  auto figure = content::BuildFigure(content::AddPivot(launcher, "Human"), content::palette::kPlayer);
  content::HoldBall(figure, ballPoint);
  figure.hands->weight = 1;
  engine.RunFrames(3);
  const eng::Vec3 ball = ballPoint.transform().position();
  // The hand lies against the ball's surface rather than at its centre, hence the radius plus 0.2
  // of slack.
  EXPECT_LT(glm::distance(figure.rightHand->transform().position(), ball), content::kBallRadius + 0.2f);
  // Only the right hand may follow the ball; the left one has to stay over a unit away.
  EXPECT_GT(glm::distance(figure.leftHand->transform().position(), ball), 1.0f);
  figure.hands->weight = 0;
  engine.RunFrames(3);
  // The ball point is still at height 2, so a hand below 1.2 shows that zero weight lets go of it.
  EXPECT_LT(figure.rightHand->transform().position().y, 1.2f);
}

TEST_F(LauncherModelsTest, SlingshotStandsOnItsFootAndItsBandReachesTheBall) {
  auto& launcher = Root("Launcher");
  auto& ballPoint = content::AddPivot(launcher, "BallPoint", {0, 2, -1});
  auto& model = content::AddPivot(launcher, "Slingshot");
  auto& band = content::BuildSlingshot(model, content::palette::kPlayer);
  // The band needs its ball point before the frame runs, because its points are read after that
  // frame.
  band.ballPoint = &ballPoint;
  engine.RunFrames(1);
  eng::RenderBounds box = Bounds(model);
  EXPECT_NEAR(box.min.y, 0, 1e-3f);
  EXPECT_NEAR(box.max.y, content::kSlingshotHeight + 0.13f, 0.05f);
  EXPECT_TRUE(CastsShadows(model));
  ASSERT_TRUE(band.band);
  ASSERT_EQ(band.band->positionCount(), 4);
  EXPECT_NEAR(band.band->points[1].z, -1.3f, 0.05f);  // the pouch sits behind the ball
}

TEST_F(LauncherModelsTest, BallIsCentredWithAShadowOnTheGround) {
  auto& root = Root("Ball");
  // Lifting the ball to height 5 separates the two rules below: the shadow follows it sideways, x
  // = 2, but stays at 0.03 above the ground.
  root.transform().SetPosition({2, 5, 3});
  auto ball = content::BuildBall(root, content::Side::Player);
  engine.RunFrames(1);
  eng::RenderBounds body = ball.body->bounds();
  EXPECT_NEAR(body.extents().y, content::kBallRadius, 1e-3f);
  EXPECT_NEAR(glm::distance(body.center(), eng::Vec3(2, 5, 3)), 0, 1e-3f);
  EXPECT_EQ(ball.body->material->color, content::palette::kPlayer);
  EXPECT_FALSE(ball.trail->enabled());
  const eng::Vec3 shadow = ball.shadow->transform().position();
  EXPECT_NEAR(shadow.y, 0.03f, 1e-3f);
  EXPECT_NEAR(shadow.x, 2, 1e-3f);
  EXPECT_FALSE(ball.shadow->castShadows);
  // The boost's sparkles stay hidden until the launcher shows them.
  EXPECT_FALSE(ball.boost->activeSelf());
  ball.boost->SetActive(true);
  engine.RunFor(0.2);
  EXPECT_GT(ball.boost->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
}

TEST_F(LauncherModelsTest, MarkerLiesOnTheGroundAtThePaintRadius) {
  auto& root = Root("Marker");
  auto& ring = content::BuildAimMarker(root);
  eng::RenderBounds box = ring.bounds();
  // The outer edge is 2.05 + 0.05 = 2.10 from the centre, as the root stands at the origin.
  EXPECT_NEAR(box.max.x, 2.05f + 0.05f, 1e-3f);
  EXPECT_GT(box.min.y, 0);
  EXPECT_LT(box.max.y, 0.1f);
  EXPECT_TRUE(ring.material->unlit);
}

TEST_F(LauncherModelsTest, AimLineDotsRepeatWithClearGaps) {
  auto dots = content::AimDotTexture();
  EXPECT_EQ(dots->wrapMode(), eng::WrapMode::Repeat);
  const int middle = dots->width() / 2;
  EXPECT_GT(dots->GetPixel(middle, middle).a, 0.9f);
  // The left edge must be clear: with Repeat wrapping it meets the neighbouring dot's tile, and an
  // opaque edge would join the dots into a solid line.
  EXPECT_LT(dots->GetPixel(0, middle).a, 0.01f);
  EXPECT_NE(content::AimLineMaterial(content::Side::Player), content::AimLineMaterial(content::Side::Rival));
}

}  // namespace
}  // namespace content_test
