#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/levels_board.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace game {

/// Shows one rank of the ladder with a number: the current rank with the player's experience,
/// or the next rank with the experience it starts at. It follows the ladder while enabled and
/// shows the state at once.
class LeadBordUi : public eng::Component {
 public:
  enum class TypeLeadBoard { CurrentLevel = 0, NextLevel = 1 };

  // Set by content.
  TypeLeadBoard _currentType = TypeLeadBoard::CurrentLevel;
  LevelsBoard* _levelsBoard = nullptr;
  eng::Ref<eng::ui::Label> _nameLead;
  eng::Ref<eng::ui::Label> _textCountExperience;
  eng::Ref<eng::ui::Image> _icon;

  /// A type outside the enumeration throws `std::out_of_range`, here, when disabled and when
  /// the ladder reports.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRank(const LevelsBoard::Level& level);
  void ShowExperience(int experience);

  eng::ScopedConnection _rankListener;
  eng::ScopedConnection _experienceListener;
};

}  // namespace game
