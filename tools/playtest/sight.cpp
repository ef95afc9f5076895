/*
 * Answers questions about the running game by reading its live objects at the moment of the call.
 * Many lookups start at the game UI, the one thing cached here, and go through the game manager to
 * the board, the sides and the launcher. Links in that chain can be null, and the queries then
 * give an empty optional, an empty list or a zero. Buttons and cards come back as window points,
 * while blocks, buffs and the marker are world positions.
 */
#include "sight.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "game/aim/joystick_virtual.h"
#include "game/aim/tn_aim_controller.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/buffs/buff.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_manager.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_game_ui.h"

namespace playtest {
namespace {

// An empty reference counts as hidden, and so does an active object under an inactive parent.
bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->activeInHierarchy(); }

bool Answers(const eng::ui::Button& button) {
  return button.IsInteractable() && button.enabled() && button.object().activeInHierarchy();
}

// Without a rectangle the result is (0, 0), the bottom left corner of the window.
eng::Vec2 CentreOf(const eng::SceneObject& object) {
  const auto* rect = object.GetComponent<eng::ui::RectTransform>();
  return rect ? rect->screenRect().center() : eng::Vec2(0);
}

}  // namespace

const char* NameOf(Screen screen) {
  switch (screen) {
    case Screen::Splash: return "splash";
    case Screen::Lobby: return "lobby";
    case Screen::Tutorial: return "tutorial";
    case Screen::Match: return "match";
    case Screen::Shop: return "shop";
    case Screen::Result: return "result";
    case Screen::Other: return "other";
  }
  return "?";
}

Sight::Sight(eng::Engine& engine) : engine_(engine) {}

game::TNGameUI* Sight::gameUi() const {
  // Searches the scene only while the reference is empty; later calls reuse what was found.
  if (!gameUi_) gameUi_ = engine_.FindObjectOfType<game::TNGameUI>();
  return gameUi_.Get();
}

game::TNGameManager* Sight::gameManager() const {
  auto* ui = gameUi();
  return ui ? ui->gameManager : nullptr;
}

Screen Sight::screen() const {
  auto* ui = gameUi();
  if (!ui) return Screen::Splash;
  // The order decides when several windows are active: with the shop open over the game window the
  // answer is Shop, not Match. No UI at all means Splash, and a UI with none of these windows
  // means Other.
  if (Shown(ui->_windowShop)) return Screen::Shop;
  if (Shown(ui->_windowLevelComplete)) return Screen::Result;
  if (Shown(ui->_windowTutorial)) return Screen::Tutorial;
  if (Shown(ui->_windowGame)) return Screen::Match;
  if (Shown(ui->_windowLobby)) return Screen::Lobby;
  return Screen::Other;
}

std::optional<eng::Vec2> Sight::Button(std::string_view name) const {
  auto* ui = gameUi();
  if (!ui) return std::nullopt;
  for (auto* button : ui->object().GetComponentsInChildren<eng::ui::Button>()) {
    // The name must match exactly, and the first answering button wins if several share it. Unlike
    // Buttons, this does not test whether something covers the button.
    if (button->object().name() == name && Answers(*button)) return CentreOf(button->object());
  }
  return std::nullopt;
}

std::vector<eng::Vec2> Sight::Buttons() const {
  std::vector<eng::Vec2> found;
  auto* ui = engine_.Find<eng::Ui>();
  for (auto* button : engine_.FindObjectsOfType<eng::ui::Button>()) {
    if (!Answers(*button)) continue;
    // A button under an open window is not one a person would press.
    const eng::Vec2 centre = CentreOf(button->object());
    const auto hits = ui ? ui->Raycast(centre) : std::vector<eng::ui::RaycastHit>{};
    const eng::SceneObject* top = hits.empty() ? nullptr : hits.front().object.Get();
    // The topmost hit may be a label or picture inside the button, so a hit on a descendant counts
    // as well. A hit on anything else means the button is covered, and no hit, or no interface to
    // ask, leaves it out.
    if (top && top->transform().IsChildOf(button->transform())) found.push_back(centre);
  }
  return found;
}

bool Sight::OverInterface(eng::Vec2 window) const {
  auto* ui = engine_.Find<eng::Ui>();
  return ui && ui->IsOverInterface(window);
}

float Sight::FrameSeconds() const { return engine_.time().smoothDelta(); }

std::optional<eng::Vec2> Sight::ShopButton() const {
  // With the shop open the screen is Shop, so the button is not reported even if it is still
  // active beneath.
  if (screen() != Screen::Match) return std::nullopt;
  return Button("Shop");
}

std::optional<eng::Vec2> Sight::TutorialButton() const {
  auto* ui = gameUi();
  if (!ui || !Shown(ui->_windowTutorial)) return std::nullopt;
  for (auto* button : ui->_windowTutorial->GetComponentsInChildren<eng::ui::Button>()) {
    // Takes the first answering button in the window, whatever its name.
    if (Answers(*button)) return CentreOf(button->object());
  }
  return std::nullopt;
}

