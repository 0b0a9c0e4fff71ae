#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/dungeon/objects/ChestMobSpawner.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/skills/area/WrathOfNatureSkill.h"
#include "src/skills/attackobjects/AOEEffect.h"
#include "src/skills/attackobjects/LavaBotVoidZone.h"
#include "src/skills/attackobjects/VoidZoneController.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/core/SkillResource.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped zone templates; client 0 owns the hero, whose health only client 0 changes.
class Zones : public SkillFixture {
 protected:
  // A room object of the master at the point, on both clients once this returns.
  std::int32_t RoomZone(const std::string& name, engine::Vector3 at) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject(name, at, engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }, 1.0));
    return id;
  }
  void Place(engine::Vector3 at) { In(0, [&] { Hero(0).transform().set_position(at); }); }
  int Hp() { return In(0, [&] { return On<player::PlayerHealth>(0).health(); }); }
  float Now() { return In(0, [] { return engine::Time::time(); }); }
  // Each fall of the hero's health while the world runs that long: when, and by how much.
  std::vector<std::pair<float, int>> Drops(double seconds) {
    std::vector<std::pair<float, int>> drops;
    int last = Hp();
    room.RunUntil(
        [&] {
          const int now = Hp();
          if (now != last) drops.emplace_back(Now(), last - now);
          last = now;
          return false;
        },
        seconds);
    return drops;
  }
  // Drops of that size about period apart (the clock moves in frames).
  static void ExpectTicks(const std::vector<std::pair<float, int>>& drops, int amount, float period) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
      EXPECT_EQ(drops[i].second, amount) << "drop " << i;
      if (i == 0) continue;
      const float gap = drops[i].first - drops[i - 1].first;
      EXPECT_GE(gap, period - 1e-3f) << "drop " << i;
      EXPECT_LE(gap, period + kFrame + 1e-3f) << "drop " << i;
    }
  }
};

// What the bosses' trees lay on the floor or throw is a registered template.
TEST_F(Zones, EveryObjectTheShippedTreesSpawnIsARegisteredTemplate) {
  std::vector<std::string> named;
  const auto walk = [&](const engine::Json& node, auto& self) -> void {
    if (node.is_object()) {
      const std::string task = node.value("task", "");
      if (task == "SpawnObject") named.push_back(node.value("objectToSpawn", ""));
      if (task == "InstatiateNetObject") named.push_back(node.value("netObject", ""));
      if (task == "SpawnThrowingObject") named.push_back(node.value("throwingObject", ""));
    }
    if (node.is_structured()) {
      for (const auto& inner : node) self(inner, self);
    }
  };
  for (const auto& tree : std::filesystem::directory_iterator(engine::DataAssets::Root() / "mobs" / "trees")) {
    std::ifstream in(tree.path());
    walk(engine::Json::parse(in), walk);
  }
  // The spider's web zone is laid by its thrown web ball, which the list holds instead.
  for (const char* zone : {"SpiderWebProjectile", "LavaFloor", "VoidTrap", "BurnVoidZone"}) {
    EXPECT_NE(std::find(named.begin(), named.end(), zone), named.end()) << zone << " is laid by no tree";
  }
  for (const std::string& name : named) {
    // The mob chest comes with each level's content, which this world does not build.
    if (name == dungeon::ChestMobSpawner::kTemplate) continue;
    EXPECT_NE(In(0, [&] { return engine::TemplateRegistry::Get().Find(name); }), nullptr) << name;
  }
}

TEST_F(Zones, LavaBurnsTheHeroEveryTenthOfASecondOutsideTheSafeCircleOnly) {
  const engine::Vector3 centre(20, 0, 0);
  RoomZone("LavaFloor", centre);
  Place(centre + engine::Vector3(0, 0, 5));
  Wait(0.05);
  const std::vector<std::pair<float, int>> onLava = Drops(0.55);
  ASSERT_GE(onLava.size(), 4u);
  ASSERT_LE(onLava.size(), 6u);
  ExpectTicks(onLava, 8, 0.1f);
  // In the safe circle, still on the lava.
  Place(centre + engine::Vector3(1, 0, 0));
  Wait(0.05);
  EXPECT_TRUE(Drops(0.6).empty());
  // The other client shows what the owner's client dealt.
  const int hp = Hp();
  EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return On<player::PlayerHealth>(1).health(); }) == hp; }, 1.0));
}

