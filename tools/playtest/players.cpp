#include "players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/random.h"
#include "hands.h"
#include "sight.h"

namespace playtest {
namespace {

using eng::Vec2;
using eng::Vec3;

/// A press and, a moment later, its release at one point.
class Tap {
 public:
  void Start(Vec2 at, double now, Hands& hands) {
    hands.Down(at);
    upAt_ = now + kHoldSeconds;
  }
  /// Lifts the finger once it has been down long enough; true while the tap goes on.
  bool Going(Hands& hands, double now) {
    if (!upAt_) return false;
    if (now < *upAt_) return true;
    hands.Up();
    upAt_.reset();
    return false;
  }

 private:
  static constexpr double kHoldSeconds = 0.08;
  std::optional<double> upAt_;
};

/// How quickly and how well someone plays.
struct Skill {
  double reactMin = 0.4, reactMax = 1.0;  // seconds from seeing something to touching it
  double lookAwayChance = 0;              // of a longer pause before a shot
  float aimError = 0;                     // world units, the spread of where they mean to land
  float releaseReach = 0.2f;              // world units: close enough to let go
  float fingerSpeed = 1500;               // pixels a second
  int choices = 1;                        // blocks weighed per shot; 0: every block
  double buffChance = 0;                  // of going for a buff in sight
  double shopChance = 0;                  // of opening a lit shop, once per reload
  bool shoots = true;
  bool nextFromResult = true;  // NEXT rather than LOBBY, then PLAY
};

/// The buttons every player presses to get from one match to the next, after a reaction time.
class Navigator {
 public:
  Navigator(const Skill& skill, eng::Random& dice) : skill_(skill), dice_(dice) {}

  /// Presses what the screen asks for; true while a press is on its way or in progress.
  bool Act(const Sight& sight, Hands& hands, double now) {
    if (tap_.Going(hands, now)) return true;
    const Screen screen = sight.screen();
    if (screen != seen_ || (screen == Screen::Result && !resultDone_ && sight.ResultDone())) {
      seen_ = screen;
      resultDone_ = sight.ResultDone();
      pressAt_ = now + dice_.Range(static_cast<float>(skill_.reactMin), static_cast<float>(skill_.reactMax));
    }
    std::optional<Vec2> target;
    if (screen == Screen::Lobby) target = sight.Button("Play");
    if (screen == Screen::Tutorial) target = sight.TutorialButton();
    if (screen == Screen::Result && sight.ResultDone()) target = sight.Button(skill_.nextFromResult ? "Next" : "Lobby");
    if (!target) return false;
    if (now >= pressAt_) {
      tap_.Start(*target, now, hands);
      pressAt_ = now + 2.0;  // press again only if nothing happened
    }
    return true;
  }

 private:
  const Skill& skill_;
  eng::Random& dice_;
  Tap tap_;
  Screen seen_ = Screen::Splash;
  bool resultDone_ = false;
  double pressAt_ = 0;
};

/// The floating joystick as a hand comes to know it: the direction it gives is from the finger
/// toward a point that trails the finger, so the hand keeps the finger just behind that point.
class JoystickFeel {
 public:
  /// Where the finger should be for the marker to head along `direction` (window axes).
  Vec2 FingerFor(Vec2 direction) const {
    return Vec2(static_cast<float>(trail_.x), static_cast<float>(trail_.y)) - direction * kLead;
  }
  Vec2 Trail() const { return {static_cast<float>(trail_.x), static_cast<float>(trail_.y)}; }
  /// The trailing point follows the finger during one frame of a touch.
  void Follow(Vec2 finger, float frameSeconds, float trailing) {
    const glm::dvec2 at(finger);
    const double rate = eng::Clamp01(frameSeconds * trailing);
    const glm::dvec2 next = trail_ + (at - trail_) * rate;
    trail_ = rate > 0 && next == trail_ ? at : next;
  }
  void Reset() { trail_ = glm::dvec2(0); }

 private:
  static constexpr float kLead = 1.5f;
  glm::dvec2 trail_{0, 0};
};

Vec2 Ground(const Vec3& at) { return {at.x, at.z}; }

/// Plays the match: picks a target, presses, steers the marker there and lets go; buys
/// abilities now and then; and uses the navigator between matches.
class Shooter : public Player {
 public:
  Shooter(Skill skill, std::uint64_t seed) : skill_(skill), dice_(seed), navigator_(skill_, dice_) {}

