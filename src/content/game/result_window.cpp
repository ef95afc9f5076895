/*
 * Builds the window that closes a match and stores its changing parts in `gameUi`: title, badge,
 * flags, names, percents, bars, experience and buttons. Small components handle what moves or
 * changes colour by itself: the confetti and the star pops start over when their object is
 * enabled, and the experience label is recoloured every frame. The celebration is a separate
 * object handed over as `particleComplete`, so it can be switched apart from the window. It is
 * made before the title and the card, which are therefore drawn over it.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/models/icons/icon_textures.h"
#include "engine/engine.h"
#include "engine/render/animation/scale_feedback.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// One side's row on the result card: flag, name, percent and bar.
void ResultRow(eng::Transform& parent, float y, eng::Color color, std::vector<eng::Ref<eng::ui::Image>>& flags,
               std::vector<eng::Ref<eng::ui::Label>>& names, eng::Ref<eng::ui::Label>& percent,
               eng::Ref<eng::ui::Image>& fill) {
  auto& icon = ui::Panel(parent, "Flag", {0, 1}, {24, y}, {36, 24}, palette::kWhite, 4);
  auto& name = ui::Text(parent, "Name", {0, 1}, {70, y + 2}, {200, 28}, "", 22, palette::kInk);
  name.align = eng::ui::HAlign::Left;
  // The flag and the name are added to lists, so entries already there stay; `percent` and `fill`
  // are single references that this call overwrites.
  flags.push_back(icon);
  names.push_back(name);
  percent = ui::Text(parent, "Percent", {1, 1}, {-24, y + 2}, {100, 28}, "0 %", 22, color);
  percent->align = eng::ui::HAlign::Right;
  // The bar hangs 36 below the row's own height: with `y` at -28 it lands at -64, and the second
  // row at -112 puts its bar at -148.
  fill = ui::Bar(parent, "Bar", {0.5f, 1}, {0, y - 36}, {370, 26}, kTrack, color);
}

/// Paper strips that burst from the top and flutter down while the window is shown.
class Confetti : public eng::Component {
 public:
  // The 70 strips are made once and reused by every burst; five colours in turn give 14 strips of
  // each. Position and speed stay zero here because `OnEnable` sets them.
  void OnCreate() override {
    const eng::Color colors[] = {palette::kPlayer, palette::kRival, palette::kGold, eng::Rgb(0x86d955),
                                 palette::kWhite};
    for (int i = 0; i < 70; ++i) {
      auto& strip = ui::Panel(transform(), "Strip", {0.5f, 1}, {0, 0}, {10, 18}, colors[i % 5], 2);
      pieces_.push_back({strip.object().GetComponent<eng::ui::RectTransform>(), {}, 0, 0});
    }
  }

  // Each showing starts a new burst by giving every strip a fresh place, speed and phase. Strips
  // are anchored to the top edge and positive y is up, so they start 0 to 260 above it. Placing
  // them at once keeps the last burst's positions from showing for a frame.
  void OnEnable() override {
    auto& random = eng::engine().random();
    for (auto& piece : pieces_) {
      piece.position = {random.Range(-320.0f, 320.0f), random.Range(0.0f, 260.0f)};
      piece.velocity = {random.Range(-90.0f, 90.0f), random.Range(-40.0f, 160.0f)};
      piece.phase = random.Range(0.0f, 6.28f);
      piece.spin = random.Range(4.0f, 9.0f);
      Place(piece);
    }
  }

  void OnFrame() override {
    const float dt = eng::engine().time().delta();
    for (auto& piece : pieces_) {
      // Gravity against a paper's drag: the strips soon fall at a slow, even pace.
      piece.velocity.y = std::max(piece.velocity.y - 420 * dt, -120.0f);
      // The cap on the drag matters on a long frame: with `dt` at 1 the factor would be 1 - 1.5 =
      // -0.5 and turn the strip around, while the cap stops it at 0.
      piece.velocity.x *= 1 - std::min(1.5f * dt, 1.0f);
      piece.phase += piece.spin * dt;
      // The sideways sway is added to the position and not to the velocity, so the drag does not
      // damp it. Nothing recycles a strip: it keeps falling until the next `OnEnable`.
      piece.position += piece.velocity * dt + eng::Vec2(std::sin(piece.phase) * 30 * dt, 0);
      Place(piece);
    }
  }

 private:
  struct Piece {
    eng::Ref<eng::ui::RectTransform> rect;
    eng::Vec2 position;
    float phase = 0, spin = 0;
    eng::Vec2 velocity{0};
  };

  // The width runs from 12 at phase 0 down to 2 at a quarter turn, so a strip seen edge-on stays
  // visible.
  static void Place(Piece& piece) {
    if (!piece.rect) return;
    piece.rect->anchoredPosition = piece.position;
    // A turning strip shows its face, then its edge.
    piece.rect->sizeDelta = {10 * std::abs(std::cos(piece.phase)) + 2, 18};
  }

  std::vector<Piece> pieces_;
};

/// Three stars over the title and the confetti: shown for a win.
eng::SceneObject& Celebration(eng::Transform& root) {
  auto& celebration = ui::Element("Celebration", root, {0.5f, 1}, {0, 0}, {540, 300});
  auto& confetti = ui::Element("Confetti", celebration.transform(), {0.5f, 1}, {0, 0}, {540, 10});
  confetti.AddComponent<Confetti>();
  // The middle star comes last so that it is drawn over its neighbours: it reaches 60 from the
  // centre, while the side stars begin at 96 - 39 = 57.
  for (const auto& [x, y, size] : {std::tuple{-96.0f, -66.0f, 78.0f}, {96.0f, -66.0f, 78.0f}, {0.0f, -34.0f, 120.0f}}) {
    auto& star = ui::Picture(celebration.transform(), "Star", {0.5f, 1}, {x, y}, {size, size}, IconTexture(Icon::Star),
                             palette::kGold);
    ui::DropShadow(star, eng::Rgb(0xc98210), {0, -6});
    auto& pop = star.object().AddComponent<eng::ScaleFeedback>();
    pop.punch = {0.35f, 0.6f, 3};
  }
  return celebration;
}

/// Colours the experience change: green for a gain, the rival's red for a loss.
class ExperienceColour : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> label;

  // Only the first character decides: "-12" turns red, while "+0" and an empty text are green. The
  // empty test must come first, since `front` on an empty string is undefined. `label` is used
  // unchecked, so it has to be set before the first frame.
  void OnFrame() override {
    const bool loss = !label->text().empty() && label->text().front() == '-';
    label->color = loss ? palette::kRival : kGreen;
  }
};

/// Pops its stars whenever the window opens.
class PopOnEnable : public eng::Component {
 public:
  // Looks at direct children only, so the stars must stay directly under this object. The confetti
  // and the star shadows have no `ScaleFeedback` and are passed over.
  void OnEnable() override {
    for (auto* child : transform().children()) {
      if (auto* pop = child->object().GetComponent<eng::ScaleFeedback>()) pop->Pop();
    }
  }
};

}  // namespace

void BuildResult(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowLevelComplete");
  gameUi._windowLevelComplete = window;
  auto& root = Column(window);
  gameUi._textCountMoney.push_back(ui::GoldPill(root, "Money", {0, 1}, {20, -20}));
  auto& celebration = Celebration(root);
  celebration.AddComponent<PopOnEnable>();
  auto& title = gameUi._completeSettings;
  title.particleComplete = celebration;
  title.textNameWindow = ui::Text(root, "Title", {0.5f, 1}, {0, -150}, {480, 100}, "YOU WIN", 76, palette::kWhite, 7);

  auto& card = ui::Panel(root, "ResultCard", {0.5f, 0.5f}, {0, -10}, {420, 400}, kCard, 28, true);
  // The verdict's badge on the card's top edge: a crown for a win, a star to try again for.
  auto& badge = ui::Panel(card.transform(), "Badge", {0.5f, 1}, {0, 26}, {52, 52}, palette::kInk, 26);
  // The badge starts with the crown to match the "YOU WIN" title; the two sprites below are the
  // choices for either outcome.
  title.iconsNameWindow =
      ui::Picture(badge.transform(), "Icon", {0.5f, 0.5f}, {0, 2}, {38, 38}, IconTexture(Icon::Crown), palette::kGold);
  title.iconWinLevel = {IconTexture(Icon::Crown)};
  title.iconFailLevel = {IconTexture(Icon::Star)};
  ResultRow(card.transform(), -28, palette::kPlayer, gameUi._imagesIconsFlagPlayer, gameUi._textNickNamePlayer,
            gameUi._textProgressPlayer, gameUi._progressPlayerWindowComplete);
  ResultRow(card.transform(), -112, palette::kRival, gameUi._imagesIconsFlagBot, gameUi._textNickNameBot,
            gameUi._textProgressAI, gameUi._progressAIWindowComplete);
  gameUi._textCountAddExperience =
      ui::Text(card.transform(), "Experience", {0.5f, 1}, {0, -200}, {200, 50}, "+0", 44, kGreen);
  // The label must already be stored in `gameUi` here, because this copies the reference.
  card.object().AddComponent<ExperienceColour>().label = gameUi._textCountAddExperience;
  RankRow(data, card.transform(), -110);

  auto& lobby = ui::ChunkyButton(root, "Lobby", {0.5f, 0}, {-110, 150}, {190, 84}, "LOBBY", palette::kPlayer, 36);
  lobby.clicked.Subscribe([&data] { data.gameManager.OpenLobby(); });
  auto& next = ui::ChunkyButton(root, "Next", {0.5f, 0}, {110, 150}, {200, 84}, "NEXT", kGreen, 40);
  next.clicked.Subscribe([&data] { data.gameManager.LoadNextLevel(); });
  gameUi._buttonLobby = lobby.object();
  gameUi._buttonNextGame = next.object();
}

}  // namespace content::windows
