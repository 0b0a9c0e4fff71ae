#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/camera/Camera.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BossList.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/meteor/MeteorController.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/voice/BossVoice.h"
#include "src/mobskills/voice/BossVoices.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;
using mobai::MeteorZoneController;

constexpr const char* kBossFightNetBoss = "BossFightNetBoss";
constexpr const char* kBossFightNetZone = "BossFightNetMeteorZone";
constexpr const char* kBossFightNetBlast = "BossFightNetBlast";
constexpr const char* kBossFightNetAppearLine = "bossFightNetAppear";
constexpr const char* kBossFightNetFireLine = "bossFightNetFireSpells";
constexpr int kBossFightNetMeteors = 3;
constexpr float kBossFightNetArmourSeconds = 2.0f;

// Every client runs the whole tree: the entrance, the voice line (sent by the master) and the
// armour; the master alone goes on to rain meteors and, once told, charge at its target, which
// ends the boss. Walls (8) and heroes (9) stop the charge.
const engine::bt::TreeAsset& BossFightNetTree() {
  static const engine::bt::TreeAsset asset = [] {
    const engine::Json document = engine::Json::parse(R"({
      "variables": [{"name": "target", "type": "Object"}, {"name": "isMeteorRainActive", "type": "Bool"}],
      "restartWhenComplete": false,
      "root": {"task": "Sequence", "children": [
        {"task": "BossAppear"},
        {"task": "AoszruFireSpellsVoice"},
        {"task": "ArmorState", "stateTime": 2.0},
        {"task": "IsMaster"},
        {"task": "CastMeteorRain", "meteorsCount": 3, "meteor": "BossFightNetMeteorZone", "meteorDamage": 5,
         "meteorDelay": 0.5, "preemptiveCoef": 0.0, "isMeteorRainActive": {"shared": "isMeteorRainActive"}},
        {"task": "WaitForEvent", "eventName": "BossFightNetCharge"},
        {"task": "CastFinalCharge", "target": {"shared": "target"}, "damage": 20, "chargeSpeed": 10,
         "castChargeDelay": 0.5, "hitRadius": 0.3, "hitFx": "BossFightNetBlast", "hitLayers": 768}]}})");
    return engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  }();
  return asset;
}

void RegisterBossFightNetTemplates(engine::TemplateRegistry& templates) {
  templates.Register(kBossFightNetBoss, [](engine::GameObject& go) {
    // The boss lookups go by the template's name, as the pools name their copies.
    go.set_name(kBossFightNetBoss);
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<effects::CurrentBuffs>();
    go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
    go.AddComponent<player::MobHealth>().SetBoss(true);
    auto& voice = go.AddComponent<mobskills::AoszruVoice>();
    mobskills::BossVoice::Lines lines;
    lines.appearVoice = kBossFightNetAppearLine;
    voice.SetLines(std::move(lines));
    voice.SetSkillLines({.fireSpellsVoice = kBossFightNetFireLine, .tornadoVoice = ""});
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(BossFightNetTree());
  });
  // A short fall: the meteor lands a second after its zone runs.
  templates.Register(kBossFightNetZone, [](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    MeteorZoneController::Look look;
    look.startHeight = 3;
    go.AddComponent<MeteorZoneController>().SetLook(std::move(look), nullptr, nullptr);
  });
  templates.Register(kBossFightNetBlast, [](engine::GameObject& go) { go.set_tag(kBossFightNetBlast); });
}

// The boss room on both clients, its fight started by both heroes at the summon point, with a boss
// whose tree runs its whole fight; every client records the sounds its audio starts.
class BossFightNet : public BossRoomFixture {
 protected:
  BossFightNet() {
    mobai::MobTasks::Register();
    for (int i = 0; i < 2; ++i) {
      In(i, [&, i] {
        RegisterBossFightNetTemplates(engine::TemplateRegistry::Get());
        engine::AudioManager& audio = engine::AudioManager::Get();
        for (const char* item : {kBossFightNetAppearLine, kBossFightNetFireLine, "bossAppearSound", mobai::MeteorController::kFlySound,
                                 MeteorZoneController::kImpactSound}) {
          audio.AddItem({.name = item, .clipLength = 5});
        }
        auto backend = std::make_unique<engine::NullAudioBackend>();
        recorded[i] = backend.get();
        audio.SetBackend(std::move(backend));
        if (!engine::Camera::main()) {
          engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>().gameObject().set_tag("MainCamera");
        }
      });
    }
  }

