/*
 * Binds labels and an icon to the ladder through listeners that write straight to them. Adding a
 * listener also calls it, so `ShowRank` and `ShowExperience` first run inside `OnEnable`.
 */
#include "game/ui/lead_bord_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/text/label.h"

namespace game {
namespace {
void CheckType(LeadBordUi::TypeLeadBoard type) {
  switch (type) {
    case LeadBordUi::TypeLeadBoard::CurrentLevel:
    case LeadBordUi::TypeLeadBoard::NextLevel: return;
  }
  throw std::out_of_range("rank view type out of range");
}
}  // namespace

void LeadBordUi::OnEnable() {
  // Checked before subscribing, so a bad type adds no listener.
  CheckType(_currentType);
  if (!_levelsBoard) return;
  if (_currentType == TypeLeadBoard::CurrentLevel) {
    _rankListener =
        _levelsBoard->AddListenerUpdateCurrentLevel([this](const LevelsBoard::Level& level) { ShowRank(level); });
    // The player's experience changes without a change of rank, so it needs a listener of its own.
    _experienceListener =
        _levelsBoard->AddListenerUpdateCurrentExperience([this](int experience) { ShowExperience(experience); });
    return;
  }
  // One listener is enough here, because the number shown is part of the rank itself.
  _rankListener = _levelsBoard->AddListenerUpdateNextLevel([this](const LevelsBoard::Level& level) {
    ShowRank(level);
    ShowExperience(level.CountExperienceLead());
  });
}

void LeadBordUi::OnDisable() {
  CheckType(_currentType);
  _rankListener.Disconnect();
  _experienceListener.Disconnect();
}

void LeadBordUi::ShowRank(const LevelsBoard::Level& level) {
  CheckType(_currentType);
  if (_nameLead) _nameLead->SetText(level.NameLead());
  if (_icon) _icon->sprite = level.IconLead();
}

void LeadBordUi::ShowExperience(int experience) {
  CheckType(_currentType);
  if (_textCountExperience) _textCountExperience->SetText(fmt::format("{}", experience));
}

}  // namespace game
