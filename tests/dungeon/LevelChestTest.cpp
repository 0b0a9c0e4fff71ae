/*
 * Checks the standing chest from the hero's approach to the taken reward, in a generated offline
 * level. The hero's collider enters the chest's area, the area fills a ring over two seconds, the
 * chest opens and a moment later publishes its point, and the panel then offers a reward whose
 * collection marks the chest as taken. Some tests move the hero and let the physics report the
 * entry, while others call the trigger wrapper directly and leave the hero where it is. The
 * fixture needs the hero settled in the level before it places the chest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/build/LevelChestTemplates.h"
#include "src/dungeon/objects/ChestAnimationHelper.h"
#include "src/dungeon/objects/ChestLevel.h"
#include "src/dungeon/objects/LevelInteractObjects.h"
#include "src/dungeon/objects/InteractObject.h"
#include "src/effects/fx/ColliderTriggerWrapper.h"
#include "src/hud/InteractImage.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/run/GameManager.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/shop/chests/LevelChestPanel.h"
#include "src/shop/chests/LevelChestPanelSlot.h"
#include "tests/support/Allocations.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

// A standing chest four units from the local hero in the generated level, out of its reach until
// the hero walks in.
struct StandingChest : ::testing::Test {
  void SetUp() override {
    // The checks in here are fatal ones, so a level, chest or ring that is not there ends the test
    // before its body can use a null pointer.
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    // The level's start point takes the hero from where it was made.
    ASSERT_TRUE(world.RunUntil([&] { return Hero().transform().position() != engine::Vector3(0); }, 10.0));
    world.RunFor(0.5);
    subs.Add<shop::OnLevelChestInteractEvent>(this, &StandingChest::OnInteract);
    chest = Place(dungeon::kLevelChestTemplate, 5);
    ASSERT_TRUE(chest);
    area = chest->interactObject();
    ASSERT_TRUE(area && area->interactImage());
  }
  void OnInteract(const int& point) { interacts.push_back(point); }

  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  // Remembers where the hero stood as home and puts the object 4 units along x from there. The
  // point number is set before the step, so the chest has it from its first frame. Gives null when
  // the template is not registered or makes no ChestLevel; chest and area keep pointing at the
  // chest from SetUp whatever is placed later.
  dungeon::ChestLevel* Place(const char* name, int point) {
    engine::TemplateRef made = engine::TemplateRegistry::Get().Find(name);
    if (!made) return nullptr;
    home = Hero().transform().position();
    engine::GameObject& go = made->Instantiate(home + engine::Vector3(4, 0, 0));
    auto* placed = go.GetComponent<dungeon::ChestLevel>();
    if (placed) placed->SetPointNumber(point);
    world.Step();
    return placed;
  }
  // Placed as a teleport places it, so the wall check does not undo the move as a step.
  void Walk(engine::Vector3 to) {
    auto* collisions = Hero().GetComponent<player::PlayerColisions>();
    const bool checking = collisions && collisions->enabled();
    if (checking) collisions->set_enabled(false);
    Hero().transform().set_position(to);
    if (checking) collisions->set_enabled(true);
  }
  // The hero's own collider crossing the area's edge, as the physics reports it.
  void Enter(engine::Collider& who) { Wrapper().OnTriggerEnter(who); }
  // Calling the wrapper directly skips the physics, so the hero's position plays no part and an
  // entry or exit takes effect between two frames.
  void Exit(engine::Collider& who) { Wrapper().OnTriggerExit(who); }
  void Enter() { Enter(*Hero().GetComponent<engine::Collider>()); }
  void Exit() { Exit(*Hero().GetComponent<engine::Collider>()); }
  effects::ColliderTriggerWrapper& Wrapper() { return *area->gameObject().GetComponent<effects::ColliderTriggerWrapper>(); }
  float Ring() { return area->interactImage()->progressBar()->fillAmount(); }
  bool IsOpen() { return chest->GetComponent<engine::Animator>()->GetBool(dungeon::ChestLevel::kIsOpen); }
  // Stands in for the panel: publishes that the reward of this point was taken.
  void Collect(int point) { core::GlobalEventManager::Get().GetEvent<shop::OnLevelChestCollectEvent>().Publish(point); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  // Declared after the world and the scope, so the handlers are dropped before either of them
  // goes.
  core::Subscriptions subs;
  dungeon::ChestLevel* chest = nullptr;
  dungeon::InteractObject* area = nullptr;
  engine::Vector3 home;
  std::vector<int> interacts;
};

TEST_F(StandingChest, TheHeroWalkingInFillsTheRingAndLeavingEarlyEmptiesItForAFreshStart) {
  Walk(chest->transform().position());
  world.RunFor(1.0);
  ASSERT_TRUE(area->isPlayerInside()) << "the physics reports the hero in the area";
  // Half the ring after one second means a full one after two; the tolerance of 0.05 allows for a
  // tenth of a second of delay in the entry.
  EXPECT_NEAR(area->curProgress(), 0.5f, 0.05f);
  EXPECT_NEAR(Ring(), area->curProgress(), 1e-6f);

  Walk(home);
  world.RunFor(0.5);
  EXPECT_FALSE(area->isPlayerInside());
  EXPECT_EQ(area->curProgress(), 0.0f);
  EXPECT_EQ(Ring(), 0.0f);

  Walk(chest->transform().position());
  // From 0 this gives 0.75, short of firing. Had the earlier 0.5 been kept, the sum would be 1.25
  // and the chest would already be open. The 0.6 seconds below bring the stay to 2.1, just past
  // the full ring.
  world.RunFor(1.5);
  EXPECT_TRUE(area->isActive()) << "a return starts again from 0, not from the half filled before";
  EXPECT_FALSE(IsOpen());
  world.RunFor(0.6);
  EXPECT_FALSE(area->isActive());
  EXPECT_TRUE(IsOpen());
}

TEST_F(StandingChest, TheRingFillsWithoutAllocating) {
  Enter();
  // One ordinary frame passes first, so work done once on entry is not counted.
  world.Step();
  std::size_t allocated = 0;
  {
    CountedAllocations counted;
    // Update is called by itself, without stepping the world, so that allocations made elsewhere
    // in a frame do not blur the count.
    for (int frame = 0; frame < 30; ++frame) area->Update();
    allocated = counted.count();
  }
  EXPECT_GT(area->curProgress(), 0.2f);
  EXPECT_EQ(allocated, 0u);
}

TEST_F(StandingChest, TheOpeningClipReachesItsRelayByName) {
  auto* relay = chest->GetComponent<dungeon::ChestAnimationHelper>();
  ASSERT_TRUE(relay);
  int opened = 0;
  const auto count = [&] { ++opened; };
  relay->opened().Subscribe(count);
  relay->opened().Subscribe(count);
  relay->Opened2();  // nothing hooked: nothing happens
  Enter();
  world.RunFor(2.5);
  EXPECT_EQ(opened, 2) << "the clip's moment arrives once, to a handler hooked twice";
}

TEST_F(StandingChest, AfterFiringStayingDoesNothingAndLeavingStillTellsTheOwner) {
  int finished = 0, exited = 0;
  // Subscribed before the entry; the counters then show that the use fires once in 5.1 seconds
  // inside, and that the exit is still reported after the area has fired.
  area->onInteractFinish().Subscribe([&] { ++finished; });
  area->onInteractExit().Subscribe([&] { ++exited; });
  Enter();
  world.RunFor(2.1);
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(area->interactImage()->canvasGroup()->alpha(), 0.0f) << "the ring hides once the use fires";
  world.RunFor(3.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(exited, 0);
  Exit();
  EXPECT_EQ(exited, 1);
  EXPECT_EQ(area->curProgress(), 0.0f);
}

TEST_F(StandingChest, OtherHeroesAndMobsNeverFillTheRing) {
  struct Stranger {
    const char* who;
    int layer;
  };
  for (const Stranger& s : {Stranger{"another player's hero", engine::PhysicsLayers::Player},
                            Stranger{"a mob", engine::PhysicsLayers::Mob}}) {
    SCOPED_TRACE(s.who);
    engine::GameObject& go = engine::GameObject::Create(s.who);
    go.set_layer(s.layer);
    Enter(go.AddComponent<engine::SphereCollider>());
    world.RunFor(2.5);
    EXPECT_FALSE(area->isPlayerInside());
    EXPECT_TRUE(area->isActive());
    EXPECT_EQ(Ring(), 0.0f);
    engine::Destroy(go);
  }
  // The local hero's object on another layer (a body part, a shield) is not the hero either.
  const int layer = Hero().layer();
  Hero().set_layer(engine::PhysicsLayers::Default);
  Enter();
  // The layer is restored right after the entry, so the wait that follows tests that the entry
  // itself was refused and not that a wrong layer keeps the ring from filling.
  Hero().set_layer(layer);
  world.RunFor(2.5);
  EXPECT_TRUE(area->isActive());
}

TEST(StandingArea, NoFillSpeedFiresOnTheFirstFrameInside) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  for (float speed : {0.0f, -1.0f}) {
    SCOPED_TRACE(speed);
    engine::GameObject& go = engine::GameObject::Create("Area");
    auto& trigger = go.AddComponent<effects::ColliderTriggerWrapper>();
    auto& area = go.AddComponent<dungeon::InteractObject>();
    // The area gets no ring image here, so it has to fire without one. A speed of 0 would never
    // fill a ring and -1 would drain it, yet both finish in a single step.
    area.Setup({&trigger, nullptr}, speed);
    int finished = 0;
    area.onInteractFinish().Subscribe([&] { ++finished; });
    trigger.OnTriggerEnter(*run::GameManager::Get().GetCurrentPlayer()->GetComponent<engine::Collider>());
    world.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(area.isActive());
    engine::Destroy(go);
  }
}

TEST_F(StandingChest, OpensAfterTwoSecondsAndAsksForItsRewardAMomentLater) {
  Enter();
  // At half a ring per second 1.9 seconds make 0.95, still closed; 0.15 more pass the 2 seconds.
  // The reward is not asked for until kOpenDelay has gone by after the opening.
  world.RunFor(1.9);
  EXPECT_FALSE(IsOpen());
  world.RunFor(0.15);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(interacts.empty());
  world.RunFor(dungeon::ChestLevel::kOpenDelay);
  EXPECT_EQ(interacts, std::vector<int>{5});
}

TEST_F(StandingChest, LeavingBeforeTheRewardIsTakenClosesItAndItOpensAgainForTheSamePoint) {
  Enter();
  world.RunFor(2.5);
  ASSERT_EQ(interacts, std::vector<int>{5});
  Exit();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(area->isActive());
  Enter();
  world.RunFor(2.5);
  EXPECT_EQ(interacts, (std::vector<int>{5, 5}));

  // The chest was placed with point 5, so 6 must not match it. Nothing was taken so far, though it
  // has opened and asked twice.
  Collect(6);
  EXPECT_TRUE(area->gameObject().activeSelf()) << "another point's reward leaves this chest as it was";
  EXPECT_FALSE(chest->isOpened());
  Collect(5);
  EXPECT_FALSE(area->gameObject().activeSelf());
  EXPECT_TRUE(chest->isOpened());
  EXPECT_TRUE(IsOpen());
  Exit();
  EXPECT_TRUE(IsOpen()) << "a taken chest stays open";
}

TEST_F(StandingChest, TheFirstChestIsGoneOnceTheAccountOpenedOne) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    // Stored before the chest is placed, because Place steps the world and the chest has to find
    // the value when it starts.
    backend::NetworkPrefs::SetInt(dungeon::LevelInteractObjects::kFirstLevelChestKey, stored);
    dungeon::ChestLevel* first = Place(dungeon::kFirstLevelChestTemplate, 2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isFirstChest());
    EXPECT_EQ(first->gameObject().activeSelf(), stored != 1);
    engine::Destroy(first->gameObject());
  }
}

TEST_F(StandingChest, ItsPanelOffersOneRewardPerPointKeptOnReopening) {
  auto* panel = engine::FindObjectOfType<shop::LevelChestPanel>();
  ASSERT_TRUE(panel) << "the level holds the chest panel";
  Enter();
  world.RunFor(2.5);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->pointNum(), 5);
  const core::Item* offered = panel->slot()->item();
  ASSERT_TRUE(offered);
  panel->OnCloseClick();
  world.RunFor(1.5);
  ASSERT_FALSE(panel->isOpen());

  Exit();
  Enter();
  world.RunFor(2.5);
  ASSERT_TRUE(panel->isOpen());
  // Compares pointers: the very same item has to come back, not just one of the same kind.
  EXPECT_EQ(panel->slot()->item(), offered) << "reopening the chest offers the same reward";

  // A second chest with another point shows that the reward applied below marks the panel's own
  // point and leaves other chests alone. It is never entered.
  dungeon::ChestLevel* other = Place(dungeon::kLevelChestTemplate, 7);
  panel->OnCloseClick();
  world.RunFor(1.5);
  panel->slot()->ApplyReward();
  EXPECT_FALSE(chest->isOpened()) << "a closed panel takes nothing";

  Exit();
  Enter();
  world.RunFor(2.5);
  ASSERT_TRUE(panel->isOpen());
  panel->slot()->ApplyReward();
  world.RunFor(1.5);
  EXPECT_TRUE(chest->isOpened());
  EXPECT_FALSE(other->isOpened());
  EXPECT_FALSE(panel->isOpen());
}

}  // namespace
