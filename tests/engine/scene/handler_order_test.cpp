/*
 * Pins down the order in which the engine calls component handlers, and when creation,
 * destruction, routines and scene loads take effect. Most tests attach recorders that append to a
 * shared list of calls, run whole frames and compare the list, clearing it between stages. The
 * expected lists depend on the clock: a frame is 1/60 s and a fixed step 0.02 s, so the first
 * frame has no fixed step and the second has one. An extra frame added to a test can therefore
 * change its list.
 */
#include <gtest/gtest.h>

#include "engine/async/waits.h"
#include "engine/engine_fixture.h"

namespace {

using test::EngineTest;
using test::Recorder;
using Calls = std::vector<std::string>;

TEST_F(EngineTest, HandlersRunInFramePhaseOrder) {
  auto& object = engine.CreateObject("A");
  object.AddComponent<Recorder>(calls, "a");
  EXPECT_EQ(calls, (Calls{"a.create", "a.enable"}));  // inside the call that made it
  calls.clear();
  engine.Frame();  // a 1/60 s frame holds no fixed step yet
  EXPECT_EQ(calls, (Calls{"a.start", "a.frame", "a.late"}));
  calls.clear();
  engine.Frame();  // 2/60 s: the first 0.02 s step is due
  // The start handler runs once, so it is missing from the second frame.
  EXPECT_EQ(calls, (Calls{"a.fixed", "a.frame", "a.late"}));
}

TEST_F(EngineTest, TemplateIsWiredWholeBeforeAnyHandler) {
  eng::Template tree("Tree", [&](eng::SceneObject& root) {
    root.AddComponent<Recorder>(calls, "root");
    auto& child = engine.CreateObject("Child", &root.transform());
    child.AddComponent<Recorder>(calls, "child");
    // Recorded last by the builder but expected first, which shows that the handlers wait until
    // the whole tree exists.
    calls.push_back("built");
  });
  engine.Instantiate(tree);
  EXPECT_EQ(calls, (Calls{"built", "root.create", "root.enable", "child.create", "child.enable"}));
}

TEST_F(EngineTest, InactiveObjectWaitsForActivation) {
  auto& object = engine.CreateObject("A");
  // Switched off before the recorder is added, so even the create handler is held back.
  object.SetActive(false);
  object.AddComponent<Recorder>(calls, "a");
  engine.Frame();
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  engine.Frame();
  // Time went on while the object was off, so its first active frame is the engine's second and
  // includes a fixed step.
  EXPECT_EQ(calls, (Calls{"a.create", "a.enable", "a.start", "a.fixed", "a.frame", "a.late"}));
}

TEST_F(EngineTest, DisabledComponentNeverStartsUntilEnabled) {
  auto& recorder = engine.CreateObject("A").AddComponent<Recorder>(calls, "a");
  recorder.SetEnabled(false);
  engine.Frame();
  // Create and enable ran inside AddComponent, before the component could be disabled. Start is
  // what waits.
  EXPECT_EQ(calls, (Calls{"a.create", "a.enable", "a.disable"}));
  calls.clear();
  recorder.SetEnabled(true);
  engine.Frame();
  EXPECT_EQ(calls, (Calls{"a.enable", "a.start", "a.fixed", "a.frame", "a.late"}));
}

TEST_F(EngineTest, ComponentWithoutFrameHandlersIsOnNoList) {
  // Overrides no handler, so the engine has no reason to visit it each frame.
  struct Idle : eng::Component {};
  engine.CreateObject("Idle").AddComponent<Idle>();
  engine.Frame();
  EXPECT_EQ(engine.componentCount(eng::HandlerList::Frame), 0u);
  EXPECT_EQ(engine.componentCount(eng::HandlerList::FixedStep), 0u);
}

TEST_F(EngineTest, ThrowingHandlerIsLoggedAndFrameGoesOn) {
  struct Throws : eng::Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  engine.CreateObject("Bad").AddComponent<Throws>();
  // Created after the throwing one, so its frame handler comes later in the pass and shows that
  // the pass wasn't cut short.
  engine.CreateObject("Good").AddComponent<Recorder>(calls, "good");
  engine.Frame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "good.frame"), calls.end());
}

