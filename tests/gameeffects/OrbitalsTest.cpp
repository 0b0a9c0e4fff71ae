#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/orbitals/DamageOnTrigger.h"
#include "src/effects/orbitals/OrbitalObject.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::OrbitalsController;

// A hero of client 0 and its orbitals on both clients, with the shipped orb perks.
struct Orbitals : BuffsFixture {
  Orbitals() { hero = SpawnHero(0); }

  OrbitalsController& Of(int client) { return *On<OrbitalsController>(client, hero); }
  // The perk as the owner's level-up choice applies it.
  void Take(const std::string& perk, int client = 0) {
    In(client, [&] { effects::GameEffects::Get().Find(perk)->Apply(Object(client, hero), nullptr, nullptr, {}); });
    Wait(0.2);
  }
  // Distance of each ball from its ring's centre, in list order.
  std::vector<float> BallRadii(int client) {
    std::vector<float> radii;
    for (const auto& ball : Of(client).fireballOrbit()->curObjects()) radii.push_back(glm::length(ball->transform().localPosition()));
    return radii;
  }
  std::vector<float> BallDamage(int client) {
    std::vector<float> coefs;
    for (const auto& ball : Of(client).fireballOrbit()->curObjects()) {
      if (auto* burn = ball->GetComponent<effects::DamageOnTrigger>()) coefs.push_back(burn->damageCoef());
    }
    return coefs;
  }
  std::vector<float> BallScale(int client) {
    std::vector<float> scales;
    for (const auto& ball : Of(client).fireballOrbit()->curObjects()) scales.push_back(ball->transform().localScale().x);
    return scales;
  }
  int StoredRadius() {
    return In(0, [] {
      return static_cast<int>(net::PhotonPlayerExtensions::Get<std::uint8_t>(realtime::RealtimeClient::Get().localPlayer(),
                                                                              net::PlayerProperty::orbRadius));
    });
  }
  // A mob of the master standing where the ball ring passes, 2.4 from the hero on both clients.
  std::int32_t MobOnTheRing() {
    const std::int32_t mob = SpawnSceneObject("Mob");
    for (int i = 0; i < 2; ++i) {
      In(i, [&] { Object(i, mob).transform().set_position(Object(i, hero).transform().position() + engine::Vector3(2.4f, 0, 0)); });
    }
    return mob;
  }

  std::int32_t hero = 0;
};

TEST_F(Orbitals, BallsAndShieldsAreAddedOnEveryClientAndEvenlySpaced) {
  for (const char* perk : {"FireOrb", "FireOrb", "FrostOrb", "OrbShield"}) Take(perk);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Of(i).fireballs(), 2);
    EXPECT_EQ(Of(i).frostballs(), 1);
    EXPECT_EQ(Of(i).lightningballs(), 0);
    EXPECT_EQ(Of(i).shield(), 1);
    EXPECT_EQ(Of(i).shieldOrbit()->curObjects().size(), 1u);
    const auto& balls = Of(i).fireballOrbit()->curObjects();
    ASSERT_EQ(balls.size(), 3u);
    // Third ball at 240 degrees: sin 240 = -0.866, cos 240 = -0.5, at the ring's radius 2.4.
    const engine::Vector3 third = balls[2]->transform().localPosition();
    EXPECT_NEAR(third.x, -0.866f * 2.4f, 1e-3);
    EXPECT_NEAR(third.z, -0.5f * 2.4f, 1e-3);
    EXPECT_EQ(BallDamage(i), (std::vector<float>{2, 2}));
  }
}

TEST_F(Orbitals, ImprovementsRaiseEveryBallUpToThreeLevelsAndLaterBallsTakeTheirOwnFormula) {
  Take("FireOrb");
  Take("FrostOrb");
  for (int n = 0; n < 4; ++n) Take("OrbRadius");
  Take("OrbDamage");
  Take("OrbSize");
  Take("FireOrb");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Of(i).orbRadius(), 3);
    // 2.4 + 2.4 x 0.25 x 3.
    for (float r : BallRadii(i)) EXPECT_NEAR(r, 4.2f, 1e-3);
    // Present at the damage level: 2 x 2 + 0.5 x 1; added after it: 2 x (1 + 1).
    EXPECT_EQ(BallDamage(i), (std::vector<float>{4.5f, 4.0f}));
    // Present at the size level: 0.25 x 1 + 1; added after it: 0.25 x 1 + 1.5.
    EXPECT_EQ(BallScale(i), (std::vector<float>{1.25f, 1.25f, 1.75f}));
  }
  EXPECT_EQ(StoredRadius(), 3);
}

