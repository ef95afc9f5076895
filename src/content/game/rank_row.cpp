#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/models/icons/icon_textures.h"
#include "engine/ui/image.h"
#include "game/ui/tn_rank_bar.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// A rank's shield with its name and threshold below it; returns the shield.
eng::ui::Image& RankBadge(eng::Transform& parent, Vec2 position, eng::Ref<eng::ui::Label>& name,
                          eng::Ref<eng::ui::Label>& experience) {
  auto& shield = ui::Picture(parent, "Shield", {0.5f, 0.5f}, position + Vec2(0, 20), {70, 70}, ShieldTexture(0));
  ui::DropShadow(shield, eng::WithAlpha(palette::kInk, 0.25f), {0, -4});
  name = ui::Text(parent, "Rank", {0.5f, 0.5f}, position + Vec2(0, -30), {110, 26}, "", 21, palette::kInk);
  experience = ui::Text(parent, "Experience", {0.5f, 0.5f}, position + Vec2(0, -52), {110, 20}, "", 16,
                        eng::WithAlpha(palette::kInk, 0.55f));
  return shield;
}

}  // namespace

void RankRow(ArenaData& data, eng::Transform& parent, float y) {
  auto& row = ui::Element("RankBar", parent, {0.5f, 0.5f}, {0, y}, {330, 120});
  auto& bar = row.AddComponent<game::TNRankBar>();
  bar.levelsBoard = &data.ladder;
  for (int rank = 0; rank < static_cast<int>(data.values.ranks.size()); ++rank) {
    bar._shields.push_back({ShieldTexture(rank)});
  }
  bar._shieldCurrent = RankBadge(row.transform(), {-125, 0}, bar._textCurrent, bar._textCurrentExperience);
  bar._shieldNext = RankBadge(row.transform(), {125, 0}, bar._textNext, bar._textNextExperience);
  bar._progress = ui::Bar(row.transform(), "Progress", {0.5f, 0.5f}, {0, 20}, {160, 18}, kTrack, palette::kGold);
}

}  // namespace content::windows
