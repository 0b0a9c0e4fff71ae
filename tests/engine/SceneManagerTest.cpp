/*
 * Registers three small scenes in a build list and checks how loading, unloading and keeping
 * objects change the active scene and the objects found in it. A load called between frames takes
 * effect before it returns, while one called from Update, an async load and an unload are checked
 * after the next Step. The subscribed handlers record scene names in order, so the tests can
 * compare the event sequence too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Finds its scene's other object in Awake: every object of a scene exists before any wakes.
class Finder : public Component {
 public:
  // In "First" the peer is created last, so sawPeer is true only if Awake waits until the whole
  // builder has run.
  void Awake() override { sawPeer = GameObject::Find("peer") != nullptr; }
  bool sawPeer = false;
};

class Loader : public Component {
 public:
  // The asked flag limits the component to one request, even if it were updated again.
  void Update() override {
    if (!asked) SceneManager::Get().LoadScene("Second");
    asked = true;
  }
  bool asked = false;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager& sm = ctx.scenes();
    // Build indices follow the order of registration from 0, so LoadScene(0) opens "First" and
    // "Second" reports buildIndex 1. Reordering these calls breaks those tests.
    sm.AddToBuild("First", [](Scene&) {
      GameObject::Create("finder").AddComponent<Finder>();
      GameObject& keptByBuilder = GameObject::Create("kept-by-builder");
      // Marked as kept before Finder is added, so the object must still wake with the scene that
      // built it.
      DontDestroyOnLoad(keptByBuilder);
      keptByBuilder.AddComponent<Finder>();
      GameObject::Create("peer");
    });
    sm.AddToBuild("Second", [](Scene&) { GameObject::Create("second-object"); });
    sm.AddToBuild("Extra", [](Scene&) { GameObject::Create("extra-object"); });
    sm.sceneLoaded.Subscribe([this](Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    sm.sceneUnloaded.Subscribe([this](Scene& s) { unloaded.push_back(s.name); });
  }

  std::vector<std::string> loaded, unloaded;  // outlive the world, which unloads at its end
  testing_support::TestWorld world{1};
  Context& ctx = world.client(0);
  ContextScope scope{ctx};
};

TEST_F(SceneManagerTest, LoadReplacesObjectsAndKeepsTheKeptOnes) {
  ctx.scenes().LoadScene(0);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "First");
  EXPECT_TRUE(GameObject::Find("finder")->GetComponent<Finder>()->sawPeer);
  // An object its builder keeps across loads wakes with the scene.
  const GameObject* keptByBuilder = GameObject::Find("kept-by-builder");
  ASSERT_NE(keptByBuilder, nullptr);
  EXPECT_TRUE(keptByBuilder->GetComponent<Finder>()->sawPeer);

  GameObject& kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  // Taken while the peer exists; after the load it must test false instead of pointing at a
  // destroyed object.
  Ref<GameObject> peer(GameObject::Find("peer"));
  ctx.scenes().LoadScene("Second");
  EXPECT_FALSE(peer);
  EXPECT_NE(GameObject::Find("kept"), nullptr);
  EXPECT_NE(GameObject::Find("second-object"), nullptr);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "Second");
  EXPECT_EQ(ctx.scenes().GetActiveScene().buildIndex, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
  // Loading "First" already unloads the scene the context began with, so two loads give two
  // unloads.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"", "First"}));
}

TEST_F(SceneManagerTest, LoadAskedDuringAFrameHappensAtItsEnd) {
  ctx.scenes().LoadScene(0);
  GameObject::Create("loader").AddComponent<Loader>();
  // The loader belongs to the scene being replaced, so the switch has to wait until its Update has
  // returned; after the step both the old scene and the loader are gone.
  ctx.Step(0.016f);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "Second");
  EXPECT_EQ(GameObject::Find("loader"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOverTheNextFrame) {
  auto op = ctx.scenes().LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  bool completed = false;
  // Subscribed before the step, since completion is signalled during it.
  op->completed.Subscribe([&](AsyncOperation&) { completed = true; });
  EXPECT_FALSE(op->isDone);
  ctx.Step(0.016f);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "Second");
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
  ctx.scenes().LoadScene("Second");
  ctx.scenes().LoadScene("Extra", LoadSceneMode::Additive);
  EXPECT_EQ(ctx.scenes().sceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "Second");
  EXPECT_NE(GameObject::Find("extra-object"), nullptr);
  ctx.scenes().UnloadSceneAsync("Extra");
  ctx.Step(0.016f);
  EXPECT_EQ(ctx.scenes().sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("extra-object"), nullptr);
  EXPECT_NE(GameObject::Find("second-object"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsIgnored) {
  ctx.scenes().LoadScene("Second");
  ctx.scenes().LoadScene("Nowhere");
  // Only indices 0 to 2 are registered, so 42 is ignored just like an unknown name.
  ctx.scenes().LoadScene(42);
  EXPECT_EQ(ctx.scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "Second");
}

}  // namespace