  // Returns the boss's view id once both clients have it.
  std::int32_t StartFight() {
    core::BossList list;
    list.name = "BossFightNetBosses";
    core::BossListItem item;
    item.bossPrefab = kBossFightNetBoss;
    item.isNewbieBoss = true;
    list.bosses.push_back(item);
    EXPECT_TRUE(Arena(0, 1, list));
    EXPECT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")) != nullptr; }));
    EXPECT_TRUE(Arena(1, 1, list));
    const Vector3 aside(-10, 0, 0);
    const Vector3 summonPoint(mobskills::BossArena::kSummonOffset, 0, 0);
    heroes[0] = SpawnHero(0, aside);
    heroes[1] = SpawnHero(1, aside);
    MoveHero(0, heroes[0], summonPoint);
    MoveHero(1, heroes[1], summonPoint);
    EXPECT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
    const std::vector<std::int32_t> bosses = BossesOf(0, 1);
    return bosses.size() == 1 ? bosses.front() : 0;
  }

  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&]() -> T* {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  long Heard(int client, const std::string& item) {
    return In(client, [&] {
      const std::vector<std::string> started = recorded[client]->started();
      return static_cast<long>(std::count(started.begin(), started.end(), item));
    });
  }
  bool Armoured(int client, std::int32_t boss) {
    return In(client, [&] {
      const auto* health = On<player::MobHealth>(client, boss);
      const auto* buffs = On<effects::CurrentBuffs>(client, boss);
      return health && buffs && health->isImmortal() && buffs->IsIgnoreConcretteBuffsEnable();
    });
  }
  int BossHealth(int client, std::int32_t boss) { return In(client, [&] { return On<player::MobHealth>(client, boss)->health(); }); }
  // Client 1's hero hits the boss; every client applies the hit to its copy.
  void HitBoss(std::int32_t boss, int damage) {
    In(1, [&] { On<player::MobHealth>(1, boss)->SendDamage(damage, heroes[1], Vector3(0)); });
    Wait(0.3);
  }
  // The view ids of the boss's meteor zones on that client, in order.
  std::vector<std::int32_t> ZoneIds(int client, std::int32_t boss, bool* allExploded = nullptr) {
    return In(client, [&] {
      std::vector<std::int32_t> ids;
      bool exploded = true;
      const realtime::NetworkView* caster = room.client(client).FindView(boss);
      for (MeteorZoneController* zone : engine::FindObjectsOfType<MeteorZoneController>()) {
        if (!caster || zone->owner() != &caster->gameObject()) continue;
        ids.push_back(zone->GetComponent<realtime::NetworkView>()->viewID());
        exploded = exploded && zone->hasExploded();
      }
      std::sort(ids.begin(), ids.end());
      if (allExploded) *allExploded = exploded;
      return ids;
    });
  }
  std::vector<std::int32_t> BlastIds(int client) {
    return In(client, [] {
      std::vector<std::int32_t> ids;
      for (engine::GameObject* blast : engine::GameObject::FindGameObjectsWithTag(kBossFightNetBlast)) {
        if (const auto* view = blast->GetComponent<realtime::NetworkView>()) ids.push_back(view->viewID());
      }
      std::sort(ids.begin(), ids.end());
      return ids;
    });
  }

  engine::NullAudioBackend* recorded[2] = {nullptr, nullptr};
  std::int32_t heroes[2] = {0, 0};
};

