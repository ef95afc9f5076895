#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "engine/ui/image.h"
#include "game/ui/lead_bord_ui.h"
#include "game/ui/level_progress_bar_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// A shield badge for a rank, with its name and experience number below it.
void RankBadge(ArenaData& data, eng::Transform& parent, Vec2 position, eng::Color color,
               game::LeadBordUi::TypeLeadBoard type) {
  auto& shield = ui::Panel(parent, "Badge", {0.5f, 0.5f}, position + Vec2(0, 18), {58, 64}, color, 18, true);
  shield.outlineWidth = 4;
  shield.outlineColor = eng::WithAlpha(palette::kInk, 0.35f);
  ui::Panel(shield.transform(), "Emblem", {0.5f, 0.5f}, {0, 0}, {26, 26}, eng::WithAlpha(palette::kWhite, 0.9f), 13);
  auto& view = shield.object().AddComponent<game::LeadBordUi>();
  view._currentType = type;
  view._levelsBoard = &data.ladder;
  view._nameLead = ui::Text(parent, "Rank", {0.5f, 0.5f}, position + Vec2(0, -32), {110, 28}, "", 22, palette::kInk);
  view._textCountExperience = ui::Text(parent, "Experience", {0.5f, 0.5f}, position + Vec2(0, -54), {110, 22}, "", 17,
                                       eng::WithAlpha(palette::kInk, 0.6f));
}

}  // namespace

/// The rank row: the current rank with the player's experience, the bar toward the next rank,
/// and the next rank with the experience it starts at.
void RankRow(ArenaData& data, eng::Transform& parent, float y) {
  auto& row = ui::Element("RankBar", parent, {0.5f, 0.5f}, {0, y}, {300, 120});
  RankBadge(data, row.transform(), {-120, 0}, eng::Rgb(0xc47a3a), game::LeadBordUi::TypeLeadBoard::CurrentLevel);
  RankBadge(data, row.transform(), {120, 0}, eng::Rgb(0x9aa6bd), game::LeadBordUi::TypeLeadBoard::NextLevel);
  auto& bar = row.AddComponent<game::LevelProgressBarUi>();
  bar._levelsBoard = &data.ladder;
  bar._imageProgress = ui::Bar(row.transform(), "Progress", {0.5f, 0.5f}, {0, 18}, {160, 18}, kTrack, palette::kGold);
}

}  // namespace content::windows
