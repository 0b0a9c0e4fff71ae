/*
 * Sets up a quest test's account, clock and controller through Start, which takes a local time and
 * a store that may have been filled with Stored or Today. The members tie the parts together: days
 * is read by the time manager through a pointer, quests is null until Start has made the
 * controller, and config is what StartSeason hands to it. SeasonQuestsFixture builds on Start,
 * adding the season's quests and the pass before it loads the quests.
 */
#pragma once
#include <string>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/QuestType.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/QuestController.h"
#include "src/progression/SeasonQuestType.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/run/GameModeController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/RosterFixture.h"

namespace testing_support {

// Key("QuestData_progress_", 2) gives "QuestData_progress_2".
inline std::string Key(const char* prefix, int slot) { return prefix + std::to_string(slot); }

// The developer day offset, moving the clock ahead by whole days.
struct DaysAhead final : core::DayOffsetReader {
  int days = 0;
  int GetDays() const override { return days; }
  bool ShiftsUtc() const override { return true; }
};

// Quests unlocked (unless the store given says otherwise) on an account that passed the tutorial and owns the default hero tkMage, with
// the clock at a local moment (the device's zone is UTC) and the worlds 0 and 1 open.
class QuestsFixture : public RosterFixture {
 public:
  // Three hours after the time Stored writes and 13 hours before the refresh in Today.
  static inline const engine::DateTime kNoon{2026, 3, 1, 12, 0, 0};

  void Start(engine::DateTime local, engine::Json prefs = engine::Json::object()) {
    engine::Device::Get().set_utcOffset(0);
    // The local ticks are taken as UTC as they stand, which holds only because the offset was set
    // to 0 above.
    core::TimeManager::SetServerTime(engine::DateTime(local.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
    core::TimeManager::SetDayOffsetReader(&days);
    // A caller's own value is kept here, while the next two keys overwrite whatever it gave.
    if (!prefs.contains("IsQuestsUnlock")) prefs["IsQuestsUnlock"] = 1;
    prefs["TutorialPassed"] = 1;
    prefs["WorldNumber"] = 1;
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    Ready();
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    quests = &engine::GameObject::Create("Controllers").AddComponent<progression::QuestController>();
    // Published last, once the store, the game mode and the controller are in place.
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  }
  // The time manager was given a pointer to days, which dies with the fixture, so it has to be
  // cleared here.
  ~QuestsFixture() override { core::TimeManager::SetDayOffsetReader(nullptr); }

  // A stored quest of slot n, generated on 1 March 2026 at 09:00 UTC.
  static void Stored(engine::Json& prefs, int n, progression::QuestType type, int mapNum, const std::string& hero = "",
                     const char* state = "inProgress") {
    prefs[Key("QuestData_isComplete_", n)] = state;
    prefs[Key("QuestData_questType_", n)] = static_cast<int>(type);
    prefs[Key("QuestData_progress_", n)] = 0;
    prefs[Key("QuestData_mapNum_", n)] = mapNum;
    prefs[Key("QuestData_isCollected_", n)] = 0;
    prefs[Key("QuestData_Update_Time_", n)] = engine::DateTime(2026, 3, 1, 9, 0, 0).ToString(progression::QuestController::TIME_FORMAT);
    // Without a hero the key is left out rather than stored as an empty string.
    if (!hero.empty()) prefs[Key("QuestData_hero_", n)] = hero;
  }
  // A store whose daily quests are still today's on 1 March 2026.
  static engine::Json Today() {
    engine::Json prefs = engine::Json::object();
    // From kNoon, setting days.days to 1 moves the clock to noon on 2 March, 11 hours past this
    // refresh.
    prefs["TimeToRefreshDailyQuests"] = engine::DateTime(2026, 3, 2, 1, 0, 0, engine::DateTimeKind::Utc).ToUnixSeconds();
    return prefs;
  }
  static int Progress(int slot) { return progression::QuestController::questData().at(static_cast<std::size_t>(slot)).progress; }

  DaysAhead days;
  progression::QuestController* quests = nullptr;
};

// Six plain season quests open on worlds 0 and 1, ten to reach, and season 3 of the pass.
class SeasonQuestsFixture : public QuestsFixture {
 public:
  SeasonQuestsFixture() {
    int id = 11;
    using progression::SeasonQuestType;
    for (SeasonQuestType type : {SeasonQuestType::KillMobs, SeasonQuestType::KillBosses, SeasonQuestType::InflictDamage,
                                 SeasonQuestType::GetPerks, SeasonQuestType::KillSpiders, SeasonQuestType::KillWasps}) {
      progression::SeasonQuestConfig quest;
      // The six quests get the ids 11 to 16 in the order of the list.
      quest.ID = id++;
      quest.type = type;
      quest.questLevels = {0, 1};
      quest.tiers = {{10}};
      config.quests.push_back(quest);
    }
  }
  void StartSeason() {
    Start(kNoon, Today());
    quests->set_seasonQuestsConfig(config);
    auto& data = engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data.SetSeasonConfig(R"([{"seasonNumber": 3, "startDate": "01.02.2026", "endDate": "01.05.2026", "rewards": [)"
                         R"({"tokensCost": 10, "freeReward": {"gold": 1}, "battlepassReward": {"gold": 2}}]}])",
                         engine::DateTime(kNoon.Ticks(), engine::DateTimeKind::Utc));
    // Start publishes its event before the config and the season are set, so the quests are loaded
    // explicitly once both are there.
    quests->LoadQuests();
  }
  static const progression::SeasonQuestData& InPlay(std::size_t i) {
    return progression::QuestController::seasonQuestData().at(i);
  }
  progression::SeasonQuestsConfig config;
};

}  // namespace testing_support
