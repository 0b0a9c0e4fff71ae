/*
 * Counts gameplay's reports into the shared quest list and answers for progress, completion and
 * claims. AddProgress picks the quests by type and then by hero or world, and ApplyAddProgress
 * updates each record and its device-local copy. Because reports arrive on every hit, the running
 * number stays on the device for the relay to copy later, while completion and claims go straight
 * to the store. Listeners are called inside the count, once for each quest advanced.
 */
#include "engine/DeviceSettings.h"
#include "engine/Time.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/QuestController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestGroup.h"
#include "src/progression/quests/QuestState.h"
#include "src/run/GameModeController.h"

namespace progression {
namespace {

using Keys = QuestSlotKeys;

// The pointer leads into the hero's own data, so it is meant for use at once and not for keeping.
// Null means no roster or no current hero, and then no hero quest advances.
const std::string* CurrentHeroName() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  return hero ? &hero->heroName() : nullptr;
}

}  // namespace

void QuestController::AddProgress(QuestType questType, int val) {
  QuestState& state = Quests();
  if (!state.isUnlock || !backend::TutorialManager::IsPassed()) return;
  const bool heroQuest = GetQuestGroup(questType) == QuestGroup::hero;
  const run::GameModeType mode = run::GameModeController::gameMode();
  // The world matters only in these two modes: there a hit in world 3 leaves a quest for world 2
  // alone. In other modes a matching type is enough for quests outside the hero group.
  const bool onWorld = !heroQuest && (mode == run::GameModeType::adventure || mode == run::GameModeType::hard);
  // Read only when a quest needs it: reading the world builds a key text.
  int world = -2;
  const std::string* heroName = nullptr;
  // ApplyAddProgress calls listeners, so the size and the record are read again on each pass
  // instead of being held across the call. The index is also the slot number for the keys.
  for (std::size_t i = 0; i < state.questData.size(); ++i) {
    const QuestData& record = state.questData[i];
    if (record.isEmpty || record.isComplete || record.questType != questType) continue;
    if (heroQuest) {
      if (!heroName) heroName = CurrentHeroName();
      if (!heroName || record.heroName != *heroName) continue;
    } else if (onWorld) {
      if (world == -2) world = core::WorldsData::GetCurrentWorldNumber();
      if (record.mapNum != world) continue;
    }
    ApplyAddProgress(static_cast<int>(i), val);
  }
}

void QuestController::ApplyAddProgress(int questNumber, int val) {
  QuestState& state = Quests();
  if (!Keys::HasSlot(questNumber)) return;
  QuestData& record = state.questData[static_cast<std::size_t>(questNumber)];
  const std::string& startKey = Keys::Of(Keys::progressStartValue, questNumber);
  // Must run before the progress changes, and only the first report after a reset writes it: from
  // 10, two reports of 5 lead to 20 while the start value stays 10.
  if (!engine::DeviceSettings::HasKey(startKey)) engine::DeviceSettings::SetInt(startKey, record.progress);
  const int before = record.progress;
  record.progress += val;
  // Surplus is cut off: 95 plus 10 of 100 gives 100. The state text is written once, at the moment
  // of completion.
  if (record.progress >= record.maxProgress) {
    record.progress = record.maxProgress;
    if (!record.isComplete) {
      record.isComplete = true;
      backend::NetworkPrefs::SetString(Keys::Of(Keys::isComplete, questNumber), COMPLETE);
    }
  }
  // A report that moves nothing, such as a value of 0, does not mark the slot as changed.
  if (record.progress != before) SaveUpdatedQuest(questNumber);
  engine::DeviceSettings::SetInt(Keys::Of(Keys::progress, questNumber), record.progress);
  const std::int64_t frame = engine::Time::frameCount();
  // Formatting the time is done once a frame and the text shared by all slots.
  if (state.timeTextFrame != frame) {
    state.timeText = core::TimeManager::GetUtcNow().ToString(TIME_FORMAT);
    state.timeTextFrame = frame;
  }
  std::int64_t& written = state.timeWrittenFrame[static_cast<std::size_t>(questNumber)];
  // Storing frame + 1 keeps 0 from being taken for a write in frame 0. With 20 hits on a slot in
  // frame 300, the first writes the time and stores 301 and the other 19 skip it; the progress is
  // still written each time.
  if (written != frame + 1) {
    engine::DeviceSettings::SetString(Keys::Of(Keys::updateTime, questNumber), state.timeText);
    written = frame + 1;
  }
  state.onProgressUpdate.Emit();
}

std::uint64_t QuestController::SubscribeProgressUpdate(std::function<void()> listener) {
  return Quests().onProgressUpdate.Subscribe(std::move(listener));
}

void QuestController::UnsubscribeProgressUpdate(std::uint64_t id) { Quests().onProgressUpdate.Unsubscribe(id); }

// Returns copies that do not follow later progress. Their positions are not slot numbers, so they
// must not be passed to CollectQuestReward.
std::vector<QuestData> QuestController::GetCurrentMapQuestData() {
  std::vector<QuestData> quests;
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::survival || mode == run::GameModeType::gameEvents) return quests;
  const int world = core::WorldsData::GetCurrentWorldNumber();
  for (const QuestData& record : Quests().questData) {
    const QuestGroup group = GetQuestGroup(record.questType);
    bool taken = false;
    switch (mode) {
      case run::GameModeType::adventure:
        taken = group == QuestGroup::adventure && record.mapNum == world && !record.isEmpty;
        break;
      case run::GameModeType::hard:
        taken = group == QuestGroup::hard && record.mapNum == world;
        break;
      case run::GameModeType::trials:
        taken = group == QuestGroup::trials;
        break;
      case run::GameModeType::expedition:
        taken = group == QuestGroup::expedition;
        break;
      case run::GameModeType::time:
        taken = group == QuestGroup::timeMode;
        break;
      default:
        break;
    }
    if (taken) quests.push_back(record);
  }
  return quests;
}

bool QuestController::CollectQuestReward(int num) {
  std::vector<QuestData>& list = Quests().questData;
  if (num < 0 || num >= static_cast<int>(list.size()) || !Keys::HasSlot(num)) return false;
  QuestData& record = list[static_cast<std::size_t>(num)];
  if (record.isEmpty || !record.isComplete || record.isCollected) return false;
  // Set in memory and in the store before the event and the return, so neither a second call nor a
  // reload yields true again for this quest. Listeners run before the caller pays.
  record.isCollected = true;
  backend::NetworkPrefs::SetInt(Keys::Of(Keys::isCollected, num), 1);
  core::GlobalEventManager::Get().GetEvent<OnQuestRewardCollectedEvent>().Publish();
  return true;
}

bool QuestController::HasCompleteQuest() {
  const auto waiting = [](const auto& quest) { return quest.isComplete && !quest.isCollected; };
  for (const QuestData& quest : Quests().questData) {
    // The test for empty records is needed because RebuildDailyQuests marks its placeholders
    // complete.
    if (!quest.isEmpty && waiting(quest)) return true;
  }
  for (const SeasonQuestData& quest : Quests().seasonQuestData) {
    if (waiting(quest)) return true;
  }
  return false;
}

}  // namespace progression
