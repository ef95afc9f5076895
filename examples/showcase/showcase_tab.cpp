/*
 * Gives a tab its page's glyph once at the start, then recolours the glyph and the name every late
 * frame from the tab's selection state.
 */
#include "showcase/showcase_tab.h"

#include <array>

#include "core/ui/quib_tab_bar_navigation.h"
#include "engine/scene/scene_object.h"
#include "showcase/kit.h"

namespace showcase {
namespace {

// Indexed by the tab's `selectionID`, so the order must match the navigation's list of pages.
constexpr std::array kPageGlyphs{kit::glyphs::kSettings, kit::glyphs::kGift, kit::glyphs::kSword, kit::glyphs::kCube,
                                 kit::glyphs::kStar};

}  // namespace

void ShowcaseTab::OnStart() {
  auto* tab = GetComponent<core::QuibTabUI>();
  if (!tab || !glyph) return;
  // A negative id turns into a huge index here and so also ends at the star.
  auto page = static_cast<std::size_t>(tab->selectionID);
  glyph->SetText(kit::Icon(page < kPageGlyphs.size() ? kPageGlyphs[page] : kit::glyphs::kStar));
}

void ShowcaseTab::OnLateFrame() {
  auto* tab = GetComponent<core::QuibTabUI>();
  if (!tab || !glyph) return;
  const bool selected = tab->CurrentStateTab() == core::QuibTabUI::StateTab::Selected;
  glyph->color = selected ? kit::colors::kPlayer : eng::WithAlpha(kit::colors::kInk, 0.55f);
  if (tab->nameTab) tab->nameTab->color = selected ? kit::colors::kGold : kit::colors::kWhite;
}

}  // namespace showcase
