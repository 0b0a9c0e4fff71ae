/*
 * Draws quests for the daily slots and queues the special quest of the hard mode. A draw collects
 * candidates from three families, picks a family and then one of its candidates. The CanAdd checks
 * read the shared list, so each quest placed narrows the draws after it. GenerateQuests changes
 * the record and its stored keys together, and it replaces records in place, so the list must
 * already hold the daily slots.
 */
#include <array>

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/QuestController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestGroup.h"
#include "src/progression/quests/QuestState.h"
#include "src/progression/quests/QuestsConfig.h"

namespace progression {
namespace {

using backend::NetworkPrefs;
using Keys = QuestSlotKeys;

}  // namespace

// Completed and collected quests still block, as only empty records are passed over; a claim
// therefore does not open its group again before the refresh. The map counts too: a special
// KillMobsHard on map 2 rules out that type on map 2 but not on map 3.
bool QuestController::CanAddQuest(QuestType type, int mapNum) {
  const QuestGroup group = GetQuestGroup(type);
  for (const QuestData& record : Quests().questData) {
    if (record.isEmpty || record.mapNum != mapNum || GetQuestGroup(record.questType) != group) continue;
    // A daily quest blocks its whole group, a special one only its own type.
    if (!record.isSpecial || record.questType == type) return false;
  }
  return true;
}

// Hero quests are compared by type and hero, not by map, so one hero can have a damage quest and a
// perk quest at the same time but not two of either.
bool QuestController::CanAddHeroQuest(QuestType type, const std::string& heroName) {
  for (const QuestData& record : Quests().questData) {
    if (!record.isEmpty && record.questType == type && record.heroName == heroName) return false;
  }
  return true;
}

void QuestController::SelectAdventureQuests(std::vector<Candidate>& into) const {
  const int map = core::WorldsData::GetWorldNumber();
  std::vector<QuestType> allowed;
  for (QuestType type : {QuestType::KillMobs, QuestType::KillBosses, QuestType::KillElites}) {
    if (CanAddQuest(type, map)) allowed.push_back(type);
  }
  if (allowed.empty()) return;
  // Offers a single type picked from those allowed, so this family holds one candidate at most.
  // The index relies on Range leaving out its upper bound.
  into.emplace_back(allowed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))], map,
                    std::string());
}

void QuestController::SelectHardQuests(std::vector<Candidate>& into) const {
  const int map = core::WorldsData::GetHardmodeMapNumber();
  // A negative number means there is no hard map to play, so the family stays empty and drops out
  // of the draw.
  if (map < 0) return;
  std::vector<QuestType> allowed;
  for (QuestType type : {QuestType::KillMobsHard, QuestType::KillBossesHard, QuestType::KillElitesHard}) {
    if (CanAddQuest(type, map)) allowed.push_back(type);
  }
  if (allowed.empty()) return;
  into.emplace_back(allowed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))], map,
                    std::string());
}

void QuestController::SelectHeroQuests(std::vector<Candidate>& into) const {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) return;
  for (const player::HeroData* hero : roster->GetHeroesData()) {
    for (QuestType type : {QuestType::InflictDamageWithHero, QuestType::LearnPerksWithHero}) {
      // Map 0 is a filler for quests that belong to no world; it must not be negative, or
      // ReadStoredSlot would reject the quest at the next load.
      if (CanAddHeroQuest(type, hero->heroName())) into.emplace_back(type, 0, hero->heroName());
    }
  }
}

QuestController::Candidate QuestController::GenerateQuestType() const {
  // Every family that offers something has the same chance, whatever its size.
  std::vector<std::vector<Candidate>> families(3);
  SelectAdventureQuests(families[0]);
  SelectHardQuests(families[1]);
  SelectHeroQuests(families[2]);
  // Empty families go first, so the second pick below always has at least one candidate to choose
  // from.
  std::erase_if(families, [](const std::vector<Candidate>& family) { return family.empty(); });
  if (families.empty()) return {QuestType::empty, -1, std::string()};
  // With one adventure candidate, no hard one and six hero candidates, the adventure quest has a
  // chance of 1/2 and each hero quest 1/12.
  const auto& family = families[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(families.size())))];
  return family[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(family.size())))];
}

