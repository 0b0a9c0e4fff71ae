/*
 * Plays two talent features inside an offline run level, where the hero, the run's manager and the
 * pick-ups come from the game's own set-up. One test ends the run by publishing its event and
 * reads the gold stored for the next run; the other emits a pick-up's action and reads the mark
 * left in NetworkPrefs. The shipped talent map is used, since no test map is set.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PickUp.h"
#include "src/run/UnblockSchemeController.h"
#include "src/shop/GoldController.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using heroes::TalantController;

struct TalentsInRun : ::testing::Test {
  // The level is entered first; the assertion ends the set-up there if that fails, before the
  // controller is added.
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    engine::GameObject::Create("Controllers").AddComponent<TalantController>();
  }
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

// The own hero's gold goes to the shipped gold-saving talent, capped by its level.
TEST_F(TalentsInRun, TheRunsEndKeepsTheOwnHerosGoldUpToTheTalentsCap) {
  TalantController::SetTalantValue("TalentSavedGold", 2);
  engine::GameObject& hero = *run::GameManager::Get().GetCurrentPlayer();
  // Level 2 keeps at most 250, so 1000 is well above the cap and the stored number shows the cap,
  // not the purse.
  hero.GetComponent<shop::GoldController>()->set_goldval(1000);
  core::EndGameEventArgs ended;
  core::GlobalEventManager::Get().GetEvent<core::EndGameEvent>().Publish(&ended);
  EXPECT_EQ(NetworkPrefs::GetInt("SavedGold"), 250);
}

// A scheme pick-up marks itself found when taken, and a pooled copy back in its pool no longer does.
TEST_F(TalentsInRun, ATakenSchemePickUpIsMarkedFoundUnderItsName) {
  const engine::TemplateRef scheme = engine::TemplateRegistry::Get().Find("SchemePickup");
  ASSERT_NE(scheme, nullptr);
  engine::GameObject& pickup = scheme->Instantiate(engine::Vector3(50, 0, 50));
  world.RunFor(0.05);
  auto* marker = pickup.GetComponent<run::UnblockSchemeController>();
  ASSERT_NE(marker, nullptr);
  // The marker refers to the pick-up itself here, so the key is built from this object's name.
  ASSERT_EQ(marker->SchemeOrTomeTemplate(), &pickup);
  const std::string key = std::string(run::UnblockSchemeController::kFoundPrefix) + pickup.name();
  // Called by hand to stand for the return to the pool; the action emitted next must leave no key.
  marker->OnDespawned();
  pickup.GetComponent<run::PickUp>()->pickUpAction().Emit();
  EXPECT_FALSE(NetworkPrefs::HasKey(key)) << "back in its pool";
  // Switching the object off and on makes the marker listen again, so the same action now writes
  // 1.
  pickup.SetActive(false);
  pickup.SetActive(true);
  pickup.GetComponent<run::PickUp>()->pickUpAction().Emit();
  EXPECT_EQ(NetworkPrefs::GetInt(key), 1);
}

}  // namespace
