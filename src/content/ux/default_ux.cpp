/*
 * Builds the settings and exit windows and the gear button, and ties them to one shared settings
 * asset. Each window is a template whose builder starts with the common card, adds its own rows or
 * buttons, and ends by giving the buttons their click sounds. Clicks do not hold the asset: they
 * look it up by its resource name and call one of its methods. The asset in turn raises events,
 * and the subscriptions made along with it switch the sound groups or open the policy page.
 */
#include "content/ux/default_ux.h"

#include "content/game/ui_kit.h"
#include "content/palette.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_assets.h"
#include "content/ux/ux_icons.h"
#include "engine/engine.h"
#include "engine/host/open_url.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ux/quib_toggle.h"

namespace content {
namespace {

using game::QuibDefaultUxSettings;
using ui::Vec2;

// Fills the whole settings row; the track of the switch itself is painted white.
const eng::Color kTrack = eng::Rgb(0xe3e8f4);
const eng::Color kKnobOn = eng::Rgb(0x4cc53a);
const eng::Color kKnobOff = eng::Rgb(0xa7b0c4);

// Looks the asset up at every call and returns a pointer that owns nothing, so use it at once and
// check it for null rather than keep it.
QuibDefaultUxSettings* Asset() {
  return eng::engine().resources().Load<QuibDefaultUxSettings>(QuibDefaultUxSettings::kResourceName).get();
}

/// Calls `action` on the settings asset when the button is clicked.
void Bind(eng::ui::Button& button, void (QuibDefaultUxSettings::*action)()) {
  // The lambda copies the member pointer and finds the asset at click time, so a button may be
  // built before the asset exists; a click without the asset does nothing.
  button.clicked.Subscribe(button, [action] {
    if (auto* settings = Asset()) (settings->*action)();
  });
}

eng::ui::Image& Icon(eng::Transform& parent, const char* name, Vec2 anchor, Vec2 position, float size, UxIcon icon,
                     eng::Color color) {
  auto& image = ui::Panel(parent, name, anchor, position, {size, size}, color, 0);
  // The icon texture is white with its shape in the alpha channel, so the image colour alone
  // decides how it looks.
  image.sprite = {UxIconTexture(icon)};
  return image;
}

/// A window on a canvas of its own above the game's: a shade that takes every touch, and a
/// white card with its title and a close button at its corner.
eng::Transform& Card(eng::SceneObject& root, Vec2 size, const std::string& title,
                     void (QuibDefaultUxSettings::*close)()) {
  root.AddComponent<eng::ui::RectTransform>();
  root.AddComponent<eng::ui::Canvas>().sortOrder = 50;
  auto& shade =
      ui::Panel(root.transform(), "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, eng::WithAlpha(palette::kInk, 0.6f), 0);
  // The panel is made with zero size because stretching it over the root is what sets its extent.
  shade.object().GetComponent<eng::ui::RectTransform>()->Stretch();
  // The shade keeps touches from what lies behind it but has no click handler, so tapping beside
  // the card does not close the window.
  shade.raycastTarget = true;
  auto& card = ui::Panel(root.transform(), "Card", {0.5f, 0.5f}, {0, 20}, size, palette::kWhite, 32, true);
  card.raycastTarget = true;
  // The title is 120 narrower than the card to leave the corners free: a card 440 wide gives it
  // 320, with 60 on each side.
  ui::Text(card.transform(), "Title", {0.5f, 1}, {0, -34}, {size.x - 120, 56}, title, 44, palette::kInk);
  Bind(ui::CloseButton(card.transform(), {1, 1}, {22, 22}, 62), close);
  return card.transform();
}

/// A row of the settings card: an icon on a coloured disc, its name, and a sliding switch
/// named `toggleName` that calls `handler` with its new state when clicked.
void SwitchRow(eng::Transform& card, float y, UxIcon icon, eng::Color tint, const char* label, const char* toggleName,
               void (QuibDefaultUxSettings::*handler)(bool)) {
  auto& row = ui::Panel(card, label, {0.5f, 1}, {0, y}, {380, 88}, kTrack, 22);
  auto& disc = ui::Panel(row.transform(), "IconDisc", {0, 0.5f}, {16, 0}, {58, 58}, tint, 29);
  Icon(disc.transform(), "Icon", {0.5f, 0.5f}, {0, 0}, 40, icon, palette::kWhite);
  // The row is tightly filled: the disc ends at 16 + 58 = 74, the name runs from 90 to 250, and
  // the switch starts at 380 - 16 - 112 = 252. A longer name needs a wider row or a smaller font.
  auto& name = ui::Text(row.transform(), "Name", {0, 0.5f}, {90, 0}, {160, 44}, label, 30, palette::kInk);
  name.align = eng::ui::HAlign::Left;

  auto& holder = ui::Element(toggleName, row.transform(), {1, 0.5f}, {-16, 0}, {112, 58});
  auto& track = holder.AddComponent<eng::ui::Image>();
  track.color = palette::kWhite;
  track.cornerRadius = 29;
  track.outlineWidth = 3;
  track.outlineColor = eng::WithAlpha(palette::kInk, 0.12f);
  auto& knob = ui::Panel(holder.transform(), "Knob", {0.5f, 0.5f}, {0, 0}, {48, 48}, kKnobOff, 24, true);
  knob.shadow = {eng::WithAlpha(palette::kInk, 0.25f), {0, -3}, 4};
  auto& toggle = holder.AddComponent<game::QuibToggle>();
  toggle.imageToggle = knob;
  // The toggle draws its on state in `colorDisable`, so the green goes there.
  toggle.colorDisable = kKnobOn;
  toggle.colorEnable = kKnobOff;
  auto& button = holder.AddComponent<eng::ui::Button>();
  // A checked reference, so the click handler can tell when the toggle is gone instead of using a
  // dangling one.
  eng::Ref<game::QuibToggle> kept = toggle;
  button.clicked.Subscribe(button, [kept, handler] {
    if (!kept) return;
    // The toggle has to flip before its state is read, or the handler would be given the old
    // state.
    kept->OnClick();
    if (auto* settings = Asset()) (settings->*handler)(kept->State());
  });
}

void BuildSettingsWindow(eng::SceneObject& root) {
  auto& card = Card(root, {440, 450}, "SETTINGS", &QuibDefaultUxSettings::CloseWindowSettings);
  // Rows are 88 high and placed 104 apart, which leaves a gap of 16. The second ends 300 below the
  // card's top, and the privacy button begins at 450 - 40 - 80 = 330; a third row would need a
  // taller card.
  SwitchRow(card, -108, UxIcon::Speaker, palette::kPlayer, "Sound", "ToggleSound",
            &QuibDefaultUxSettings::SetStateSoundGame);
  SwitchRow(card, -212, UxIcon::Vibration, eng::Rgb(0x9b5cf6), "Vibration", "ToggleVibro",
            &QuibDefaultUxSettings::SetStateVibrationGame);
  auto& privacy =
      ui::ChunkyButton(card, "PrivacyPolicy", {0.5f, 0}, {0, 40}, {320, 80}, "PRIVACY POLICY", palette::kPlayer, 30);
  Bind(privacy, &QuibDefaultUxSettings::ClickOpenPrivacyPolicy);
  AddButtonClicks(root);
}

void BuildExitWindow(eng::SceneObject& root) {
  auto& card = Card(root, {440, 340}, "QUIT GAME?", &QuibDefaultUxSettings::CloseWindowExitGame);
  ui::Text(card, "Line", {0.5f, 1}, {0, -104}, {360, 70}, "Your rank and gold are saved.", 26,
           eng::WithAlpha(palette::kInk, 0.65f));
  auto& stay = ui::ChunkyButton(card, "Stay", {0.5f, 0}, {-100, 40}, {180, 84}, "STAY", palette::kPlayer, 40);
  // Staying does the same as the close button in the corner.
  Bind(stay, &QuibDefaultUxSettings::CloseWindowExitGame);
  // Centres at -100 and 100 with a width of 180 leave 20 between the two buttons.
  auto& quit = ui::ChunkyButton(card, "Quit", {0.5f, 0}, {100, 40}, {180, 84}, "QUIT", palette::kRival, 40);
  Bind(quit, &QuibDefaultUxSettings::ExitGame);
  AddButtonClicks(root);
}

}  // namespace

std::shared_ptr<QuibDefaultUxSettings> MakeDefaultUxSettings() {
  auto settings = std::make_shared<QuibDefaultUxSettings>();
  // The same constant is the key that Asset() loads with, so the two must stay equal for the
  // clicks to reach this object.
  settings->name = QuibDefaultUxSettings::kResourceName;
  settings->prefabWindowSettings = std::make_shared<eng::Template>("WindowSettings", BuildSettingsWindow);
  settings->prefabWindowExitGame = std::make_shared<eng::Template>("WindowExitGame", BuildExitWindow);
  // These handlers capture nothing, so the asset does not end up holding a reference to itself.
  settings->eventSoundSettings.handleEnablingSound.Subscribe([] { sounds::SetAllGroups(true); });
  settings->eventSoundSettings.handleShutdownSound.Subscribe([] { sounds::SetAllGroups(false); });
  settings->eventOpenPrivacyPolicy.handleClickOpenPrivacyPolice.Subscribe([] { eng::OpenUrl(kPrivacyPolicyUrl); });
  return settings;
}

void AddSettingsGear(eng::Transform& window) {
  auto& gear = ui::Element("Settings", window, {1, 1}, {-20, -20}, {58, 58});
  auto& back = gear.AddComponent<eng::ui::Image>();
  back.color = eng::WithAlpha(palette::kInk, 0.85f);
  back.cornerRadius = 16;
  Icon(gear.transform(), "Gear", {0.5f, 0.5f}, {0, 0}, 40, UxIcon::Gear, palette::kWhite);
  auto& button = gear.AddComponent<eng::ui::Button>();
  Bind(button, &QuibDefaultUxSettings::OpenWindowSettings);
}

}  // namespace content
