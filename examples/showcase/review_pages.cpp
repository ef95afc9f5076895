/*
 * Builds the page that invites a rating and the star window that opens over it. The page's button
 * asks the framework's review service to show the window, which reaches the window manager through
 * the "Review" group in the resources. Inside the window, each star reports its number to one
 * review component on the card, and the cross closes the whole group.
 */
#include <fmt/format.h>

#include "core/ui/quib_review.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_ui_window_review.h"
#include "core/utilities/quib_icon_manager.h"
#include "engine/ui/rect_transform.h"
#include "showcase/kit.h"
#include "showcase/pages.h"

namespace showcase {
namespace {

using namespace kit::colors;

// Closes through the manager's groups, so the button needs no pointer to its own window. Without a
// manager nothing happens, and empty group entries are skipped.
void CloseReview() {
  auto* manager = core::QuibUiManager::Instance();
  if (!manager) return;
  for (auto& group : *manager->windows) {
    if (group && group->nameGroup == "Review") group->CloseWindow();
  }
}

}  // namespace

std::shared_ptr<core::QuibUiWindow> ReviewPage() {
  return PageWindow("ReviewPage", "REVIEW", [](eng::SceneObject& root) {
    auto& card = kit::Panel(root.transform(), "Card", {0.5f, 0.5f}, {0, 60}, {480, 420}, kWhite, 30, true);
    for (int i = 0; i < 3; ++i) {
      // The middle star is larger and higher: it is 150 wide at (0, -20), while its neighbours are
      // 100 wide at (-120, -50) and (120, -50).
      const float size = i == 1 ? 150.0f : 100.0f;
      auto& star = kit::Glyph(card.transform(), fmt::format("Star{}", i), {0.5f, 1},
                              {(i - 1) * 120.0f, -20 - (i == 1 ? 0 : 30.0f)}, size, kit::glyphs::kStar, kGold);
      star.outlineWidth = 5;
      star.outlineColor = kInk;
    }
    kit::Text(card.transform(), "Ask", {0.5f, 0.5f}, {0, -20}, {440, 50}, "Enjoying the showcase?", 34, kInk);
    kit::Text(card.transform(), "Why", {0.5f, 0.5f}, {0, -66}, {440, 36}, "Tell us with a few stars", 24,
              eng::WithAlpha(kInk, 0.6f));
    // The subscription is tied to the card's object, the first argument, and the handler itself
    // captures nothing.
    kit::ChunkyButton(card.transform(), "Rate", {0.5f, 0}, {0, 30}, {300, 92}, "RATE US", kGold, 44)
        .clicked.Subscribe(card.object(), [] { core::QuibReview::ShowReview(); });
  });
}

std::shared_ptr<core::QuibUiWindow> ReviewWindow() {
  auto window = std::make_shared<core::QuibUiWindow>();
  window->name = "ReviewWindow";
  window->prefabWindow = std::make_shared<eng::Template>("ReviewWindow", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>().Stretch();
    // The dimmed sea behind the window takes the touches meant for the pages.
    auto& dim = eng::ui::CreateElement("Dim", &root.transform());
    // A negative inset grows the dimming 400 units past each edge of the root, the same overhang
    // the splash gives its sea.
    dim.GetComponent<eng::ui::RectTransform>()->Stretch(-400);
    dim.AddComponent<eng::ui::Image>().color = eng::WithAlpha(kInk, 0.6f);

    auto& card = kit::Panel(root.transform(), "Card", {0.5f, 0.5f}, {0, 40}, {480, 380}, kWhite, 30, true);
    kit::Text(card.transform(), "Title", {0.5f, 1}, {0, -26}, {420, 56}, "RATE THE SHOWCASE", 38, kInk);
    kit::Text(card.transform(), "Hint", {0.5f, 0}, {0, 40}, {420, 36}, "Four or five stars take you to the store", 22,
              eng::WithAlpha(kInk, 0.6f));
    auto& review = card.object().AddComponent<core::QuibUiWindowReview>();
    // The two icons are plain 4 by 4 colour fills for the star tiles: gold for a lit star, mist
    // for an unlit one.
    review.starEnabled = {core::QuibIconManager::GetIcon(kGold, 4, 4)};
    review.starDisable = {core::QuibIconManager::GetIcon(kMist, 4, 4)};
    // The handlers outlive this lambda, so they copy a pointer to the component instead of
    // capturing the local reference. The component sits on the card, the parent of the stars that
    // hold it.
    auto* held = &review;
    for (int i = 0; i < 5; ++i) {
      // Offsets run from -172 to 172 in steps of 86, so tiles 74 wide leave gaps of 12 and the
      // third star is centred.
      auto& star = kit::Element(fmt::format("Star{}", i + 1), card.transform(), {0.5f, 0.5f},
                                {(static_cast<float>(i) - 2) * 86, 0}, {74, 74});
      auto& image = star.AddComponent<eng::ui::Image>();
      image.cornerRadius = 20;
      image.shadow = {eng::WithAlpha(kInk, 0.25f), {0, -5}, 0};
      kit::Glyph(star.transform(), "Glyph", {0.5f, 0.5f}, {0, 0}, 56, kit::glyphs::kStar, kWhite);
      // Pushed from left to right, so index i holds star i + 1. The tile's image is stored, not
      // the white glyph on it.
      review.stars.emplace_back(image);
      // Ratings count from 1: the leftmost star sends 1 and the last sends 5.
      star.AddComponent<eng::ui::Button>().clicked.Subscribe(star, [held, i] { held->ShowEnabledStar(i + 1); });
    }
    // Anchored to the top right corner and moved 18 units out on both axes, so the disc overlaps
    // the card's corner.
    auto& close = kit::Panel(card.transform(), "Close", {1, 1}, {18, 18}, {64, 64}, kRival, 32);
    // The button on this object needs the disc to take part in hit tests, hence the explicit flag.
    close.raycastTarget = true;
    close.outlineWidth = 5;
    close.outlineColor = kWhite;
    kit::Glyph(close.transform(), "Cross", {0.5f, 0.5f}, {0, 0}, 40, kit::glyphs::kClose, kWhite);
    close.object().AddComponent<eng::ui::Button>().clicked.Subscribe(close.object(), [] { CloseReview(); });
  });
  return window;
}

}  // namespace showcase
