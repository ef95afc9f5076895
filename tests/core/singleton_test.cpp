/*
 * Checks the life of a component singleton: how it is found or made, where its object lives, and
 * when it refuses to be made again. Instance() creates a top-level object in the active scene,
 * while InstantiateSingleton(true) places it under a shared root in the persistent scene. Static
 * bookkeeping per type counts enables and destroys and holds the closing flag. The last test
 * covers the log helper.
 */
#include <gtest/gtest.h>

#include "core/base/quib_log.h"
#include "core/base/quib_singleton.h"
#include "support/engine_run.h"

namespace {

// The base takes the type itself as its argument, so this probe has its own stored instance and
// bookkeeping. The full name appears in object names and warnings.
struct Probe : core::QuibSingleton<Probe> {
  static constexpr std::string_view kFullName = "Quib.Tests.Probe";
};

class Singleton : public ::testing::Test {
 protected:
  Singleton() { run.Open(); }
  test::EngineRun run;
  // A reference into run, so it has to be declared after it.
  eng::Engine& engine = run.engine;
};

TEST_F(Singleton, InstanceMakesOneTopLevelObjectNamedAfterTheType) {
  Probe* first = Probe::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "[Quib] Quib.Tests.Probe");
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_EQ(&first->object().scene(), engine.scenes().active());
  EXPECT_EQ(Probe::Instance(), first);
  EXPECT_TRUE(Probe::HasInstance());
}

TEST_F(Singleton, UnderTheRootItIsMadeOnceAndTheRootWithIt) {
  Probe::InstantiateSingleton(true);
  // The repeat must find the existing instance; a second child under the root would show that it
  // did not.
  Probe::InstantiateSingleton(true);
  auto* root = core::QuibRootForSingletons::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->object().name(), "[Quib] Singletons");
  EXPECT_EQ(&root->object().scene(), &engine.scenes().persistent());
  ASSERT_EQ(root->childCount(), 1u);
  EXPECT_EQ(root->GetChild(0).object().GetComponent<Probe>(), Probe::Instance());
}

TEST_F(Singleton, ADestroyedRootIsMadeAgain) {
  Probe::InstantiateSingleton(true);
  eng::Ref<eng::SceneObject> first = core::QuibRootForSingletons::Instance()->object();
  eng::Destroy(*first);
  engine.Frame();
  ASSERT_FALSE(first);
  // Unlike the probe, the root is not created by asking for it: it stays null until a singleton is
  // instantiated under it.
  EXPECT_EQ(core::QuibRootForSingletons::Instance(), nullptr);

  Probe::InstantiateSingleton(true);
  auto* root = core::QuibRootForSingletons::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(core::QuibRootForSingletons::HasInstance());
  EXPECT_EQ(root->object().name(), "[Quib] Singletons");
  EXPECT_EQ(&root->object().scene(), &engine.scenes().persistent());
  ASSERT_EQ(root->childCount(), 1u);
  EXPECT_EQ(root->GetChild(0).object().GetComponent<Probe>(), Probe::Instance());
}

TEST_F(Singleton, AfterQuitItWarnsAndMakesNothing) {
  Probe* probe = Probe::Instance();
  probe->OnQuit();
  // Taken after the quit call, so the later comparison shows that asking for the instance created
  // no object. The probe itself is still alive, yet null is returned.
  std::size_t objects = engine.liveObjectCount();
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_FALSE(Probe::HasInstance());
  EXPECT_EQ(engine.liveObjectCount(), objects);
  ASSERT_FALSE(run.log.warnings.empty());
  EXPECT_EQ(run.log.warnings.back(), "Приложение закрывается!Quib.Tests.Probe");
}

TEST_F(Singleton, TheClosingFlagFollowsEnablesAndDestroys) {
  Probe* probe = Probe::Instance();
  engine.Destroy(probe->object());
  engine.Frame();
  EXPECT_TRUE(Probe::Bookkeeping().quitting);

  auto& copy = engine.CreateObject("copy").AddComponent<Probe>();
  EXPECT_FALSE(Probe::Bookkeeping().quitting);
  EXPECT_EQ(Probe::Instance(), &copy);
  // Each enable adds to the count, and disabling does not cancel it. The copy is enabled three
  // times, once on creation and twice here, against one destroy, so the count stays above zero and
  // the closing flag stays clear.
  copy.SetEnabled(false);
  copy.SetEnabled(true);
  copy.SetEnabled(false);
  copy.SetEnabled(true);
  engine.Destroy(copy.object());
  engine.Frame();
  EXPECT_GT(Probe::Bookkeeping().count, 0);
  EXPECT_FALSE(Probe::Bookkeeping().quitting);
}

TEST_F(Singleton, ACopyStaysUnstoredUntilTheStoredOneGoes) {
  auto& first = engine.CreateObject("first").AddComponent<Probe>();
  auto& second = engine.CreateObject("second").AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), &first);
  // Destroying the copy that was never stored still marks the type as destroyed. Instance() must
  // then return the first one again and not make a third.
  engine.Destroy(second.object());
  engine.Frame();
  EXPECT_TRUE(Probe::IsDestroyed());
  EXPECT_EQ(Probe::Instance(), &first);  // found again among the open scenes
}

TEST_F(Singleton, WaitInstanceChecksEveryTenFrames) {
  auto waiting = Probe::WaitInstance();
  engine.RunFrames(3);
  Probe::InstantiateSingleton(false);
  // The instance exists from frame 3, but the wait looks only every tenth frame: after 3 + 6 = 9
  // frames it is still waiting, and the tenth ends it.
  engine.RunFrames(6);
  EXPECT_FALSE(waiting.done());
  engine.RunFrames(1);
  EXPECT_TRUE(waiting.done());
}

TEST(QuibLog, ErrorsCarryColourAndSystemAndTheRestIsSilent) {
  test::LogCapture log;
  core::QuibLog::LogError("QuibGameSettings", "QuibSettings Not Loaded == null");
  // With three arguments the first is the colour; with two it is red. An empty system still prints
  // its brackets.
  core::QuibLog::LogError("blue", "", "");
  core::QuibLog::Log("system", "message");
  core::QuibLog::LogWarning("orange", "system", "message");
  EXPECT_EQ(log.errors,
            (std::vector<std::string>{"<color=red>[QuibGameSettings] QuibSettings Not Loaded == null</color>",
                                      "<color=blue>[] </color>"}));
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_TRUE(log.infos.empty());
}

}  // namespace
