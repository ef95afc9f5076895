/*
 * Measures matches from the outside: it subscribes to the state changes, the launcher's shots and
 * the reported shares, and samples the rest after each frame. A Game state after the lesson resets
 * the counters, LevelComplete fixes the score while the board is still there, and AfterFrame hands
 * the result over once its window is done. started_ and ended_ carry a match through those steps;
 * decided_ freezes the shares and the buff count once the level leaves play.
 */
#include "match_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/ui/text/label.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/buffs/buff.h"
#include "game/buffs/buff_manager.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_manager.h"
#include "game/levels_board.h"
#include "game/match/level_controller.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_game_ui.h"
#include "game/weapon/weapon.h"
#include "sight.h"

namespace playtest {
namespace {

double Rounded(double value, double perUnit) { return std::round(value * perUnit) / perUnit; }

/// The value below which that share of the sorted samples lie.
double Quantile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // The sample's rank, rounded up, less one for the zero-based index: half of 5 samples is 2.5, so
  // rank 3 and index 2, the middle one.
  const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

}  // namespace

nlohmann::ordered_json MatchResult::ToJson() const {
  return {{"won", won},
          {"early", early},
          {"seconds", Rounded(seconds, 100)},
          {"blocks", blocks},
          {"player_blocks", playerBlocks},
          {"rival_blocks", rivalBlocks},
          {"shots", shots},
          {"buffs_hit", buffsHit},
          {"abilities_bought", abilitiesBought},
          {"experience", experience},
          {"live_objects", liveObjects},
          {"errors", errors},
          {"frame_ms_median", Rounded(frameMsMedian, 1000)},
          {"frame_ms_p99", Rounded(frameMsP99, 1000)}};
}

MatchWatch::MatchWatch(eng::Engine& engine, const Sight& sight) : engine_(engine), sight_(sight) {}

void MatchWatch::Follow() {
  auto* manager = sight_.gameManager();
  if (!manager) return;
  following_ = true;
  state_ = manager->CurrentGameState();
  stateConnection_ = manager->OnUpdateGameState.Subscribe([this](game::TNGameState state) { OnState(state); });
}

void MatchWatch::OnState(game::TNGameState state) {
  state_ = state;
  auto* manager = sight_.gameManager();
  // The match is on once the sides play: after the lesson, if there is one.
  if (state == game::TNGameState::Game && manager && manager->IsCompleteTutorial()) Start();
  // Needs a started match and ends it once: a repeated LevelComplete would otherwise overwrite the
  // kept result.
  if (state == game::TNGameState::LevelComplete && started_ && !ended_) End();
}

void MatchWatch::Start() {
  started_ = true;
  ended_ = false;
  result_ = {};
  frameMs_.clear();
  buffs_.clear();
  bought_.clear();
  decided_ = false;
  shares_ = {0, 0};
  startTime_ = engine_.time().time();
  // -1 means not yet known: the error count comes only with AfterFrame, which fills it in on its
  // next call.
  errorsAtStart_ = -1;
  // Cut first, so that a start with no launcher found does not go on counting an earlier one's
  // shots.
  shotConnection_.Disconnect();
  if (auto* launcher = sight_.launcher()) {
    if (auto* weapon = launcher->GetComponent<game::Weapon>()) {
      shotConnection_ = weapon->handleShot.Subscribe([this] { ++result_.shots; });
    }
  }
  buffManager_ = engine_.FindObjectOfType<game::BuffManager>();
  levelController_ = engine_.FindObjectOfType<game::LevelController>();
  sharesConnection_.Disconnect();
  if (auto* players = sight_.gameManager()->playerManager) {
    shares_ = {players->PercentPlayer(), players->PercentAI()};
    sharesConnection_ =
        players->OnUpdatePercent.Subscribe([this](float player, float rival) { OnShares(player, rival); });
  }
}

// Raised before the state's own work, which clears the board: the counts are still there.
void MatchWatch::End() {
  ended_ = true;
  shotConnection_.Disconnect();
  // inMatch() is false from here on, so AfterFrame looks no more; this last look catches a buff
  // set off by the landing that ended the match.
  if (!decided_) WatchBuffs();
  result_.seconds = MatchSeconds();
  auto* manager = sight_.gameManager();
  auto* level = manager && manager->levelManager ? manager->levelManager->CurrentLoadLevel() : nullptr;
  result_.blocks = level ? static_cast<int>(level->CurrentBlocks().size()) : 0;
  if (auto* players = manager ? manager->playerManager : nullptr) {
    // A tie counts as won.
    result_.won = players->PercentPlayer() >= players->PercentAI();
  }
  sharesConnection_.Disconnect();
  // A share is the count over half the board.
  const double half = result_.blocks * 0.5;
  // With 50 blocks half is 25, so a share of 0.6 is 15 blocks; rounding takes up the float's
  // error.
  result_.playerBlocks = static_cast<int>(std::lround(shares_.first * half));
  result_.rivalBlocks = static_cast<int>(std::lround(shares_.second * half));
  // The clock had not run out: one side took half the board.
  auto* ui = sight_.gameUi();
  result_.early = ui && ui->_textTimeLevel && ui->_textTimeLevel->text() != "00:00";
  experienceBefore_ = manager && manager->levelsBoard ? manager->levelsBoard->CurrentExperiencePlayer() : 0;
  targetTaken_ = false;
  result_.frameMsMedian = Quantile(frameMs_, 0.5);
  result_.frameMsP99 = Quantile(frameMs_, 0.99);
}

// An early win paints the rest of the board for the winner: the shares that count are those of
// the report that decided it.
void MatchWatch::OnShares(float player, float rival) {
  // Say 50 blocks: a share of 1.0 arrives as the level leaves play and is kept as 25 blocks; a
  // later 1.7 from the fill is ignored.
  if (decided_) return;
  shares_ = {player, rival};
  decided_ = levelController_ && levelController_->CurrentState() != game::LevelController::StateLevel::Game;
}

std::optional<int> MatchWatch::TakeCountUpTarget() {
  auto* ui = sight_.gameUi();
  if (targetTaken_ || !ended_ || !ui || !ui->_textCountAddExperience) return std::nullopt;
  targetTaken_ = true;
  // "+20" or "-6"; the ladder stops at 0.
  const std::string& change = ui->_textCountAddExperience->text();
  const int points = change.size() > 1 ? std::atoi(change.c_str() + 1) : 0;
  // From 10, "+20" gives 30; from 4, "-6" would give -2 and is held at 0.
  return std::max(experienceBefore_ + (change.starts_with('-') ? -points : points), 0);
}

// Runs on after End until the result is handed over, which is why End keeps its own figure; 0
// while no match is started.
double MatchWatch::MatchSeconds() const { return started_ ? engine_.time().time() - startTime_ : 0; }

std::optional<MatchResult> MatchWatch::AfterFrame(double frameMs, int errorsSoFar) {
  if (!following_) Follow();
  // Errors logged up to this call belong to what came before: 3 now and 5 at the end make 2 for
  // the match.
  if (started_ && errorsAtStart_ < 0) errorsAtStart_ = errorsSoFar;
  if (inMatch()) {
    frameMs_.push_back(frameMs);
    // Once decided, the board fills with the winner's colour and tells no more of who hit what.
    if (!decided_) WatchBuffs();
    WatchShop();
  }
  if (!started_ || !ended_ || !sight_.ResultDone()) return std::nullopt;
  started_ = false;
  auto* manager = sight_.gameManager();
  result_.experience = manager && manager->levelsBoard ? manager->levelsBoard->CurrentExperiencePlayer() : 0;
  result_.liveObjects = engine_.liveObjectCount();
  result_.errors = errorsSoFar - std::max(errorsAtStart_, 0);
  return result_;
}

// A buff that has gone has been set off; the ball's side painted its block in the same landing.
void MatchWatch::WatchBuffs() {
  // The test also counts: std::erase_if asks it once for each buff, and a buff switched off is
  // gone just as a destroyed one is. The block nearest on the ground, height left out, tells whose
  // ball it was; an empty board counts for nobody.
  std::erase_if(buffs_, [this](const LiveBuff& live) {
    if (live.buff && live.buff->object().activeInHierarchy()) return false;
    float nearest = std::numeric_limits<float>::max();
    bool mine = false;
    for (const auto& block : sight_.Board()) {
      const float distance = std::hypot(block.position.x - live.x, block.position.z - live.z);
      if (distance < nearest) {
        nearest = distance;
        mine = block.owner == SeenBlock::Owner::Mine;
      }
    }
    if (mine) ++result_.buffsHit;
    return true;
  });
  // Spares the scene search when no buff is new. The gone ones must be dropped first: with one
  // gone and one new, 1 <= 1 would hide the new one.
  if (!buffManager_ || buffManager_->LiveCount() <= buffs_.size()) return;
  for (auto* buff : engine_.FindObjectsOfType<game::Buff>()) {
    const bool known =
        std::any_of(buffs_.begin(), buffs_.end(), [buff](auto& live) { return live.buff.Get() == buff; });
    // Kept from the first sight, because a buff that has gone can no longer be asked where it lay.
    const auto at = buff->transform().position();
    if (!known) buffs_.push_back({buff, at.x, at.z});
  }
}

void MatchWatch::WatchShop() {
  auto* ui = sight_.gameUi();
  if (!ui || !ui->_abilityPanel) return;
  const auto& icons = ui->_abilityPanel->_icons;
  bought_.resize(icons.size(), false);
  for (std::size_t i = 0; i < bought_.size(); ++i) {
    const bool now = icons[i] && icons[i]->IsBuy();
    // Counts the change, not the state: unbought, bought, bought, unbought, bought makes 2.
    if (now && !bought_[i]) ++result_.abilitiesBought;
    bought_[i] = now;
  }
}

}  // namespace playtest
