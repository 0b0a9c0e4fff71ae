/*
 * Stages the boss fight of a last stand. Start hands the BossSpawner a list built from the
 * survival mode's bosses, whose configurations stay here because the list only points at them.
 * When the jinn's panel closes, the master sends its hero's ground position and each client moves
 * its arena there; when the boss is summoned, a second RPC raises the spears one after another.
 * Setup comes first, then ChangeRewards, which builds the ring from what Setup stored, and then
 * Awake, which hides the spears it finds.
 */
#include "src/eventmodes/LastStandBossSpawner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CoboldBossConfig.h"
#include "src/core/data/CrabBossConfig.h"
#include "src/core/data/GhostBoss2Config.h"
#include "src/core/data/GolemBossOneHandConfig.h"
#include "src/core/data/SpiderBoss2Config.h"
#include "src/core/data/WaspBoss2Config.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/run/GameManager.h"
#include "src/ui/JihnInteractEvents.h"

namespace eventmodes {

namespace {

// Health goes in twice, on the configuration and in its stats. Damage goes only on the
// configuration, because the stats split it into separate fields that each branch of
// CreateBossConfig fills itself.
template <class Config>
std::unique_ptr<Config> Make(int health, int damage) {
  auto config = std::make_unique<Config>();
  config->health = health;
  config->damage = damage;
  config->stats.health = health;
  return config;
}

// A world coordinate as it may travel: a value that is not finite goes as 0.
float Travelling(float coordinate) { return std::isfinite(coordinate) ? coordinate : 0.0f; }

}  // namespace

void LastStandBossSpawner::BindMethods(engine::MethodTable& t) {
  // The master alone places the arena and closes the ring.
  t.Rpc("ShowBossSpawnerInLastStand", &LastStandBossSpawner::ShowBossSpawnerInLastStand, engine::Sender::Master());
  t.Rpc("ShowSpearsInLastStand", &LastStandBossSpawner::ShowSpearsInLastStand, engine::Sender::Master());
}

// Keeps references, not ownership. Start reads the spawner and ChangeRewards the prefab name and
// the parent, so both need this call before them.
void LastStandBossSpawner::Setup(mobskills::BossSpawner& bossSpawner, std::string wallPrefab,
                                 engine::Transform& wallsTransform) {
  bossSpawner_ = &bossSpawner;
  wallPrefab_ = std::move(wallPrefab);
  wallsTransform_ = &wallsTransform;
}

std::unique_ptr<core::BossConfig> LastStandBossSpawner::CreateBossConfig(const std::string& bossPrefab, int health,
                                                                         int damage) {
  std::unique_ptr<core::BossConfig> made;
  if (bossPrefab == "SnapjawBoss") {
    auto config = Make<core::CrabBossConfig>(health, damage);
    core::CrabBossConfigData& s = config->stats;
    s.projectileDamage = s.mobDamage = s.meeleDamage = damage;
    // Integer division: a boss of 1005 health gives its mobs 100, and one below 10 gives them 0.
    s.mobHealth = health / 10;
    s.spawnCrabs = s.castSinProjectiles = s.castProjectiles = s.castSinProjectiles2 = s.castProjectiles2 = true;
    made = std::move(config);
  } else if (bossPrefab == "SandqueenBoss") {
    auto config = Make<core::WaspBoss2Config>(health, damage);
    core::WaspBoss2ConfigData& s = config->stats;
    s.meeleDamage = s.projectileDamage = damage;
    s.castProjectiles = s.castShatterProjetiles = true;
    made = std::move(config);
  } else if (bossPrefab == "GrukBoss") {
    auto config = Make<core::CoboldBossConfig>(health, damage);
    config->stats.projectileDamage = config->stats.meeleDamage = damage;
    made = std::move(config);
  } else if (bossPrefab == "HasturBoss") {
    auto config = Make<core::GhostBoss2Config>(health, damage);
    core::GhostBoss2ConfigData& s = config->stats;
    s.projectileDamage = s.rayDamage = s.mobDamage = damage;
    s.mobHealth = health / 10;
    s.castBlastRays = s.castHomingProjectile = s.castProjectiles = s.spawnMobs = true;
    made = std::move(config);
  } else if (bossPrefab == "MG300PBoss") {
    auto config = Make<core::GolemBossOneHandConfig>(health, damage);
    core::GolemBossOneHandConfigData& s = config->stats;
    s.meeleDamage = s.projectileDamage = damage;
    s.castProjectilesWave = s.castProjectilesSpiral = s.castCharge = s.castProjectilesWave2 = true;
    made = std::move(config);
  } else if (bossPrefab == "FrostweaverBoss") {
    auto config = Make<core::SpiderBoss2Config>(health, damage);
    core::SpiderBoss2ConfigData& s = config->stats;
    s.meeleDamage = s.projectileDamage = damage;
    s.castJumpProjectiles = s.castJumpProjectiles2 = s.castShatterProjectile = true;
    made = std::move(config);
  } else {
    // A name without a branch of its own still gets a configuration with health and damage, but no
    // stats and no attack switches.
    made = std::make_unique<core::BossConfig>();
    made->health = health;
    made->damage = damage;
  }
  made->name = bossPrefab;
  return made;
}

core::BossList LastStandBossSpawner::CreateBossList() {
  core::BossList list;
  list.name = "LastStandBosses";
  // Frees the configurations that the items of an earlier list point to, so that list must not be
  // used past this line.
  configs_.clear();
  const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get();
  if (!survival) {
    engine::Log::Error("LastStandBossSpawner: no survival mode; the arena has no boss");
    return list;
  }
  for (const LastStandBoss& boss : survival->lastStandBosses().bosses) {
    configs_.push_back(CreateBossConfig(boss.bossPrefab, boss.health, boss.damage));
    core::BossListItem item;
    item.isNewbieBoss = false;
    item.canSpawn = true;
    item.bossPrefab = boss.bossPrefab;
    // A bare pointer to the configuration itself. When configs_ grows it moves only the
    // unique_ptrs, so the pointers in earlier items stay valid.
    item.bossConfig = configs_.back().get();
    list.bosses.push_back(std::move(item));
  }
  return list;
}

// Rebuilds the ring from nothing, so it can be called again after a change of step or distance.
// The default step of 5 gives 360 / 5 = 72 posts; a step that does not divide 360 leaves a
// narrower last gap, as 7 does with 52 posts, the last at 357 degrees.
void LastStandBossSpawner::ChangeRewards() {
  for (const engine::Ref<engine::GameObject>& spear : walls_) {
    // walls_ holds the spears, so what has to be destroyed is the parent, the whole post.
    if (engine::GameObject* go = spear.get(); go && go->transform().parent()) {
      engine::Destroy(go->transform().parent()->gameObject());
    }
  }
  walls_.clear();
  const engine::TemplateRef post = engine::TemplateRegistry::Get().Find(wallPrefab_);
  engine::Transform* parent = wallsTransform_.get();
  // The step must be positive: with 0 the loop below would never leave angle 0.
  if (!post || !parent || step_ <= 0) {
    engine::Log::Error("LastStandBossSpawner: no spear post \"" + wallPrefab_ + "\", ring parent or step; the ring is empty");
    return;
  }
  const engine::Vector3 centre = transform().position();
  for (int angle = 0; angle < 360; angle += step_) {
    const engine::Quaternion heading = engine::Quat::Euler(0.0f, static_cast<float>(angle), 0.0f);
    // At angle 0 the heading turns nothing, so the first post stands distance_ units along +z from
    // the centre. The same heading also turns the post itself.
    engine::GameObject& made = post->Instantiate(centre + heading * engine::Vector3(0, 0, 1) * distance_, heading, parent);
    if (made.transform().childCount() == 0) {
      engine::Log::Error("LastStandBossSpawner: spear post \"" + wallPrefab_ + "\" has no spear");
      continue;
    }
    engine::Transform& spear = made.transform().GetChild(0);
    engine::Vector3 local = spear.localPosition();
    local.y = kSpearStartHeight;
    spear.set_localPosition(local);
    walls_.emplace_back(&spear.gameObject());
  }
}

void LastStandBossSpawner::Awake() {
  view_ = GetComponent<realtime::NetworkView>();
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &LastStandBossSpawner::OnJihnInteractEnd);
  subs_.Add<mobskills::OnBossSummonedEvent>(this, &LastStandBossSpawner::OnBossSummoned);
  // Spears built before this point stay hidden until RaiseSpears reaches them.
  for (const engine::Ref<engine::GameObject>& spear : walls_) {
    if (engine::GameObject* go = spear.get()) go->SetActive(false);
  }
}

