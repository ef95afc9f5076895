/*
 * Mirrors the ladder through three listeners that live from `OnEnable` to `OnDisable`. The two
 * rank listeners write a name and its experience and then refresh both shields, while the third
 * sets the fill of the progress bar. Widgets that content left unset are skipped.
 */
#include "game/ui/tn_rank_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "game/levels_board.h"

namespace game {
namespace {

void Write(eng::Ref<eng::ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void TNRankBar::OnEnable() {
  if (!levelsBoard) return;
  _current = levelsBoard->AddListenerUpdateCurrentLevel([this](const LevelsBoard::Level& level) {
    Write(_textCurrent, level._nameLead);
    Write(_textCurrentExperience, fmt::format("{}", level._countExperienceLead));
    ShowShields();
  });
  _next = levelsBoard->AddListenerUpdateNextLevel([this](const LevelsBoard::Level& level) {
    Write(_textNext, level._nameLead);
    Write(_textNextExperience, fmt::format("{}", level._countExperienceLead));
    ShowShields();
  });
  _progressListener = levelsBoard->AddListenerUpdateProgress([this](float progress) {
    if (_progress) _progress->SetFillAmount(progress);
  });
}

void TNRankBar::ShowShields() {
  // An empty list has to leave here: `last` would be -1, and `std::clamp` needs a lower bound no
  // greater than the upper one.
  if (_shields.empty() || !levelsBoard) return;
  const int last = static_cast<int>(_shields.size()) - 1;
  const int current = std::clamp(levelsBoard->CurrentLevelPlayer(), 0, last);
  if (_shieldCurrent) _shieldCurrent->sprite = _shields[static_cast<std::size_t>(current)];
  // At the top rank both shields show the last picture: with five shields, rank 3 gives indices 3
  // and 4, and rank 4 gives 4 and 4.
  if (_shieldNext) _shieldNext->sprite = _shields[static_cast<std::size_t>(std::min(current + 1, last))];
}

void TNRankBar::OnDisable() {
  _current.Disconnect();
  _next.Disconnect();
  _progressListener.Disconnect();
}

}  // namespace game
