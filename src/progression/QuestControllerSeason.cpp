/*
 * Picks a season's quests, restores them at load, counts their progress and retires them once
 * finished. GetSeasonQuests is the entry: it points QuestState at the config, then either starts a
 * new season or relays device progress, loads the records and adds the day's batch when due.
 * AddSeasonQuestProgress feeds the matching records, writing running progress to DeviceSettings
 * and completion to NetworkPrefs. The relay has to run before the records are read, since they are
 * restored from the account's store. The quests in play are stored as two JSON lists, rewritten
 * from seasonQuestData after quests are added or retired.
 */
#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/QuestController.h"
#include "src/progression/SeasonQuestEvents.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestState.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/run/GameModeController.h"
#include "src/run/HardModeController.h"

namespace progression {
namespace {

using backend::NetworkPrefs;

// All four keys are in the account's store, so the chosen quests, the time of the next batch and
// the last season shown follow the account, not the device.
constexpr const char* kIDsKey = "CurrentSeasonQuestsIDs";
constexpr const char* kBattlePassIDsKey = "CurrentSeasonQuestsBPIDs";
constexpr const char* kNewQuestsTimeKey = "NewSeasonQuestsTime";
constexpr const char* kSeasonShowedKey = "QuestsSeasonShowed";
constexpr int kQuestsPerDay = 3;
constexpr int kMaxHeroPowerUpQuests = 2;
// Power levels a hero has to gain over the level recorded when the quest was added.
constexpr int kHeroPowerUpQuestLevel = 2;

// The ints of a stored JSON array; anything else reads as none, logged.
std::vector<int> StoredIDs(const char* key) {
  std::vector<int> ids;
  const std::string text = NetworkPrefs::GetString(key);
  if (text.empty()) return ids;
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  if (!json.is_array()) {
    engine::Log::Error(std::string("Season quests: \"") + key + "\" is not a list of IDs; read as empty");
    return ids;
  }
  for (const engine::Json& id : json) {
    // Elements that are not whole numbers are dropped without a log line: [4, "x", 7] gives 4 and
    // 7.
    if (id.is_number_integer()) ids.push_back(id.get<int>());
  }
  return ids;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::vector<std::string> OwnedHeroes() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  return roster ? roster->GetOwnedHeroesNames() : std::vector<std::string>{};
}

const player::HeroData* OwnedHero(const std::string& name) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  return roster ? roster->GetHeroDataByName(name) : nullptr;
}

SeasonQuestData NewRecord(const SeasonQuestConfig& config) {
  SeasonQuestData quest;
  quest.ID = config.ID;
  quest.questType = config.type;
  quest.mapNum = config.mapNumber;
  quest.heroName = config.heroName;
  // Both keys are for DeviceSettings and hold the bare quest ID. The account's keys are built with
  // GetSeasonQuestFullID, so the two kinds must not be mixed.
  quest.progressKey = "SeasonQuestData_Progress_" + std::to_string(config.ID);
  quest.startValueKey = "SeasonQuestData_Progress_Start_Value_" + std::to_string(config.ID);
  return quest;
}

void SetStoredInt(const std::string& key, int value) {
  // HasKey is asked first so that a wanted 0 is still written when the key is missing. An equal
  // stored value costs no write.
  if (!NetworkPrefs::HasKey(key) || NetworkPrefs::GetInt(key) != value) NetworkPrefs::SetInt(key, value);
}

}  // namespace

const std::vector<SeasonQuestData>& QuestController::seasonQuestData() { return Quests().seasonQuestData; }
const SeasonQuestsConfig* QuestController::seasonQuestsConfigs() { return Quests().seasonQuestsConfigs; }

const SeasonQuestsConfig& QuestController::SeasonConfig() const {
  // A config set on the controller takes the place of the shared one.
  return seasonQuestsConfig_ ? *seasonQuestsConfig_ : SeasonQuestsConfig::Get();
}

std::string QuestController::GetSeasonQuestFullID(int ID) {
  // Season 4 and quest 12 give "4_12", so the same quest ID in another season has account keys of
  // its own.
  return std::to_string(BattlePassData::GetBattlePassSeasonNumber()) + "_" + std::to_string(ID);
}