  void Restarted() override {
    feel_.Reset();
    aiming_ = false;
  }

  void Act(const Sight& sight, Hands& hands, double now) override {
    const Screen screen = sight.screen();
    if (screen != Screen::Match && screen != Screen::Shop) aiming_ = false;
    if (aiming_) return Steer(sight, hands, now);
    if (navigator_.Act(sight, hands, now)) return;
    if (tap_.Going(hands, now)) return;
    if (screen == Screen::Shop) return Shop(sight, hands, now);
    if (screen != Screen::Match || !skill_.shoots) return;
    if (!sight.Loaded()) {
      readyAt_.reset();
      return;
    }
    if (!readyAt_) {
      readyAt_ = now + dice_.Range(static_cast<float>(skill_.reactMin), static_cast<float>(skill_.reactMax));
      if (dice_.Value() < skill_.lookAwayChance) *readyAt_ += dice_.Range(1.0f, 3.0f);
      if (auto shop = sight.ShopButton(); shop && dice_.Value() < skill_.shopChance) {
        tap_.Start(*shop, now, hands);
        return;
      }
    }
    if (now >= *readyAt_) Press(sight, hands, now);
  }

 private:
  void Press(const Sight& sight, Hands& hands, double now) {
    auto marker = sight.Marker();
    if (!marker) return;
    target_ = ChooseTarget(sight, *marker);
    // A hand goes down where it let go last time, if that is on the board.
    Vec2 at = lastRelease_;
    const Vec2 size = sight.WindowSize();
    const bool inside = at.x > 40 && at.x < size.x - 40 && at.y > 140 && at.y < size.y - 160;
    if (!inside || sight.OverInterface(at)) at = Vec2(size.x * 0.5f, size.y * 0.4f);
    if (sight.OverInterface(at)) return;
    hands.Down(at);
    feel_.Follow(at, sight.FrameSeconds(), sight.JoystickTrailing());
    aiming_ = true;
    aimStart_ = now;
    lastMarker_ = *marker;
    readyAt_.reset();
  }

  void Steer(const Sight& sight, Hands& hands, double now) {
    auto marker = sight.Marker();
    if (!marker || !hands.held()) {
      aiming_ = false;
      return;
    }
    const Vec2 error = target_ - Ground(*marker);
    const float step = glm::length(Ground(*marker) - Ground(lastMarker_));
    lastMarker_ = *marker;
    const float distance = glm::length(error);
    if (distance <= std::max(skill_.releaseReach, step * 0.5f) || now - aimStart_ > 4.0) {
      lastRelease_ = hands.at();
      hands.Up();
      aiming_ = false;
      return;
    }
    // Unrotated sides: the marker moves along the ground as the joystick points on the window.
    const Vec2 direction = error / distance;
    const Vec2 wanted = feel_.FingerFor(direction);
    Vec2 finger = hands.at();
    const Vec2 travel = wanted - finger;
    const float reach = skill_.fingerSpeed * sight.FrameSeconds();
    const float length = glm::length(travel);
    finger = length <= reach ? wanted : finger + travel * (reach / length);
    hands.Move(finger);
    feel_.Follow(finger, sight.FrameSeconds(), sight.JoystickTrailing());
  }

  /// Weighs some blocks by what a landing there would paint, and aims at the best.
  Vec2 ChooseTarget(const Sight& sight, const Vec3& marker) {
    const std::vector<SeenBlock> board = sight.Board();
    const std::vector<Vec3> buffs = sight.Buffs();
    const auto [low, high] = sight.MarkerBounds();
    Vec2 best = Ground(marker);
    if (!buffs.empty() && dice_.Value() < skill_.buffChance) {
      best = Ground(buffs[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(buffs.size())))]);
    } else if (!board.empty()) {
      best = BestBlock(board, buffs);
    }
    const Vec2 miss(Spread(), Spread());
    return glm::clamp(best + miss, low, high);
  }

