/*
 * Drives action maps with injected pointer and key events and checks which of started, performed
 * and canceled fire, and in what order. Injected events wait until engine.Frame(), which feeds
 * them through the enabled maps to the listeners. Most tests therefore inject, run a frame and
 * then compare a log of phases or a value read from an action. The last two tests cover looking
 * actions up by name and maps whose lifetime differs from that of their input.
 */
#include "engine/input/input_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace {

using eng::InputAction;
using eng::InputBinding;
using eng::Key;
using Kind = eng::PointerEvent::Kind;

/// An engine with input and a map like the game's: a touch button, its position and delta.
struct ActionsTest : testing::Test {
  // Members are built in this order and later ones use earlier ones: input lives in the engine,
  // and the action references point into the map. Destruction runs backwards, so the actions go
  // before the engine.
  eng::Engine engine{{}};
  eng::Input& input = engine.Add(std::make_unique<eng::Input>());
  eng::InputActions actions;
  eng::InputActionMap& player = actions.AddMap("Player");
  InputAction& touch = player.AddAction("Touch", InputAction::Kind::Button, {InputBinding::PointerPress()});
  InputAction& position =
      player.AddAction("TouchPosition", InputAction::Kind::Value, {InputBinding::PointerPosition()});
  InputAction& delta = player.AddAction("TouchDelta", InputAction::Kind::Value, {InputBinding::PointerDelta()});
  std::vector<std::string> log;

  // Appends one entry per phase to the shared log, so a comparison checks order and count
  // together. The listeners keep a reference to the action, which must stay alive as long as they
  // can fire.
  void Record(InputAction& action) {
    action.started.Subscribe([&] { log.push_back(action.name() + " started"); });
    action.performed.Subscribe([&] { log.push_back(action.name() + " performed"); });
    action.canceled.Subscribe([&] { log.push_back(action.name() + " canceled"); });
  }
};

TEST_F(ActionsTest, ButtonStartsPerformsAndCancelsWithinOneFrame) {
  Record(touch);
  // No event in this test gives (-1, -1), so a listener that didn't run would show.
  eng::Vec2 positionAtStart{-1, -1};
  // The frame ends at (60, 70), yet this must read (40, 50), so values have to advance event by
  // event and not jump to the frame's last position. It must also hold although the position
  // action was added after the button.
  touch.started.Subscribe([&] { positionAtStart = position.ReadVector(); });
  actions.Enable();
  input.InjectPointer({Kind::Down, {40, 50}, 1});
  input.InjectPointer({Kind::Up, {60, 70}, 1});
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Touch started", "Touch performed", "Touch canceled"}));
  EXPECT_EQ(positionAtStart, eng::Vec2(40, 50)) << "the position is read where the press happened";
  EXPECT_EQ(position.ReadVector(), eng::Vec2(60, 70));
  EXPECT_FALSE(touch.inProgress());
}

TEST_F(ActionsTest, ValuesStartOnChangeAndCancelAtZero) {
  Record(delta);
  actions.Enable();
  input.InjectPointer({Kind::Down, {0, 0}, 1});
  input.InjectPointer({Kind::Move, {3, 4}, 1});
  engine.Frame();
  EXPECT_EQ(delta.ReadVector(), eng::Vec2(3, 4));
  // Deltas are per frame: from (3, 4) to (5, 4) is (2, 0), not the (5, 4) travelled since the
  // press.
  input.InjectPointer({Kind::Move, {5, 4}, 1});
  engine.Frame();
  EXPECT_EQ(delta.ReadVector(), eng::Vec2(2, 0));
  engine.Frame();  // a still finger
  EXPECT_EQ(delta.ReadVector(), eng::Vec2(0, 0));
  // The log covers all three frames. One start and one cancel enclose the performs, so a further
  // movement while the value is non-zero must not start the action again.
  EXPECT_EQ(log, (std::vector<std::string>{"TouchDelta started", "TouchDelta performed", "TouchDelta performed",
                                           "TouchDelta performed", "TouchDelta canceled"}));
}

