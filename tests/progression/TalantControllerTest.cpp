/*
 * Checks the permanent talent levels, the free points and the opened schemes that TalantController
 * keeps partly in DeviceSettings and partly in NetworkPrefs. The fixture loads a store, adds the
 * controller, gives it a small test map and lets the world run briefly, so a test begins with a
 * controller that has started. Tests then write levels or points through the static calls or
 * straight into either storage, and read back what the controller and the storages say. The store
 * has to be loaded before the controller is added where its starting contents matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantMap.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::DeviceSettings;
using heroes::TalantController;

// Shipped perks: ThickSkin adds 50 maximum health a level, SharpBlades skill power, SavedGold
// keeps [100, 250, 500] gold.
core::TalantMap TalantsOfTest(bool withGold) {
  // TcBlocked names both other talents as blockers, so one learned blocker can be told apart from
  // two. The small last levels (5, 5, 1) are what the clamping and summing tests count on.
  engine::Json talants = engine::Json::array({
      {{"name", "TcHealth"}, {"perk", "ThickSkin"}, {"maxCount", 5}},
      {{"name", "TcDamage"}, {"perk", "SharpBlades"}, {"maxCount", 5}},
      {{"name", "TcBlocked"}, {"perk", "Berserk"}, {"maxCount", 1}, {"blockedBy", {"TcHealth", "TcDamage"}}},
  });
  // Left out, the map holds no talent with the gold-saving perk, which is the case
  // SaveGoldToTalent has to report instead of storing gold.
  if (withGold) talants.push_back({{"name", "TcGold"}, {"perk", "SavedGold"}, {"maxCount", 3}});
  const engine::Json doc = {{"talants", talants}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

struct TalantStore : ::testing::Test {
  // The store is filled before the component is added, since points and levels are taken from it
  // at start. The test map replaces the shipped one before the short run, so the levels compared
  // in that run are those of the Tc talents.
  TalantController& MakeController(const engine::Json& prefs = engine::Json::object()) {
    testing_support::LoadStore("a", prefs);
    auto& controller = engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    controller.set_talantMap(map);
    world.RunFor(0.05);
    return controller;
  }
  // The order of these members matters: scope is built from world's client, so world must be
  // constructed first and is destroyed after it.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = TalantsOfTest(true);
};

// No store is loaded here and no map is set, so the controller works from its defaults.
TEST_F(TalantStore, ANewInstallReadsLevelZeroWithEveryKeyCreated) {
  auto& controller = engine::GameObject::Create("Controllers").AddComponent<TalantController>();
  ASSERT_EQ(TalantController::Get(), &controller);
  ASSERT_FALSE(controller.talantMap().talants.empty()) << "the shipped map by default";
  for (const core::TalantDefinition& talant : controller.talantMap().talants) {
    // The key's presence is checked apart from the value, because a level that reads 0 could also
    // come from a missing key.
    EXPECT_TRUE(DeviceSettings::HasKey(std::string(TalantController::TALANTS_PREFIX) + talant.name)) << talant.name;
    EXPECT_EQ(TalantController::GetTalantValue(talant.name), 0) << talant.name;
  }
  EXPECT_EQ(controller.GetAppliedTalentsCount(), 0);
  // A second copy gives way to the first.
  engine::GameObject::Create("Controllers").AddComponent<TalantController>();
  world.RunFor(0.05);
  EXPECT_EQ(TalantController::Get(), &controller);
}

TEST_F(TalantStore, FreePointsComeFromTheStoreAtStartAndAtEveryLogin) {
  TalantController& controller = MakeController({{"TalantPoints", 3}});
  EXPECT_EQ(controller.FreePoints(), 3);
  // Loading another store does not by itself tell the controller; the login event published next
  // makes it read the points again, 3 becoming 7.
  testing_support::LoadStore("b", {{"TalantPoints", 7}});
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(controller.FreePoints(), 7);
}

TEST_F(TalantStore, PointsNeverGoBelowZeroAndARaiseCountsFromTheStore) {
  TalantController& controller = MakeController();
  // Lowering from 0 still writes the key, with 0 and not -1, so the store holds an explicit value
  // afterwards.
  controller.ReduceTalantPoints();
  EXPECT_EQ(controller.FreePoints(), 0);
  EXPECT_TRUE(NetworkPrefs::HasKey(TalantController::kPointsKey));
  EXPECT_EQ(NetworkPrefs::GetInt(TalantController::kPointsKey), 0);

  NetworkPrefs::SetInt(TalantController::kPointsKey, 4);
  // The controller's own number is set apart from the store's on purpose. The raise gives 4 + 1 =
  // 5 and not 9 + 1 = 10, so the store is what counts and the controller's copy is overwritten.
  controller.set_FreePoints(9);
  controller.IncreaseTalantPoints();
  EXPECT_EQ(controller.FreePoints(), 5);
  EXPECT_EQ(NetworkPrefs::GetInt(TalantController::kPointsKey), 5);
  controller.ReduceTalantPoints();
  EXPECT_EQ(NetworkPrefs::GetInt(TalantController::kPointsKey), 4);
}

TEST_F(TalantStore, ASchemeOpenedTwiceStaysOpenAndCountsTwice) {
  MakeController();
  // The counter starts at 1 so that both calls are seen to add to it: 1 + 2 = 3, though the second
  // call opens nothing new.
  DeviceSettings::SetInt(TalantController::kNewSchemesCountKey, 1);
  EXPECT_FALSE(TalantController::IsSchemeOpen("TcBlocked"));
  TalantController::OpenScheme("TcBlocked");
  TalantController::OpenScheme("TcBlocked");
  EXPECT_TRUE(TalantController::IsSchemeOpen("TcBlocked"));
  EXPECT_EQ(NetworkPrefs::GetInt(std::string(TalantController::openedSchemesPrefix) + "TcBlocked"), 1);
  // Schemes and tomes are asked for separately; an opened scheme must not read as an opened tome
  // of the same name.
  EXPECT_FALSE(TalantController::IsTomeOpen("TcBlocked"));
  EXPECT_EQ(DeviceSettings::GetInt(TalantController::kNewSchemesCountKey), 3);
}

TEST_F(TalantStore, ATalantStaysBlockedUntilEveryBlockerIsLearned) {
  TalantController& controller = MakeController();
  const core::TalantDefinition& blocked = *map.Find("TcBlocked");
  struct Case {
    int health, damage;
    bool blocked;
  };
  // Each blocker is tried alone before both together. Level 2 in one does not make up for 0 in the
  // other, and level 1 is enough to count as learned.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 2, true}, Case{1, 1, false}}) {
    TalantController::SetTalantValue("TcHealth", c.health);
    TalantController::SetTalantValue("TcDamage", c.damage);
    EXPECT_EQ(controller.IsTalantBlocked(blocked), c.blocked) << c.health << " " << c.damage;
  }
  EXPECT_FALSE(controller.IsTalantBlocked(*map.Find("TcHealth"))) << "nothing blocks it";
}

TEST_F(TalantStore, TheRunsGoldIsKeptUpToTheTalentLevelsCap) {
  TalantController& controller = MakeController();
  struct Case {
    int level, gold, stored;  // -1: nothing stored
  };
  // The caps by level are 100, 250 and 500: level 2 with 1000 gold stores 250, level 3 with 120
  // stores the whole 120 as it is under 500, and level 0 stores nothing.
  for (const Case& c : {Case{0, 1000, -1}, Case{2, 1000, 250}, Case{3, 120, 120}, Case{1, 1000, 100}}) {
    // A fresh store for each case, so that a SavedGold key found afterwards was written by this
    // case and not by the one before.
    testing_support::LoadStore("a");
    TalantController::SetTalantValue("TcGold", c.level);
    controller.SaveGoldToTalent(c.gold);
    EXPECT_EQ(NetworkPrefs::HasKey("SavedGold") ? NetworkPrefs::GetInt("SavedGold") : -1, c.stored) << c.level;
  }

  const core::TalantMap noGold = TalantsOfTest(false);
  controller.set_talantMap(noGold);
  testing_support::LoadStore("a");
  // Created before the call, so that the line logged during it is caught.
  testing_support::LogLines log;
  controller.SaveGoldToTalent(1000);
  EXPECT_TRUE(log.Has("perk SaveGoldStartPerk is not found"));
  EXPECT_FALSE(NetworkPrefs::HasKey("SavedGold"));
}

TEST_F(TalantStore, TheSumsCountLevelsAndTheHealthAndAttackTalents) {
  TalantController& controller = MakeController();
  TalantController::SetTalantValue("TcHealth", 2);
  TalantController::SetTalantValue("TcBlocked", 0);
  TalantController::SetTalantValue("TcGold", 3);
  // The count adds levels, not talents: 2 + 0 + 3 = 5. Health is 2 levels of 50, so 100, and
  // TcGold's levels add nothing to it.
  EXPECT_EQ(controller.GetAppliedTalentsCount(), 5);
  EXPECT_FLOAT_EQ(controller.GetTalentsFullHealth(), 100.0f);
  EXPECT_FLOAT_EQ(controller.GetTalentsFullAttack(), 0.0f) << "no damage level learned";
}

// The store's level is restored to an emptied device; a device's level the store lacks goes to it.
TEST_F(TalantStore, LevelsMeetInTheHigherOfTheDeviceAndTheStore) {
  // One prefixed key serves both the device and the store, which is what lets the two levels be
  // compared.
  const std::string health = std::string(TalantController::TALANTS_PREFIX) + "TcHealth";
  const std::string damage = std::string(TalantController::TALANTS_PREFIX) + "TcDamage";
  DeviceSettings::SetInt(damage, 2);
  // The two talents disagree in opposite ways: health is 3 in the store alone, damage is 2 on the
  // device against 1 in the store. The higher one wins on each and ends up in the store.
  MakeController({{health, 3}, {damage, 1}});
  EXPECT_EQ(TalantController::GetTalantValue("TcHealth"), 3);
  EXPECT_EQ(TalantController::GetTalantValue("TcDamage"), 2);
  EXPECT_EQ(NetworkPrefs::GetInt(damage), 2);
  EXPECT_EQ(NetworkPrefs::GetInt(health), 3);
  EXPECT_FALSE(NetworkPrefs::HasKey(std::string(TalantController::TALANTS_PREFIX) + "TcGold"))
      << "a level 0 the store never had stays unwritten";
  // After the start a level set by the game reaches the store in the same call, without waiting
  // for another comparison.
  TalantController::SetTalantValue("TcGold", 1);
  EXPECT_EQ(NetworkPrefs::GetInt(std::string(TalantController::TALANTS_PREFIX) + "TcGold"), 1);
}

// A level above the talent's last, on the device or in the store, is brought down to it and logged.
TEST_F(TalantStore, AStoredLevelAboveTheLastIsKeptAtTheLast) {
  const std::string health = std::string(TalantController::TALANTS_PREFIX) + "TcHealth";
  const std::string damage = std::string(TalantController::TALANTS_PREFIX) + "TcDamage";
  // One talent is too high on the device (9) and the other in the store (7). Both have 5 as their
  // last level, so taking the higher of the two places must not carry the excess over.
  DeviceSettings::SetInt(health, 9);
  testing_support::LogLines log;
  MakeController({{damage, 7}});
  for (const std::string& name : {std::string("TcHealth"), std::string("TcDamage")}) {
    SCOPED_TRACE(name);
    const std::string key = std::string(TalantController::TALANTS_PREFIX) + name;
    EXPECT_EQ(TalantController::GetTalantValue(name), 5);
    EXPECT_EQ(NetworkPrefs::GetInt(key), 5);
    EXPECT_TRUE(log.Has("Talent " + name + ":"));
  }
}

}  // namespace