std::pair<eng::Vec2, eng::Vec2> Sight::MarkerBounds() const {
  auto* shooting = launcher();
  if (!shooting || !shooting->_target) return {eng::Vec2(0), eng::Vec2(0)};
  const eng::Vec3& low = shooting->_target->MinPos();
  const eng::Vec3& high = shooting->_target->MaxPos();
  // Drops the height: a low corner of (-3, 0, -5) becomes (-3, -5), so y in the result is the
  // world's z.
  return {{low.x, low.z}, {high.x, high.z}};
}

eng::Vec2 Sight::WindowSize() const {
  auto* ui = engine_.Find<eng::Ui>();
  return ui ? ui->screenSize() : eng::Vec2(540, 960);
}

game::TNPlayerController* Sight::side(int id) const {
  auto* manager = gameManager();
  if (!manager || !manager->playerManager) return nullptr;
  const auto& sides = manager->playerManager->_playerControllers;
  // The range is checked before the cast, as a negative id would turn into a huge index. With two
  // sides, ids 0 and 1 can give a controller and 2 gives null.
  return id >= 0 && id < static_cast<int>(sides.size()) ? sides[static_cast<std::size_t>(id)] : nullptr;
}

game::TNWeaponController* Sight::launcher() const {
  auto* manager = gameManager();
  eng::Transform* player = manager && manager->playerManager ? manager->playerManager->GetPlayer() : nullptr;
  // The weapon controller is looked for on the player's first child, so the count is checked
  // before GetChild(0). The result can still be null, and callers test for it.
  if (!player || player->childCount() == 0) return nullptr;
  return player->GetChild(0).object().GetComponent<game::TNWeaponController>();
}

bool Sight::Loaded() const {
  auto* ui = gameUi();
  auto* shooting = launcher();
  // A full reload is not enough: the joystick must be enabled too, or a touch would not aim.
  return ui && ui->joystick && ui->joystick->enabled() && shooting && shooting->Loaded();
}

std::optional<eng::Vec3> Sight::Marker() const {
  auto* shooting = launcher();
  if (!shooting || !shooting->_target) return std::nullopt;
  return shooting->_target->transform().position();
}

float Sight::MarkerSpeed() const {
  auto* shooting = launcher();
  // Nine tenths of the target's default speed: 10 gives 9. Without a launcher or target it is 0.
  return shooting && shooting->_target ? 0.9f * shooting->_target->DefaultSpeed() : 0.0f;
}

float Sight::JoystickTrailing() const {
  auto* ui = gameUi();
  return ui && ui->joystick ? ui->joystick->_lerpDirection : 0.0f;
}

std::vector<SeenBlock> Sight::Board() const {
  std::vector<SeenBlock> seen;
  auto* manager = gameManager();
  auto* level = manager && manager->levelManager ? manager->levelManager->CurrentLoadLevel() : nullptr;
  if (!level) return seen;
  // Side 0 is the local player; a block held by a different controller is shown as the rival's.
  const game::TNPlayerController* mine = side(0);
  for (const auto& ref : level->CurrentBlocks()) {
    const game::Block* block = ref.Get();
    if (!block) continue;
    // Starts as Free and stays so unless the state is Disable or Player.
    SeenBlock view{block->transform().position(), SeenBlock::Owner::Free};
    if (block->CurrentState() == game::Block::StateBlock::Disable) {
      view.owner = SeenBlock::Owner::Disabled;
    } else if (block->CurrentState() == game::Block::StateBlock::Player) {
      view.owner = block->CurrentPlayer() == mine ? SeenBlock::Owner::Mine : SeenBlock::Owner::Rival;
    }
    seen.push_back(view);
  }
  return seen;
}

std::vector<eng::Vec3> Sight::Buffs() const {
  std::vector<eng::Vec3> seen;
  // Empty while the shop is open as well, since the screen is then Shop.
  if (screen() != Screen::Match) return seen;
  for (auto* buff : engine_.FindObjectsOfType<game::Buff>()) seen.push_back(buff->transform().position());
  return seen;
}

int Sight::Gold() const {
  auto* mine = side(0);
  return mine && mine->currentPlayer ? mine->currentPlayer->Resources() : 0;
}

// Lit means that the button is on show and answers; the gold itself is not compared here.
bool Sight::ShopLit() const { return ShopButton().has_value(); }

std::vector<std::pair<std::size_t, eng::Vec2>> Sight::ShopCards() const {
  std::vector<std::pair<std::size_t, eng::Vec2>> cards;
  auto* ui = gameUi();
  if (!ui || !Shown(ui->_windowShop) || !ui->_abilityPanel) return cards;
  const auto& icons = ui->_abilityPanel->_icons;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // The index is the place among all icons, not in the returned list. If the first of three is
    // bought, the list holds indices 1 and 2. Whether a card can be afforded is not checked.
    if (icons[i] && !icons[i]->IsBuy()) cards.emplace_back(i, CentreOf(icons[i]->object()));
  }
  return cards;
}

bool Sight::ResultDone() const {
  auto* ui = gameUi();
  // The lobby button marks the end of the count-up. Until it shows, Screens treats the result as
  // Other and takes no picture.
  return screen() == Screen::Result && ui && Shown(ui->_buttonLobby);
}

}  // namespace playtest