TEST_F(ActionsTest, DisablingCancelsWhatIsHeldAndStopsEvents) {
  Record(touch);
  input.InjectPointer({Kind::Move, {7, 8}, 0});
  engine.Frame();
  actions.Enable();
  EXPECT_EQ(position.ReadVector(), eng::Vec2(7, 8)) << "a position reads at once when enabled";

  input.InjectPointer({Kind::Down, {7, 8}, 0});
  engine.Frame();
  player.Disable();
  input.InjectPointer({Kind::Up, {7, 8}, 0});
  // This press arrives while the map is off and leaves the pointer held, which sets up the check
  // after the map is enabled again.
  input.InjectPointer({Kind::Down, {9, 9}, 0});
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Touch started", "Touch performed", "Touch canceled"}));

  // Enabled again while held: the press began before, so nothing starts until the next one.
  player.Enable();
  engine.Frame();
  input.InjectPointer({Kind::Up, {9, 9}, 0});
  engine.Frame();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(ActionsTest, ListenerThatSwitchesItsMapOffEndsTheFrameForIt) {
  // As the joystick does: its release handler turns the joystick, and so its map, off.
  touch.canceled.Subscribe([&] { player.Disable(); });
  // Recording is subscribed after the listener that disables the map, and the log must still hold
  // exactly one cancel. The second press, already queued for the same frame, must start nothing.
  Record(touch);
  actions.Enable();
  input.InjectPointer({Kind::Down, {1, 1}, 1});
  input.InjectPointer({Kind::Up, {1, 1}, 1});
  input.InjectPointer({Kind::Down, {2, 2}, 1});
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Touch started", "Touch performed", "Touch canceled"}));
  EXPECT_FALSE(player.enabled());
}

TEST(InputActionKeys, BackOnTwoEscapeBindingsPerformsOncePerPress) {
  eng::Engine engine({});
  auto& input = engine.Add(std::make_unique<eng::Input>());
  eng::InputActions actions;
  auto& back = actions.AddMap("Input").AddAction("Back", InputAction::Kind::Button,
                                                 {InputBinding::OfKey(Key::Back), InputBinding::OfKey(Key::Back)});
  int performed = 0;
  back.performed.Subscribe([&] { ++performed; });
  input.InjectKey(Key::Back, true);  // held before the map is on: no initial check
  engine.Frame();
  actions.Enable();
  input.InjectKey(Key::Back, false);
  engine.Frame();
  EXPECT_EQ(performed, 0);
  // Each press goes down and up within one frame. Two presses through two equal bindings must give
  // 2 performs, not 4, and the release in between must arm the button again.
  for (int press = 0; press < 2; ++press) {
    input.InjectKey(Key::Back, true);
    input.InjectKey(Key::Back, false);
    engine.Frame();
  }
  EXPECT_EQ(performed, 2);
}

TEST(InputActionKeys, KeyVectorIsNormalised) {
  eng::Engine engine({});
  auto& input = engine.Add(std::make_unique<eng::Input>());
  eng::InputActions actions;
  auto& move = actions.AddMap("Player").AddAction("Move", InputAction::Kind::Value,
                                                  {InputBinding::KeyVector(Key::W, Key::S, Key::A, Key::D)});
  actions.Enable();
  input.InjectKey(Key::W, true);
  input.InjectKey(Key::D, true);
  engine.Frame();
  // W and D together point to (1, 1), whose length is about 1.414; scaled to length 1, each part
  // is 0.7071.
  EXPECT_NEAR(move.ReadVector().x, 0.7071f, 1e-4f);
  EXPECT_NEAR(move.ReadVector().y, 0.7071f, 1e-4f);
  input.InjectKey(Key::D, false);
  // W is still down, so S cancels it, and with D released both axes are zero.
  input.InjectKey(Key::S, true);
  engine.Frame();
  EXPECT_EQ(move.ReadVector(), eng::Vec2(0, 0));
}

TEST(InputActionNames, MissingNamesFailWhereTheyAreLookedUp) {
  eng::InputActions actions;
  actions.name = "PlayerInput";
  actions.AddMap("Player").AddAction("Touch", InputAction::Kind::Button, {InputBinding::PointerPress()});
  // Addresses are compared, so the path and the two-step lookup must reach the same object, not
  // equal copies.
  EXPECT_EQ(&actions.Action("Player/Touch"), &actions.Map("Player").Action("Touch"));
  EXPECT_THROW(actions.Map("UI"), std::out_of_range);
  EXPECT_THROW(actions.Action("Player/Move"), std::out_of_range);
  // The action exists, but a path without its map part is not searched for across the maps.
  EXPECT_THROW(actions.Action("Touch"), std::out_of_range);
}

TEST(InputActionLifetime, MapsOutliveOrPredeceaseTheirInput) {
  eng::InputActions outliving;
  {
    eng::Engine engine({});
    engine.Add(std::make_unique<eng::Input>());
    outliving.AddMap("Player").Enable();
    auto dying = std::make_unique<eng::InputActionMap>("Short");
    dying->Enable();
    // The map is destroyed while still enabled, and the following frame must not reach it.
    dying.reset();
    engine.Frame();
  }
  outliving.Disable();  // its input is gone; nothing to detach from
  SUCCEED();
}

}  // namespace
