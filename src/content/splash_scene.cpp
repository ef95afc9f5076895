/*
 * Builds the start-up picture from code in two separate pieces. The scene builder lays down the
 * sea, two swells and a progress label on one canvas, then attaches the splash components to that
 * canvas and hands them the label, the title template and the sea image. The title is a template
 * with a canvas of its own, built when it is instantiated rather than with the scene. Small
 * helpers place the elements, and they return references so that callers can go on styling what
 * they made.
 */
#include "content/splash_scene.h"

#include "content/palette.h"
#include "core/splash/quib_splash_screen.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"

namespace content {
namespace {

using eng::Vec2;

eng::SceneObject& Element(const char* name, eng::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& object = eng::ui::CreateElement(name, parent);
  // The component is used without a check, so this relies on CreateElement having given the object
  // a RectTransform.
  object.GetComponent<eng::ui::RectTransform>()->Place(anchor, position, size);
  return object;
}

eng::SceneObject& Canvas(const char* name, int sortOrder) {
  auto& object = eng::ui::CreateElement(name);
  object.AddComponent<eng::ui::Canvas>().sortOrder = sortOrder;
  return object;
}

eng::ui::Image& Disc(eng::Transform& parent, const char* name, Vec2 anchor, Vec2 position, float diameter,
                     eng::Color color) {
  auto& image = Element(name, &parent, anchor, position, {diameter, diameter}).AddComponent<eng::ui::Image>();
  image.color = color;
  // Half the side as corner radius turns the square into a circle: a diameter of 190 gets a radius
  // of 95.
  image.cornerRadius = diameter / 2;
  // Decoration must not catch touches meant for something else.
  image.raycastTarget = false;
  return image;
}

/// A chunky word in the title style: outlined in ink with a hard shadow below.
eng::ui::Label& TitleWord(eng::Transform& parent, const char* name, const char* text, float y, eng::Color color) {
  auto& label = Element(name, &parent, {0.5f, 0.5f}, {0, y}, {460, 130}).AddComponent<eng::ui::Label>();
  label.SetText(text);
  label.fontSize = 118;
  label.color = color;
  label.outlineWidth = 9;
  label.outlineColor = palette::kInk;
  label.shadow = {palette::kInk, {0, -9}};
  // The text may be drawn smaller than 118 when a word is too wide for its 460 by 130 box.
  label.shrinkToFit = true;
  return label;
}

}  // namespace

std::shared_ptr<eng::Template> SplashTitleWindow() {
  return std::make_shared<eng::Template>("[Quib] SplashTitle", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    // One above the splash canvas, which sorts at 0, so the title shows in front of the sea.
    root.AddComponent<eng::ui::Canvas>().sortOrder = 1;
    auto& title = Element("Title", &root.transform(), {0.5f, 0.5f}, {0, 150}, {500, 320});
    Disc(title.transform(), "BlueBubble", {0.5f, 0.5f}, {-120, 60}, 190, palette::kPlayer);
    Disc(title.transform(), "CoralBubble", {0.5f, 0.5f}, {120, -70}, 170, palette::kRival);
    Disc(title.transform(), "SmallBubble", {0.5f, 0.5f}, {185, 95}, 34, palette::kRival);
    TitleWord(title.transform(), "Quib", "QUIB", 62, palette::kWhite);
    TitleWord(title.transform(), "Arena", "ARENA", -62, palette::kGold);
  });
}

void BuildSplashScene(eng::Scene&) {
  auto& canvas = Canvas("SplashCanvas", 0);
  auto& sea = eng::ui::CreateElement("Sea", &canvas.transform());
  sea.GetComponent<eng::ui::RectTransform>()->Stretch(-400);  // beyond the reference area, for any window shape
  sea.AddComponent<eng::ui::Image>().color = palette::kSeaLight;
  // Two broad swells darken the sea toward the bottom (a placed element sits on its anchor by
  // its pivot, here its bottom edge).
  Disc(canvas.transform(), "Swell", {0.5f, 0}, {0, -2330}, 2700, eng::WithAlpha(palette::kSeaDeep, 0.35f));
  // Only the tops of these circles reach the screen: the first crest stands at -2330 + 2700 = 370
  // above the bottom edge, this one at -2530 + 2700 = 170, so the sea darkens in two steps.
  Disc(canvas.transform(), "DeepSwell", {0.5f, 0}, {0, -2530}, 2700, eng::WithAlpha(palette::kSeaDeep, 0.45f));

  auto& progress = Element("Progress", &canvas.transform(), {0.5f, 0}, {0, 150}, {480, 50});
  auto& label = progress.AddComponent<eng::ui::Label>();
  label.fontSize = 30;
  label.color = palette::kWhite;
  label.outlineWidth = 4;
  label.outlineColor = palette::kInk;
  label.shadow = {palette::kInk, {0, -3}};
  label.shrinkToFit = true;

  auto& splash = canvas.AddComponent<core::QuibSplashScreen>();
  splash.textLoaded = label;
  auto& controller = canvas.AddComponent<core::QuibSplashScreenController>();
  // The key is SplashTitle, while the template built above carries the name [Quib] SplashTitle;
  // changing one does not change the other.
  controller.prefabWindowLoaded = eng::engine().resources().Load<eng::Template>("SplashTitle");
  auto& background = canvas.AddComponent<core::QuibStartSplashController>();
  background.backgroud = sea.GetComponent<eng::ui::Image>();
}

}  // namespace content
