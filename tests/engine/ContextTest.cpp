/*
 * Shows that each client context keeps its own statics and objects, and how it handles posted
 * work, application events and shutdown. A ContextScope makes one context current for its block,
 * and ClientStatic, GameObject::Create and the Find calls work on the current one. Frames then run
 * queued work and component updates.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct Counter {
  int value = 0;
};

struct Ticker : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(ContextTest, TwoContextsShareNothing) {
  testing_support::TestWorld world(2);
  Context& a = world.client(0);
  Context& b = world.client(1);
  {
    ContextScope scope(a);
    ClientStatic<Counter>().value = 5;
    GameObject::Create("only-in-a").AddComponent<Ticker>();
  }
  // Stays open to the end of the test; the inner scope below switches to the first client only for
  // its block.
  ContextScope scope(b);
  EXPECT_EQ(ClientStatic<Counter>().value, 0);
  EXPECT_EQ(GameObject::Find("only-in-a"), nullptr);
  EXPECT_EQ(FindObjectOfType<Ticker>(), nullptr);
  world.RunFor(0.1);
  {
    ContextScope inner(a);
    // Client a advances although b is current during the run. 0.1 s is six frames at this world's
    // default step, so a new default changes the count.
    EXPECT_EQ(FindObjectOfType<Ticker>()->updates, 6);
    EXPECT_EQ(ClientStatic<Counter>().value, 5);
  }
  EXPECT_NE(a.device().uniqueIdentifier(), b.device().uniqueIdentifier());
}

TEST(ContextTest, CompletionsFromOtherThreadsRunOnTheMainThreadAtFrameStart) {
  testing_support::TestWorld world(1);
  Context& ctx = world.client(0);
  std::thread::id ranOn;
  std::thread worker([&] { ctx.PostToMainThread([&] { ranOn = std::this_thread::get_id(); }); });
  // Joined first, so the work is surely posted by the next line, which shows that it waits in the
  // queue until a frame begins.
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());
  ctx.Step(0.016f);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ContextTest, ApplicationNotificationsReachActiveComponents) {
  struct Listener : Component {
    std::vector<std::string> heard;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
  };
  testing_support::TestWorld world(1);
  Context& ctx = world.client(0);
  ContextScope scope(ctx);
  auto& listener = GameObject::Create("l").AddComponent<Listener>();
  ctx.SetPaused(true);
  // Repeating the current state notifies nobody, so the list below holds a single pause and a
  // single quit.
  ctx.SetPaused(true);
  ctx.SetFocused(false);
  ctx.SetPaused(false);
  ctx.Quit();
  ctx.Quit();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  EXPECT_TRUE(ctx.quitRequested());
}

TEST(ContextTest, RunUntilStopsAtTheLimit) {
  testing_support::TestWorld world(1);
  Context& ctx = world.client(0);
  int frames = 0;
  EXPECT_FALSE(ctx.RunUntil([&] { return ++frames > 1000; }, 0.5));
  // The condition is tested even with no time allowed, so one that already holds succeeds at a
  // limit of zero.
  EXPECT_TRUE(ctx.RunUntil([&] { return true; }, 0.0));
}

}  // namespace

namespace {
struct Bus {
  int published = 0;
};
// Reaches for another static while the context is going, as a store flushing its queue does.
struct Flusher {
  // Runs while the context is destroying its statics, so this access may have to create a Bus in
  // the middle of the teardown.
  ~Flusher() { ++ClientStatic<Bus>().published; }
};
}  // namespace

TEST(ContextTest, AStaticMadeDuringShutdownIsDestroyedToo) {
  // Declared outside the block so the folder outlives the context that uses it as its data folder.
  testing_support::TempFolder folder;
  {
    Context ctx(ContextOptions{.name = "c", .dataFolder = folder.path(), .deviceId = "d"});
    ContextScope scope(ctx);
    ClientStatic<Flusher>();  // made first, destroyed last: the bus is gone by then and is made anew
  }
  // Reaching this line is the result: the context has gone with its statics, so nothing is left to
  // inspect.
  SUCCEED();
}
