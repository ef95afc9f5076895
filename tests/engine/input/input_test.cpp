/*
 * Checks how the input subsystem turns queued events into the state a frame can ask for: pointer,
 * keys, text and window changes. Most tests inject events, call engine.Frame() and read the
 * result; pressed, released and text last for one frame, while held, position and a close request
 * carry over. The final tests check the key table and send real SDL events through SDL's queue,
 * including the change from SDL's top-left origin to a bottom-left one.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/key_map.h"
#include "engine/render/display.h"

namespace {

using eng::Key;
using eng::PointerEvent;
using Kind = PointerEvent::Kind;

struct InputTest : testing::Test {
  eng::Engine engine{{}};
  eng::Input& input = engine.Add(std::make_unique<eng::Input>());
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeenInOrder) {
  input.InjectPointer({Kind::Down, {10, 20}, 0});
  input.InjectPointer({Kind::Up, {12, 24}, 0});
  engine.Frame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerReleased());
  // Pressed and released tell what happened during the frame, while held tells the state at its
  // end, so a quick tap sets the first two and leaves held false.
  EXPECT_FALSE(input.pointerHeld());
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  EXPECT_EQ(input.pointerEvents()[0].kind, Kind::Down);
  EXPECT_EQ(input.pointerEvents()[1].kind, Kind::Up);
  EXPECT_EQ(input.pointerPosition(), eng::Vec2(12, 24));

  engine.Frame();
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_FALSE(input.pointerReleased());
  EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(InputTest, PrimaryPointerIsTheFirstFingerDown) {
  input.InjectPointer({Kind::Move, {0, 0}, 0});  // the mouse hovers
  input.InjectPointer({Kind::Down, {100, 100}, 1});
  input.InjectPointer({Kind::Down, {300, 300}, 2});
  input.InjectPointer({Kind::Move, {110, 105}, 1});
  input.InjectPointer({Kind::Move, {350, 300}, 2});
  input.InjectPointer({Kind::Up, {350, 300}, 2});
  engine.Frame();
  EXPECT_EQ(input.pointerEvents().size(), 6u);
  // Finger 2 accounts for three of the six events: its press, move and release. While finger 1 is
  // held they stay out of the primary list, which keeps the hover and finger 1's press and move.
  EXPECT_EQ(input.primaryPointerEvents().size(), 3u);
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.pointerReleased()) << "the second finger's release is not the pointer's";
  EXPECT_EQ(input.pointerPosition(), eng::Vec2(110, 105));
  // The jump to a new press is no movement; only the drag counts on the pointer axis.
  EXPECT_EQ(input.pointerDelta(), eng::Vec2(10, 5));

  input.InjectPointer({Kind::Up, {110, 105}, 1});
  // Order matters: finger 1 is lifted first, so this press becomes the primary one and the frame
  // reports both a release and a press. The jump from (110, 105) to (400, 50) adds no delta.
  input.InjectPointer({Kind::Down, {400, 50}, 2});  // now nothing else is held
  engine.Frame();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), eng::Vec2(400, 50));
  EXPECT_EQ(input.pointerDelta(), eng::Vec2(0, 0));
}

TEST_F(InputTest, KeysArePressedHeldAndReleased) {
  input.InjectKey(Key::S, true);
  input.InjectKey(Key::S, true);  // a repeat
  input.InjectKey(Key::A, true);
  input.InjectKey(Key::A, false);
  // A release counts only for a key known to be down, so this one must leave no trace.
  input.InjectKey(Key::W, false);  // released without a press we saw
  engine.Frame();
  EXPECT_TRUE(input.KeyPressed(Key::S));
  EXPECT_TRUE(input.KeyHeld(Key::S));
  EXPECT_TRUE(input.KeyPressed(Key::A));
  EXPECT_TRUE(input.KeyReleased(Key::A));
  EXPECT_FALSE(input.KeyHeld(Key::A));
  EXPECT_FALSE(input.KeyReleased(Key::W));

  // One release ends the hold even though the press was injected twice: repeats are not counted
  // up.
  input.InjectKey(Key::S, false);
  engine.Frame();
  EXPECT_FALSE(input.KeyPressed(Key::S));
  EXPECT_TRUE(input.KeyReleased(Key::S));
  EXPECT_FALSE(input.KeyHeld(Key::S));
}

TEST_F(InputTest, TextIsGatheredOnlyWhileTextEntryIsOn) {
  // Text that arrives while entry is off is dropped, not kept for later: the next check after
  // switching on sees none of it.
  input.InjectText("ignored");
  engine.Frame();
  EXPECT_EQ(input.text(), "");
  input.SetTextEntry(true);
  input.InjectText("Ник");
  input.InjectText("!");
  engine.Frame();
  EXPECT_EQ(input.text(), "Ник!");
  engine.Frame();
  EXPECT_EQ(input.text(), "");
  // Quick backspaces all count, in order with the characters around them.
  for (bool down : {true, false, true, false}) input.InjectKey(Key::Backspace, down);
  input.InjectText("a");
  // Key and text events share one ordered stream. The three backspace presses give three \b
  // characters, two before the a and one after it, and the key releases add nothing.
  input.InjectKey(Key::Backspace, true);
  engine.Frame();
  EXPECT_EQ(input.text(), "\b\ba\b");
}

TEST_F(InputTest, WindowEventsTakeEffectAtThePollBeforeAnyFrame) {
  std::vector<bool> minimized;
  std::vector<std::pair<int, int>> sizes;
  input.windowMinimized.Subscribe([&](bool on) { minimized.push_back(on); });
  input.windowResized.Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
  input.InjectMinimized(true);
  input.InjectMinimized(true);
  input.InjectResize(800, 600);
  input.InjectClose();
  // Poll alone must apply the queued window events and call the listeners; no frame has run yet.
  input.Poll();
  EXPECT_TRUE(input.minimized());
  EXPECT_TRUE(input.closeRequested());
  // Two minimise events give one notification, since the second changes nothing.
  EXPECT_EQ(minimized, std::vector<bool>{true});
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}}));

  input.InjectMinimized(false);
  engine.Frame();
  EXPECT_FALSE(input.minimized());
  EXPECT_TRUE(input.closeRequested()) << "a close request stays";
}

TEST(KeyMap, ScancodesMapByPosition) {
  struct Case {
    SDL_Scancode scancode;
    Key key;
  };
  // SDL numbers the digit row 1 to 9 and then 0, so a plain offset from 0 would go wrong; 0, 1 and
  // 9 are all checked for that reason. Two scancodes share Back, and a key without an entry gives
  // Unknown.
  for (auto [scancode, key] :
       {Case{SDL_SCANCODE_ESCAPE, Key::Back}, Case{SDL_SCANCODE_AC_BACK, Key::Back}, Case{SDL_SCANCODE_A, Key::A},
        Case{SDL_SCANCODE_S, Key::S}, Case{SDL_SCANCODE_Z, Key::Z}, Case{SDL_SCANCODE_0, Key::Num0},
        Case{SDL_SCANCODE_1, Key::Num1}, Case{SDL_SCANCODE_9, Key::Num9}, Case{SDL_SCANCODE_KP_ENTER, Key::Enter},
        Case{SDL_SCANCODE_F12, Key::F12}, Case{SDL_SCANCODE_CAPSLOCK, Key::Unknown}}) {
    EXPECT_EQ(eng::KeyFromScancode(scancode), key) << SDL_GetScancodeName(scancode);
  }
}

// The real event path: SDL's events, read from its queue, in a window nobody sees.
TEST(InputWindow, SdlEventsBecomeBottomLeftPixelsAndWindowChanges) {
  eng::Engine engine({});
  auto& display = engine.Add(std::make_unique<eng::Display>(eng::DisplayConfig{.offscreen = true, .samples = 0}));
  display.Open();
  auto& input = engine.Add(std::make_unique<eng::Input>());
  // SDL events name their window by this id, so the hand-made ones below carry the id of the real
  // window.
  Uint32 window = SDL_GetWindowID(static_cast<SDL_Window*>(display.nativeWindow()));
  int height = display.height();

  SDL_Event event{};
  event.button = {.type = SDL_MOUSEBUTTONDOWN,
                  .windowID = window,
                  .which = 0,
                  .button = SDL_BUTTON_LEFT,
                  .state = SDL_PRESSED,
                  .x = 10,
                  .y = 20};
  SDL_PushEvent(&event);
  event.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch is dropped
  SDL_PushEvent(&event);
  // SDL_Event is a union, so it is cleared before another member is filled, or bytes of the
  // previous event would remain. SDL_PushEvent copies the event, which makes reusing the variable
  // fine.
  event = {};
  event.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 77, .x = 0.5f, .y = 0.25f, .windowID = window};
  SDL_PushEvent(&event);
  event = {};
  // The keycode stays zero and only the scancode is set, so the lookup has to go by scancode.
  event.key = {.type = SDL_KEYDOWN, .windowID = window, .state = SDL_PRESSED};
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
  event = {};
  event.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_MINIMIZED};
  SDL_PushEvent(&event);
  engine.Frame();

  ASSERT_EQ(input.pointerEvents().size(), 2u);
  // Mouse rows count down from 0 at the top. In a window 600 high, row 20 becomes 600 - 1 - 20 =
  // 579.
  EXPECT_EQ(input.pointerEvents()[0].position, eng::Vec2(10, static_cast<float>(height - 1 - 20)));
  // SDL's own finger id, 77, is not passed on.
  EXPECT_EQ(input.pointerEvents()[1].id, 1);
  // Finger coordinates are fractions of the window, so they are scaled, not shifted by a pixel: y
  // 0.25 from the top is 0.75 of the height from the bottom.
  EXPECT_EQ(input.pointerEvents()[1].position, eng::Vec2(display.width() * 0.5f, height * 0.75f));
  EXPECT_TRUE(input.KeyPressed(Key::Back));
  // One window event must reach both the input and the display.
  EXPECT_TRUE(input.minimized());
  EXPECT_TRUE(display.minimized());
}

}  // namespace