// 5 % of 130 is 6.5: the trap takes 6 on entry, then each second while the hero stays; another
// hero crossing it neither delays nor ends that.
TEST_F(Zones, ATrapTakesAShareOfMaximumHealthOnEntryAndEverySecond) {
  In(0, [&] {
    auto& params = On<player::PlayerParams>(0);
    params.maxHp.baseValue = 130;
    params.maxHp.UpdateFullVal();
  });
  const engine::Vector3 trap(-20, 0, 0);
  RoomZone("VoidTrap", trap);
  EXPECT_EQ(In(0, [] { return mobskills::MobsVoids::GetVoids().size(); }), 1u);
  // Client 1's own hero, which its owner walks.
  const std::int32_t other = In(1, [&] {
    return run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "tkAngel")->GetComponent<realtime::NetworkView>()->viewID();
  });
  const auto walkOther = [&](engine::Vector3 to) { In(1, [&] { room.client(1).FindView(other)->transform().set_position(to); }); };
  walkOther(trap + engine::Vector3(0, 0, 10));
  ASSERT_TRUE(room.RunUntil([&] { return room.client(0).FindView(other) != nullptr; }, 1.0));
  Wait(1.0);
  const int before = Hp();
  Place(trap);
  const float entered = Now();
  std::vector<std::pair<float, int>> drops = Drops(0.3);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].second, 6);
  EXPECT_LE(drops[0].first - entered, 2 * kFrame + 1e-3f);
  // The other hero walks over the trap and off it again.
  walkOther(trap);
  for (const auto& drop : Drops(0.5)) drops.push_back(drop);
  walkOther(trap + engine::Vector3(0, 0, 10));
  for (const auto& drop : Drops(1.6)) drops.push_back(drop);
  ASSERT_EQ(drops.size(), 3u);
  ExpectTicks(drops, 6, 1.0f);
  EXPECT_EQ(Hp(), before - 18);
  Place(trap + engine::Vector3(0, 0, -10));
  EXPECT_TRUE(Drops(1.5).empty());
}

// One mob with a single collider in reach, one with two: an area effect strikes once per collider.
TEST_F(Zones, AnAreaEffectStrikesOncePerColliderInReach) {
  const std::int32_t single = SpawnMob(engine::Vector3(30, 0, 2), true);
  const std::int32_t twice = SpawnMob(engine::Vector3(30, 0, -2), true);
  In(0, [&] {
    auto& extra = OnView<player::MobHealth>(0, twice)->gameObject().AddComponent<engine::SphereCollider>();
    extra.set_radius(0.5f);
    extra.set_center(engine::Vector3(0, 2.5f, 0));
  });
  Wait(0.1);
  const int hit = In(0, [&] {
    const auto* strike = dynamic_cast<const effects::DamageEffect*>(effects::GameEffects::Get().Find("WrathOfNatureStrike"));
    return strike ? strike->Amount(OnView<player::MobHealth>(0, single)->gameObject(), &Hero(0)) : -1;
  });
  ASSERT_GT(hit, 0);
  const int full = MobHp(0, single);
  In(0, [&] {
    engine::GameObject* zone = realtime::RealtimeClient::Get().Instantiate("WrathOfNatureZone", engine::Vector3(30, 0, 0),
                                                                           engine::Quaternion(1, 0, 0, 0));
    auto* aoe = zone->GetComponent<skills::AOEEffect>();
    aoe->SetOwner(&Hero(0));
    aoe->InflictEffect();
  });
  // A mob's hit lands with the next frame's damage pass.
  Wait(0.2);
  EXPECT_EQ(full - MobHp(0, single), hit);
  EXPECT_EQ(full - MobHp(0, twice), 2 * hit);
}

