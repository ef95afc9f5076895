/*
 * Switches a parent object off and on and counts the enable and disable calls that reach
 * components on it and on its children. One child has its own switch off from the start and must
 * hear nothing.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

class Probe : public eng::Component {
 public:
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
  int enabled = 0;
  int disabled = 0;
};

TEST(SceneObject, DeactivatingRunsTheDisableHandlersOfItAndWhatIsBelow) {
  eng::Engine engine({});
  eng::SceneObject& parent = engine.CreateObject("Parent");
  eng::SceneObject& child = engine.CreateObject("Child", &parent.transform());
  eng::SceneObject& switchedOff = engine.CreateObject("Off", &parent.transform());
  // Switched off before its probe is added, so adding the probe doesn't enable it.
  switchedOff.SetActive(false);
  auto& parentProbe = parent.AddComponent<Probe>();
  auto& childProbe = child.AddComponent<Probe>();
  auto& offProbe = switchedOff.AddComponent<Probe>();

  parent.SetActive(false);
  EXPECT_EQ(parentProbe.disabled, 1);
  EXPECT_EQ(childProbe.disabled, 1);
  EXPECT_FALSE(parentProbe.activeAndEnabled());

  parent.SetActive(true);
  // One call came when the probe was added, the second from switching the parent back on.
  EXPECT_EQ(parentProbe.enabled, 2);
  EXPECT_EQ(childProbe.enabled, 2);
  EXPECT_EQ(offProbe.enabled + offProbe.disabled, 0) << "its own switch keeps it off throughout";
}

}  // namespace
