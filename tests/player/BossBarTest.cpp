/*
 * Checks that health changes of a boss reach its room's bar on two clients. The fixture builds the
 * HUD panels and the bar for room 3 on each client first, then spawns the boss with that room
 * number in its spawn data. The tests change the boss through MobHealth and read the fills back
 * from each client's bar singleton, inside that client's context.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/hud/HUDManager.h"
#include "src/mobskills/BossHpBarController.h"
#include "src/player/health/MobHealth.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using player::MobHealth;

// A boss of 500 hit points and 50 armour in boss room 3, with a run HUD on each client.
class BossBar : public CombatFixture {
 protected:
  static constexpr int kRoom = 3;

  BossBar() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
        auto& bar = testing_support::InstantiatePanel<mobskills::BossHpBarController>("BossHpBar");
        bar.SetBossNumber(kRoom);
        bar.ShowHpBar(kRoom);
      });
    }
    In(0, [&] {
      boss = room.client(0)
                 .InstantiateSceneObject("Mob", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
                                         {std::int32_t{0}, std::int32_t{1}, std::int32_t{kRoom}})
                 ->GetComponent<realtime::NetworkView>()
                 ->viewID();
    });
    // OnEach dereferences the component without a null test, so client 1 must know the boss before
    // the next line.
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(boss) != nullptr; }));
    OnEach<MobHealth>(boss, [](int, MobHealth& m) { m.SetBoss(true); });
    // The bars' refill is over.
    Wait(0.5);
  }
  float Fill(int client) {
    return In(client, [] { return engine::Singleton<mobskills::BossHpBarController>::Get()->hpFill(); });
  }
  float Trail(int client) {
    return In(client, [] { return engine::Singleton<mobskills::BossHpBarController>::Get()->damageFill(); });
  }

  std::int32_t boss = 0;
};

TEST_F(BossBar, HitFillsTheRoomsBarOnBothAndTheTrailCatchesUpAtTheShrinkRate) {
  OnEach<MobHealth>(boss, [](int, MobHealth& m) { m.Damage(100, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  // The hit takes 66 points, so 434 of 500 are left, a fill of 0.868.
  const float fill = 434.0f / 500.0f;
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Fill(i), fill) << "client " << i;
  Wait(0.2);
  // The trail loses 0.3 a second, so it stands near 0.94 here. Reaching 0.868 takes 0.132 / 0.3 =
  // 0.44 s, well within the 1.2 s waited in all.
  EXPECT_NEAR(Trail(1), 1.0f - 0.3f * 0.2f, 0.02f);
  Wait(1.0);
  EXPECT_FLOAT_EQ(Trail(1), fill);
}

TEST_F(BossBar, RefreshFromTheMasterFillsOnlyTheAskersBarWithoutTheSetter) {
  int sets = 0;
  In(1, [&] { On<MobHealth>(1, boss)->onSetHealth.Subscribe([&](int) { ++sets; }); });
  // The asker missed hits that the master counted.
  In(0, [&] { On<MobHealth>(0, boss)->SetHealth(200); });
  // Coming back from a pause makes client 1 ask for the current health.
  In(1, [&] { On<MobHealth>(1, boss)->OnApplicationPause(false); });
  ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(1, boss)->health() == 200; }));
  EXPECT_FLOAT_EQ(Fill(1), 0.4f);
  // The answer sets health and bar without raising onSetHealth on the asker.
  EXPECT_EQ(sets, 0);
}

}  // namespace
}  // namespace player_tests
