#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/FireButton.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/run/GameManagerEvents.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using player::PlayerParams;

// The owner's hero at speed 10, slowed by half while the owner's fire button is held.
class FireButtonSlowDown : public CombatFixture {
 protected:
  FireButtonSlowDown() {
    hero = SpawnHero(1, 100);
    OnEach<PlayerParams>(hero, [](int, PlayerParams& p) {
      p.SetAttackMooveCoef(-0.5f);
      p.speed.baseValue = 10;
      p.speed.UpdateFullVal();
    });
    In(1, [&] { button = &testing_support::InstantiatePanel<hud::FireButton>("FireButton"); });
  }
  float Speed(int client) {
    float value = 0;
    In(client, [&] { value = On<PlayerParams>(client, hero)->speed.GetValue(); });
    return value;
  }
  void Press() { In(1, [&] { button->Press(); }); }
  void Release() { In(1, [&] { button->Release(); }); }

  std::int32_t hero = 0;
  hud::FireButton* button = nullptr;
};

TEST_F(FireButtonSlowDown, HeldPastTheMinimumTimeEndsAtOnceOnRelease) {
  Press();
  EXPECT_FLOAT_EQ(Speed(1), 5);
  Wait(0.7);
  In(1, [] { EXPECT_TRUE(hud::FireButton::isPressed()); });
  Release();
  EXPECT_FLOAT_EQ(Speed(1), 10);
}

TEST_F(FireButtonSlowDown, ShortPressKeepsTheSlowUntilTheMinimumTimeSinceThePress) {
  Press();
  Wait(0.2);
  Release();
  EXPECT_FLOAT_EQ(Speed(1), 5);
  Wait(0.2);
  EXPECT_FLOAT_EQ(Speed(1), 5);
  Wait(0.2);
  EXPECT_FLOAT_EQ(Speed(1), 10);
}

TEST_F(FireButtonSlowDown, NewPressReplacesThePendingRemoval) {
  Press();
  Wait(0.1);
  Release();
  Wait(0.1);
  Press();
  // Past the first removal's time: the fresh modifier holds, and only one of them.
  Wait(0.5);
  EXPECT_FLOAT_EQ(Speed(1), 5);
  Release();
  EXPECT_FLOAT_EQ(Speed(1), 10);
}

TEST_F(FireButtonSlowDown, OnlyTheOwnersHeroSlowsAndADisabledButtonLetsGo) {
  // The other client's button does not move the hero it does not own.
  In(0, [&] { testing_support::InstantiatePanel<hud::FireButton>("FireButton").Press(); });
  EXPECT_FLOAT_EQ(Speed(0), 10);
  Press();
  In(1, [&] { button->gameObject().SetActive(false); });
  In(1, [] { EXPECT_FALSE(hud::FireButton::isPressed()); });
  // Let go as a release: the slow-down ends after the minimum time instead of staying.
  Wait(0.6);
  EXPECT_FLOAT_EQ(Speed(1), 10);
}

TEST_F(FireButtonSlowDown, HeldTimeStandsStillWhileTheRoomIsRejoined) {
  const auto heldFor = [&] {
    float value = 0;
    In(1, [&] { value = button->fireTime(); });
    return value;
  };
  Press();
  Wait(0.2);
  In(1, [] { core::GlobalEventManager::Get().GetEvent<net::OnDisconnectedFromPhoton>().Publish(); });
  const float before = heldFor();
  Wait(0.5);
  EXPECT_FLOAT_EQ(heldFor(), before);
  In(1, [] { core::GlobalEventManager::Get().GetEvent<run::OnRejoinEvent>().Publish(); });
  Wait(0.2);
  EXPECT_NEAR(heldFor(), before + 0.2f, 0.05f);
}

}  // namespace
}  // namespace player_tests
