/*
 * Builds the settings window: a card whose rows are made from a template by the settings menu, and
 * below it a card of three link buttons. Each row hands its name label and toggle to the row
 * component. A press goes from the button to the toggle, and the knob then follows the toggle's
 * state on its own, so neither calls the other.
 */
#include "core/ui/quib_http_open_button.h"
#include "core/ui/quib_settings_ui.h"
#include "core/utilities/quib_icon_manager.h"
#include "engine/ui/rect_transform.h"
#include "showcase/grid.h"
#include "showcase/kit.h"
#include "showcase/pages.h"

namespace showcase {
namespace {

using namespace kit::colors;
using eng::Vec2;

/// Slides the toggle's knob to the side of its state.
class ToggleKnob : public eng::Component {
 public:
  // Reads the state anew each frame, so the knob is right whoever changed the toggle. At 22 from
  // the centre the 42 wide knob reaches 43, which leaves 5 of the 96 wide track's half.
  void OnLateFrame() override {
    if (toggle && knob) knob->anchoredPosition.x = toggle->StateToggle() ? 22 : -22;
  }
  eng::Ref<core::QuibUiToggle> toggle;
  eng::Ref<eng::ui::RectTransform> knob;
};

eng::ui::Sprite Solid(eng::Color color) { return {core::QuibIconManager::GetIcon(color, 4, 4)}; }

std::shared_ptr<eng::Template> Row() {
  return std::make_shared<eng::Template>("SettingRow", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    auto& row = root.AddComponent<core::QuibElementUserSetup>();
    kit::Panel(root.transform(), "Well", {0.5f, 0.5f}, {0, 0}, {440, 76}, kMist, 24);
    // The name ends at 24 + 290 = 314 and the toggle starts at 440 - 20 - 96 = 324, so a wider
    // name box soon runs under the toggle.
    auto& name = kit::Text(root.transform(), "Name", {0, 0.5f}, {24, 0}, {290, 50}, "", 28, kInk);
    name.align = eng::ui::HAlign::Left;
    row.nameSetup = name;

    auto& track = kit::Element("Toggle", root.transform(), {1, 0.5f}, {-20, 0}, {96, 52});
    auto& image = track.AddComponent<eng::ui::Image>();
    // Half the track's height of 52, which rounds its ends fully; the knob's 21 is half of 42 for
    // the same reason.
    image.cornerRadius = 26;
    auto& toggle = track.AddComponent<core::QuibUiToggle>();
    toggle.imageController = image;
    toggle.onToggle = Solid(kGrass);
    toggle.offToggle = Solid(eng::Rgb(0xc3cbe0));
    auto& knob = kit::Panel(track.transform(), "Knob", {0.5f, 0.5f}, {-22, 0}, {42, 42}, kWhite, 21);
    knob.shadow = {eng::WithAlpha(kInk, 0.3f), {0, -3}, 4};
    auto& follow = track.AddComponent<ToggleKnob>();
    follow.toggle = toggle;
    follow.knob = knob.GetComponent<eng::ui::RectTransform>();
    // The handler outlives this builder's local reference, so it captures a pointer to the
    // component, which sits on the same object as the button.
    auto* held = &toggle;
    track.AddComponent<eng::ui::Button>().clicked.Subscribe(track, [held] { held->Click(); });
    row.toggle = toggle;
  });
}

void LinkButton(eng::Transform& parent, float x, const char* word, eng::Color color,
                core::QuibHttpOpenButton::UrlType type) {
  // The word serves as both the object's name and its caption. Buttons 136 wide placed 150 apart
  // leave gaps of 14.
  auto& button = kit::ChunkyButton(parent, word, {0.5f, 0.5f}, {x, -36}, {136, 70}, word, color, 28);
  auto& link = button.object().AddComponent<core::QuibHttpOpenButton>();
  link.type = type;
  link.button = button;
}

}  // namespace

std::shared_ptr<core::QuibUiWindow> SettingsPage() {
  return PageWindow("SettingsPage", "SETTINGS", [](eng::SceneObject& root) {
    auto& card = kit::Panel(root.transform(), "Card", {0.5f, 1}, {0, -130}, {480, 330}, kWhite, 30, true);
    kit::Text(card.transform(), "Heading", {0.5f, 1}, {0, -18}, {440, 40}, "Your settings", 30, kInk);
    auto& rows = kit::Element("Rows", card.transform(), {0.5f, 1}, {0, -70}, {440, 250});
    auto& grid = rows.AddComponent<Grid>();
    // Three rows take 3 * 76 + 2 * 10 = 248 of the 250 high area; a fourth would need a taller
    // card and the links moved down.
    grid.cell = {440, 76};
    grid.spacing = {0, 10};
    auto& menu = card.object().AddComponent<core::QuibSettingsUi>();
    menu.prefabSetupElement = Row();
    menu.contentMenuSetup = rows;

    auto& links = kit::Panel(root.transform(), "Links", {0.5f, 1}, {0, -490}, {480, 170}, kWhite, 30, true);
    kit::Text(links.transform(), "Heading", {0.5f, 1}, {0, -18}, {440, 40}, "Find us", 30, kInk);
    using UrlType = core::QuibHttpOpenButton::UrlType;
    LinkButton(links.transform(), -150, "SITE", kPlayer, UrlType::Site);
    LinkButton(links.transform(), 0, "VIDEO", kRival, UrlType::YouTube);
    LinkButton(links.transform(), 150, "CHAT", kGrass, UrlType::Discord);
  });
}

}  // namespace showcase