// Destroying during dispatch: objects go at the end of the frame, the rest of the pass
// still runs, and the destroyed ones are never called again.
TEST_F(EngineTest, DestroyDuringDispatchTakesEffectAtFrameEnd) {
  struct Killer : eng::Component {
    eng::Ref<eng::SceneObject> victim;
    std::vector<std::string>* calls;
    void OnFrame() override {
      // The reference turns false once the object is gone, so the second frame skips this call.
      if (victim) eng::Destroy(*victim);
      calls->push_back("killer.frame");
    }
  };
  // Created before the victim, so the destroy request comes ahead of the victim's own frame
  // handler in the same pass.
  auto& killer = engine.CreateObject("Killer").AddComponent<Killer>();
  auto& victim = engine.CreateObject("Victim");
  victim.AddComponent<Recorder>(calls, "victim");
  engine.CreateObject("Child", &victim.transform()).AddComponent<Recorder>(calls, "child");
  killer.victim = victim;
  killer.calls = &calls;
  eng::Ref<eng::SceneObject> handle(victim);
  calls.clear();
  engine.Frame();
  // The victim and its child still get their frame and late calls after the request. At the end of
  // the frame the whole tree is disabled first, and only then destroyed, parent before child.
  EXPECT_EQ(calls, (Calls{"victim.start", "child.start", "killer.frame", "victim.frame", "child.frame", "victim.late",
                          "child.late", "victim.disable", "child.disable", "victim.destroy", "child.destroy"}));
  EXPECT_FALSE(handle);
  // Using a dead handle throws instead of reaching freed memory.
  EXPECT_THROW(handle->name(), eng::DeadReference);
  calls.clear();
  engine.Frame();
  EXPECT_EQ(calls, (Calls{"killer.frame"}));
}

TEST_F(EngineTest, HandlerDestroyingAnotherInOnDestroyIsSafe) {
  struct Chain : eng::Component {
    eng::Ref<eng::SceneObject> next;
    void OnDestroy() override {
      if (next) eng::Destroy(*next);
    }
  };
  auto& a = engine.CreateObject("A");
  auto& b = engine.CreateObject("B");
  a.AddComponent<Chain>().next = b;
  // The two objects point at each other: destroying A asks for B, whose handler asks for A again.
  // One frame must finish both, without looping on the repeated request.
  b.AddComponent<Chain>().next = a;
  eng::Ref<eng::SceneObject> ra(a), rb(b);
  eng::Destroy(a);
  engine.Frame();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
}

TEST_F(EngineTest, DelayedDestroyFollowsGameTime) {
  auto& object = engine.CreateObject("Short");
  eng::Ref<eng::SceneObject> handle(object);
  eng::Destroy(object, 0.5f);
  engine.RunFor(0.45);
  EXPECT_TRUE(handle);
  // Game time is now 0.55 s, past the delay of 0.5; at 0.45 the object was still there.
  engine.RunFor(0.1);
  EXPECT_FALSE(handle);
}

TEST_F(EngineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  struct Counter : eng::Component {
    int ticks = 0;
    eng::Routine Count() {
      for (;;) {
        ++ticks;
        // Gives control back once per turn, so the endless loop adds one tick per frame.
        co_await eng::NextFrame();
      }
    }
  };
  auto& object = engine.CreateObject("A");
  auto& counter = object.AddComponent<Counter>();
  counter.StartRoutine(counter.Count());
  EXPECT_EQ(counter.ticks, 1);  // up to the first wait inside the call
  counter.SetEnabled(false);
  engine.RunFrames(3);
  // One tick from the start plus three frames: a disabled component's routine goes on.
  EXPECT_EQ(counter.ticks, 4);
  // Switching off the object, unlike disabling the component, ends the routine, so the count stays
  // at 4.
  object.SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(counter.ticks, 4);
}