void LastStandBossSpawner::Start() {
  mobskills::BossSpawner* spawner = bossSpawner_.get();
  if (!spawner) {
    engine::Log::Error("LastStandBossSpawner: no boss spawner; the arena stays idle");
    return;
  }
  // The list goes in before InitSpawner. If that returns false, the spawner is neither run nor
  // given its summon trigger.
  spawner->SetBossList(CreateBossList());
  if (!spawner->InitSpawner()) return;
  spawner->RunSpawner();
  spawner->EnableSummonBossTrigger();
}

void LastStandBossSpawner::OnDestroy() { subs_.Clear(); }

// The master does not move its own arena here: the RPC goes to all, itself included, so the move
// has a single path.
void LastStandBossSpawner::OnJihnInteractEnd(const int& jinnId) {
  // -1 is the girl's panel; only the master's own jinn places the arena.
  if (jinnId == -1 || !realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  realtime::NetworkView* view = view_.get();
  if (!hero || !view) {
    engine::Log::Error("LastStandBossSpawner: no hero or network view; the arena stays where it is");
    return;
  }
  const engine::Vector3 at = hero->transform().position();
  // As floats: an int16 of the coordinate × 50 would wrap beyond about 655 units.
  view->RPC<&LastStandBossSpawner::ShowBossSpawnerInLastStand>(realtime::RpcTarget::All, Travelling(at.x), Travelling(at.z));
}

void LastStandBossSpawner::ShowBossSpawnerInLastStand(float x, float z) {
  if (!std::isfinite(x) || !std::isfinite(z)) {
    engine::Log::Error("LastStandBossSpawner: arena point is not finite; the arena stays where it is");
    return;
  }
  mobskills::BossSpawner* spawner = bossSpawner_.get();
  // Only the master's spawner is told that the player stands in the trigger; the other clients
  // just move the arena and its mark.
  if (spawner && realtime::RealtimeClient::Get().isMasterClient()) spawner->SetPlayerInSummonTrigger(true);
  transform().set_position(engine::Vector3(x, kArenaHeight, z));
  if (!spawner) return;
  // The map's boss mark follows the arena from where it waited.
  const mobskills::BossSpawnTrigger* trigger = spawner->GetSpawnTrigger();
  // Read after set_position, so that the mark gets the new place; without a trigger the arena's
  // own position stands in. The struct lives on this stack frame, so listeners must not keep the
  // pointer.
  mobskills::OnBossPlaceAppearEventArgs place{trigger ? trigger->transform().position() : transform().position(),
                                              spawner->GetNumber(), &spawner->boss()};
  core::GlobalEventManager::Get().GetEvent<mobskills::OnBossPlaceAppearEvent>().Publish(&place);
}

// This has no master check of its own: BindMethods admits the call from the master alone.
void LastStandBossSpawner::OnBossSummoned() {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&LastStandBossSpawner::ShowSpearsInLastStand>(realtime::RpcTarget::All);
}

void LastStandBossSpawner::ShowSpearsInLastStand() {
  // Two rises at once would both move the same spears. The new one reads each height afresh, so a
  // half-raised spear goes on from where it is.
  if (raising_) StopCoroutine(raising_);
  raising_ = StartCoroutine(RaiseSpears());
}

// Spear i shows i × the gap after the start and rises over its own short span, so the ring closes
// in the count × the gap whatever the frame rate.
engine::Routine LastStandBossSpawner::RaiseSpears() {
  // With 72 spears the last one starts at 71 × 0.05 = 3.55 seconds and stands at 3.70.
  const std::size_t count = walls_.size();
  std::vector<float> from(count, 0.0f);
  std::vector<bool> started(count, false);
  const double start = engine::Time::timeAsDouble();
  std::size_t done = 0;
  while (done < count) {
    const float elapsed = static_cast<float>(engine::Time::timeAsDouble() - start);
    // Counted anew each frame, because spears already up pass through the loop again.
    done = 0;
    for (std::size_t i = 0; i < count; ++i) {
      engine::GameObject* spear = walls_[i].get();
      const float begins = static_cast<float>(i) * kSpearGapSeconds;
      // A destroyed spear counts as finished; otherwise done could never reach count and the
      // routine would not end.
      if (!spear) {
        ++done;
        continue;
      }
      if (elapsed < begins) continue;
      engine::Transform& t = spear->transform();
      if (!started[i]) {
        started[i] = true;
        spear->SetActive(true);
        // The world height is taken when the spear's turn comes, not when the ring is built,
        // because the arena may have moved in between.
        from[i] = t.position().y;
      }
      // Spear 10 begins at 0.5 seconds; at 0.575 its share is 0.075 / 0.15 = 0.5, so from a height
      // of -1 it stands at -1 + 4.5 × 0.5 = 1.25. The clamp makes a late frame end exactly at
      // kSpearHeight.
      const float share = std::clamp((elapsed - begins) / kSpearRiseSeconds, 0.0f, 1.0f);
      engine::Vector3 p = t.position();
      p.y = from[i] + (kSpearHeight - from[i]) * share;
      t.set_position(p);
      if (share >= 1.0f) ++done;
    }
    if (done < count) co_await engine::NextFrame{};
  }
  raising_ = {};
}

}  // namespace eventmodes
