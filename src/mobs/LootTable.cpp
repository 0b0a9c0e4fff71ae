/*
 * Decides what the local player and the bots get when a mob dies. Instantiation hooks the mob's
 * MobHealth: damage events record who took part in bots_ and canLoot_, and the death event runs
 * OnDie, which announces the bots' experience first and then takes the local player through the
 * share, level and quest steps. What remains is copied from the table into rows_ and dropped from
 * the pools, at once for a common mob, through the EliteDrops coroutine for the others. Since mobs
 * are reused, hooks, coroutines and flags must be undone on despawn or reset at the next
 * instantiation.
 */
#include "src/mobs/LootTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/NetworkView.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/hud/ObjectiveDoneAnim.h"
#include "src/bots/BotsController.h"
#include "src/core/data/MobLevelBorders.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobLoot.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/progression/FreeTokens.h"
#include "src/shop/Tokens.h"
#include "src/social/GroupController.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace mobs {

namespace {
using run::GameModeType;
using progression::SeasonQuestType;
using player::MobTag;

// These names are compared with a row's lootObject, and Drop asks the pools for a template of the
// same name, so table data, pools and constants must agree.
constexpr const char* kExperience = "ExperienceObject";
constexpr const char* kHealRune = "HealRune";
constexpr const char* kSimpleToken = "SimpleToken";

// The kind quests in the order a mob's tags are tried.
constexpr std::pair<MobTag, SeasonQuestType> kTagQuests[] = {
    {MobTag::spider, SeasonQuestType::KillSpiders},       {MobTag::golem, SeasonQuestType::KillGolems},
    {MobTag::wasp, SeasonQuestType::KillWasps},           {MobTag::ghost, SeasonQuestType::KillGhosts},
    {MobTag::cobold, SeasonQuestType::KillCobolds},       {MobTag::crab, SeasonQuestType::KillCrabs},
    {MobTag::mushroom, SeasonQuestType::KillMushrooms},   {MobTag::barrel, SeasonQuestType::KillBarrels},
    {MobTag::ent, SeasonQuestType::KillEnts},             {MobTag::bug, SeasonQuestType::KillBugs},
    {MobTag::necro_ghost, SeasonQuestType::KillNecroGhosts}, {MobTag::evil_book, SeasonQuestType::KillEvilBooks},
    {MobTag::elf_mage, SeasonQuestType::KillElfMages},    {MobTag::bird, SeasonQuestType::KillBirds},
    {MobTag::slime, SeasonQuestType::KillSlimes},         {MobTag::scarecrow, SeasonQuestType::KillScarecrows},
    {MobTag::sandWizard, SeasonQuestType::KillSandWizards}, {MobTag::werewolf, SeasonQuestType::KillWerewolfs},
    {MobTag::ghost_king, SeasonQuestType::KillGhostKings},
};

bool IsTournament() {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  return searcher && searcher->isTournament();
}
}  // namespace

void LootTable::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetCanSpawnHealRune", &LootTable::SetCanSpawnHealRune, engine::Sender::Owner());
  t.Method("OnDespawned", &LootTable::OnDespawned);
}

void LootTable::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  playerPerks_ = GetComponent<player::PlayerPerks>();
  mobController_ = GetComponent<MobController>();
}

void LootTable::OnDestroy() { Unhook(); }

// Starts a new life of the mob. Unhook runs before the subscriptions, so a repeated instantiation
// can't leave two death handlers that would each pay out the loot.
void LootTable::OnPhotonInstantiate(const realtime::MessageInfo&) {
  bots_.clear();
  canLoot_ = false;
  canSpawnRune_ = false;
  Unhook();
  player::MobHealth* health = mobHealth_.get();
  if (!health) return;
  dieHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  damageHandler_ = health->onGetDamaged.Subscribe(
      [this](int, engine::GameObject* damager, const std::any*) { OnDamaged(damager); });
}

