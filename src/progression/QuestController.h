#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "src/core/data/QuestType.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/SeasonQuestType.h"
#include "src/progression/quests/QuestData.h"
#include "src/run/GameModeType.h"

namespace progression {

struct QuestsConfig;
struct SeasonQuestConfig;
struct SeasonQuestsConfig;
struct SeasonQuestData;

// The player's daily and special quests: drawn at the local 01:00 refresh, counted from what runs
// report, completed and claimed. Slots 0 to 3 are the daily quests, 4 to 9 the special quests a
// newly opened mode grants once. Its relay keeps run progress in device-local settings and copies
// it to the server-synced store at the moments that must not lose it. Kept on the bootstrap.
class QuestController final : public engine::Component {
 public:
  static constexpr int MAX_QUESTS_COUNT = 10;
  static constexpr int MAX_DAILY_QUESTS_COUNT = 4;
  static constexpr const char* UPDATED_QUESTS = "UpdatedQuests";
  static constexpr const char* QUEST_PROGRESS = "QuestData_progress_";
  static constexpr const char* QUEST_UPDATE_TIME = "QuestData_Update_Time_";
  static constexpr const char* TIME_TO_REFRESH = "TimeToRefreshDailyQuests";
  static constexpr const char* IS_QUESTS_UNLOCK = "IsQuestsUnlock";
  static constexpr const char* IN_PROGRESS = "inProgress";
  static constexpr const char* COMPLETE = "complete";
  // How the update times of quests are written, device-local and in the store.
  static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss.fffffff";

  static QuestController* Get();
  // Another definitions table than the shipped one; before the first load.
  void set_questsConfig(const QuestsConfig& config) { questsConfig_ = &config; }
  void set_seasonQuestsConfig(const SeasonQuestsConfig& config) { seasonQuestsConfig_ = &config; }

  void Awake() override;
  // The run's progress must not wait for the next load.
  void OnApplicationQuit() override;

  // Restores, refreshes at a passed 01:00 and fills the quests, then publishes OnQuestsDataUpdateEvent.
  // Nothing while quests are locked.
  void LoadQuests();
  // Grants the mode's special quest once in the account's life, when one can be drawn.
  void AddNewModeSpecialQuest(run::GameModeType mode, bool isQuestsLoaded);

  static const std::vector<QuestData>& questData();
  static bool IsUnlock();
  static void UnlockQuests();
  // The A/B count of daily quests, kept between 1 and 4.
  static int GetDailyQuestsCount();
  // The next local 01:00.
  static engine::DateTime GetDailyQuestRefreshDate();
  // Gameplay's report, called on every hit: counts the matching quests in memory and device-local
  // settings only; "complete" goes to the store at once, the progress through the relay.
  static void AddProgress(QuestType questType, int val);
  // Marks a complete quest collected; false (and nothing changed) for any other index. The caller
  // pays the tokens only on true.
  static bool CollectQuestReward(int num);
  // A daily, special or season quest is complete and waits for its claim.
  static bool HasCompleteQuest();
  // The daily and special quests the current mode and world can advance, in list order; hero
  // quests never.
  static std::vector<QuestData> GetCurrentMapQuestData();
  // Told after every counted daily progress, so on hits: listeners refresh at most once a frame.
  static std::uint64_t SubscribeProgressUpdate(std::function<void()> listener);
  static void UnsubscribeProgressUpdate(std::uint64_t id);

  // Season quests. Called at the end of every quest load: a new pass season starts the list over
  // with two quests; the first load after the local 01:00 adds three, the last a battle-pass quest.
  void GetSeasonQuests();
  static const std::vector<SeasonQuestData>& seasonQuestData();
  // Gameplay's report, on every hit for damage: counts the matching season quests in memory and
  // device-local settings (and tells SeasonQuestProgressEvent's listeners).
  static void AddSeasonQuestProgress(SeasonQuestType type, int amount);
  // The claim: removes the quest and resets its stored record; false for an ID not in play or a
  // quest not complete, so the caller pays only on true.
  static bool SetFinish(int ID);