void QuestController::GetSeasonQuests() {
  QuestState& state = Quests();
  // Set before the branches, because the load and the selection dereference this pointer without a
  // test.
  state.seasonQuestsConfigs = &SeasonConfig();
  const int season = BattlePassData::GetBattlePassSeasonNumber();
  const bool isNewSeason = NetworkPrefs::GetInt(kSeasonShowedKey) < season;
  if (isNewSeason) {
    NetworkPrefs::SetInt(kSeasonShowedKey, season);
    ResetUpdatedSeasonQuests();
    engine::DeviceSettings::SetString("SeasonQuestData_Update_Time", "");
    // The records are cleared before SetSelectedSeasonQuestsIDs stores the selection, which is
    // then empty. AddSeasonQuests reads that selection back from the store; in another order, last
    // season's quests would still count as taken.
    state.seasonQuestData.clear();
    SetSelectedSeasonQuestsIDs();
    AddSeasonQuests(true);
  } else {
    // The relay comes before the load because LoadSeasonQuests reads progress from the account's
    // store. Records already in memory are not read again.
    SaveUpdatedSeasonQuestsData();
    if (state.seasonQuestData.empty()) LoadSeasonQuests();
    // Checked at every load, so a session that runs past 01:00 gets the day's quests too.
    const engine::DateTime due = core::TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(kNewQuestsTimeKey));
    if (due < core::TimeManager::GetLocalTime()) {
      engine::Log::Info("Time to add new quests");
      AddSeasonQuests(false);
    }
  }
  bool flag = isNewSeason;
  // Sent after both branches, when the records are in place; the flag is true just for the load
  // that opened a new season.
  core::GlobalEventManager::Get().GetEvent<OnSeasonQuestLoadEvent>().Publish(flag);
}

void QuestController::LoadSeasonQuests() {
  QuestState& state = Quests();
  const std::vector<int> ids = StoredIDs(kIDsKey);
  const std::vector<int> battlePassIds = StoredIDs(kBattlePassIDsKey);
  for (const int id : ids) {
    if (!state.seasonQuestsConfigs->GetConfig(id)) engine::Log::Error("Season quests: no quest of ID " + std::to_string(id));
  }
  // Walking the config, not the stored IDs, puts the records in config order and gives one record
  // per config even if the store lists an ID twice.
  for (const SeasonQuestConfig& config : state.seasonQuestsConfigs->quests) {
    if (!Contains(ids, config.ID)) continue;
    const std::string full = GetSeasonQuestFullID(config.ID);
    SeasonQuestData quest = NewRecord(config);
    quest.isBattlePass = Contains(battlePassIds, config.ID);
    // The two flags are read just when the progress key exists; a quest that has not moved yet
    // keeps the record's defaults.
    if (NetworkPrefs::HasKey("SeasonQuestData_Progress_" + full)) {
      quest.isCollected = NetworkPrefs::GetInt("SeasonQuestData_isCollected_" + full) == 1;
      quest.isComplete = NetworkPrefs::GetInt("SeasonQuestData_isComplete_" + full) == 1;
      quest.progress = NetworkPrefs::GetInt("SeasonQuestData_Progress_" + full);
    }
    if (config.heroName.empty()) {
      quest.heroName = NetworkPrefs::GetString("SeasonQuestData_Hero_" + full);
    } else {
      // A hero no longer owned cannot be tested; its quest is left out of play, its ID kept.
      const player::HeroData* hero = OwnedHero(config.heroName);
      if (!hero) {
        engine::Log::Warning("Season quests: the hero " + config.heroName + " of quest " + std::to_string(config.ID) +
                             " is not owned; skipped");
        continue;
      }
      quest.heroLevel = NetworkPrefs::GetInt("SeasonQuestData_Hero_Level_" + full);
      // A hero levelled up without AddSeasonQuestProgress still finishes the quest here: recorded
      // at level 3, it is complete from level 5 on. The flag is set in memory alone.
      if (hero->powerLevel >= quest.heroLevel + kHeroPowerUpQuestLevel) quest.isComplete = true;
    }
    if (quest.isCollected) continue;
    state.seasonQuestData.push_back(std::move(quest));
  }
}

