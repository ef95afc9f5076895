#include "game/ui/tn_rank_bar.h"

#include <fmt/format.h>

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
  });
  _next = levelsBoard->AddListenerUpdateNextLevel([this](const LevelsBoard::Level& level) {
    Write(_textNext, level._nameLead);
    Write(_textNextExperience, fmt::format("{}", level._countExperienceLead));
  });
  _progressListener = levelsBoard->AddListenerUpdateProgress([this](float progress) {
    if (_progress) _progress->SetFillAmount(progress);
  });
}

void TNRankBar::OnDisable() {
  _current.Disconnect();
  _next.Disconnect();
  _progressListener.Disconnect();
}

}  // namespace game
