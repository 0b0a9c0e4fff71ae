/*
 * Runs the current quests event between the configuration, the stored progress and the event bus.
 * AddEvent makes a running entry current and hands it to the tracker; from then on tracker
 * progress, claims and timer ends arrive through the subscriptions made in Awake. The handlers
 * share the one current event and do nothing, or log, while there is none. Claims change the data,
 * save it and then tell the bus.
 */
#include "src/events/QuestsGameEvent.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/GameEventQuestsTracker.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/QuestEventCoinEvents.h"
#include "src/events/QuestsEventNotificationButton.h"
#include "src/events/QuestsEventRewardGrant.h"
#include "src/events/QuestsGameEventEntry.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassPanelEvents.h"

namespace events {
namespace {

using backend::NetworkPrefs;

core::GlobalEventManager& QuestsBus() { return core::GlobalEventManager::Get(); }

// Event 7 is stored under "QuestEvent_7"; loading, saving and the cleanup must build the same key.
std::string QuestEventKey(int eventNumber) { return QuestsGameEvent::kEventKeyPrefix + std::to_string(eventNumber); }

// A stored JSON text; anything unreadable reads as null (logged).
engine::Json StoredQuestsJson(const std::string& key) {
  const std::string text = NetworkPrefs::GetString(key);
  if (text.empty()) return nullptr;
  // The last argument turns exceptions off: broken text comes back as a discarded value instead of
  // a throw.
  engine::Json value = engine::Json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    engine::Log::Error("Quests event: the stored " + key + " is no JSON; read as empty");
    return nullptr;
  }
  return value;
}

engine::Json StoredQuestsEventsList() {
  engine::Json list = StoredQuestsJson(QuestsGameEvent::kEventsListKey);
  // Callers iterate and append without checks, so a missing or wrongly typed list becomes an empty
  // array.
  return list.is_array() ? list : engine::Json::array();
}

bool IsListedQuestsEvent(const engine::Json& entry, int eventNumber) {
  // value() throws on anything but an object, hence the test before it. An entry without a number
  // yields null, which equals no event number.
  return entry.is_object() && entry.value("number", engine::Json()) == eventNumber;
}

}  // namespace

QuestsGameEvent* QuestsGameEvent::Get() { return engine::Singleton<QuestsGameEvent>::Get(); }

void QuestsGameEvent::Awake() {
  // An instance turned down here leaves before it subscribes; otherwise one click would be handled
  // twice.
  if (!engine::Singleton<QuestsGameEvent>::KeepFirst(*this)) return;
  questsTracker_ = GetComponent<GameEventQuestsTracker>();
  // A tracker already on the object is reused, so progress is not counted by two of them.
  if (!questsTracker_) questsTracker_ = &gameObject().AddComponent<GameEventQuestsTracker>();
  subs_.Add<OnGameEventManagerReadyEvent>(this, &QuestsGameEvent::CheckAndDeleteOldEvents);
  subs_.Add<OnGameEventQuestProgressChangeEvent>(this, &QuestsGameEvent::SaveQuestsData);
  subs_.Add<OnQuestEventQuestSlotClaimButtonClickEvent>(this, &QuestsGameEvent::ClaimQuest);
  subs_.Add<OnQuestEventRewardClickEvent>(this, &QuestsGameEvent::ClaimReward);
  subs_.Add<OnQuestEventQuestSlotStartButtonClickEvent>(this, &QuestsGameEvent::RouteStartButton);
  subs_.Add<OnQuestsGameEventSelectButtonClickEvent>(this, &QuestsGameEvent::OnSelectButtonClick);
  subs_.Add<OnQuestsEventNotificationButtonClickEvent>(this, &QuestsGameEvent::Select);
  subs_.Add<OnQuestsEventNotificationButtonAppearAvent>(this, &QuestsGameEvent::AnswerBadge);
  subs_.Add<OnQuestsEventTimerEndEvent>(this, &QuestsGameEvent::OnDayTimerEnd);
  subs_.Add<OnLastQuestEventCoin2DAnimationEndEvent>(this, &QuestsGameEvent::PublishUpdate);
}

// The handlers are bound to this object and must not be called once it is gone.
void QuestsGameEvent::OnDestroy() { subs_.Clear(); }

// Loading.

