/*
 * Turns the stored quest slots into the list shared through QuestState and decides when that list
 * is restored, rebuilt or extended. Login reads the unlock flag and the device-local changes; a
 * season update loads the quests after a short wait, and unlocking loads them at once. LoadQuests
 * first copies run progress to the store, then restores the slots or starts a new day, and ends
 * with the season quests and the update event. The four daily records must be in the list before
 * special quests are appended, and special quests must be there before daily ones are drawn.
 */
#include "src/progression/QuestController.h"

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestState.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/run/GameModeEvents.h"
#include "src/run/HardModeController.h"

namespace progression {

using backend::NetworkPrefs;
using Keys = QuestSlotKeys;

// The state lives outside the component, so the static methods, gameplay's progress reports among
// them, work on it without a controller instance.
QuestState& Quests() { return engine::ClientStatic<QuestState>(); }

QuestController* QuestController::Get() { return engine::Singleton<QuestController>::Get(); }

void QuestController::Awake() {
  engine::Singleton<QuestController>::Remembered() = engine::Ref<QuestController>(this);
  subs_.Add<OnBattlePassSeasonUpdateEvent>(this, &QuestController::OnBattlePassSeasonUpdate);
  subs_.Add<run::OnNewModeOpenEvent>(this, &QuestController::OnNewModeOpen);
  subs_.Add<OnUnlockQuestsEvent>(this, &QuestController::OnQuestsUnlock);
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &QuestController::OnContinuePlayPanelChecked);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &QuestController::LoginNetPrefsReady);
  subs_.Add<OnWorldChangedEvent>(this, &QuestController::OnNewWorldOpen);
}

void QuestController::OnApplicationQuit() {
  SaveUpdatedQuestsData();
  SaveUpdatedSeasonQuestsData();
}

// The table is held by pointer and not owned, so one passed to set_questsConfig must outlive its
// use here.
const QuestsConfig& QuestController::Config() const {
  return questsConfig_ ? *questsConfig_ : QuestsConfig::Get();
}

const std::vector<QuestData>& QuestController::questData() { return Quests().questData; }
bool QuestController::IsUnlock() { return Quests().isUnlock; }

// Sets only the flag, in the store and in memory. OnQuestsUnlock is the path that also grants the
// hard mode's quest and loads the list.
void QuestController::UnlockQuests() {
  NetworkPrefs::SetInt(IS_QUESTS_UNLOCK, 1);
  Quests().isUnlock = true;
}

// A count out of range is replaced, not clamped: 4 stays 4, while 0 or 5 logs an error and gives
// 2. The upper limit keeps the loops over this count inside the four daily records.
int QuestController::GetDailyQuestsCount() {
  const int count = backend::ABTestManager::state().questsCount;
  if (count >= 1 && count <= MAX_DAILY_QUESTS_COUNT) return count;
  engine::Log::Error("Quests: the A/B quests count " + std::to_string(count) + " is not 1 to 4; 2 are drawn");
  return 2;
}

engine::DateTime QuestController::GetDailyQuestRefreshDate() { return core::TimeManager::Get1AM(); }

// The changed slots are restored before a load can follow, because LoadQuests begins by copying
// their progress to the store.
void QuestController::LoginNetPrefsReady() {
  Quests().isUnlock = NetworkPrefs::GetInt(IS_QUESTS_UNLOCK) == 1;
  LoadUpdatedQuests();
  LoadUpdatedSeasonQuests();
}

void QuestController::OnBattlePassSeasonUpdate() {
  // A further update during the wait restarts it, so several updates in quick succession end in
  // one load.
  if (loading_) StopCoroutine(loading_);
  loading_ = StartCoroutine(WaitForModesUpdateAndLoadQuests());
}

engine::Routine QuestController::WaitForModesUpdateAndLoadQuests() {
  co_await engine::WaitForSeconds{1.0f};
  // Cleared before the load, so a later season update starts a new wait instead of stopping this
  // routine.
  loading_ = {};
  LoadQuests();
}

