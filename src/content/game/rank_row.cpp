#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "engine/ui/image.h"
#include "game/ui/tn_rank_bar.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// A shield badge for a rank, with its name and threshold below it.
void RankBadge(eng::Transform& parent, Vec2 position, eng::Color color, eng::Ref<eng::ui::Label>& name,
               eng::Ref<eng::ui::Label>& experience) {
  auto& shield = ui::Panel(parent, "Badge", {0.5f, 0.5f}, position + Vec2(0, 18), {58, 64}, color, 18, true);
  shield.outlineWidth = 4;
  shield.outlineColor = eng::WithAlpha(palette::kInk, 0.35f);
  ui::Panel(shield.transform(), "Emblem", {0.5f, 0.5f}, {0, 0}, {26, 26}, eng::WithAlpha(palette::kWhite, 0.9f), 13);
  name = ui::Text(parent, "Rank", {0.5f, 0.5f}, position + Vec2(0, -32), {110, 28}, "", 22, palette::kInk);
  experience = ui::Text(parent, "Experience", {0.5f, 0.5f}, position + Vec2(0, -54), {110, 22}, "", 17,
                        eng::WithAlpha(palette::kInk, 0.6f));
}

}  // namespace

void RankRow(ArenaData& data, eng::Transform& parent, float y) {
  auto& row = ui::Element("RankBar", parent, {0.5f, 0.5f}, {0, y}, {300, 120});
  auto& bar = row.AddComponent<game::TNRankBar>();
  bar.levelsBoard = &data.ladder;
  RankBadge(row.transform(), {-120, 0}, eng::Rgb(0xc47a3a), bar._textCurrent, bar._textCurrentExperience);
  RankBadge(row.transform(), {120, 0}, eng::Rgb(0x9aa6bd), bar._textNext, bar._textNextExperience);
  bar._progress = ui::Bar(row.transform(), "Progress", {0.5f, 0.5f}, {0, 18}, {160, 18}, kTrack, palette::kGold);
}

}  // namespace content::windows
