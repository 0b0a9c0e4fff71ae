/*
 * Lets a hero in a generated offline level walk onto pick-ups and checks when they open, who may
 * take them and what the taking does. Set-up waits for the level's build, and from then on effects
 * are recorded from the published pick-up event. Pick-ups come from the object pool, so a taken
 * one is switched off and can be handed out again. A living mob registered with the mob manager
 * puts the hero in battle, and a pick-up that waits for the fight opens only once that battle is
 * over.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/ores/OreTemplates.h"
#include "src/items/InventoryController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/ScrollsController.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/PickUp.h"
#include "src/run/PlayersCombatState.h"
#include "src/run/ScrollItem.h"
#include "src/run/level/OreGoldPart.h"
#include "src/run/level/OreStonePart.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the effects the local hero takes, and the level's builds.
struct TakenPickUpEffects {
  std::vector<std::string> names;
  int builds = 0;
  // A pick-up without an effect is recorded as an empty name, so it still counts as taken.
  void On(backend::PickUpEventArgs* const& args) { names.push_back(args->gameEffect ? args->gameEffect->name : ""); }
  void OnBuilt(dungeon::DungeonCreateEventArgs* const&) { ++builds; }
};

// The generated level in an offline room, its hero standing at the origin's side of its start room.
class LevelPickUps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Subscribed before the level is entered, since the build could otherwise be announced before
    // anyone listens and the wait below would run out.
    subs.Add<dungeon::DungeonCreateEvent>(&taken, &TakenPickUpEffects::OnBuilt);
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    // The hero is put on the level's spawn point once the level stands.
    ASSERT_TRUE(world.RunUntil([&] { return taken.builds > 0; }, 10.0));
    world.Step();
    subs.Add<backend::PickUpEvent>(&taken, &TakenPickUpEffects::On);
    engine::TemplateRegistry::Get().Register("TestHealPickUp", [](engine::GameObject& go) { run::PickUp::AddTo(go, {"HealRune"}); });
  }

  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  // Dropped beside the hero, out of its reach.
  run::PickUp& Drop(const char* templ) {
    const engine::Vector3 at = Hero().transform().position() + engine::Vector3(6, 0, 0);
    return *core::PoolsManager::Inst(templ, at, engine::Quaternion(1, 0, 0, 0))->GetComponent<run::PickUp>();
  }
  // Moves the hero in one jump and then lets a tenth of a second pass, in which the contact is
  // noticed and the pick-up can react.
  void WalkTo(const run::PickUp& pickUp) {
    Hero().transform().set_position(pickUp.transform().position());
    world.RunFor(0.1);
  }
  // A living mob beside the hero puts it in battle at the next check.
  player::MobHealth& MobBeside() {
    engine::GameObject& mob = engine::GameObject::Create("TestFightMob");
    mob.transform().set_position(Hero().transform().position() + engine::Vector3(3, 0, 3));
    auto& health = mob.AddComponent<player::MobHealth>();
    mobs::RoomMobsManager::Get().AddMob(health, false);
    return health;
  }
  static bool InBattle() { return run::PlayersCombatState::Get()->IsCurrecntPlayerInBattle(); }

  // Declaration order matters: members are destroyed from the last up, so the subscriptions end
  // before the taken record they point to, and the context scope ends before its world. The scope
  // lasts for the whole test, which is why calls here are not wrapped for a client.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  TakenPickUpEffects taken;
  core::Subscriptions subs;
};

TEST_F(LevelPickUps, ADropInAFightOpensTheFrameAfterTheFightEndsAndOnlyThenTheHeroTakesIt) {
  ASSERT_NE(run::PlayersCombatState::Get(), nullptr);
  player::MobHealth& mob = MobBeside();
  ASSERT_TRUE(world.RunUntil(InBattle, 2.0));
  run::PickUp& pickUp = Drop("TestHealPickUp");
  world.RunFor(0.5);
  EXPECT_FALSE(pickUp.isOpen());
  WalkTo(pickUp);
  EXPECT_TRUE(taken.names.empty()) << "taken in the fight";
  EXPECT_TRUE(pickUp.gameObject().activeSelf());

  mobs::RoomMobsManager::Get().RemoveMob(mob);
  // The hero steps off the closed pick-up before the fight ends; if it stayed, the pick-up could
  // be taken on opening and isOpen could not be watched on its own.
  Hero().transform().set_position(pickUp.transform().position() + engine::Vector3(6, 0, 0));
  ASSERT_TRUE(world.RunUntil([] { return !InBattle(); }, 5.0));
  EXPECT_FALSE(pickUp.isOpen()) << "the frame the fight ends";
  world.Step();
  EXPECT_TRUE(pickUp.isOpen()) << "the frame after";
  WalkTo(pickUp);
  EXPECT_EQ(taken.names, std::vector<std::string>{"HealRune"});
  EXPECT_FALSE(pickUp.gameObject().activeSelf()) << "back in its pool";

  // Taken from its pool again, it is closed once more.
  run::PickUp& again = Drop("TestHealPickUp");
  // The same object coming back shows that being closed is restored on reuse, and is not merely
  // the state of a newly built pick-up.
  EXPECT_EQ(&again, &pickUp);
  EXPECT_FALSE(again.isOpen());
}

TEST_F(LevelPickUps, WithoutTheWaitForTheFightItOpensOneFrameAfterEnablingEvenInAFight) {
  MobBeside();
  ASSERT_TRUE(world.RunUntil(InBattle, 2.0));
  engine::TemplateRegistry::Get().Register("TestEagerPickUp", [](engine::GameObject& go) {
    run::PickUp::AddTo(go, {"HealRune"}).set_waitEndBattle(false);
  });
  run::PickUp& pickUp = Drop("TestEagerPickUp");
  EXPECT_FALSE(pickUp.isOpen());
  world.Step();
  world.Step();
  EXPECT_TRUE(pickUp.isOpen());
  // Another hero on the hero layer is not this client's hero: it takes nothing here.
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  // The layer and the character controller make this object look like a hero, so the pick-up's
  // refusal rests on whose hero it is.
  other.set_layer(engine::PhysicsLayers::Player);
  other.AddComponent<engine::CharacterController>();
  other.transform().set_position(pickUp.transform().position());
  world.RunFor(0.2);
  EXPECT_TRUE(taken.names.empty());
  int told = 0;
  pickUp.pickUpAction().Subscribe([&] {
    ++told;
    EXPECT_EQ(taken.names.size(), 1u) << "told after the effects";
  });
  WalkTo(pickUp);
  // The extra time would bring a second report to light, so one effect and one call mean the
  // pick-up is taken once.
  world.RunFor(0.2);
  EXPECT_EQ(taken.names, std::vector<std::string>{"HealRune"});
  EXPECT_EQ(told, 1);
}

TEST_F(LevelPickUps, AScrollPickUpAddsItsScrollToTheRunInventory) {
  const player::ScrollsController* scrolls = player::ScrollsController::Get();
  ASSERT_NE(scrolls, nullptr);
  const auto* effect = dynamic_cast<const effects::AddInventoryItemEffect*>(scrolls->GetScrollEffect(0));
  ASSERT_NE(effect, nullptr);
  engine::GameObject* scroll = scrolls->GetScroll(0, Hero().transform().position() + engine::Vector3(6, 0, 0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(scroll, nullptr);
  run::PickUp* pickUp = scroll->GetComponent<run::ScrollItem>()->pickUp();
  ASSERT_NE(pickUp, nullptr);
  world.RunFor(0.1);
  const auto scrollsHeld = [&] {
    int held = 0;
    // Empty slots add nothing; the comparison uses the item name held by the effect, which is a
    // separate field from the effect's own name checked below.
    for (const auto& item : items::InventoryController::Get()->GetSlotItems()) held += item && item->name == effect->inventoryItem;
    return held;
  };
  ASSERT_EQ(scrollsHeld(), 0);
  WalkTo(*pickUp);
  EXPECT_EQ(taken.names, std::vector<std::string>{effect->name});
  EXPECT_EQ(scrollsHeld(), 1);
}

// Each enabling shows exactly one of the three models, not always the same one; no models, nothing.
TEST_F(LevelPickUps, AnOrePartShowsOneOfItsThreeModels) {
  for (const char* part : {dungeon::OreTemplates::kGoldPart, dungeon::OreTemplates::kStonePart}) {
    SCOPED_TRACE(part);
    std::set<std::string> shown;
    // If the three models are equally likely, twelve equal picks come up about once in 3^11 =
    // 177147 tries, so a fixed choice is told apart from a varying one.
    for (int i = 0; i < 12; ++i) {
      engine::GameObject* go = core::PoolsManager::Inst(part, engine::Vector3(0, 0, 40), engine::Quaternion(1, 0, 0, 0));
      ASSERT_NE(go, nullptr);
      run::OrePartModels* models = go->GetComponent<run::OreGoldPart>();
      if (!models) models = go->GetComponent<run::OreStonePart>();
      ASSERT_NE(models, nullptr);
      int active = 0;
      for (int c = 0; c < go->transform().childCount(); ++c) {
        engine::GameObject& child = go->transform().GetChild(c).gameObject();
        if (child.activeSelf()) {
          ++active;
          shown.insert(child.name());
          EXPECT_EQ(&child, models->shownModel());
        }
      }
      EXPECT_EQ(active, 1);
      // Giving the part back lets the next round enable it again, and the model is chosen on
      // enabling.
      core::PoolsManager::Despawn(go);
    }
    EXPECT_GT(shown.size(), 1u);
  }
  engine::GameObject& bare = engine::GameObject::Create("BareOrePart");
  auto& none = bare.AddComponent<run::OreStonePart>();
  world.Step();
  EXPECT_EQ(none.shownModel(), nullptr);
}

}  // namespace