void QuestController::OnQuestsUnlock() {
  if (Quests().isUnlock) return;
  UnlockQuests();
  // Passing false only queues the quest; the LoadQuests call below places it and publishes a
  // single update.
  if (run::HardModeController::IsUnlock()) AddNewModeSpecialQuest(run::GameModeType::hard, false);
  LoadQuests();
}

void QuestController::OnNewModeOpen(const run::GameModeType& mode) { AddNewModeSpecialQuest(mode, true); }

// The empty daily slots are drawn again in place, where a new world may offer a quest.
void QuestController::OnNewWorldOpen(const int&) {
  // An empty list means that no load has filled it yet, and GenerateNewQuestIfEmpty indexes the
  // daily records without a check of its own.
  if (Quests().questData.empty()) return;
  GenerateNewQuestIfEmpty();
}

void QuestController::OnContinuePlayPanelChecked() {
  // With the start values gone, the next counted hit on a slot records the progress of that moment
  // as its new baseline.
  ResetUpdatedSeasonQuests();
  ResetUpdatedQuests();
}

void QuestController::LoadQuests() {
  engine::Log::Info("Load quests");
  QuestState& state = Quests();
  if (!state.isUnlock) return;
  const engine::DateTime refresh =
      core::TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(TIME_TO_REFRESH));
  const engine::DateTime local = core::TimeManager::GetLocalTime();
  // Special quests outlive the refresh, so their run progress is copied in both cases.
  SaveUpdatedQuestsData();
  // Reaching the exact refresh time counts as passed: with 01:00 stored, 00:59 restores the old
  // quests and 01:00 rebuilds them.
  if (refresh.Ticks() > local.Ticks()) {
    LoadQuestData();
    // Special quests come before the draw because CanAddQuest looks at the list and refuses a type
    // that a special quest already covers on the same map.
    AddNewSpecialQuests();
    GenerateNewQuestIfEmpty();
  } else {
    // Checked at every load, so a session that runs past 01:00 gets the new day's quests too.
    const engine::DateTime next = core::TimeManager::Get1AM();
    // The ticks of the local 01:00 are labelled UTC without conversion, so the stored seconds
    // stand for wall-clock time, which is what the comparison with local ticks needs. Converting
    // here would shift the refresh by the zone offset, at UTC+2 to 23:00.
    NetworkPrefs::SetLong(TIME_TO_REFRESH,
                          engine::DateTime(next.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
    RebuildDailyQuests();
  }
  GetSeasonQuests();
  // Published last, so listeners find the daily, special and season quests already up to date.
  core::GlobalEventManager::Get().GetEvent<OnQuestsDataUpdateEvent>().Publish();
}

void QuestController::RebuildDailyQuests() {
  std::vector<QuestData>& list = Quests().questData;
  list.assign(MAX_DAILY_QUESTS_COUNT, QuestData{});
  // The mark does not reach a drawn quest, since GenerateQuests replaces the whole record. Slots
  // above the daily count keep it but stay empty, and HasCompleteQuest skips empty records.
  for (QuestData& record : list) record.isComplete = true;
  LoadSpecialQuests();
  AddNewSpecialQuests();
  for (int n = 0; n < GetDailyQuestsCount(); ++n) GenerateQuests(n);
}

// The state text also tells whether the slot was ever used: anything but the two known texts means
// no quest. The result is usable only on true, because a rejected map number is noticed after the
// record has been filled.
bool QuestController::ReadStoredSlot(int slot, bool isSpecial, QuestData& record) const {
  const std::string state = NetworkPrefs::GetString(Keys::Of(Keys::isComplete, slot));
  if (state != COMPLETE && state != IN_PROGRESS) return false;
  const int type = NetworkPrefs::GetInt(Keys::Of(Keys::questType, slot));
  const Quest* quest = Config().Find(static_cast<QuestType>(type));
  if (!quest) {
    engine::Log::Error("Quests: slot " + std::to_string(slot) + " holds the type " + std::to_string(type) +
                       " that the quests configuration does not know; skipped");
    return false;
  }
  record = QuestData{};
  record.isComplete = state == COMPLETE;
  record.questType = quest->type;
  record.progress = NetworkPrefs::GetInt(Keys::Of(Keys::progress, slot));
  // The target comes from the configuration and not from the store, so a changed definition also
  // applies to quests already in play.
  record.maxProgress = quest->maxProgess;
  // A map beyond the last world is moved to the last one: with 5 worlds a stored 7 becomes 4. A
  // negative number passes through and is rejected at the end.
  record.mapNum = std::min(NetworkPrefs::GetInt(Keys::Of(Keys::mapNum, slot)), core::WorldsData::GetWorldsCount() - 1);
  if (!isSpecial) record.heroName = NetworkPrefs::GetString(Keys::Of(Keys::hero, slot));
  record.isCollected = NetworkPrefs::GetInt(Keys::Of(Keys::isCollected, slot)) == 1;
  record.isEmpty = false;
  record.isSpecial = isSpecial;
  // Hero quests are stored with map 0 and so pass this check.
  return record.mapNum >= 0;
}

void QuestController::LoadQuestData() {
  engine::Log::Info("LoadQuestData");
  std::vector<QuestData>& list = Quests().questData;
  // A slot that is not restored keeps its position as an empty record, so every record is
  // written back under its own slot's keys.
  list.assign(MAX_DAILY_QUESTS_COUNT, QuestData{});
  // Slots from the daily count up to 3 are not read; their records stay empty and their stored
  // keys untouched.
  for (int n = 0; n < GetDailyQuestsCount(); ++n) {
    QuestData record;
    if (ReadStoredSlot(n, false, record)) list[static_cast<std::size_t>(n)] = std::move(record);
  }
  LoadSpecialQuests();
}

// Appends to the list, so the caller must have reset it to the daily records first; a second call
// on the same list would add the special quests twice.
void QuestController::LoadSpecialQuests() {
  engine::Log::Info("LoadSpecialQuests");
  std::vector<QuestData>& list = Quests().questData;
  for (int n = MAX_DAILY_QUESTS_COUNT; n < MAX_QUESTS_COUNT; ++n) {
    QuestData record;
    if (ReadStoredSlot(n, true, record)) list.push_back(std::move(record));
  }
}

void QuestController::AddNewSpecialQuests() {
  std::vector<QuestData>& list = Quests().questData;
  // Placed once: a later load would otherwise place the same entries again under new slots.
  for (const NewSpecialQuest& entry : newSpecialQuests_) {
    // The new record's index is the current size: after four daily records and one special quest
    // the next slot is 5. Both checks come before the list grows, so a refused entry leaves
    // neither a record nor keys.
    const int slot = static_cast<int>(list.size());
    const Quest* quest = Config().Find(entry.type);
    if (!Keys::HasSlot(slot) || !quest) {
      engine::Log::Error("Quests: no room or no definition for the special quest of type " +
                         std::to_string(static_cast<int>(entry.type)) + "; not placed");
      continue;
    }
    QuestData& record = list.emplace_back();
    record.isEmpty = false;
    record.questType = entry.type;
    record.mapNum = entry.mapNum;
    record.isSpecial = true;
    record.maxProgress = quest->maxProgess;
    // Written at once under the keys ReadStoredSlot reads, because the next load rebuilds the list
    // from them.
    NetworkPrefs::SetString(Keys::Of(Keys::isComplete, slot), IN_PROGRESS);
    NetworkPrefs::SetInt(Keys::Of(Keys::questType, slot), static_cast<int>(entry.type));
    NetworkPrefs::SetInt(Keys::Of(Keys::progress, slot), 0);
    NetworkPrefs::SetInt(Keys::Of(Keys::mapNum, slot), entry.mapNum);
    NetworkPrefs::SetInt(Keys::Of(Keys::isCollected, slot), 0);
    NetworkPrefs::SetString(Keys::Of(Keys::updateTime, slot), core::TimeManager::GetUtcNow().ToString(TIME_FORMAT));
  }
  // Refused entries are dropped as well, so they are not tried again at the next load.
  newSpecialQuests_.clear();
}

}  // namespace progression
