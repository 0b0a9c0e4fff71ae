/*
 * Holds the trials mode's chosen map and turns the player's estimated health and damage per second
 * into mob and boss numbers. SetCurrentMap copies an authored map in, and the static lookups for
 * elites and minibosses read it back through CurrentMapConfig. The setters fill the estimates and
 * coefficients, which start at 0, so the getters give 0 until those are set. Apart from the map,
 * the controller waits for two events, the heroes' and the items', and publishes
 * OnTrialsLoadedEvent once both have come.
 */
#include "src/modes/TrialsModeController.h"

#include <algorithm>
#include <iterator>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/GameModeLooks.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonType.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/modes/TrialsModeEvents.h"
#include "src/core/events/GlobalEventManager.h"

namespace modes {
namespace {
// Used for the log text of GetMobDamage; a value other than normal or hard reads as "easy",
// matching the coefficient choice there.
const char* TrialsDifficultWord(MapDifficult d) {
  switch (d) {
    case MapDifficult::normal: return "normal";
    case MapDifficult::hard: return "hard";
    default: return "easy";
  }
}
}  // namespace

const std::string& TrialsModeController::eventIcon() { return core::GameModeLooks::Get().trials.icon; }

std::string TrialsModeController::GetEventName() {
  return engine::Localization::Translate(core::GameModeLooks::Get().trials.name);
}

const dungeon::DungeonChunks* TrialsModeController::GetChunksData(int mapNumber) {
  using dungeon::DungeonType;
  // The position in this array is the map number, so reordering or inserting an entry changes the
  // dungeon of existing maps.
  static constexpr DungeonType kTypes[] = {DungeonType::forest, DungeonType::furnace, DungeonType::cave, DungeonType::jungle,
                                           DungeonType::castle, DungeonType::garden,  DungeonType::winter};
  // The range is checked before the array is indexed: 6 gives winter, while 7 or -1 falls to
  // temple.
  const bool listed = mapNumber >= 0 && mapNumber < static_cast<int>(std::size(kTypes));
  const dungeon::ChunksData* set = dungeon::ChunksData::Load(listed ? kTypes[mapNumber] : DungeonType::temple);
  return set ? &set->chunks : nullptr;
}

namespace {
// The first authored map; a default one when none is.
const TrialsMapConfig& FirstMap() {
  // Static, because callers receive a reference that must outlive this call.
  static const TrialsMapConfig kNone;
  const TrialsMapsData* data = TrialsMapsData::Get();
  return data && !data->maps.empty() ? data->maps.front() : kNone;
}
}  // namespace

// The reference is to the controller's own member, so the next SetCurrentMap changes what it
// shows; copy it to keep a map. Before the first SetCurrentMap it is a default config.
const TrialsMapConfig& TrialsModeController::CurrentMapConfig() {
  if (const TrialsModeController* trials = engine::Singleton<TrialsModeController>::Get()) return trials->currentMapConfig_;
  engine::Log::Error("Trials: no trials controller; the first map is played");
  return FirstMap();
}

namespace {
// Both the optional list and its elites pointer may be empty, and either gives no names. Otherwise
// the names keep the authored order, duplicates included.
std::vector<std::string> EliteTemplates(const std::optional<dungeon::ElitMobsListExpedition>& list) {
  std::vector<std::string> names;
  if (!list || !list->elites) return names;
  for (const core::MobConfig& config : list->elites->configs) names.push_back(config.mob);
  return names;
}
}  // namespace

std::vector<std::string> TrialsModeController::GetElites() {
  return EliteTemplates(CurrentMapConfig().dungeonGeneratorData.eliteMobs);
}

std::vector<std::string> TrialsModeController::GetMinibosses() {
  return EliteTemplates(CurrentMapConfig().dungeonGeneratorData.minibossesMobs);
}

void TrialsModeController::SetCurrentMap(int mapNumber, int difficult) {
  const TrialsMapsData* data = TrialsMapsData::Get();
  if (data) {
    for (const TrialsMapConfig& map : data->maps) {
      // Both values must match, since one map number can be authored at several difficulties; the
      // first match wins.
      if (map.mapNumber == mapNumber && map.difficult == difficult) {
        currentMapConfig_ = map;
        // The clamp keeps the cast between 0 and 2: a map authored with difficulty 5 is still
        // found by 5 but is played as 2.
        currentMapDifficult_ = static_cast<MapDifficult>(std::clamp(difficult, 0, 2));
        return;
      }
    }
  }
  engine::Log::Error(engine::Format("Trials: no map {0} of difficulty {1}; the first map is played", mapNumber, difficult));
  currentMapConfig_ = FirstMap();
}

void TrialsModeController::Awake() {
  // A later copy returns before subscribing, so it never handles the events a second time.
  if (!engine::Singleton<TrialsModeController>::KeepFirst(*this)) return;
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &TrialsModeController::OnHeroesControllerReady);
  subs_.Add<items::OnItemsLoadedEvent>(this, &TrialsModeController::OnItemsLoaded);
}

