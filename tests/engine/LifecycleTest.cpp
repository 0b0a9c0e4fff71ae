/*
 * Drives game objects through frames of a one-client test world and compares the callbacks their
 * components receive with an exact expected order. Recorder components write "label.Callback"
 * lines through a shared pointer into the fixture's log, and a test reads them back in batches
 * with Take. Time moves just when a test steps or runs the context, so what happens at once
 * (waking, enabling) can be told from what waits for a frame (Start, updates, destruction). Later
 * tests cover templates, tags and lookup by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Points at the running test's log and is null between tests. It is a global because components
// are made through AddComponent and have no link to the fixture.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Without the null check, a callback that arrives after TearDown would write through a null
  // pointer.
  void Note(const char* what) {
    if (journal) journal->push_back(label_ + "." + what);
  }
  std::string label_;
};

class Quiet : public Component {};
class Louder : public Quiet {};
// An interface a component holds beside its Component base, so the cast moves the pointer.
struct Hittable {
  virtual ~Hittable() = default;
  int hits = 0;
};
class Target : public Quiet, public Hittable {};

// Members are destroyed in reverse order, so log goes first, then scope, then the world. TearDown
// clears journal before that, which keeps callbacks raised while the world is torn down from
// writing to a dead vector.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  // Empties the log as it returns it, so an expectation covers just the callbacks since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  testing_support::TestWorld world{1, 0.02f};  // one fixed step per frame
  Context& ctx = world.client(0);
  ContextScope scope{ctx};
  std::vector<std::string> log;
};

TEST_F(LifecycleTest, OrderFromCreationThroughDestruction) {
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Recorder>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  ctx.Step(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  Destroy(go);
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  ctx.Step(0.02f);
  // The doomed object still gets its full frame of updates before OnDisable and OnDestroy. Start
  // is missing because it ran in the first frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndChildrenFollowParent) {
  GameObject& parent = GameObject::Create("parent");
  // Deactivated before anything is attached, so neither recorder may wake when it is added.
  parent.SetActive(false);
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.AddComponent<Recorder>("child");
  // Added after the child's recorder on purpose: the wake order expected below is parent first, so
  // it follows the hierarchy and not the order of adding.
  parent.AddComponent<Recorder>("parent");
  ctx.Step(0.02f);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // activeSelf is the object's own flag and stays true under an inactive parent; activeInHierarchy
  // also takes the parent into account.
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
  ctx.Step(0.02f);
  auto frame = Take();
  // Stops the test here if the frame is too short, since the next lines index entries 0 and 1.
  ASSERT_GE(frame.size(), 2u);
  EXPECT_EQ(frame[0], "parent.Start");  // queued in activation order
  EXPECT_EQ(frame[1], "child.Start");

  parent.SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"parent.OnEnable", "child.OnEnable"})) << "Awake and Start run once";
  ctx.Step(0.02f);
  for (const auto& entry : Take()) EXPECT_EQ(entry.find(".Start"), std::string::npos) << entry;
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  GameObject& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  r.set_enabled(false);
  // Drops what adding and disabling wrote, so the next check sees just the frame.
  Take();
  ctx.Step(0.02f);
  EXPECT_TRUE(Take().empty());
  r.set_enabled(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable"}));
  ctx.Step(0.02f);
  EXPECT_EQ(Take().front(), "r.Start");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateIsWalkedFromTheNextFrame) {
  // The done flag limits it to one added component; without it the second frame would add another
  // and the expected list would grow.
  struct Spawner : Component {
    void Update() override {
      if (!done) gameObject().AddComponent<Recorder>("late");
      done = true;
    }
    bool done = false;
  };
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Spawner>();
  ctx.Step(0.02f);
  // The recorder wakes at once inside Update, yet gets no Start and not even the LateUpdate of
  // that same frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  ctx.Step(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterEndOfFrameDestruction) {
  GameObject& go = GameObject::Create("a");
  GameObject& child = GameObject::Create("child", &go.transform());
  Ref<GameObject> ref(go);
  Ref<Recorder> comp(child.AddComponent<Recorder>());
  // A reference converted to the base type must empty together with the one it came from.
  Ref<Component> base = comp;
  Destroy(go);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  ctx.Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_EQ(ref.get(), nullptr);
  // Zero objects shows that the child went with its parent, though Destroy was called on the
  // parent alone.
  EXPECT_EQ(ctx.world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledGameTime) {
  GameObject& go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Destroy(go, 1.0f);
  // Stops at about 0.9 s of the 1.0 s delay; the second run reaches about 1.1 s. The margin on
  // both sides keeps the test independent of the exact frame in which the delay ends.
  ctx.RunFor(0.9, 0.02f);
  EXPECT_TRUE(ref);
  ctx.RunFor(0.2, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  go.AddComponent<Quiet>();
  Take();
  Destroy(r);
  ctx.Step(0.02f);
  auto frame = Take();
  // Looks at the last entry alone, because the component's updates for this frame come before it.
  EXPECT_EQ(frame.back(), "r.OnDestroy");
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go.GetComponent<Quiet>(), nullptr);
}

TEST_F(LifecycleTest, TemplateBuildWakesTheWholeObjectAfterItsFieldsAreSet) {
  // The defaults tell failures apart: seenInAwake stays -1 if Awake never ran, and becomes 0 if
  // Awake ran inside AddComponent, before value was set to 7.
  struct Configured : Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Template enemy("Enemy", [](GameObject& root) {
    root.AddComponent<Configured>().value = 7;
    GameObject& part = GameObject::Create("Part", &root.transform());
    part.AddComponent<Recorder>("part");
  });
  GameObject& copy = enemy.Instantiate(Vector3(1, 2, 3));
  EXPECT_EQ(copy.name(), "Enemy(Clone)");
  EXPECT_EQ(copy.GetComponent<Configured>()->seenInAwake, 7);
  EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(Take(), (std::vector<std::string>{"part.Awake", "part.OnEnable"}));
  EXPECT_NE(copy.GetComponentInChildren<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, TagsAndFindingSkipInactiveObjects) {
  GameObject& a = GameObject::Create("a");
  a.set_tag("Player");
  GameObject& b = GameObject::Create("b");
  b.set_tag("Player");
  b.AddComponent<Quiet>();
  GameObject& c = GameObject::Create("c");
  c.set_tag("Player");
  c.SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
  // Three objects carry the tag, but c is inactive, so two are found.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
  EXPECT_EQ(FindObjectOfType<Quiet>(), b.GetComponent<Quiet>());
  b.SetActive(false);
  EXPECT_EQ(FindObjectOfType<Quiet>(), nullptr);
  // Passing true includes components on inactive objects.
  EXPECT_NE(FindObjectOfType<Quiet>(true), nullptr);
}

// Finding by type is asked many times a frame; it must follow every component and object that comes
// or goes between the asks, and keep the objects' creation order.
TEST_F(LifecycleTest, FindingByTypeFollowsComponentsAndObjectsAsTheyComeAndGo) {
  GameObject& first = GameObject::Create("first");
  GameObject& second = GameObject::Create("second");
  Quiet* late = &second.AddComponent<Quiet>();
  EXPECT_EQ(FindObjectsOfType<Quiet>(), (std::vector<Quiet*>{late}));
  // Added after late but to the object created earlier, so it must come first in the result.
  // Louder also shows that a derived class answers for Quiet.
  Quiet* early = &first.AddComponent<Louder>();
  EXPECT_EQ(FindObjectsOfType<Quiet>(), (std::vector<Quiet*>{early, late})) << "creation order, derived types too";
  EXPECT_EQ(FindObjectOfType<Quiet>(), early);
  Destroy(*early);
  // Destruction waits for the end of the frame, so the step has to come before the next lookup.
  ctx.Step(0.02f);
  EXPECT_EQ(FindObjectsOfType<Quiet>(), (std::vector<Quiet*>{late}));
  second.SetActive(false);
  EXPECT_TRUE(FindObjectsOfType<Quiet>().empty());
  EXPECT_EQ(FindObjectsOfType<Quiet>(true), (std::vector<Quiet*>{late}));
  Destroy(second);
  ctx.Step(0.02f);
  EXPECT_EQ(FindObjectOfType<Quiet>(true), nullptr);
  // The previous lookup found nothing; an empty answer kept from then would miss this new
  // component.
  GameObject& third = GameObject::Create("third");
  Quiet* fresh = &third.AddComponent<Quiet>();
  EXPECT_EQ(FindObjectsOfType<Quiet>(), (std::vector<Quiet*>{fresh}));
}

// A component found by a base or an interface beside Component: the same pointer a cast gives, on the
// first ask and on every later one (the answer is remembered per class), and nothing for a class
// that lacks it.
TEST_F(LifecycleTest, ComponentsAreFoundByEveryBaseTheirClassHas) {
  GameObject& go = GameObject::Create("target");
  go.AddComponent<Louder>();
  Target& target = go.AddComponent<Target>();
  GameObject& other = GameObject::Create("other");
  Target& second = other.AddComponent<Target>();
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(go.GetComponent<Hittable>(), static_cast<Hittable*>(&target)) << "ask " << ask;
    EXPECT_EQ(other.GetComponent<Hittable>(), static_cast<Hittable*>(&second)) << "ask " << ask;
    // Both Louder and Target are Quiet. Louder was added first, so asking for Quiet returns it.
    EXPECT_EQ(go.GetComponent<Louder>(), go.GetComponent<Quiet>()) << "the first that is one, in order";
    EXPECT_EQ(other.GetComponent<Louder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Hittable>(), (std::vector<Hittable*>{&target, &second}));
  }
  // A write through the found pointer must show up in target itself, which proves it addresses the
  // real Hittable part of the object.
  go.GetComponent<Hittable>()->hits = 3;
  EXPECT_EQ(target.hits, 3);
}

}  // namespace
