/*
 * Builds what the player sees during a match: both player cards, clock, tug-of-war bar, ability
 * countdowns, gold, reload bar and joystick. BuildHud creates the elements in a centred column and
 * stores references to them in the canvas component, which drives them afterwards; texts left
 * empty here wait for it to fill them. The countdown and the floating gold text are only prepared
 * as templates, because they are needed several times or at changing moments.
 */
#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/models/icons/icon_textures.h"
#include "engine/render/animation/scale_feedback.h"
#include "engine/ui/rect_transform.h"
#include "game/aim/joystick_virtual.h"
#include "game/ui/tn_ability_timer.h"
#include "game/ui/tn_game_ui.h"
#include "game/ui/tn_grid_layout.h"
#include "game/ui/tn_text_add_gold.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// A player's card at the top of the match: flag, name and experience on a dark panel.
void PlayerCard(eng::Transform& parent, bool rival, std::vector<eng::Ref<eng::ui::Image>>& flags,
                std::vector<eng::Ref<eng::ui::Label>>& names, eng::Ref<eng::ui::Label>& experience,
                std::vector<eng::Ref<eng::SceneObject>>& crowns) {
  // One function draws both cards as mirror images: the rival's anchors move to the right edge and
  // its x offsets change sign. Each card reaches 12 + 170 = 182 units inward, which leaves 176 of
  // the column's 540 for the 150 wide clock between them.
  const Vec2 anchor = rival ? Vec2(1, 1) : Vec2(0, 1);
  auto& card = ui::Panel(parent, rival ? "RivalCard" : "PlayerCard", anchor, {rival ? -12.0f : 12.0f, -12}, {170, 56},
                         kDarkCard, 14);
  auto& flag = ui::Panel(card.transform(), "Flag", {rival ? 1.0f : 0.0f, 0.5f}, {rival ? -10.0f : 10.0f, 0}, {36, 24},
                         palette::kWhite, 4);
  // The text starts past the flag: 10 inset, 36 flag width and a gap of 8 make 54.
  const float textX = rival ? -54.0f : 54.0f;
  const Vec2 textAnchor(rival ? 1.0f : 0.0f, 0.5f);
  auto& name = ui::Text(card.transform(), "Name", textAnchor, {textX, 9}, {104, 28}, "", 20, palette::kWhite);
  experience = ui::Text(card.transform(), "Experience", textAnchor, {textX, -14}, {104, 20}, "", 14,
                        rival ? eng::Rgb(0xffb3c0) : eng::Rgb(0xa9cdff));
  // Both texts are aligned toward the flag, so short names stay next to it: right for the rival,
  // left for the player.
  name.align = experience->align = rival ? eng::ui::HAlign::Right : eng::ui::HAlign::Left;
  // Flags and names are lists, so the card appends its own and keeps entries that are already
  // there. The experience label is a single reference and is assigned instead.
  flags.push_back(flag);
  names.push_back(name);
  // The leader's crown sits on the flag, over the card's edge.
  auto& crown = ui::Picture(card.transform(), "Crown", {rival ? 1.0f : 0.0f, 1}, {rival ? -14.0f : 14.0f, 10}, {30, 26},
                            IconTexture(Icon::Crown), palette::kGold);
  // Neither card shows a crown at first; the canvas component gets the object so that it can be
  // switched on for the leader.
  crown.object().SetActive(false);
  crowns.push_back(crown.object());
}

/// A running ability's countdown: a dark pill with the ability's picture and its time left.
std::shared_ptr<eng::Template> CountdownTemplate() {
  return std::make_shared<eng::Template>("AbilityTimer", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>().Place({1, 1}, {0, 0}, {140, 48});
    auto& pill = root.AddComponent<eng::ui::Image>();
    pill.color = kDarkCard;
    pill.cornerRadius = 24;
    // The pill lets touches pass to whatever lies behind it, so a countdown does not block the
    // player's finger.
    pill.raycastTarget = false;
    auto& timer = root.AddComponent<game::TNAbilityTimer>();
    timer.imageIcon =
        ui::Picture(root.transform(), "Icon", {0, 0.5f}, {12, 0}, {30, 30}, IconTexture(Icon::Bolt), palette::kGold);
    timer.textTimer = ui::Text(root.transform(), "Time", {1, 0.5f}, {-14, 0}, {84, 34}, "00:00", 24);
    // Built at zero scale, so the countdown is invisible until something scales it up.
    root.transform().SetLocalScale(eng::Vec3(0));
  });
}

/// The floating "+gold" text: outlined gold figures that pop.
std::shared_ptr<eng::Template> TextAddGoldTemplate() {
  return std::make_shared<eng::Template>("TextAddGold", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>().Place({0.5f, 0}, {0, 0}, {160, 60});
    auto& gold = root.AddComponent<game::TNTextAddGold>();
    gold._textGold = ui::Text(root.transform(), "Count", {0.5f, 0.5f}, {0, 0}, {160, 60}, "", 44, palette::kGold, 4);
    // The scale feedback sits on the root, so the pop takes the whole text object with it.
    gold._feedbacks = root.AddComponent<eng::ScaleFeedback>();
  });
}

}  // namespace