  Vec2 BestBlock(const std::vector<SeenBlock>& board, const std::vector<Vec3>& buffs) {
    const int count = static_cast<int>(board.size());
    const int tries = skill_.choices > 0 ? skill_.choices : count;
    float bestScore = -1;
    Vec2 best = Ground(board.front().position);
    for (int i = 0; i < tries; ++i) {
      const auto& pick = board[static_cast<std::size_t>(skill_.choices > 0 ? dice_.Range(0, count) : i)];
      if (pick.owner == SeenBlock::Owner::Disabled) continue;
      const float score = Gain(Ground(pick.position), board, buffs) + dice_.Range(0.0f, 0.1f);
      if (score > bestScore) {
        bestScore = score;
        best = Ground(pick.position);
      }
    }
    return best;
  }

  /// What a ball landing there would paint: free blocks, and the rival's twice over, since
  /// they come off its share; a buff in reach is worth more still.
  static float Gain(Vec2 at, const std::vector<SeenBlock>& board, const std::vector<Vec3>& buffs) {
    float gain = 0;
    for (const auto& block : board) {
      if (glm::distance(Ground(block.position), at) > kReach) continue;
      if (block.owner == SeenBlock::Owner::Free) gain += 1;
      if (block.owner == SeenBlock::Owner::Rival) gain += 2;
    }
    for (const auto& buff : buffs) {
      if (glm::distance(Ground(buff), at) <= kReach) gain += 12;
    }
    return gain;
  }

  /// A roughly normal miss of the skill's spread.
  float Spread() {
    if (skill_.aimError <= 0) return 0;
    float sum = 0;
    for (int i = 0; i < 4; ++i) sum += dice_.Range(-1.0f, 1.0f);
    return sum * 0.866f * skill_.aimError * 0.5f;
  }

  void Shop(const Sight& sight, Hands& hands, double now) {
    auto cards = sight.ShopCards();
    if (cards.empty()) return;
    if (!readyAt_)
      readyAt_ = now + dice_.Range(static_cast<float>(skill_.reactMin), static_cast<float>(skill_.reactMax));
    if (now < *readyAt_) return;
    // The split ball first, then the slow rival, then the fast reload; a casual hand picks any.
    static constexpr std::array<std::size_t, 3> kLiked{1, 2, 0};
    auto chosen = cards[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(cards.size())))];
    if (skill_.choices == 0) {
      for (std::size_t liked : kLiked) {
        auto it = std::find_if(cards.begin(), cards.end(), [&](auto& card) { return card.first == liked; });
        if (it != cards.end()) {
          chosen = *it;
          break;
        }
      }
    }
    tap_.Start(chosen.second, now, hands);
    readyAt_.reset();
  }

  /// A paint's reach as it looks from above.
  static constexpr float kReach = 2.0f;

  Skill skill_;
  eng::Random dice_;
  Navigator navigator_;
  JoystickFeel feel_;
  Tap tap_;
  std::optional<double> readyAt_;
  bool aiming_ = false;
  double aimStart_ = 0;
  Vec2 target_{0, 0};
  Vec3 lastMarker_{0};
  Vec2 lastRelease_{0, 0};
};

Skill IdleSkill() {
  Skill skill;
  skill.shoots = false;
  return skill;
}

Skill CasualSkill() {
  Skill skill;
  skill.reactMin = 0.35;
  skill.reactMax = 1.1;
  skill.lookAwayChance = 0.12;
  skill.aimError = 1.6f;
  skill.releaseReach = 0.5f;
  skill.fingerSpeed = 900;
  skill.choices = 3;
  skill.buffChance = 0.25;
  skill.shopChance = 0.15;
  skill.nextFromResult = false;
  return skill;
}

Skill GoodSkill() {
  Skill skill;
  skill.reactMin = 0.12;
  skill.reactMax = 0.3;
  skill.aimError = 0.25f;
  skill.releaseReach = 0.15f;
  skill.fingerSpeed = 2500;
  skill.choices = 0;
  skill.buffChance = 0;  // buffs count in the weighing already
  skill.shopChance = 1;
  return skill;
}

}  // namespace

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed) {
  switch (kind) {
    case PlayerKind::Idle: return std::make_unique<Shooter>(IdleSkill(), seed);
    case PlayerKind::Casual: return std::make_unique<Shooter>(CasualSkill(), seed);
    case PlayerKind::Good: return std::make_unique<Shooter>(GoodSkill(), seed);
    case PlayerKind::Monkey: return MakeMonkey(seed);
  }
  return nullptr;
}

}  // namespace playtest