TEST_F(EngineTest, ScenesLoadAdditivelyOnTheNextFrameWithNotifications) {
  engine.scenes().Register(
      {"Extra", "", [&](eng::Scene&) { engine.CreateObject("InExtra").AddComponent<Recorder>(calls, "x"); }});
  engine.scenes().loaded.Subscribe(
      [&](eng::Scene& scene, eng::LoadMode) { calls.push_back("loaded " + scene.name()); });
  engine.scenes().unloaded.Subscribe([&](eng::Scene& scene) { calls.push_back("unloaded " + scene.name()); });
  auto operation = engine.scenes().LoadAsync("Extra");
  ASSERT_TRUE(operation);
  // The request alone builds nothing; the scene is made during the next frame.
  EXPECT_TRUE(calls.empty());
  engine.Frame();
  EXPECT_TRUE(operation->done());
  // The scene's objects are created before the notification, and they start and run in that same
  // frame.
  EXPECT_EQ(calls, (Calls{"x.create", "x.enable", "loaded Extra", "x.start", "x.frame", "x.late"}));
  ASSERT_EQ(engine.scenes().count(), 2u);
  // The additive load leaves the first scene active.
  EXPECT_EQ(engine.scenes().active()->name(), "Main");
  calls.clear();
  engine.scenes().UnloadAsync("Extra");
  engine.Frame();
  // This second frame would hold a fixed step, yet no fixed or frame call appears, so unloading
  // comes before the handlers run.
  EXPECT_EQ(calls, (Calls{"x.disable", "x.destroy", "unloaded Extra"}));
  EXPECT_EQ(engine.scenes().count(), 1u);
}

TEST_F(EngineTest, KeptObjectsSurviveUnloadOfTheirScene) {
  engine.scenes().Register({"Extra", "", [](eng::Scene&) {}});
  engine.scenes().LoadAsync("Extra");
  engine.Frame();
  // New objects go into the active scene, so this must precede the two below for them to belong to
  // Extra.
  engine.scenes().SetActive(*engine.scenes().Find("Extra"));
  auto& kept = engine.CreateObject("Kept");
  auto& lost = engine.CreateObject("Lost");
  engine.scenes().KeepAcrossLoads(kept);
  eng::Ref<eng::SceneObject> keptRef(kept), lostRef(lost);
  engine.scenes().UnloadAsync("Extra");
  engine.Frame();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(lostRef);
  // Keeping an object moves it to the persistent scene, which is why unloading Extra passes it by.
  EXPECT_EQ(&kept.scene(), &engine.scenes().persistent());
}

TEST_F(EngineTest, UnknownSceneIsAnError) {
  // An unknown name gives a null operation and one logged error, so callers must check the result.
  EXPECT_EQ(engine.scenes().LoadAsync("Nowhere"), nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EngineTest, HierarchyKeepsWorldPlacementAndSiblingOrder) {
  auto& parent = engine.CreateObject("Parent");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetRotation(eng::Euler(0, 90, 0));
  auto& child = engine.CreateObject("Child");
  child.transform().SetPosition({1, 2, 4});
  // Reparenting keeps the world position and recomputes the local one from the parent's position
  // and rotation.
  child.transform().SetParent(&parent.transform());
  EXPECT_NEAR(child.transform().position().z, 4, 1e-5);
  EXPECT_NEAR(child.transform().localPosition().x, -1, 1e-5);  // +z in the world is -x after a quarter turn
  auto& second = engine.CreateObject("Second", &parent.transform());
  // A new child goes after its siblings, so without this call index 0 would be the first child.
  second.transform().SetAsFirstSibling();
  EXPECT_EQ(&parent.transform().GetChild(0), &second.transform());
  EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
  // The child already hangs below the parent, so this would close a loop in the tree.
  EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::logic_error);
}

}  // namespace
