/*
 * Exercises a handful of small UI components: a link button, a two-object switch, a canvas group
 * that shows and hides, start-up helpers and a child remover. The link button tests share a
 * fixture that adds input, UI and settings, opens the run and then creates the settings singleton;
 * taps enter as pointer events and their outcome is read back from the log. The other tests use a
 * bare run, calling the component directly or stepping frames where enabling and destruction need
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/quib_game_settings.h"
#include "core/ui/quib_http_open_button.h"
#include "core/ui/quib_show_hide_canvas_group.h"
#include "core/ui/quib_transform_ex.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "platform/services/services.h"
#include "support/engine_run.h"
#include "support/fake_remote_config.h"

namespace {

using core::QuibHttpOpenButton;
using Kind = eng::PointerEvent::Kind;

/// A link button on a desktop, which has no phone store: a store link is handed to the
/// engine's opener and stops there with an info line, so nothing leaves the test.
class LinkButton : public ::testing::Test {
 protected:
  // The settings asset is registered before the singleton that serves it is created, and the
  // closing frame lets the singleton start before a test asks for a link.
  LinkButton() {
    input = &run.engine.Add(std::make_unique<eng::Input>());
    run.engine.Add(std::make_unique<eng::Ui>());
    auto settings = std::make_shared<core::QuibGameSettingsSo>();
    // The two addresses lead to different log entries: the store link gives an info line, the
    // other a refusal warning. Links not set here keep their default, which the tests compare with
    // kDefaultUrl.
    settings->urlDiscord = "market://details?id=com.quib.arena";
    settings->urlYoutube = "javascript:alert(1)";
    run.engine.resources().Add("QuibGameSettings", settings);
    run.Open();
    core::QuibGameSettings::InstantiateSingleton(true);
    run.engine.Frame();
  }
  QuibHttpOpenButton& Button(QuibHttpOpenButton::UrlType type) {
    auto& canvas = run.engine.CreateObject("Canvas");
    canvas.AddComponent<eng::ui::Canvas>();
    auto& object = eng::ui::CreateElement("Link", &canvas.transform());
    object.SetActive(false);  // wired whole before it is enabled, as a template is
    object.GetComponent<eng::ui::RectTransform>()->Place({0, 0}, {100, 100}, {200, 80});
    object.AddComponent<eng::ui::Image>();
    auto& link = object.AddComponent<QuibHttpOpenButton>();
    // The link gets its button and type before the object is activated, because enabling is when
    // it starts to listen.
    link.button = object.AddComponent<eng::ui::Button>();
    link.type = type;
    object.SetActive(true);
    return link;
  }
  // Press and release share one point and pointer id and are both queued before the frame, so a
  // single frame handles the whole click. The point has to stay inside the rectangle that Button
  // places.
  void Tap() {
    input->InjectPointer({Kind::Down, {150, 120}, 0});
    input->InjectPointer({Kind::Up, {150, 120}, 0});
    run.engine.Frame();
  }
  // Counts exact matches of the log line, so one click heard by two listeners would raise the
  // count by 2.
  long Opened() const {
    return std::count_if(run.log.infos.begin(), run.log.infos.end(), [](const std::string& line) {
      return line == "no store on this platform to open 'market://details?id=com.quib.arena'";
    });
  }

  test::EngineRun run;
  eng::Input* input = nullptr;
};

TEST_F(LinkButton, OpensItsLinkOnlyWhileEnabledWithOneListener) {
  auto& link = Button(QuibHttpOpenButton::UrlType::Discord);
  Tap();
  EXPECT_EQ(Opened(), 1);
  // The count goes 1, 1, 2: a disabled link ignores the tap, and after being enabled twice more,
  // by component and by object, it still answers a tap once. A listener left behind by either
  // disable would push the last count above 2.
  link.SetEnabled(false);
  Tap();
  EXPECT_EQ(Opened(), 1);
  link.SetEnabled(true);
  link.object().SetActive(false);
  link.object().SetActive(true);
  Tap();
  EXPECT_EQ(Opened(), 2);
}

TEST_F(LinkButton, AnAddressThatIsNotAWebOrStoreLinkIsRefused) {
  Button(QuibHttpOpenButton::UrlType::YouTube);
  Tap();
  // Comparing the whole list proves that the tap gave exactly one warning.
  EXPECT_EQ(run.log.warnings, std::vector<std::string>{"refused to open the address 'javascript:alert(1)'"});
  EXPECT_EQ(QuibHttpOpenButton::Link(QuibHttpOpenButton::UrlType::Site), core::QuibGameSettingsSo::kDefaultUrl);
}

// The remote configuration's value of a link's key wins over the settings asset's link.
TEST_F(LinkButton, TheRemoteLinkWinsOverTheSettingsDefault) {
  // The remote configuration arrives after the settings singleton has started, and Link still
  // returns its value, so the choice between the two sources is not frozen at start-up. Instagram
  // has no remote value and falls back to the asset.
  auto remote = std::make_unique<test::FakeRemoteConfig>();
  remote->values["quib.url.discord"] = "https://example.com/remote-chat";
  plat::Services::Current().SetRemoteConfig(std::move(remote));
  EXPECT_EQ(QuibHttpOpenButton::Link(QuibHttpOpenButton::UrlType::Discord), "https://example.com/remote-chat");
  EXPECT_EQ(QuibHttpOpenButton::Link(QuibHttpOpenButton::UrlType::Instagram), core::QuibGameSettingsSo::kDefaultUrl);
}

TEST(QuibOnOffUi, ShowsOneOfTheTwoObjects) {
  test::EngineRun run;
  run.Open();
  auto& onOff = run.engine.CreateObject("Switch").AddComponent<core::QuibOnOffUi>();
  onOff.on = run.engine.CreateObject("On");
  onOff.off = run.engine.CreateObject("Off");
  // The repeated true shows that OnOff sets the state it is given instead of flipping the current
  // one.
  for (bool isOn : {false, true, true}) {
    onOff.OnOff(isOn);
    EXPECT_EQ(onOff.on->activeSelf(), isOn);
    EXPECT_EQ(onOff.off->activeSelf(), !isOn);
  }
}

TEST(QuibShowHideCanvasGroup, StartsHiddenAndAnswersOnlyUnforcedChanges) {
  test::EngineRun run;
  run.Open();
  auto& object = run.engine.CreateObject("Panel");
  auto& group = object.AddComponent<eng::ui::CanvasGroup>();
  auto& panel = object.AddComponent<core::QuibShowHideCanvasGroup>();
  // No frame has run yet: adding the component to an active object is enough to log the line and
  // hide the group.
  EXPECT_EQ(run.log.infos.back(), "Awake UI canvas");
  EXPECT_FALSE(panel.shown());
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksRaycasts);

  struct Step {
    bool show;
    bool force;
    int result;
    bool shown;
  };
  // The steps run in order on one panel, each starting from the state the last one left. The
  // result is 250 only when an unforced call changes the state; a repeated call gives 0, and a
  // forced one gives 0 even where it shows a hidden panel, as in the sixth step.
  for (const Step& step : std::vector<Step>{{true, false, 250, true},
                                            {true, false, 0, true},
                                            {false, false, 250, false},
                                            {false, false, 0, false},
                                            {false, true, 0, false},
                                            {true, true, 0, true},
                                            {true, true, 0, true},
                                            {false, true, 0, false}}) {
    EXPECT_EQ(step.show ? panel.Show(step.force) : panel.Hide(step.force), step.result);
    EXPECT_EQ(panel.shown(), step.shown);
    // The group is read straight after the call with no frame between, so alpha and both flags
    // must already hold their final values.
    EXPECT_EQ(group.alpha, step.shown ? 1 : 0);
    EXPECT_EQ(group.interactable, step.shown);
    EXPECT_EQ(group.blocksRaycasts, step.shown);
  }
}

TEST(QuibOnStart, DestroyWhenFirstEnabledAndHideOnTheFirstFrame) {
  test::EngineRun run;
  run.Open();
  auto& doomed = run.engine.CreateObject("Doomed");
  // While inactive the object survives the first frame, although its component is meant to destroy
  // it; only activation followed by a frame removes it.
  doomed.SetActive(false);
  doomed.AddComponent<core::QuibDestroyOnStart>();
  // A Ref turns false once its object is destroyed, so it can still be tested at the end, when the
  // plain reference must no longer be used.
  eng::Ref<eng::SceneObject> held = doomed;
  auto& hidden = run.engine.CreateObject("Hidden");
  hidden.AddComponent<core::QuibDisableOnStart>();
  run.engine.Frame();
  EXPECT_TRUE(held);
  EXPECT_FALSE(hidden.activeSelf());
  doomed.SetActive(true);
  run.engine.Frame();
  EXPECT_FALSE(held);
}

TEST(QuibTransformEx, ClearRemovesEveryDirectChild) {
  test::EngineRun run;
  run.Open();
  auto& parent = run.engine.CreateObject("Parent");
  // A parent without children is accepted too, and gives back the same transform.
  EXPECT_EQ(&core::QuibTransformEx::Clear(parent.transform()), &parent.transform());
  std::vector<eng::Ref<eng::SceneObject>> children;
  for (int i = 0; i < 3; ++i) children.emplace_back(&run.engine.CreateObject("Child", &parent.transform()));
  // The grandchild hangs from the first child and must disappear along with it.
  eng::Ref<eng::SceneObject> grandchild = run.engine.CreateObject("Grandchild", &children[0]->transform());
  EXPECT_EQ(&core::QuibTransformEx::Clear(parent.transform()), &parent.transform());
  // The children are inspected only after a frame, which gives their destruction time to complete.
  run.engine.Frame();
  EXPECT_EQ(parent.transform().childCount(), 0u);
  EXPECT_TRUE(std::none_of(children.begin(), children.end(), [](auto& child) { return bool(child); }));
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(parent.activeSelf());
}

}  // namespace