// The boss enters and speaks on both clients; its armour stands on both, so a hero's hit changes
// neither copy's health, and once it is down the hit lands alike on both; its meteors fall from the
// same zones on both; its final charge hurts client 1's hero on that hero's own client and ends the
// boss on both.
TEST_F(BossFightNet, ABossTreeEntersSpeaksArmoursRainsMeteorsAndChargesAlikeOnBothClients) {
  const std::int32_t boss = StartFight();
  ASSERT_NE(boss, 0);
  ASSERT_TRUE(room.RunUntil([&] { return On<mobs::MobController>(1, boss) != nullptr; }));

  // Each client's tree armours the boss once its entrance has ended there.
  ASSERT_TRUE(room.RunUntil([&] { return Armoured(0, boss) && Armoured(1, boss); }, 2.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(In(i, [&] { return On<mobs::MobController>(i, boss)->entrance(); }), mobs::MobController::Entrance::ended) << i;
  }

  // The armour: a hit changes nothing anywhere.
  const int full[2] = {BossHealth(0, boss), BossHealth(1, boss)};
  EXPECT_EQ(full[0], full[1]);
  HitBoss(boss, 30);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Armoured(i, boss));
    EXPECT_EQ(BossHealth(i, boss), full[i]);
    // The entrance's sound and line, and the master's skill line, once on each client.
    EXPECT_EQ(Heard(i, "bossAppearSound"), 1);
    EXPECT_EQ(Heard(i, kBossFightNetAppearLine), 1);
    EXPECT_EQ(Heard(i, kBossFightNetFireLine), 1);
  }
  ASSERT_TRUE(room.RunUntil([&] { return !Armoured(0, boss) && !Armoured(1, boss); }, kBossFightNetArmourSeconds + 0.5));
  HitBoss(boss, 30);
  EXPECT_LT(BossHealth(0, boss), full[0]);
  EXPECT_EQ(BossHealth(0, boss), BossHealth(1, boss)) << "one health on both clients";

  // The rain: the master's zones are the same networked objects on client 1.
  bool landed = false;
  ASSERT_TRUE(room.RunUntil([&] { return ZoneIds(1, boss, &landed).size() == static_cast<std::size_t>(kBossFightNetMeteors) && landed; }, 5.0));
  const std::vector<std::int32_t> zones = ZoneIds(0, boss);
  EXPECT_EQ(zones.size(), static_cast<std::size_t>(kBossFightNetMeteors));
  EXPECT_EQ(zones, ZoneIds(1, boss));
  // Each hurts for the base and the caster's skill power, as the master reckoned it.
  const int meteorDamage = 5 + In(0, [&] { return static_cast<int>(On<player::PlayerParams>(0, boss)->skillPower.GetValue()); });
  In(1, [&] {
    for (MeteorZoneController* zone : engine::FindObjectsOfType<MeteorZoneController>()) EXPECT_EQ(zone->damage(), meteorDamage);
  });

  // The charge, at client 1's hero alone: client 0's hero steps out of its way.
  MoveHero(0, heroes[0], Vector3(0, 0, -8));
  int hits[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    In(i, [&, i] {
      On<player::PlayerHealth>(i, heroes[1])->onGetDamaged.Subscribe([&hits, i](int, engine::GameObject*, const std::any*) { ++hits[i]; });
    });
  }
  const auto heroHealth = [&](int client) { return In(client, [&] { return On<player::PlayerHealth>(client, heroes[client])->health(); }); };
  const int before[2] = {heroHealth(0), heroHealth(1)};
  In(0, [&] {
    auto* tree = On<engine::bt::BehaviourTree>(0, boss);
    tree->SetVariableValue("target", engine::Ref<engine::GameObject>(&room.client(0).FindView(heroes[1])->gameObject()));
    tree->SendEvent("BossFightNetCharge");
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(1, boss) == nullptr || On<player::MobHealth>(1, boss)->isDead(); }, 3.0));
  Wait(0.3);
  EXPECT_EQ(hits[1], 1) << "the hero's own client applies the charge";
  EXPECT_EQ(hits[0], 0);
  EXPECT_LT(heroHealth(1), before[1]);
  EXPECT_EQ(heroHealth(0), before[0]) << "client 0's hero was out of the way";
  for (int i = 0; i < 2; ++i) {
    // Gone already is as dead.
    if (const auto* health = On<player::MobHealth>(i, boss)) {
      EXPECT_TRUE(In(i, [&] { return health->isDead(); })) << i;
    }
  }
  const std::vector<std::int32_t> blasts = BlastIds(0);
  EXPECT_EQ(blasts.size(), 1u);
  ASSERT_TRUE(room.RunUntil([&] { return BlastIds(1) == blasts; }));
}

}  // namespace
}  // namespace mobskills_tests
