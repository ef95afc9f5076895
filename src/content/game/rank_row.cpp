#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/models/icons/icon_textures.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/lead_bord_ui.h"
#include "game/ui/level_progress_bar_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// A rank's shield (the ladder's picture of it), with its name and experience number below.
void RankBadge(ArenaData& data, eng::Transform& parent, Vec2 position, game::LeadBordUi::TypeLeadBoard type) {
  auto& shield = ui::Picture(parent, "Shield", {0.5f, 0.5f}, position + Vec2(0, 20), {70, 70}, ShieldTexture(0));
  ui::DropShadow(shield, eng::WithAlpha(palette::kInk, 0.25f), {0, -4});
  auto& view = shield.object().AddComponent<game::LeadBordUi>();
  view._currentType = type;
  view._levelsBoard = &data.ladder;
  view._icon = shield;
  view._nameLead = ui::Text(parent, "Rank", {0.5f, 0.5f}, position + Vec2(0, -30), {110, 26}, "", 21, palette::kInk);
  view._textCountExperience = ui::Text(parent, "Experience", {0.5f, 0.5f}, position + Vec2(0, -52), {110, 20}, "", 16,
                                       eng::WithAlpha(palette::kInk, 0.55f));
}

}  // namespace

/// The rank row: the current rank with the player's experience, the bar toward the next rank
/// with a knob at its end, and the next rank with the experience it starts at.
void RankRow(ArenaData& data, eng::Transform& parent, float y) {
  auto& row = ui::Element("RankBar", parent, {0.5f, 0.5f}, {0, y}, {330, 120});
  RankBadge(data, row.transform(), {-125, 0}, game::LeadBordUi::TypeLeadBoard::CurrentLevel);
  RankBadge(data, row.transform(), {125, 0}, game::LeadBordUi::TypeLeadBoard::NextLevel);
  auto& bar = row.AddComponent<game::LevelProgressBarUi>();
  bar._levelsBoard = &data.ladder;
  bar._imageProgress = ui::Bar(row.transform(), "Progress", {0.5f, 0.5f}, {0, 20}, {160, 18}, kTrack, palette::kGold);
  auto& track = *bar._imageProgress->transform().parent();
  auto& knob = ui::Panel(track, "Knob", {0.5f, 0.5f}, {-80, 0}, {28, 28}, palette::kWhite, 14, true);
  knob.outlineWidth = 4;
  knob.outlineColor = palette::kInk;
  bar._cursor = knob.GetComponent<eng::ui::RectTransform>();
  bar._minMax = {-80, 80};
}

}  // namespace content::windows