// Both coroutines are stopped here because EliteDrops walks rows_ across its waits, and the next
// life's kill refills that vector. DisableLoot lasts for one life only: the flag goes back to
// true.
void LootTable::OnDespawned() {
  Unhook();
  if (elitesLooting_) StopCoroutine(elitesLooting_);
  if (bossLooting_) StopCoroutine(bossLooting_);
  elitesLooting_ = bossLooting_ = {};
  isLootEnable_ = true;
}

// A handler id of 0 means not subscribed, so calling this twice, or before any subscription, does
// nothing.
void LootTable::Unhook() {
  if (player::MobHealth* health = mobHealth_.get()) {
    if (dieHandler_) health->onDie.Unsubscribe(dieHandler_);
    if (damageHandler_) health->onGetDamaged.Unsubscribe(damageHandler_);
  }
  dieHandler_ = damageHandler_ = 0;
}

void LootTable::SetHealRune() {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&LootTable::SetCanSpawnHealRune>(realtime::RpcTarget::All);
  }
}

void LootTable::SetCanSpawnHealRune() { canSpawnRune_ = true; }

// Each bot enters the list once however often it hits. One hit by the local player sets canLoot_
// for the rest of the mob's life, so the last blow isn't required.
void LootTable::OnDamaged(engine::GameObject* damager) {
  if (!damager) return;
  if (bots::BotsController::IsBot(damager) && std::find(bots_.begin(), bots_.end(), damager) == bots_.end()) {
    bots_.push_back(damager);
  }
  if (damager == run::GameManager::Get().GetCurrentPlayer()) canLoot_ = true;
}

// Picks a point up to 2 units from the mob at its own height. A draw of (3, 0, 4) has length 5 and
// becomes (0.6, 0, 0.8); with a distance of 1.5 the offset is (0.9, 0, 1.2). A draw too close to
// zero to normalize gives the mob's own position.
engine::Vector3 LootTable::GetRandomPosition() const {
  engine::Vector3 direction(engine::Random::Range(-10.0f, 10.0f), 0.0f, engine::Random::Range(-10.0f, 10.0f));
  const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  direction = length > 0.00001f ? direction * (1.0f / length) : engine::Vector3(0.0f);
  return transform().position() + direction * engine::Random::Range(0.0f, 2.0f);
}

// In a party only distance counts, not who hit: an offset of (48, 0, 64) gives 2304 + 4096 = 6400,
// which still passes. Alone, the hero must have struck last or hit at least once. mobHealth_ is
// used unchecked, so the caller has to test it first, as OnDie does.
bool LootTable::MayLoot(const engine::GameObject& hero) const {
  if (social::GroupController::isInGroup()) {
    const engine::Vector3 d = transform().position() - hero.transform().position();
    return d.x * d.x + d.y * d.y + d.z * d.z <= kPartyLootDistanceSqr;
  }
  return mobHealth_->GetLastDamager() == &hero || canLoot_;
}

// Has side effects, so it must run once per kill: it adds to the time mode's count or shows the
// no-experience tip. With a lowLevelDifference of 5, a level 9 hero passes for a level 5 mob (4 <
// 5) but not for a level 4 one.
bool LootTable::PassesLevelGate(const player::MobHealth& health) const {
  if (!levelBorders_) return true;
  if (run::GameModeController::gameMode() == GameModeType::time) {
    // Every looted kill counts toward the time mode's token reward, whatever the levels.
    if (auto* time = engine::Singleton<modes::TimeModeController>::Get()) time->AddKilledMob();
    return true;
  }
  const int heroLevel = run::GameManager::Get().GetCurrentPlayerLevel();
  if (heroLevel <= kNoLootLevel && heroLevel - health.GetLevel() < levelBorders_->lowLevelDifference) return true;
  ui::WorldCanvasDrawer::Get().ShowNoExpTip(transform().position(), engine::Localization::Translate("tkNoExp"));
  return false;
}