void QuestController::AddSeasonQuests(bool isNewSeason) {
  const engine::DateTime next = core::TimeManager::Get1AM();
  // The ticks are relabelled as UTC so that the clock reading is stored as it stands;
  // GetSeasonQuests compares what it reads back with local time. This is written before the
  // selection, so a draw that finds no quest also waits for the next time.
  NetworkPrefs::SetLong(kNewQuestsTimeKey, engine::DateTime(next.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
  const std::vector<const SeasonQuestConfig*> chosen = SelectNewSeasonQuests();
  // Of three chosen, a new season adds indices 0 and 1, while a daily batch adds all three with
  // index 2 as the battle-pass quest. Adding 1 to i, not taking 1 from n, keeps the unsigned test
  // right when n is 0.
  const std::size_t n = chosen.size();
  // A new season's first batch drops its last quest, which would be the battle-pass one.
  for (std::size_t i = 0; i + (isNewSeason ? 1 : 0) < n; ++i) AddNewQuest(*chosen[i], !isNewSeason && i == n - 1);
  if (n >= 1) SetSelectedSeasonQuestsIDs();
}

std::vector<const SeasonQuestConfig*> QuestController::SelectNewSeasonQuests() const {
  int map = core::WorldsData::GetWorldNumber();
  int hard = core::WorldsData::GetHardmodeMapNumber();
  std::vector<const SeasonQuestConfig*> candidates;
  AddMapQuests(map, candidates);
  AddHardMapQuests(hard, candidates);
  const int last = core::WorldsData::GetWorldsCount() - 1;
  // Too few candidates widen the search one map at a time: from world 2 with a last world of 5 it
  // tries 3, then 4, then 5, and likewise for hard mode. A pass raises at least one of the two
  // numbers, so the loop ends.
  while (static_cast<int>(candidates.size()) < kQuestsPerDay && (map < last || hard < last)) {
    if (map < last) AddMapQuests(++map, candidates);
    if (hard < last) AddHardMapQuests(++hard, candidates);
  }
  // Still too few at the last map: the candidates go back as found, without a draw.
  if (static_cast<int>(candidates.size()) < kQuestsPerDay) return candidates;
  std::vector<const SeasonQuestConfig*> drawn;
  for (int i = 0; i < kQuestsPerDay; ++i) {
    const auto at = candidates.begin() + engine::Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(*at);
    // Erasing the drawn entry keeps a quest from coming up twice in one batch.
    candidates.erase(at);
  }
  return drawn;
}

void QuestController::AddMapQuests(int mapNumber, std::vector<const SeasonQuestConfig*>& into) const {
  // The stored IDs are tested, not seasonQuestData, because they can hold quests that
  // LoadSeasonQuests left out for want of their hero.
  const std::vector<int> selected = StoredIDs(kIDsKey);
  const LevelRewardsController* pass = LevelRewardsController::Get();
  for (const SeasonQuestConfig& config : Quests().seasonQuestsConfigs->quests) {
    // A quest can list several maps, so a widened search may meet it again; comparing addresses
    // keeps it in the list once. The pointers lead into the config, which has to outlive them.
    if (!config.canSelect || !config.IsAdventureQuest() || Contains(selected, config.ID) ||
        !Contains(config.questLevels, mapNumber) || std::find(into.begin(), into.end(), &config) != into.end()) {
      continue;
    }
    if (config.type == SeasonQuestType::HeroPowerUp && !CanAddHeroPowerUpSeasonQuest(config)) continue;
    // The map tested is the one being searched, not the config's own mapNumber. With no controller
    // the quest is let through.
    if (config.type == SeasonQuestType::FinishMap && pass && pass->IsMapPass(mapNumber)) continue;
    into.push_back(&config);
  }
}

void QuestController::AddHardMapQuests(int mapNumber, std::vector<const SeasonQuestConfig*>& into) const {
  // With hard mode locked nothing is added, although the caller's hard map number still counts up.
  if (!run::HardModeController::IsUnlock()) return;
  const std::vector<int> selected = StoredIDs(kIDsKey);
  for (const SeasonQuestConfig& config : Quests().seasonQuestsConfigs->quests) {
    if (config.canSelect && !config.IsAdventureQuest() && !Contains(selected, config.ID) &&
        Contains(config.questLevels, mapNumber) && std::find(into.begin(), into.end(), &config) == into.end()) {
      into.push_back(&config);
    }
  }
}

bool QuestController::CanAddHeroPowerUpSeasonQuest(const SeasonQuestConfig& config) {
  int inPlay = 0;
  for (const SeasonQuestData& quest : Quests().seasonQuestData) {
    if (quest.questType == SeasonQuestType::HeroPowerUp && !quest.isCollected) ++inPlay;
  }
  // The cap counts quests not yet collected, finished ones included.
  if (inPlay >= kMaxHeroPowerUpQuests) return false;
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* hero = OwnedHero(config.heroName);
  // More than one level must be left because the quest asks for two: with a maximum of 10, a hero
  // at 8 qualifies and one at 9 does not. A missing hero or controller refuses the quest too.
  return roster && hero && roster->GetMaxPowerLevel() - hero->powerLevel > 1;
}

void QuestController::AddNewQuest(const SeasonQuestConfig& config, bool isBattlePassQuest) {
  SeasonQuestData quest = NewRecord(config);
  quest.isBattlePass = isBattlePassQuest;
  const std::string full = GetSeasonQuestFullID(config.ID);
  if (config.heroName.empty()) {
    const std::vector<std::string> owned = OwnedHeroes();
    if (!owned.empty()) {
      quest.heroName = owned[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
      // Stored because the choice is random and LoadSeasonQuests could not repeat it.
      NetworkPrefs::SetString("SeasonQuestData_Hero_" + full, quest.heroName);
    }
  } else if (const player::HeroData* hero = OwnedHero(config.heroName)) {
    // This level is the baseline: AddSeasonQuestProgress and LoadSeasonQuests both judge the quest
    // by the gain over it.
    quest.heroLevel = hero->powerLevel;
    NetworkPrefs::SetInt("SeasonQuestData_Hero_Level_" + full, quest.heroLevel);
  } else {
    engine::Log::Error("Not found hero " + config.heroName);
  }
  Quests().seasonQuestData.push_back(std::move(quest));
}

void QuestController::SetSelectedSeasonQuestsIDs() {
  engine::Json ids = engine::Json::array();
  engine::Json battlePassIds = engine::Json::array();
  for (const SeasonQuestData& quest : Quests().seasonQuestData) {
    ids.push_back(quest.ID);
    if (quest.isBattlePass) battlePassIds.push_back(quest.ID);
  }
  NetworkPrefs::SetString(kIDsKey, ids.dump());
  NetworkPrefs::SetString(kBattlePassIDsKey, battlePassIds.dump());
}

void QuestController::AddSeasonQuestProgress(SeasonQuestType type, int amount) {
  SeasonQuestProgressEventArgs progress{type, amount};
  // Published ahead of the tests below, so listeners hear of progress even while quests are
  // locked. The arguments live on this call's stack, so a listener must not keep the pointer.
  core::GlobalEventManager::Get().GetEvent<SeasonQuestProgressEvent>().Publish(&progress);
  QuestState& state = Quests();
  if (!state.isUnlock || !state.seasonQuestsConfigs || !backend::TutorialManager::IsPassed()) return;
  const bool finish = type == SeasonQuestType::FinishMap || type == SeasonQuestType::FinishHardmodeMap;
  if (finish && run::GameModeController::gameMode() == run::GameModeType::expedition) return;
  for (SeasonQuestData& quest : state.seasonQuestData) {
    if (quest.questType != type || quest.isComplete) continue;
    // A map quest counts for the current world alone: a finish in world 2 leaves a quest for world
    // 3 untouched.
    if (finish && quest.mapNum != core::WorldsData::GetCurrentWorldNumber()) continue;
    if (type == SeasonQuestType::HeroPowerUp) {
      // The current hero has to be the quest's own. With a baseline of 3 the quest is passed over
      // at level 4 and counted from level 5.
      const heroes::HeroesController* roster = heroes::HeroesController::Get();
      const player::HeroData* current = roster ? roster->GetCurrentHeroData() : nullptr;
      if (!current || current->heroName() != quest.heroName) continue;
      engine::Log::Info("Update quest: " + quest.heroName);
      if (current->powerLevel - quest.heroLevel < kHeroPowerUpQuestLevel) continue;
    }
    // Without an active pass these quests stay in the list but gain nothing here.
    if (quest.isBattlePass && !BattlePass::IsBattlePassActive()) continue;
    if (const SeasonQuestConfig* config = state.seasonQuestsConfigs->GetConfig(quest.ID)) {
      ApplySeasonQuestProgress(quest, *config, amount);
    }
  }
}

void QuestController::ApplySeasonQuestProgress(SeasonQuestData& quest, const SeasonQuestConfig& config, int val) {
  // Recorded while the key is missing and before progress moves, so it keeps the value the gain is
  // counted from until a reset deletes it.
  if (!engine::DeviceSettings::HasKey(quest.startValueKey)) {
    engine::DeviceSettings::SetInt(quest.startValueKey, quest.progress);
  }
  quest.progress += val;
  // The first tier sets the target; front() needs a config with at least one tier.
  const int target = config.tiers.front().maxProgress;
  if (quest.progress >= target) {
    // Progress stops at the target: 8 plus 5 against a target of 10 gives 10.
    quest.progress = target;
    if (!quest.isComplete) {
      quest.isComplete = true;
      const std::string full = GetSeasonQuestFullID(quest.ID);
      // Completion goes straight to the account's store, while the progress itself waits on the
      // device for the relay.
      SetStoredInt("SeasonQuestData_isComplete_" + full, 1);
      SetStoredInt("SeasonQuestData_isCollected_" + full, 0);
    }
  }
  SetSeasonQuestProgress(quest);
}

void QuestController::SetSeasonQuestProgress(SeasonQuestData& quest) {
  QuestState& state = Quests();
  // An unchanged value returns before the time stamp and the list are touched, so it does not make
  // the device's data look newer.
  if (engine::DeviceSettings::HasKey(quest.progressKey) &&
      engine::DeviceSettings::GetInt(quest.progressKey) == quest.progress) {
    return;
  }
  const std::int64_t frame = engine::Time::frameCount();
  // The text is made once per frame and shared, so quests that advance together carry the same
  // time.
  if (state.timeTextFrame != frame) {
    state.timeText = core::TimeManager::GetUtcNow().ToString(TIME_FORMAT);
    state.timeTextFrame = frame;
  }
  // The field holds frame + 1: frame 0 is marked by 1, and a plain 0 matches no frame.
  if (state.seasonTimeWrittenFrame != frame + 1) {
    engine::DeviceSettings::SetString("SeasonQuestData_Update_Time", state.timeText);
    state.seasonTimeWrittenFrame = frame + 1;
  }
  std::vector<int>& updated = state.updatedSeasonQuestsIDs;
  // The relay finds progress through this list; a value whose ID is not in it would stay on the
  // device.
  if (std::find(updated.begin(), updated.end(), quest.ID) == updated.end()) {
    updated.push_back(quest.ID);
    std::string text = engine::DeviceSettings::GetString("UpdatedSeasonQuests");
    text += (text.empty() ? "" : "|") + std::to_string(quest.ID);
    engine::DeviceSettings::SetString("UpdatedSeasonQuests", text);
  }
  engine::DeviceSettings::SetInt(quest.progressKey, quest.progress);
}

bool QuestController::SetFinish(int ID) {
  std::vector<SeasonQuestData>& list = Quests().seasonQuestData;
  const auto it = std::find_if(list.begin(), list.end(), [ID](const SeasonQuestData& q) { return q.ID == ID; });
  // Unknown, unfinished and collected quests are refused. The record is erased below, so a second
  // call for the same ID gets false unless the quest has been added again.
  if (it == list.end() || !it->isComplete || it->isCollected) return false;
  const std::string full = GetSeasonQuestFullID(ID);
  // The account's flags and progress go back to zero, so if this quest is selected again in the
  // same season, the store does not report it as complete.
  SetStoredInt("SeasonQuestData_isCollected_" + full, 0);
  SetStoredInt("SeasonQuestData_isComplete_" + full, 0);
  SaveSeasonQuestProgress(ID, 0);
  list.erase(it);
  // Runs after the erase because it stores what is left in the list; the ID is then free to be
  // selected again.
  SetSelectedSeasonQuestsIDs();
  return true;
}

void QuestController::SaveSeasonQuestProgress(int ID, int value) {
  const std::string key = "SeasonQuestData_Progress_" + GetSeasonQuestFullID(ID);
  // An equal value leaves the account's time alone as well, so a relay that changes nothing does
  // not move it.
  if (NetworkPrefs::HasKey(key) && NetworkPrefs::GetInt(key) == value) return;
  NetworkPrefs::SetInt(key, value);
  const std::string now = core::TimeManager::GetUtcNow().ToString(TIME_FORMAT);
  if (NetworkPrefs::GetString("SeasonQuestData_Update_Time") != now) NetworkPrefs::SetString("SeasonQuestData_Update_Time", now);
}

}  // namespace progression