std::shared_ptr<QuestsGameEventData> QuestsGameEvent::AddEvent(const engine::Json& entry) {
  // The number is needed ahead of the real parsing because the progress key is built from it. A
  // missing or non-integer number leaves the saved progress null, and the reader below judges the
  // entry itself.
  const engine::Json number = entry.is_object() ? entry.value("eventNumber", engine::Json()) : engine::Json();
  const engine::Json saved = number.is_number_integer() ? StoredQuestsJson(QuestEventKey(number.get<int>())) : engine::Json();
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  std::shared_ptr<QuestsGameEventData> data = ReadQuestsGameEventEntry(entry, saved, now);
  // The start belongs to the running time, the end does not. An event outside it is returned for
  // display but is neither listed, tracked nor saved.
  if (!data || now < data->startDate || now >= data->endDate) return data;
  AddToEventList(*data);
  questsGameEventData_ = data;
  if (questsTracker_) questsTracker_->SetQuestsData(data);
  // SaveQuestsData writes the current event, so this has to follow the assignment above. Existing
  // progress is not rewritten.
  if (!saved.is_object()) SaveQuestsData();
  return data;
}

// Remembers which events have a progress key, since CheckAndDeleteOldEvents finds the keys to
// remove only through this list. An event stays listed once however often it is loaded.
void QuestsGameEvent::AddToEventList(const QuestsGameEventData& data) {
  engine::Json list = StoredQuestsEventsList();
  for (const engine::Json& entry : list) {
    if (IsListedQuestsEvent(entry, data.eventNumber)) return;
  }
  list.push_back({{"number", data.eventNumber}, {"endDate", data.endDate.ToUnixSeconds()}});
  NetworkPrefs::SetString(kEventsListKey, list.dump());
}

void QuestsGameEvent::CheckAndDeleteOldEvents() {
  const engine::Json list = StoredQuestsEventsList();
  if (list.empty()) return;
  const std::int64_t now = core::TimeManager::GetUtcNow().ToUnixSeconds();
  engine::Json kept = engine::Json::array();
  for (const engine::Json& entry : list) {
    // Missing fields read as null, so the one type check below covers absent and wrongly typed
    // values alike.
    const engine::Json end = entry.is_object() ? entry.value("endDate", engine::Json()) : engine::Json();
    const engine::Json number = entry.is_object() ? entry.value("number", engine::Json()) : engine::Json();
    if (!end.is_number_integer() || !number.is_number_integer()) {
      engine::Log::Error("Quests event: a " + std::string(kEventsListKey) + " entry is unreadable; dropped: " + entry.dump());
      continue;
    }
    // With an end of 1000, the entry is kept at 1000 and removed from 1001 on.
    if (end.get<std::int64_t>() >= now) {
      kept.push_back(entry);
      continue;
    }
    const std::string key = QuestEventKey(number.get<int>());
    // A key that is already gone is no obstacle: the entry still leaves the list.
    if (NetworkPrefs::HasKey(key)) NetworkPrefs::DeleteProp(key);
  }
  // Entries are only ever left out, never changed, so equal sizes mean there is nothing to write.
  if (kept.size() != list.size()) NetworkPrefs::SetString(kEventsListKey, kept.dump());
}

void QuestsGameEvent::SaveQuestsData() {
  // Progress changes and claims replace the whole stored value, so there must be an event to take
  // it from.
  if (!questsGameEventData_) return;
  NetworkPrefs::SetString(QuestEventKey(questsGameEventData_->eventNumber), questsGameEventData_->GetProgressJson().dump());
}

// The player's claims.

void QuestsGameEvent::ClaimQuest(const int& questNumber) {
  QuestsGameEventData* data = questsGameEventData_.get();
  // The quest number is the index into the quests of all days together. It comes from the bus and
  // is checked before it is used.
  if (!data || questNumber < 0 || static_cast<std::size_t>(questNumber) >= data->quests.size()) {
    engine::Log::Error("Quests event: no quest " + std::to_string(questNumber) + " to claim");
    return;
  }
  QuestGameEventQuestData& quest = data->quests[static_cast<std::size_t>(questNumber)];
  // Only the row's claim button of a finished, open quest claims; anything else would pay twice or early.
  if (!quest.isActive || quest.isLockedByLastQuests || quest.isComplete || !quest.config ||
      quest.value != quest.ConfigValue()) {
    engine::Log::Error("Quests event: quest " + std::to_string(questNumber) + " cannot be claimed now");
    return;
  }
  // The completed mark and the points are both set before the save, so the stored value never
  // holds one without the other.
  quest.SetComplete();
  const int points = quest.ConfigPoints();
  data->points += points;
  SaveQuestsData();
  // Claiming the last open quest of a day can unlock the next day: with two quests on day 0, the
  // second claim makes 2 of 2 and day 1 opens. The locks are not part of the saved value, so this
  // may follow the save.
  data->UpdateQuestAvailableState(core::TimeManager::GetUtcNow());
  // No update event is published here; that happens when the last coin's animation end arrives, so
  // the window can raise the total coin by coin until then.
  QuestsBus().GetEvent<OnEventQuestProgressSavedEvent>().Publish({questNumber, points, data->coinImage});
  backend::GameAnalytics::SendEvent(
      "QuestEventQuestComplete", "quest_event_quest_complete",
      engine::Json{{"event_number", data->eventNumber},
                   {"quest_number", questNumber},
                   {"quest_type", std::string(GameEventQuestTypeName(quest.config->questType))}},
      true);
}

