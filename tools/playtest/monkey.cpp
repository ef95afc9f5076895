/*
 * Draws random acts from seeded dice and carries them out through the injected finger and
 * keyboard. Each call to Act first sees to what is under way, a pause, a due release or a drag,
 * and only then may roll for something new. Presses and pauses end by the clock, drags by a count
 * of frames.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "hands.h"
#include "players.h"
#include "sight.h"

namespace playtest {
namespace {

using eng::Vec2;

/// Texts a careless hand types: plain, long, other scripts, emoji, and bytes that are not UTF-8.
const std::array<std::string, 8> kTexts{
    "a", "Quib", "Игрок", "🎯🔥", std::string(40, 'W'), "\xff\xfe\xc3", "\xe2\x82", "name with spaces"};

const std::array<eng::Key, 14> kKeys{eng::Key::Back, eng::Key::Enter, eng::Key::Backspace, eng::Key::Delete,
                                     eng::Key::Tab,  eng::Key::Space, eng::Key::Left,      eng::Key::Right,
                                     eng::Key::Home, eng::Key::End,   eng::Key::A,         eng::Key::W,
                                     eng::Key::Num1, eng::Key::F1};

/// Presses, drags, types, resizes and pauses at random, at any moment; half its presses land on
/// a button, so that it gets through the screens as often as it gets lost in them.
class Monkey : public Player {
 public:
  explicit Monkey(std::uint64_t seed) : dice_(seed) {}

  void Restarted() override {
    dragLeft_ = 0;
    pausedUntil_.reset();
  }

  void Act(const Sight& sight, Hands& hands, double now) override {
    if (pausedUntil_) {
      if (now < *pausedUntil_) return;
      hands.Minimize(false);
      pausedUntil_.reset();
    }
    if (upAt_ && now >= *upAt_) {
      hands.Up();
      upAt_.reset();
    }
    if (dragLeft_ > 0) return Drag(sight, hands);
    // Rolled once a frame when nothing is in the way: at 60 frames a second, 0.08 makes about five
    // acts a second.
    if (dice_.Value() > kActChance) return;
    const float roll = dice_.Value();
    // The bounds add up, so each share is the gap between two: 40% buttons, 18% anywhere, 20%
    // drags, 8% keys, 7% text, 4% sizes, 2.5% pauses and 0.5% closing.
    if (roll < 0.40f) {
      PressButton(sight, hands, now);
    } else if (roll < 0.58f) {
      Press(hands, Anywhere(sight), now);
    } else if (roll < 0.78f) {
      hands.Down(Anywhere(sight));
      dragLeft_ = dice_.Range(3, 90);
      dragStep_ = Vec2(dice_.Range(-25.0f, 25.0f), dice_.Range(-25.0f, 25.0f));
    } else if (roll < 0.86f) {
      hands.Key(kKeys[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(kKeys.size())))]);
    } else if (roll < 0.93f) {
      hands.Type(kTexts[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(kTexts.size())))]);
    } else if (roll < 0.97f) {
      // About half the resizes go back to 540 x 960, so odd sizes do not last.
      const bool usual = dice_.Value() < 0.5f;
      hands.Resize(usual ? 540 : dice_.Range(160, 1400), usual ? 960 : dice_.Range(160, 1400));
    } else if (roll < 0.995f) {
      // Lifted first, since Act returns early during the pause and could not release the finger.
      hands.Up();
      hands.Minimize(true);
      pausedUntil_ = now + dice_.Range(0.05f, 3.0f);
    } else {
      hands.Close();
    }
  }

 private:
  static constexpr float kActChance = 0.08f;

  Vec2 Anywhere(const Sight& sight) {
    const Vec2 size = sight.WindowSize();
    // Reaches ten pixels past each edge, so that some presses miss the window.
    return {dice_.Range(-10.0f, size.x + 10), dice_.Range(-10.0f, size.y + 10)};
  }

  void Press(Hands& hands, Vec2 at, double now) {
    hands.Down(at);
    upAt_ = now + dice_.Range(0.0f, 0.6f);
  }

  void PressButton(const Sight& sight, Hands& hands, double now) {
    const std::vector<Vec2> buttons = sight.Buttons();
    // With no button in sight there is nothing to pick from, so the press lands anywhere.
    if (buttons.empty()) return Press(hands, Anywhere(sight), now);
    Press(hands, buttons[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(buttons.size())))], now);
  }

  void Drag(const Sight& sight, Hands& hands) {
    if (dice_.Value() < 0.1f) dragStep_ = Vec2(dice_.Range(-25.0f, 25.0f), dice_.Range(-25.0f, 25.0f));
    const Vec2 size = sight.WindowSize();
    // At an edge only the blocked axis stops: in a window 540 wide, x 530 with a step of 25 ends
    // at 540 while y goes on.
    const Vec2 next = glm::clamp(hands.at() + dragStep_, Vec2(0), size);
    hands.Move(next);
    if (--dragLeft_ == 0) hands.Up();
  }

  eng::Random dice_;
  std::optional<double> upAt_;
  std::optional<double> pausedUntil_;
  int dragLeft_ = 0;
  Vec2 dragStep_{0, 0};
};

}  // namespace

std::unique_ptr<Player> MakeMonkey(std::uint64_t seed) { return std::make_unique<Monkey>(seed); }

}  // namespace playtest
