/*
 * Keeps a side's block list and gold. Gold changes pass through the Resources setter, which stores
 * the value, saves it when loadCountGold is set and raises the event, so the three stay in step.
 */
#include "game/board/player.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "game/board/block.h"
#include "game/levels_board.h"

namespace game {
namespace {
constexpr const char* kGoldKey = "TN_PlayerGold";
}  // namespace

void Player::Init(TNPlayerController& controller) {
  _myBlock.clear();
  _currentController = &controller;
  Resources(loadCountGold ? eng::engine().Get<eng::SaveData>().GetInt(kGoldKey, 0) : 0);
}

void Player::Resources(int gold) {
  _resources = gold;
  if (loadCountGold) eng::engine().Get<eng::SaveData>().SetInt(kGoldKey, gold);
  handleUpdateCountResources.Raise(gold);
}

void Player::AddBlock(Block& block) { _myBlock.emplace_back(block); }

void Player::RemoveBlock(Block& block) {
  auto it = std::find(_myBlock.begin(), _myBlock.end(), &block);
  // A block that is not in the list is ignored.
  if (it != _myBlock.end()) _myBlock.erase(it);
}

int Player::AddResources() {
  // Summed in a wider type and then clamped, so large block values cannot overflow int. Three
  // blocks worth 1, 1 and 4 give a gain of 6.
  long long sum = 0;
  for (const auto& block : _myBlock) {
    if (block) sum += block->blockSettings.countResources;
  }
  int gain =
      static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Resources(LevelsBoard::AddClamped(_resources, gain));
  return gain;
}

void Player::RemoveResources(int amount) { Resources(LevelsBoard::SubtractClamped(_resources, amount)); }

void Player::ClearBlock() {
  Resources(0);
  _myBlock.clear();
}

}  // namespace game
