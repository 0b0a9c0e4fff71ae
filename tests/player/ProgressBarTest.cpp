/*
 * Runs a timed bar on a mob that exists on two clients and counts, for each client, how often the
 * bar reports being full. The template is registered on both clients first, then the mob is
 * spawned and the counters are subscribed at once, well before the bar can fill. One test lets the
 * 3 s run out, the other kills the mob after about 1 s and expects no report.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/ui/widgets/ProgressBarController.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using ui::ProgressBarController;

// A mob whose bar fills over 3 s on both clients.
class ProgressBar : public CombatFixture {
 protected:
  ProgressBar() {
    // Each client has its own registry, and the spawn by name needs the template on both.
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        engine::TemplateRegistry::Get().Register("BarMob", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().resist.baseValue = 0;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
          engine::GameObject& bar = engine::GameObject::Create("ProgressBar", &go.transform());
          auto& group = bar.AddComponent<engine::CanvasGroup>();
          // The bar starts out invisible, so isShown turning true has to come from the controller.
          group.set_alpha(0);
          auto& fill = engine::GameObject::Create("Fill", &bar.transform()).AddComponent<engine::Image>();
          go.AddComponent<ProgressBarController>().SetBar(&fill, &group, 3);
        });
      });
    }
  }

  void SpawnBarMob() {
    mob = SpawnSceneObject("BarMob");
    OnEach<ProgressBarController>(mob, [this](int i, ProgressBarController& bar) {
      bar.onProgressBarFilled.Subscribe([this, i] { ++filled[i]; });
    });
  }

  std::int32_t mob = 0;
  int filled[2] = {0, 0};
};

TEST_F(ProgressBar, FillsOverItsTimeOnEveryClientAndTellsOnceWhenFull) {
  SpawnBarMob();
  Wait(1.5);
  OnEach<ProgressBarController>(mob, [&](int i, ProgressBarController& bar) {
    // After 1.5 of 3 s the fill should be near 0.5; the margin of 0.15 on either side leaves room
    // for frame steps and spawn delay.
    EXPECT_TRUE(bar.isShown()) << i;
    EXPECT_GT(bar.fill(), 0.35f) << i;
    EXPECT_LT(bar.fill(), 0.65f) << i;
    EXPECT_EQ(filled[i], 0) << i;
  });
  // This makes 3.5 s in all, past the filling time. The bar is then hidden but keeps its fill near
  // 1.
  Wait(2);
  OnEach<ProgressBarController>(mob, [&](int i, ProgressBarController& bar) {
    EXPECT_EQ(filled[i], 1) << i;
    EXPECT_FALSE(bar.isShown()) << i;
    EXPECT_GT(bar.fill(), 0.95f) << i;
  });
}

TEST_F(ProgressBar, AMobThatDiesFirstHidesItsBarAndNeverTellsFull) {
  const std::int32_t hero = SpawnHero(1, 100);
  SpawnBarMob();
  Wait(1);
  const std::int32_t actor = room.client(1).localActorNumber();
  OnEach<player::MobHealth>(mob, [&](int i, player::MobHealth& m) {
    // The damage is given on both clients under the same actor number, and the attacker is looked
    // up in the world of client i because objects aren't shared between worlds.
    m.Damage(100000, actor, &On<player::PlayerHealth>(i, hero)->gameObject(), engine::Vector3(0), false, false, nullptr);
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(0, mob)->isDead() && On<player::MobHealth>(1, mob)->isDead(); }));
  // With the 1 s before the kill this passes 4 s, so a bar that kept running would have reported
  // by now.
  Wait(3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(filled[i], 0) << i;
    // The mob may already be gone, in which case there is no bar to look at; the count above is
    // checked either way.
    if (ProgressBarController* bar = On<ProgressBarController>(i, mob)) {
      EXPECT_FALSE(bar->isShown()) << i;
    }
  }
}

}  // namespace
}  // namespace player_tests