void BuildHud(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  // The window comes back inactive. What goes into its column is shown and hidden with it.
  auto& window = Window(canvas, "WindowGame");
  gameUi._windowGame = window;
  auto& root = Column(window);
  PlayerCard(root, false, gameUi._imagesIconsFlagPlayer, gameUi._textNickNamePlayer, gameUi._textExperiencePlayer,
             gameUi._coronaPlayer);
  PlayerCard(root, true, gameUi._imagesIconsFlagBot, gameUi._textNickNameBot, gameUi._textExperienceBot,
             gameUi._coronaBot);
  gameUi._textTimeLevel = ui::Text(root, "Clock", {0.5f, 1}, {0, -10}, {150, 44}, "02:00", 38, palette::kWhite, 4);
  gameUi._textCurrentLevel = ui::Text(root, "Level", {0.5f, 1}, {0, -52}, {120, 22}, "1 lvl", 18, palette::kWhite, 3);

  // The tug-of-war bar: the rival's half fills from the right, the player's from the left.
  auto& bar = ui::Panel(root, "Tug", {0.5f, 1}, {0, -82}, {500, 32}, palette::kInk, 16);
  // Both fills are as wide as the bar's inside, 500 less 4 on each side, and reveal only their
  // share from opposite ends. Their amounts should add up to 1, or a gap or an overlap appears; at
  // 0.5 each they meet in the middle.
  auto& ai = ui::Panel(bar.transform(), "Rival", {0.5f, 0.5f}, {0, 0}, {492, 24}, palette::kRival, 12);
  ai.fillMethod = eng::ui::FillMethod::Horizontal;
  ai.fillOrigin = eng::ui::FillOrigin::End;
  ai.SetFillAmount(0.5f);
  auto& player = ui::Panel(bar.transform(), "Player", {0.5f, 0.5f}, {0, 0}, {492, 24}, palette::kPlayer, 12);
  player.fillMethod = eng::ui::FillMethod::Horizontal;
  player.SetFillAmount(0.5f);
  gameUi._progressAI = ai;
  gameUi._progressPlayer = player;
  gameUi._textCountCellPlayer = ui::Text(bar.transform(), "PlayerCount", {0, 0.5f}, {14, 0}, {110, 24}, "", 17);
  gameUi._textCountCellPlayer->align = eng::ui::HAlign::Left;
  gameUi._textCountCellAI = ui::Text(bar.transform(), "RivalCount", {1, 0.5f}, {-14, 0}, {110, 24}, "", 17);
  gameUi._textCountCellAI->align = eng::ui::HAlign::Right;
  // The cursor: a white handle where the halves meet.
  auto& cursor = ui::Panel(bar.transform(), "Cursor", {0.5f, 0.5f}, {0, 0}, {14, 42}, palette::kWhite, 7, true);
  cursor.outlineWidth = 3;
  cursor.outlineColor = palette::kInk;
  gameUi._rectCursor = cursor.object();
  // The limits are half of the 492 wide fills to either side of the centre, so the cursor can
  // follow the seam from end to end. With a player share of 0.75 the seam lies at -246 + 0.75 x
  // 492 = 123. Change these together with the fills' width.
  gameUi._minMaxCursor = {-246, 246};

  // The running abilities' countdowns, stacked under the bar on the right.
  auto& column = ui::Element("Abilities", root, {1, 1}, {-16, -128}, {140, 48});
  auto& grid = column.AddComponent<game::TNGridLayout>();
  // One countdown is 48 high, so a step of 56 leaves a gap of 8 between neighbours.
  grid._offsetY = 56;
  gameUi._grid = grid;
  // Set while the canvas is being built, later than the templates made with the data, so it is
  // empty until then.
  data.countdownTemplate = CountdownTemplate();
  gameUi._prefabTextAddGold = TextAddGoldTemplate();

  gameUi._textInfoWin = ui::Text(root, "Info", {0.5f, 1}, {0, -130}, {480, 36}, "", 28, palette::kGold, 4);
  gameUi._textCurrentGold = ui::GoldPill(root, "Gold", {0, 0}, {16, 24});
  gameUi._progressReload =
      ui::Bar(root, "Reload", {0.5f, 0}, {0, 30}, {110, 12}, eng::WithAlpha(palette::kInk, 0.5f), palette::kWhite);

  // The floating joystick: a ring and its stick, shown where the finger lands.
  auto& ring =
      ui::Panel(canvas, "Joystick", {0.5f, 0.5f}, {0, 0}, {150, 150}, eng::WithAlpha(palette::kWhite, 0.12f), 75);
  // Both corner radii are half the element's side, 75 of 150 here and 31 of 62 for the stick,
  // which makes them circles.
  ring.outlineWidth = 4;
  ring.outlineColor = eng::WithAlpha(palette::kWhite, 0.8f);
  ui::Panel(ring.transform(), "Stick", {0.5f, 0.5f}, {0, 0}, {62, 62}, eng::WithAlpha(palette::kWhite, 0.85f), 31);
  // The ring hangs from the canvas and not from the game window, so hiding that window does not
  // hide the joystick; it has to be shown and hidden on its own.
  auto& joystick = ring.object().AddComponent<game::JoystickVirtual>();
  joystick._lerpDirection = data.values.joystickTrailing;
  gameUi.joystick = joystick;
}

}  // namespace content::windows