void TrialsModeController::OnDestroy() { subs_.Clear(); }

void TrialsModeController::OnHeroesControllerReady() {
  heroesReady_ = true;
  PublishLoadedWhenReady();
}

void TrialsModeController::OnItemsLoaded() {
  itemsLoaded_ = true;
  PublishLoadedWhenReady();
}

// Either event may come first: the earlier one only sets its flag and the later one publishes. The
// flags stay set, so a repeat of either event publishes again.
void TrialsModeController::PublishLoadedWhenReady() {
  if (heroesReady_ && itemsLoaded_) core::GlobalEventManager::Get().GetEvent<OnTrialsLoadedEvent>().Publish();
}

void TrialsModeController::SetHardDamageCoefs(float mobCoef, float bossCoef) {
  hardMobDamageCoef_ = mobCoef;
  hardBossDamageCoef_ = bossCoef;
}

int TrialsModeController::GetMobDamage() const {
  // Anything other than hard or normal takes the easy coefficient.
  const float coef = currentMapDifficult_ == MapDifficult::hard     ? hardMobDamageCoef_
                     : currentMapDifficult_ == MapDifficult::normal ? normalMobDamageCoef_
                                                                   : easyMobDamageCoef_;
  // The cast drops the fraction: health 1250 at 0.125 is 156.25, which becomes 156.
  const int result = static_cast<int>(static_cast<float>(playerHealth_) * coef);
  engine::Log::Info(engine::Format("Mob damage {0}: {1}*{2}= {3}", TrialsDifficultWord(currentMapDifficult_),
                                    playerHealth_, coef, result));
  return result;
}

// Works as GetMobDamage does but with the boss coefficients, so a new difficulty has to be added
// in both.
int TrialsModeController::GetBossDamage() const {
  const float coef = currentMapDifficult_ == MapDifficult::hard     ? hardBossDamageCoef_
                     : currentMapDifficult_ == MapDifficult::normal ? normalBossDamageCoef_
                                                                   : easyBossDamageCoef_;
  return static_cast<int>(static_cast<float>(playerHealth_) * coef);
}

// The four values share one type and the boss comes first, so swapped arguments compile without
// complaint.
void TrialsModeController::SetHealthCoefs(float bossHpCoef, float mobHpCoef, float mobAddHpCoef, float mobAddDamageCoef) {
  bossHpCoef_ = bossHpCoef;
  mobHpCoef_ = mobHpCoef;
  mobAddHpCoef_ = mobAddHpCoef;
  mobAddDamageCoef_ = mobAddDamageCoef;
}

// Follows the player's damage, not health: 240 damage per second at 12.5 gives a boss 3000 health.
int TrialsModeController::GetBossHealth() const { return static_cast<int>(damagePerSecond_ * bossHpCoef_); }

int TrialsModeController::GetMobHealth() const { return static_cast<int>(damagePerSecond_ * mobHpCoef_); }

int TrialsModeController::GetMobAddHealth() const {
  const int result = static_cast<int>(damagePerSecond_ * mobAddHpCoef_);
  engine::Log::Info(engine::Format("Mob add health: {0}*{1}= {2}", damagePerSecond_, mobAddHpCoef_, result));
  return result;
}

// Scales with the player's health, unlike GetMobAddHealth, which scales with damage per second.
int TrialsModeController::GetMobAddDamage() const {
  const int result = static_cast<int>(static_cast<float>(playerHealth_) * mobAddDamageCoef_);
  engine::Log::Info(engine::Format("Mob add damage: {0}*{1}= {2}", playerHealth_, mobAddDamageCoef_, result));
  return result;
}

}  // namespace modes
