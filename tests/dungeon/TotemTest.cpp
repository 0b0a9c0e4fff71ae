/*
 * Checks a totem's fear, its cleansing of buffs and its end, as seen by two clients in the seeded
 * level. Client 0 is the master and creates the totem as a scene object; tests go on once both
 * clients have it. Buffs are read on the client whose own hero carries them, so each check also
 * covers the way across the network.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/run/GameManager.h"
#include "src/run/TotemController.h"
#include "tests/dungeon/SeededLevel.h"

namespace {

using run::GameManager;
using run::TotemController;

// Two clients in the seeded level; the master raises a totem beside its own hero.
class TotemLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
  }
  void RaiseTotem() {
    f.In(0, [] {
      const engine::Vector3 at = GameManager::Get().GetCurrentPlayer()->transform().position() + engine::Vector3(1.5f, 0, 0);
      realtime::RealtimeClient::Get().InstantiateSceneObject(TotemController::kTemplate, at, engine::Quaternion(1, 0, 0, 0));
    });
    // The clock of the tests starts when both clients see the totem, which can be a little after
    // the master created it.
    ASSERT_TRUE(f.RunUntil([&] { return Totem(0) && Totem(1); }, 5.0));
  }
  // Gives null while that client has no totem, which the waits and the lifetime checks use as
  // their condition.
  TotemController* Totem(int i) { return f.In(i, [] { return engine::FindObjectOfType<TotemController>(); }); }
  bool HeroHas(int i, const char* buff) {
    return f.In(i, [&] {
      const auto* buffs = GameManager::Get().GetCurrentPlayer()->GetComponent<effects::CurrentBuffs>();
      return buffs && buffs->HaveBuff(buff);
    });
  }
  void GiveOwnHero(int i, const char* buff) {
    f.In(i, [&] {
      const effects::BuffBase* asset = effects::BuffAssets::Get().Find(buff);
      // Leaves only the lambda when the asset is missing, so the test goes on but is marked as
      // failed.
      ASSERT_TRUE(asset) << buff;
      effects::BuffBase::AddBuff(*asset, *GameManager::Get().GetCurrentPlayer(), nullptr, nullptr);
    });
  }
  std::int32_t HeroViewId(int i) { return f.In(i, [] { return GameManager::Get().GetCurrentPlayerView()->viewID(); }); }

  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
};

TEST_F(TotemLevel, EachHeroIsFrightenedOnceTwoSecondsAfterTheTotemAppears) {
  RaiseTotem();
  f.world.RunFor(1.7);
  EXPECT_FALSE(HeroHas(0, "FearPlayer"));
  EXPECT_FALSE(HeroHas(1, "FearPlayer"));
  // Brings the time to 1.7 + 0.5 = 2.2 seconds, so the two checks enclose the two-second mark.
  f.world.RunFor(0.5);
  EXPECT_TRUE(HeroHas(0, "FearPlayer"));
  EXPECT_TRUE(HeroHas(1, "FearPlayer"));
  // The fear lasts two seconds and the totem gives no second one.
  f.world.RunFor(4.0);
  EXPECT_FALSE(HeroHas(0, "FearPlayer"));
  EXPECT_FALSE(HeroHas(1, "FearPlayer"));
  EXPECT_TRUE(Totem(0) && Totem(1));
}

TEST_F(TotemLevel, TheCleansingStopsTheListedBuffsOfTheChosenHeroOnly) {
  RaiseTotem();
  f.world.RunFor(4.5);  // past the fear
  for (int i = 0; i < 2; ++i) {
    // Burn is listed too but not running: the cleansing goes on past it.
    for (const char* buff : {"Poison", "Shock", "Rage"}) GiveOwnHero(i, buff);
  }
  const std::int32_t chosen = HeroViewId(1);
  // Runs the trigger on the master's copy with the view id of client 1's hero, so the cleansing
  // has to cross the network to reach the buffs.
  f.In(0, [&] { Totem(0)->transform().Find("CleanTrigger")->GetComponent<dungeon::Trigger>()->Run(chosen); });
  f.world.RunFor(0.5);
  EXPECT_FALSE(HeroHas(1, "Poison"));
  EXPECT_FALSE(HeroHas(1, "Shock"));
  EXPECT_TRUE(HeroHas(1, "Rage")) << "not a listed buff";
  EXPECT_TRUE(HeroHas(0, "Poison")) << "another hero";
  EXPECT_TRUE(HeroHas(0, "Shock"));

  // Only the master may order a cleansing.
  const std::int32_t masterHero = HeroViewId(0);
  // Client 1 sends the call itself and names the master's hero. The target Others leaves client 0
  // as the receiver, whose Poison must survive.
  f.In(1, [&] {
    Totem(1)->GetComponent<realtime::NetworkView>()->RPC<&TotemController::ClearBuffsRPC>(realtime::RpcTarget::Others,
                                                                                           masterHero);
  });
  f.world.RunFor(0.5);
  EXPECT_TRUE(HeroHas(0, "Poison"));
}

TEST_F(TotemLevel, TheTotemStillGoesAfterItsLifetimeWhenTheMasterLeaves) {
  RaiseTotem();
  // Read on client 1, the one that stays in the room.
  const float lifeTime = f.In(1, [&] { return Totem(1)->lifeTime(); });
  // The wait further down is lifeTime - 2.5 seconds, so a shorter lifetime would leave it no
  // useful length.
  ASSERT_GT(lifeTime, 3.0f);
  f.world.RunFor(1.0);
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }, 5.0));
  // Leaving aside the time the handover takes, the totem is checked at 1.0 + lifeTime - 2.5, which
  // is 1.5 seconds before its end. With a lifetime of 10 that is 8.5, and the last wait runs until
  // 11.5 at most.
  f.world.RunFor(lifeTime - 2.5);
  EXPECT_TRUE(Totem(1)) << "gone before its lifetime";
  EXPECT_TRUE(f.RunUntil([&] { return !Totem(1); }, 3.0)) << "the new master left it standing";
}

}  // namespace