// A burning zone that waits: the hero already burning gets no second burn while the first runs, and
// a new one in the first frames after it ends; the zone's particles play for their set time.
TEST_F(Zones, AWaitingZoneGivesItsBuffOnlyOnceTheRunningOneHasEnded) {
  const engine::Vector3 at(0, 0, 30);
  std::shared_ptr<effects::BuffBase> first = In(0, [&] {
    return effects::BuffBase::AddBuff(*effects::BuffAssets::Get().Find("Burn"), Hero(0), nullptr, nullptr);
  });
  ASSERT_TRUE(first && first->isRun());
  const std::int32_t zone = RoomZone("BurnVoidZone", at);
  const auto particles = [&](int client) {
    return In(client, [&] { return room.client(client).FindView(zone)->GetComponent<engine::ParticleSystem>()->isEmitting(); });
  };
  EXPECT_TRUE(particles(0) && particles(1));
  Place(at);
  const auto burn = [&] {
    return In(0, [&] { return On<effects::CurrentBuffs>(0).FindBuff("Burn"); });
  };
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return !first->isRun(); }); }, 4.0));
  Wait(3 * kFrame);
  ASSERT_NE(burn(), nullptr);
  EXPECT_NE(burn(), first.get());
  EXPECT_FALSE(particles(0) || particles(1));
  Place(engine::Vector3(0));
  EXPECT_TRUE(room.RunUntil([&] { return burn() == nullptr; }, 0.5));
}

// A lava segment driven directly: on, it burns its lifetime and 3 s more, then says so; a reset
// turns it off at once, and a new start is not cut short by an earlier one's end.
TEST_F(Zones, ALavaSegmentBurnsForItsLifetimeAndThreeSecondsMore) {
  core::LavaBotSettings settings;
  settings.lavaVoidZoneLifetime = 1.0f;
  skills::LavaBotVoidZone* segment = nullptr;
  skills::VoidZoneController* zone = nullptr;
  engine::ParticleSystem* particles = nullptr;
  int ends = 0;
  In(0, [&] {
    engine::GameObject& go = engine::GameObject::Create("LavaSegment");
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.transform().set_position(engine::Vector3(-30, 0, 0));
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.set_radius(1.5f);
    sphere.set_isTrigger(true);
    particles = &go.AddComponent<engine::ParticleSystem>();
    zone = &go.AddComponent<skills::VoidZoneController>();
    zone->SetBuff(effects::BuffAssets::Get().Find("Burn"), false);
    segment = &go.AddComponent<skills::LavaBotVoidZone>();
    segment->Set(zone, &settings, particles);
    segment->set_onDisableZone([&] { ++ends; });
    segment->ResetVoidZone();
  });
  const auto state = [&] {
    return In(0, [&] {
      return std::tuple{zone->isActive(), particles->isEmitting(), mobskills::MobsVoids::GetVoids().size()};
    });
  };
  EXPECT_EQ(state(), std::tuple(false, false, 0u));
  In(0, [&] { segment->EnableZone(); });
  EXPECT_EQ(state(), std::tuple(true, true, 1u));
  Wait(1.1);
  EXPECT_EQ(state(), std::tuple(true, false, 1u));
  Wait(2.8);
  EXPECT_EQ(state(), std::tuple(true, false, 1u));
  EXPECT_EQ(ends, 0);
  Wait(0.2);
  EXPECT_EQ(state(), std::tuple(false, false, 0u));
  EXPECT_EQ(ends, 1);
  // Reset halfway, then on again before the first run would have ended.
  In(0, [&] { segment->EnableZone(); });
  Wait(0.5);
  In(0, [&] { segment->ResetVoidZone(); });
  EXPECT_EQ(state(), std::tuple(false, false, 0u));
  Wait(2.0);
  In(0, [&] { segment->EnableZone(); });
  Wait(2.0);
  EXPECT_EQ(state(), std::tuple(true, false, 1u)) << "the first run's end came 4 s after its start";
  EXPECT_EQ(ends, 1);
  Wait(2.1);
  EXPECT_EQ(state(), std::tuple(false, false, 0u));
  EXPECT_EQ(ends, 2);
}