TEST_F(Orbitals, OnlyTheOwnerImprovesAndCallsFromOthersOrOutOfRangeAddNothing) {
  Take("FireOrb");
  Take("OrbDamage", 1);
  In(0, [&] {
    auto* view = Object(0, hero).GetComponent<realtime::NetworkView>();
    view->RPC<&OrbitalsController::AddRotatingFireBallRPC>(realtime::RpcTarget::All, 1, 0);
    view->RPC<&OrbitalsController::AddRotatingFireBallRPC>(realtime::RpcTarget::All, 1, 7);
    view->RPC<&OrbitalsController::ImproveOrbsRPC>(realtime::RpcTarget::All, 3);
  });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Of(i).fireballs(), 1);
    EXPECT_EQ(Of(i).shield(), 0);
    EXPECT_EQ(Of(i).fireballOrbit()->curObjects().size(), 1u);
    EXPECT_EQ(Of(i).orbDamageImprovements(), 0);
    EXPECT_EQ(Of(i).orbSize(), 0);
  }
  // Another player's add is refused where it arrives; only its own copy runs it.
  In(1, [&] {
    Object(1, hero).GetComponent<realtime::NetworkView>()->RPC<&OrbitalsController::AddRotatingFireBallRPC>(realtime::RpcTarget::All, 1, 1);
  });
  Wait(0.3);
  EXPECT_EQ(Of(0).fireballs(), 1);
  EXPECT_EQ(Of(0).fireballOrbit()->curObjects().size(), 1u);
}

TEST_F(Orbitals, AClientThatLostTheOrbitalsRebuildsThemFromTheOwnersAnswerAndProperties) {
  for (const char* perk : {"FireOrb", "LightningOrb", "OrbShield", "OrbRadius", "OrbDamage"}) Take(perk);
  In(1, [&] {
    Of(1).ResetAll();
    Object(1, hero).GetComponent<realtime::NetworkView>()->RPC<&OrbitalsController::AskForOrbs>(realtime::RpcTarget::Others);
  });
  Wait(0.3);
  EXPECT_EQ(Of(1).fireballs(), 1);
  EXPECT_EQ(Of(1).lightningballs(), 1);
  EXPECT_EQ(Of(1).shield(), 1);
  EXPECT_EQ(Of(1).orbRadius(), 1);
  EXPECT_EQ(Of(1).orbDamageImprovements(), 1);
  EXPECT_EQ(BallRadii(1), BallRadii(0));
  // Rebuilt at the stored damage level: the ball is added after it.
  EXPECT_EQ(BallDamage(1), (std::vector<float>{4.0f}));
  // The owner, already up to date, keeps what it had.
  EXPECT_EQ(Of(0).fireballOrbit()->curObjects().size(), 2u);
  EXPECT_EQ(Of(0).shieldOrbit()->curObjects().size(), 1u);
}

TEST_F(Orbitals, TheShieldRingOfOtherClientsIsSetBackToTheOwnersHeading) {
  Take("OrbShield");
  In(1, [&] { Of(1).shieldOrbit()->curAngle += 90; });
  Wait(OrbitalsController::kSyncInterval + 0.5);
  auto heading = [&](int i) { return std::fmod(Of(i).shieldOrbit()->curAngle, 360.0f); };
  const float apart = std::fabs(heading(0) - heading(1));
  EXPECT_LT(std::min(apart, 360 - apart), 20.0f) << "set back from 90 degrees off";
}

// What a mob on the ring gets from the ball that sweeps through it, on both clients.
TEST_F(Orbitals, ABallTouchingAMobGivesItsHitOnceOnEveryClient) {
  SpawnHero(1);  // a buff is given only where a player of one's own plays
  In(0, [&] {
    auto* params = player::PlayerParams::GetPlayerParams(&Object(0, hero));
    params->skillPower.baseValue = 10;
    params->skillPower.UpdateFullVal();
  });
  struct Case {
    const char* perk;
    int hp;             // after the first touch
    const char* buff;   // the mob holds, or nothing
  };
  for (const Case& c : {Case{"FireOrb", 480, nullptr}, Case{"LightningOrb", 490, nullptr}, Case{"FrostOrb", 500, "Chill"}}) {
    SCOPED_TRACE(c.perk);
    In(0, [&] { Of(0).ResetAll(); });
    In(1, [&] { Of(1).ResetAll(); });
    const std::int32_t mob = MobOnTheRing();
    Take(c.perk);
    auto touched = [&](int i) {
      const auto* health = On<player::MobHealth>(i, mob);
      const auto* buffs = On<effects::CurrentBuffs>(i, mob);
      return health->health() < 500 || (c.buff && buffs->HaveBuff(c.buff));
    };
    ASSERT_TRUE(room.RunUntil([&] { return touched(0) && touched(1); }, 3.0));
    Wait(0.2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(On<player::MobHealth>(i, mob)->health(), c.hp) << i;
      if (c.buff) {
        EXPECT_TRUE(On<effects::CurrentBuffs>(i, mob)->HaveBuff(c.buff)) << i;
      }
    }
    In(0, [&] { room.client(0).Destroy(*Object(0, mob).GetComponent<realtime::NetworkView>()); });
    Wait(0.3);
  }
}

}  // namespace
}  // namespace effects_tests