  // Relay. Copies each changed slot's local progress to the store when the local change is later
  // than the slot's generation time on the server.
  static void SaveUpdatedQuestsData();
  // Rebuilds the changed slots from the device-local list; unparseable entries are skipped.
  static void LoadUpdatedQuests();
  static const std::vector<int>& updatedQuestsIDs();
  // The changed slots that index questData, in the order they first changed; stale ones are skipped.
  static std::vector<int> GetUpdatedQuests();
  // The slot's progress when it first moved after the last reset; 0 when it did not move.
  static int GetQuestProgressStartValue(int slot);
  // Forgets the changed slots and their start values; the local progress and times stay.
  static void ResetUpdatedQuests();
  // The season copy: all changed season quests once the local change is later than the last copy.
  static void SaveUpdatedSeasonQuestsData();
  static void LoadUpdatedSeasonQuests();
  // The IDs of changed season quests in play with a tier left, in the order they first changed.
  static std::vector<int> GetUpdatedSeasonQuests();
  static int GetSeasonProgressStartValue(int ID);
  static void ResetUpdatedSeasonQuests();
  // Developer shortcuts: one more batch of season quests; the daily slots and special quests anew.
  void AddSeasonQuestsTest() { AddSeasonQuests(false); }
  void TestRegenerateQuests() { RebuildDailyQuests(); }

  // The season quests' configuration of the last load; none before it.
  static const SeasonQuestsConfig* seasonQuestsConfigs();

 private:
  struct NewSpecialQuest {
    QuestType type;
    int mapNum;
  };
  using Candidate = std::tuple<QuestType, int, std::string>;

  void LoginNetPrefsReady();
  void OnBattlePassSeasonUpdate();
  void OnQuestsUnlock();
  void OnNewModeOpen(const run::GameModeType& mode);
  void OnContinuePlayPanelChecked();
  void OnNewWorldOpen(const int& world);
  engine::Routine WaitForModesUpdateAndLoadQuests();

  const QuestsConfig& Config() const;
  void LoadQuestData();
  void LoadSpecialQuests();
  bool ReadStoredSlot(int slot, bool isSpecial, QuestData& record) const;
  void AddNewSpecialQuests();
  void RebuildDailyQuests();
  void GenerateNewQuestIfEmpty();
  void GenerateQuests(int num);
  Candidate GenerateQuestType() const;
  void SelectAdventureQuests(std::vector<Candidate>& into) const;
  void SelectHardQuests(std::vector<Candidate>& into) const;
  void SelectHeroQuests(std::vector<Candidate>& into) const;
  static bool CanAddQuest(QuestType type, int mapNum);
  static bool CanAddHeroQuest(QuestType type, const std::string& heroName);
  static void ApplyAddProgress(int questNumber, int val);
  static void SaveUpdatedQuest(int slot);

  const SeasonQuestsConfig& SeasonConfig() const;
  void LoadSeasonQuests();
  void AddSeasonQuests(bool isNewSeason);
  std::vector<const SeasonQuestConfig*> SelectNewSeasonQuests() const;
  void AddMapQuests(int mapNumber, std::vector<const SeasonQuestConfig*>& into) const;
  void AddHardMapQuests(int mapNumber, std::vector<const SeasonQuestConfig*>& into) const;
  static bool CanAddHeroPowerUpSeasonQuest(const SeasonQuestConfig& config);
  static void AddNewQuest(const SeasonQuestConfig& config, bool isBattlePassQuest);
  static void SetSelectedSeasonQuestsIDs();
  static void ApplySeasonQuestProgress(SeasonQuestData& quest, const SeasonQuestConfig& config, int val);
  static void SetSeasonQuestProgress(SeasonQuestData& quest);
  static void SaveSeasonQuestProgress(int ID, int value);
  static std::string GetSeasonQuestFullID(int ID);

  const QuestsConfig* questsConfig_ = nullptr;
  const SeasonQuestsConfig* seasonQuestsConfig_ = nullptr;
  std::vector<NewSpecialQuest> newSpecialQuests_;
  engine::Coroutine loading_;
  core::Subscriptions subs_;
};

}  // namespace progression
