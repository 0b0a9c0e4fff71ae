/*
 * Checks small data assets and one scene component by filling each in memory or from inline JSON,
 * then comparing what its lookups, getters or events give. Tests that create game objects or ask
 * context-bound getters first build a TestWorld and then enter client 0's context, in that order,
 * because the scope is made from the world. The last test is driven by an event: three objects are
 * made, StartNextLevelEvent is published, and a probe on each object counts its despawns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "src/core/data/AnimalDescription.h"
#include "src/core/data/DestroyAfterNextLvlLoad.h"
#include "src/core/data/DifficultData.h"
#include "src/core/data/FireFloorAnimation.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/HeroModels.h"
#include "src/core/data/PetsMap.h"
#include "src/core/data/Potions.h"
#include "src/core/data/ShadowsMobsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/heroes/TalantMap.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(HeroModels, UnknownNameFallsBackToTheFirstModel) {
  core::HeroModels models;
  models.modelsData = {{"MageModel"}, {"NinjaModel"}};
  // The match is the second entry, so a lookup that simply returned the first model would fail
  // here.
  EXPECT_EQ(models.GetModel("NinjaModel"), "NinjaModel");
  // The fallback looks like an ordinary answer, so a caller that must tell a miss from a hit has
  // to ask IsModelExists.
  EXPECT_EQ(models.GetModel("Nobody"), "MageModel");
  EXPECT_FALSE(models.IsModelExists("Nobody"));
}

TEST(PetsMap, IndexIsByIdentity) {
  core::PetsMap map;
  map.pets = {std::make_shared<core::AnimalDescription>(), std::make_shared<core::PetDescription>()};
  EXPECT_EQ(map.GetPetIndex(map.pets[1].get()), 1);
  // Same type and same default fields as pets[1], yet not in the map: only a comparison of
  // addresses gives -1.
  const core::PetDescription stranger;
  EXPECT_EQ(map.GetPetIndex(&stranger), -1);
  EXPECT_FLOAT_EQ(static_cast<const core::AnimalDescription&>(map.Item(0)).hpCoef, 1.5f);
}

TEST(ShadowsMobsMap, FirstEntryOfTheMobsNameWins) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  core::ShadowsMobsMap map;
  map.mobShadows = {{"Wraith", "WraithShadow"}, {"Wraith", "OtherShadow"}};
  // The result is a pointer, null when no entry bears the object's name, so a miss must stop the
  // test before the dereference below.
  ASSERT_NE(map.GetShadow(engine::GameObject::Create("Wraith")), nullptr);
  EXPECT_EQ(*map.GetShadow(engine::GameObject::Create("Wraith")), "WraithShadow");
  EXPECT_EQ(map.GetShadow(engine::GameObject::Create("Skeleton")), nullptr);
}

TEST(DifficultData, FieldsKeepTheirDefaultsWhileTheGettersAnswerTheTestsDefault) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  const core::DifficultData fresh;
  EXPECT_FLOAT_EQ(fresh.eliteMobHpCoef, 10.0f);
  EXPECT_FLOAT_EQ(fresh.minibossHpCoef, 40.0f);
  EXPECT_FLOAT_EQ(fresh.hardModMobHpCoef, 1.2f);
  // the mobs test is off: the asset's own fields are not what the getters answer
  EXPECT_FLOAT_EQ(core::DifficultData::GetEliteMobHpCoef(3), 1.5f);
  EXPECT_FLOAT_EQ(core::DifficultData::GetMinibossHpCoef(3), 1.5f);

  // Only two keys are present. They take the JSON's values, while the fields left out keep their
  // initialisers, such as 1.2 for hardModMobDamageCoef.
  const engine::Json partial = engine::Json::parse(R"({"hardModBossDamageCoef": 3, "healRuneDropCoef": 0.5})");
  const core::DifficultData data = engine::DataReader(partial, "d.json").As<core::DifficultData>();
  EXPECT_FLOAT_EQ(data.hardModBossDamageCoef, 3.0f);
  EXPECT_FLOAT_EQ(data.healRuneDropCoef, 0.5f);
  EXPECT_FLOAT_EQ(data.hardModMobDamageCoef, 1.2f);
  EXPECT_FLOAT_EQ(data.eliteMobHardModeHpCoef, 10.0f);
  EXPECT_FLOAT_EQ(data.minibossHardModeDamageCoef, 2.0f);
}

TEST(FireFloor, AnimationTimeLeavesOutTheFrameDelays) {
  core::FireFloorAnimation animation;
  animation.frames.resize(2);
  animation.frames[0].prepareTime = 0.25f;
  animation.frames[0].activeTime = 1.0f;
  animation.frames[1].prepareTime = 0.5f;
  animation.frames[1].activeTime = 2.0f;
  animation.frames[1].nexFrameDelay = 9.0f;
  // 0.25 + 1 + 0.5 + 2 = 3.75. Counting the second frame's delay of 9 would give 12.75.
  EXPECT_FLOAT_EQ(animation.GetAnimationTime(), 3.75f);
}

TEST(Potions, TheCheckLogsOnlyForALevelWithoutMainPotion) {
  effects::GameEffect heal, heal2, orphan, other;
  core::Potions potions;
  // Here heal is a main potion with heal2 as a further level, orphan is a level under a null main,
  // and other stands in no element, which is not an error either.
  potions.elements = {{&heal, {&heal2}}, {nullptr, {&orphan}}};
  int errors = 0;
  const auto id = engine::Log::AddListener([&](const engine::LogMessage&) { ++errors; });
  potions.UpdatePotionInAtlas(&heal);
  potions.UpdatePotionInAtlas(&heal2);
  potions.UpdatePotionInAtlas(&other);
  EXPECT_EQ(errors, 0);
  potions.UpdatePotionInAtlas(&orphan);
  // The listener holds a reference to the local errors, so it has to be removed before the test
  // returns.
  engine::Log::RemoveListener(id);
  EXPECT_EQ(errors, 1);
}

TEST(TalantMap, BlockingTalentsResolveInEitherOrder) {
  // A names B before B has been read, and B names A afterwards, so the links can't all be resolved
  // while reading entry by entry.
  const engine::Json json = engine::Json::parse(R"({"talants": [
      {"name": "A", "perk": "P", "maxCount": 1, "blockedBy": ["B"]},
      {"name": "B", "perk": "Q", "maxCount": 2, "blockedBy": ["A"]}]})");
  const core::TalantMap map = engine::DataReader(json, "t.json").As<core::TalantMap>();
  ASSERT_EQ(map.talants[0].blockedBy.size(), 1u);
  // blockedBy holds addresses of entries in this map's own talants, and they must still be right
  // after As has returned the map by value.
  EXPECT_EQ(map.talants[0].blockedBy[0], &map.talants[1]);
  EXPECT_EQ(map.talants[1].blockedBy[0], &map.talants[0]);
}

// Counts the pool's despawn message.
class DespawnProbe final : public engine::Component {
 public:
  int despawns = 0;
  void OnDespawn() { ++despawns; }
  // Enters the counter in the method table under the message's name; the compiler doesn't tie that
  // string to the method.
  static void BindMethods(engine::MethodTable& t) { t.Method("OnDespawn", &DespawnProbe::OnDespawn); }
};

TEST(DestroyAfterNextLvlLoad, OnlyActiveLocalObjectsLeaveOnTheNextLevel) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  const auto make = [](const char* name, bool isLocal, bool active) -> DespawnProbe& {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<core::DestroyAfterNextLvlLoad>().set_isLocalControl(isLocal);
    DespawnProbe& probe = go.AddComponent<DespawnProbe>();
    // Set after both components are added, so the inactive object differs from the local one in
    // this state alone.
    go.SetActive(active);
    return probe;
  };
  // Each of the other two objects breaks one condition: Remote isn't locally controlled, Inactive
  // isn't active.
  DespawnProbe& local = make("Local", true, true);
  DespawnProbe& remote = make("Remote", false, true);
  DespawnProbe& inactive = make("Inactive", true, false);

  core::GlobalEventManager::Get().GetEvent<core::StartNextLevelEvent>().Publish(nullptr);
  // Read straight after Publish with no world step between, so the despawn has to happen within
  // the call.
  EXPECT_EQ(local.despawns, 1);
  EXPECT_EQ(remote.despawns, 0);
  EXPECT_EQ(inactive.despawns, 0);
}

}  // namespace