void LootTable::CountKillQuests(const player::MobHealth& health) const {
  using progression::QuestType;
  // Everything that isn't common counts as elite here; OnDie keeps bosses out of this method.
  const bool elite = health.GetMobType() != MobType::common;
  QuestType daily = QuestType::empty;
  switch (run::GameModeController::gameMode()) {
    case GameModeType::adventure: daily = elite ? QuestType::KillElites : QuestType::KillMobs; break;
    case GameModeType::hard: daily = elite ? QuestType::KillElitesHard : QuestType::KillMobsHard; break;
    case GameModeType::expedition: daily = elite ? QuestType::KillElitesExpedition : QuestType::KillMobsExpedition; break;
    case GameModeType::time: daily = elite ? QuestType::KillElitesTimeMode : QuestType::KillMobsTimeMode; break;
    case GameModeType::trials: daily = elite ? QuestType::KillElitesTrials : QuestType::KillMobsTrials; break;
    // Other modes have no daily kill quest, yet the season progress below is still added.
    default: break;
  }
  if (daily != QuestType::empty) progression::QuestController::AddProgress(daily, 1);
  progression::QuestController::AddSeasonQuestProgress(SeasonQuestType::KillMobs, 1);
  const std::vector<MobTag>& tags = health.tags();
  // The order of kTagQuests decides, not the order of the mob's tags, and the first match ends the
  // search: a mob tagged both ghost and necro_ghost adds to KillGhosts only.
  for (const auto& [tag, quest] : kTagQuests) {
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
    progression::QuestController::AddSeasonQuestProgress(quest, 1);
    break;
  }
}

// Works on copies because the heal rune's chance is changed per kill while the table stays const.
// A tournament doubles the chance, 0.2 to 0.4, and leaves the perk out; otherwise a perk value of
// 0.1 makes it 0.3. table_ must not be null.
void LootTable::CopyRows() {
  rows_.clear();
  const GameModeType mode = run::GameModeController::gameMode();
  const bool experienceOnly = mode == GameModeType::time || mode == GameModeType::survival;
  const bool tournament = IsTournament();
  const player::PlayerPerks* perks = playerPerks_.get();
  for (const Loot& row : table_->loot) {
    if (experienceOnly && row.lootObject != kExperience) continue;
    Loot& copy = rows_.emplace_back(row);
    if (experienceOnly || copy.lootObject != kHealRune) continue;
    if (tournament) {
      copy.chance *= 2.0f;
    } else if (perks && perks->HavePerk(player::PerkType::add_runes)) {
      copy.chance += perks->GetPerkValue(player::PerkType::add_runes);
    }
  }
}

// Asked before every single token rather than once per row, so a row with a count of 3 can stop
// short when a limit is reached midway.
bool LootTable::TokensMayDrop() {
  return shop::Tokens::GetSimpleTokensGetted() < shop::Tokens::GetMaxTokens() && progression::FreeTokens::CanSpawnTokens();
}

void LootTable::Drop(const std::string& pickup, engine::Vector3 position, engine::Quaternion rotation) const {
  if (!core::PoolsManager::Inst(pickup, position, rotation)) {
    engine::Log::Error("LootTable of " + gameObject().name() + ": no pickup template \"" + pickup + "\"");
  }
}