void QuestController::GenerateQuests(int num) {
  std::vector<QuestData>& list = Quests().questData;
  if (num < 0 || num >= static_cast<int>(list.size())) return;
  // The draw runs before the slot is replaced, so the slot should be empty: a quest still in it
  // would count in the CanAdd checks and block its own successor.
  auto [type, map, hero] = GenerateQuestType();
  QuestData& record = list[static_cast<std::size_t>(num)];
  const Quest* quest = type == QuestType::empty ? nullptr : Config().Find(type);
  if (!quest) {
    if (type != QuestType::empty) {
      engine::Log::Error("Quests: the configuration has no definition of the drawn type " +
                         std::to_string(static_cast<int>(type)) + "; slot " + std::to_string(num) + " stays empty");
    }
    record = QuestData{};
    record.mapNum = -1;
    // The old state and type stay stored, and the -1 alone makes ReadStoredSlot reject them, so
    // the next load finds the slot empty and draws again. A slot without the key has nothing to
    // invalidate.
    if (NetworkPrefs::HasKey(Keys::Of(Keys::mapNum, num))) NetworkPrefs::SetInt(Keys::Of(Keys::mapNum, num), -1);
    return;
  }
  record = QuestData{};
  record.isEmpty = false;
  record.questType = type;
  record.mapNum = map;
  record.maxProgress = quest->maxProgess;
  if (!hero.empty()) {
    record.heroName = hero;
    NetworkPrefs::SetString(Keys::Of(Keys::hero, num), hero);
  }
  NetworkPrefs::SetString(Keys::Of(Keys::isComplete, num), IN_PROGRESS);
  NetworkPrefs::SetInt(Keys::Of(Keys::questType, num), static_cast<int>(type));
  NetworkPrefs::SetInt(Keys::Of(Keys::progress, num), 0);
  NetworkPrefs::SetInt(Keys::Of(Keys::mapNum, num), map);
  NetworkPrefs::SetInt(Keys::Of(Keys::isCollected, num), 0);
  // The relay compares this time with the device-local one: progress left from the slot's former
  // quest, changed at 00:50, is not copied over a quest drawn at 01:05.
  NetworkPrefs::SetString(Keys::Of(Keys::updateTime, num), core::TimeManager::GetUtcNow().ToString(TIME_FORMAT));
  core::GlobalEventManager::Get().GetEvent<OnNewQuestGenerateEvent>().Publish();
}

void QuestController::GenerateNewQuestIfEmpty() {
  const int count = GetDailyQuestsCount();
  for (int n = 0; n < count; ++n) {
    // A collected quest is not empty, so its slot is kept until the refresh.
    if (Quests().questData[static_cast<std::size_t>(n)].isEmpty) GenerateQuests(n);
  }
}

void QuestController::AddNewModeSpecialQuest(run::GameModeType mode, bool isQuestsLoaded) {
  // Of the modes with a special quest only the hard mode knows whether it is open; the others'
  // keys stay unset so that their one grant is not used up.
  if (mode != run::GameModeType::hard) return;
  // The spelling is part of the stored data: under another text the existing grants would not be
  // found and the quest could be given again.
  const std::string key = "hard_spetial_quest_added";
  if (NetworkPrefs::GetInt(key) != 0) return;
  NetworkPrefs::SetInt(key, 1);
  const int map = core::WorldsData::GetHardmodeMapNumber();
  if (map < 0 || !CanAddQuest(QuestType::KillMobsHard, map)) return;
  newSpecialQuests_.push_back({QuestType::KillMobsHard, map});
  // In this case the entry waits in newSpecialQuests_ until the next LoadQuests places it.
  if (!isQuestsLoaded || !Quests().isUnlock) return;
  AddNewSpecialQuests();
  core::GlobalEventManager::Get().GetEvent<OnQuestsDataUpdateEvent>().Publish();
}

}  // namespace progression