void QuestsGameEvent::ClaimReward(const engine::Transform* const& slot) {
  QuestsGameEventData* data = questsGameEventData_.get();
  // The slot only tells where the reward flies from, not which one is granted.
  if (!data) return;
  // Always the first open reward: received rewards stay a prefix of the track, as the save assumes.
  for (std::size_t i = 0; i < data->rewards.size(); ++i) {
    QuestsEventReward& reward = data->rewards[i];
    // With rewards at 10, 20 and 30, 25 points and the first one received, the second is granted.
    if (reward.isReceived || reward.points > data->points) continue;
    if (!GrantQuestsEventReward(reward, slot)) {
      engine::Log::Error("Quests event " + std::to_string(data->eventNumber) + ": reward " + std::to_string(i) +
                         " grants nothing");
    }
    // Marked even when nothing was granted; otherwise this reward would stay the first open one
    // and hold back those after it.
    reward.isReceived = true;
    SaveQuestsData();
    PublishUpdate();
    backend::GameAnalytics::SendEvent("QuestEventRewardCollected", "quest_event_reward_collected",
                                      engine::Json{{"event_number", data->eventNumber}, {"reward_number", i}}, true);
    // One click grants one reward, even when several are open.
    return;
  }
}

// Routing and answers.

void QuestsGameEvent::RouteStartButton(const int& questNumber) {
  // Without an event the count is 0, so the range check also covers the missing event.
  const std::size_t count = questsGameEventData_ ? questsGameEventData_->quests.size() : 0;
  if (questNumber < 0 || static_cast<std::size_t>(questNumber) >= count) {
    engine::Log::Error("Wrong quest number: " + std::to_string(questNumber) + "/ quests.Count: " + std::to_string(count));
    return;
  }
  const QuestGameEventQuestConfig* config = questsGameEventData_->quests[static_cast<std::size_t>(questNumber)].config;
  // A quest without a configuration counts as none and opens nothing, like the kinds not listed
  // here.
  switch (config ? config->questType : GameEventQuestType::none) {
    case GameEventQuestType::killMobsTrials:
    case GameEventQuestType::killElitesTrials:
    case GameEventQuestType::killBossesTrials:
    case GameEventQuestType::killMobsExpedition:
    case GameEventQuestType::killElitesExpedition:
    case GameEventQuestType::killBossesExpedition:
      QuestsBus().GetEvent<OnGameEventPanelOpenClickEvent>().Publish();
      break;
    case GameEventQuestType::upgardeItem:
      QuestsBus().GetEvent<items::CharacterButtonClickEvent>().Publish();
      break;
    case GameEventQuestType::collectBattlePassRewards:
      QuestsBus().GetEvent<progression::OnOpenBattlePassPanelClickEvent>().Publish();
      QuestsBus().GetEvent<progression::OnBattlePassRewardsTabClickEvent>().Publish();
      break;
    default:
      break;
  }
}

// Whichever card was clicked, the window shows the running event.
void QuestsGameEvent::OnSelectButtonClick(const std::shared_ptr<QuestsGameEventData>& /*clicked*/) { Select(); }

void QuestsGameEvent::Select() {
  if (questsGameEventData_) QuestsBus().GetEvent<OnQuestGameEventCurrentQuestCheckedEvent>().Publish(questsGameEventData_);
}

void QuestsGameEvent::AnswerBadge(QuestsEventNotificationButton* const& badge) {
  if (!questsGameEventData_) return;
  if (badge) badge->UpdateCoinIcon(questsGameEventData_->coinImage);
  // At most one of the two events answers the badge; a claimable quest goes before an open reward.
  // With neither, only the coin icon is refreshed.
  if (questsGameEventData_->CanClaimQuest()) {
    QuestsBus().GetEvent<OnCanClaimQuestsExistsEvent>().Publish();
  } else if (questsGameEventData_->HasOpenReward()) {
    QuestsBus().GetEvent<OnQuestGameEventFreeRewardExistEvent>().Publish();
  }
}

void QuestsGameEvent::OnDayTimerEnd() {
  // The new day's quests open now, not at the next load, so they progress the same day.
  if (questsGameEventData_) questsGameEventData_->UpdateQuestAvailableState(core::TimeManager::GetUtcNow());
  // Published after the days are recomputed, so listeners see the newly opened quests.
  PublishUpdate();
}

void QuestsGameEvent::PublishUpdate() {
  if (questsGameEventData_) QuestsBus().GetEvent<OnQuestsGameEventUpdateEvent>().Publish(questsGameEventData_);
}

}  // namespace events