void LootTable::OnDie() {
  player::MobHealth* health = mobHealth_.get();
  if (!isLootEnable_ || !health) return;
  const bool special = health->GetMobType() != MobType::common;
  // The bots' share comes before any check on the local player, so it is announced even when this
  // client loots nothing.
  if (!bots_.empty() && table_) {
    int experience = 0;
    for (const Loot& row : table_->loot) {
      // Counts the table's experience rows at double and without a chance roll: rows with counts 3
      // and 1 give 8.
      if (row.lootObject == kExperience) experience += 2 * row.count;
    }
    // The payload points at bots_ itself, which the next instantiation clears, so a listener has
    // to copy what it wants to keep.
    MobBotsLoot payload{&bots_, experience, health->GetLevel(), special};
    core::GlobalEventManager::Get().GetEvent<OnMobBotsLootEvent>().Publish(payload);
  }
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!health->GetLastDamager() || !hero) return;
  const bool boss = health->isBoss();
  if (boss) {
    // The boss room decides who shares its boss's loot.
    const mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(transform().position());
    if (!room || !room->IsCurrentPlayerInRoom()) return;
  } else if (!MayLoot(*hero)) {
    return;
  }
  // The gate comes after the share check, so a player with no claim to the kill sees no tip and
  // adds nothing to the time mode's count.
  if (!table_ || !PassesLevelGate(*health)) return;
  if (!boss) CountKillQuests(*health);
  core::GlobalEventManager::Get().GetEvent<OnMobLootedEvent>().Publish(health);

  CopyRows();
  const engine::Quaternion rotation = transform().rotation();
  // A marked mob drops this rune without a roll and in addition to any heal rune in its rows.
  if (canSpawnRune_ && !boss) Drop(kHealRune, GetRandomPosition(), rotation);
  if (boss) {
    if (bossLooting_) StopCoroutine(bossLooting_);
    bossLooting_ = StartCoroutine(EliteDrops(true));
  } else if (special) {
    if (elitesLooting_) StopCoroutine(elitesLooting_);
    elitesLooting_ = StartCoroutine(EliteDrops(false));
  } else {
    // PassesLevelGate has already refused such heroes wherever level borders apply, so this
    // matters in time mode and for mobs without borders.
    const bool highLevel = run::GameManager::Get().GetCurrentPlayerLevel() > kNoLootLevel;
    for (const Loot& row : rows_) {
      // One roll decides the whole row: with a chance of 0.25, a roll of 0.4 drops nothing and 0.1
      // drops all of the row's count.
      if (highLevel || engine::Random::Range(0.0f, 1.0f) > row.GetChance()) continue;
      for (int n = 0; n < row.count; ++n) {
        if (row.lootObject == kSimpleToken && !TokensMayDrop()) continue;
        Drop(row.lootObject, GetRandomPosition(), rotation);
      }
    }
  }
  // Reached only by kills that passed all the checks above, and for elites and bosses before their
  // drops have appeared.
  engine::DeviceSettings::SetInt("MobsKilled", engine::DeviceSettings::GetInt("MobsKilled") + 1);
}

// Rows are dropped without consulting their chance. For a boss, the same routine then opens the
// room's doors, so stopping it early leaves that step undone.
engine::Routine LootTable::EliteDrops(bool boss) {
  engine::Vector3 position = GetRandomPosition();
  co_await engine::WaitForSeconds{0.5f};
  const engine::Ref<mobskills::BossSpawner> room = boss ? mobskills::BossSpawner::GetBossSpawner(transform().position()) : nullptr;
  while (room && room->IsSpawned()) co_await engine::NextFrame{};
  for (const Loot& row : rows_) {
    for (int n = 0; n < row.count; ++n) {
      if (row.lootObject == kSimpleToken && !TokensMayDrop()) continue;
      Drop(row.lootObject, position, engine::Quat::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f));
      co_await engine::WaitForSeconds{0.1f};
      // The first pickup uses the position drawn before the wait, at the mob's height; later ones
      // start 2 units higher.
      position = GetRandomPosition() + engine::Vector3(0.0f, 2.0f, 0.0f);
    }
  }
  (boss ? bossLooting_ : elitesLooting_) = {};
  // Elites have no room and end here. Until the tutorial is passed, this routine leaves the doors
  // alone.
  if (!room || !backend::TutorialManager::IsPassed()) co_return;
  const GameModeType mode = run::GameModeController::gameMode();
  const bool modeRoom = mode == GameModeType::expedition || mode == GameModeType::survival || mode == GameModeType::trials;
  hud::ObjectiveDoneAnim* banner = modeRoom ? nullptr : hud::ObjectiveDoneAnim::Get();
  if (!banner) {
    room->OpenDoors();
    co_return;
  }
  // The doors open once the objective's banner, if the kill did one, is gone.
  banner->ShowBossReward([room] {
    // The room may be gone by the time the banner closes, hence the second check.
    if (mobskills::BossSpawner* spawner = room.get()) spawner->OpenDoors();
  });
}

}  // namespace mobs