// The nature ultimate, with the skill on the hero of both clients as the skill controller puts it.
class WrathOfNature : public Zones {
 protected:
  WrathOfNature() {
    for (int client = 0; client < 2; ++client) {
      In(client, [&] {
        const skills::SkillDescription* description = skills::SkillDescriptions::Get().Find("WrathOfNature");
        if (description) skill[client] = dynamic_cast<skills::WrathOfNatureSkill*>(skills::CreateSkill(*description, Hero(client)));
      });
      EXPECT_NE(skill[client], nullptr);
    }
  }
  int Strike(std::int32_t mob) {
    return In(0, [&] {
      const auto* strike = dynamic_cast<const effects::DamageEffect*>(effects::GameEffects::Get().Find("WrathOfNatureStrike"));
      return strike->Amount(OnView<player::MobHealth>(0, mob)->gameObject(), &Hero(0));
    });
  }
  std::size_t Zones(int client) {
    std::size_t count = 0;
    In(client, [&] {
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        if (go.activeInHierarchy() && go.GetComponent<skills::AOEEffect>()) ++count;
      });
    });
    return count;
  }

  skills::WrathOfNatureSkill* skill[2] = {nullptr, nullptr};
};

TEST_F(WrathOfNature, CastToAPointItMakesTheZoneStrikesOnBothAndPaysTheUltimate) {
  ASSERT_TRUE(skill[0] && skill[1]);
  const std::int32_t near = SpawnMob(engine::Vector3(0, 0, 12), true);
  const std::int32_t far = SpawnMob(engine::Vector3(0, 0, 25), true);
  testing_support::LogRecord log(room.ctx(1));
  const int hit = Strike(near);
  ASSERT_GT(hit, 0);
  In(0, [&] { On<skills::SkillResource>(0).set_curValue(100); });
  In(0, [&] { skill[0]->CastToPoint(engine::Vector3(0, 0, 10)); });
  EXPECT_EQ(In(0, [&] { return On<skills::SkillResource>(0).curValue(); }), 0.0f);
  ASSERT_TRUE(room.RunUntil([&] { return Zones(1) == 1; }, 1.0));
  EXPECT_EQ(Zones(0), 1u);
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, near) == 500 - hit; }, 1.0));
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    EXPECT_EQ(MobHp(client, near), 500 - hit) << "client " << client;
    EXPECT_EQ(MobHp(client, far), 500) << "client " << client;
  }
  // Its owner takes the zone away after its short life.
  EXPECT_TRUE(room.RunUntil([&] { return Zones(0) == 0 && Zones(1) == 0; }, 3.0));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(WrathOfNature, RunVoidZoneFromAnotherClientIsRefusedAndAnUnknownZoneIsSkipped) {
  ASSERT_TRUE(skill[0] && skill[1]);
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 12), true);
  const std::int32_t zone = In(1, [&] {
    return room.client(1)
        .Instantiate("WrathOfNatureZone", engine::Vector3(0, 0, 12), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(0).FindView(zone) != nullptr; }, 1.0));
  const std::int64_t refused = In(0, [&] { return room.client(0).refusedCalls().total(); });
  In(1, [&] {
    Hero(1).GetComponent<realtime::NetworkView>()->RPC<&skills::WrathOfNatureSkill::RunVoidZone>(realtime::RpcTarget::Others,
                                                                                                 heroId, zone);
  });
  Wait(0.5);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().total(); }), refused + 1);
  EXPECT_EQ(MobHp(0, mob), 500);
  // The owner's call naming no zone is logged on each client and changes nothing.
  testing_support::LogRecord log(room.ctx(1));
  In(0, [&] {
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&skills::WrathOfNatureSkill::RunVoidZone>(realtime::RpcTarget::All,
                                                                                                 heroId, 987654);
  });
  Wait(0.5);
  EXPECT_EQ(log.Count("RunVoidZone: no area effect of view 987654"), 1);
  EXPECT_EQ(MobHp(0, mob), 500);
}

}  // namespace
}  // namespace player_tests
