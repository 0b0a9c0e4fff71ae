#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/trials/MapDifficult.h"
#include "src/modes/trials/TrialsMapsData.h"
#include "src/run/GameModeType.h"

namespace dungeon {
struct DungeonChunks;
}

namespace modes {

class TrialsModeDifficultCalculator;
class TrialsModeWindow;

// The daily trials: three chunk-dungeon maps a day (easy, normal, hard) drawn at 01:00 local time,
// whose mobs and bosses take their health from the player's estimated damage per second and their
// damage from the estimated health. Holds the maps, the coefficients, the estimate, the trials
// energy and the unlock state, starts a trial and pays a completed map's reward in the menu.
// Kept across scenes; the first copy stays.
class TrialsModeController final : public engine::Component {
 public:
  static constexpr int MAX_ENERGY = 20;
  static constexpr int PLAY_GAME_ENERGY_COST = 5;
  static constexpr int ADD_ENERGY = 1;
  static constexpr int ADD_ENERGY_COOLDOWN_MINUTES = 15;
  static constexpr const char* TRIALS = "Trials";
  static constexpr const char* TRIALS_UNLOCKED = "TrialsUnlocked";
  static constexpr const char* TRIALS_ENERGY = "TrialsEnergy";
  static constexpr const char* TRIALS_ENERGY_TIME = "TrialsEnergyTime";
  // The difficulty whose completed map is still to be paid, beside "Trials"; absent or -1: none.
  static constexpr const char* TRIALS_REWARD_PENDING = "TrialsRewardPending";
  static constexpr const char* DATE = "date";
  static constexpr const char* PLAYER_HEALTH = "player_health";
  static constexpr const char* PLAYER_DPS = "player_dps";
  static constexpr const char* EASY_MAP = "easy";
  static constexpr const char* NORMAL_MAP = "normal";
  static constexpr const char* HARD_MAP = "hard";
  static constexpr const char* MAP_NUMBER = "map_number";
  static constexpr const char* IS_MAP_COMPLETE = "is_complete";
  static constexpr const char* MAP_NAME_FOREST = "tkTrialsMapForest";
  static constexpr const char* MAP_NAME_FORGE = "tkTrialsMapForge";
  static constexpr const char* MAP_NAME_CAVE = "tkTrialsMapCave";
  static constexpr const char* MAP_NAME_JUNGLE = "tkTrialsMapJungle";
  static constexpr const char* MAP_NAME_CASTLE = "tkTrialsMapCastle";
  static constexpr const char* MAP_NAME_GARDEN = "tkTrialsMapGarden";
  static constexpr const char* MAP_NAME_WINTER = "tkTrialsMapWinter";
  static constexpr const char* MAP_NAME_TEMPLE = "tkTrialsMapTemple";
  static constexpr const char* kRoomName = "Trials";
  static constexpr const char* kSceneName = "Trials";

  static TrialsModeController* Get();

  // The mode's picture and name where a reward unlocks it; authored data, so no controller is needed.
  static const std::string& eventIcon();
  static std::string GetEventName();
  // The chunk set of a map's dungeon type: map 0 forest, 1 furnace, 2 cave, 3 jungle, 4 castle,
  // 5 garden, 6 winter, any other temple; none, logged, when the set is missing.
  static const dungeon::DungeonChunks* GetChunksData(int mapNumber);
  // The map being played or awaiting its reward, of the live controller; else none.
  static const TrialsMapData* GetCurrentMapConfig();
  // The boss room's escorts: for each world tier reached (0 up to the unlocked world) the elites
  // (minibosses) of that tier, the last tier again beyond the authored ones.
  static std::vector<std::string> GetElites();
  static std::vector<std::string> GetMinibosses();

  // playerHealth × the current map difficulty's coefficient, truncated; the mob ones are logged.
  int GetMobDamage() const;
  int GetMobAddDamage() const;
  int GetBossDamage() const;
  // dps × the coefficient, truncated; the mob ones are logged.
  int GetMobHealth() const;
  int GetMobAddHealth() const;
  int GetBossHealth() const;
  // easy 1, normal 2, hard 3.
  int GetEliteFeaturesCount() const;
  bool IsUnlocked() const { return isUnlocked_; }

  // Loads or draws the day's maps once the roster and items are ready (and again on unlock).
  void CheckAndLoadModeData();
  // Reads the eighteen coefficients of the "trials" object of the expeditions document. A document
  // that is not JSON, lacks the object or one of its keys, or holds a value that is not a decimal
  // number text is logged and changes nothing; returns whether it was taken. Until one is taken
  // no maps are drawn.
  bool SetConfig(std::string_view expeditionsJson);
  void UnlockMode();
  void GenerateMaps();
  // Writes the "Trials" document.
  void Save() const;

  // The window the events list handed over; the controller fills and drives it.
  void OnTrialsWindowAppear(TrialsModeWindow* const& window);
  // A slot's play button: spends the energy and starts the map of that difficulty.
  void OnGameModeTrialsPlayClick(const MapDifficult& difficult);

  // The map of that difficulty becomes the one played (and then paid).
  void SelectMap(MapDifficult difficult) { currentMapConfig_ = &MapOf(difficult); }
  // For the run's numbers when no day has been drawn (a level built on its own).
  void SetPlayerEstimate(int health, float dps) {
    playerHealth_ = health;
    dps_ = dps;
  }

  const TrialsMapData& easyMap() const { return easyMap_; }
  const TrialsMapData& normalMap() const { return normalMap_; }
  const TrialsMapData& hardMap() const { return hardMap_; }
  const TrialsMapData& MapOf(MapDifficult difficult) const;
  const TrialsMapData* currentMapConfig() const { return currentMapConfig_; }
  std::int64_t nextGenerationDate() const { return nextGenerationDate_; }
  int playerHealth() const { return playerHealth_; }
  float dps() const { return dps_; }
  int energy() const { return energy_; }
  engine::DateTime lastEnergyUpdateTime() const { return lastEnergyUpdateTime_; }
  engine::TimeSpan timeLeft() const { return timeLeft_; }
  TrialsModeWindow* window() const { return window_.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Coefs {
    float MobDamageCoef = 0;
    float MobAddDamageCoef = 0;
    float MobHealthCoef = 0;
    float MobAddHealthCoef = 0;
    float BossDamageCoef = 0;
    float BossHealthCoef = 0;
  };

  void OnHeroesControllerReady();
  void OnItemsLoaded();
  void OnGameModeUnlock(const run::GameModeType& mode);
  void OnTrialsMapComplete();

  const Coefs& CurrentCoefs() const;
  MapDifficult CurrentDifficult() const;
  TrialsMapData& MapOf(MapDifficult difficult);

  // Loads the stored day when it is still valid, else draws a new one.
  void CheckSavedData();
  bool LoadMapsData(const std::string& stored);
  void GenerateMapConfig(TrialsMapData& map, MapDifficult difficult, int mapNumber) const;
  void SetDungeonData(TrialsMapData& map) const;
  void LinkMaps();
  void StartGenerationTimer();
  engine::Routine Timer();
  void OnTimerEnds();
  void RefillWindow();

  void GetTrialsEnergyData();
  void UpdateTrialsEnergyData();
  void StartEnergyTimer();
  engine::Routine EnergyTimer();
  void OnTimerEnd();
  void SaveEnergyData() const;
  void ShowEnergy();

  void StartTrials();
  engine::Routine LoadTrials();
  void SetMobs();

  void GrantReward();
  engine::Routine RewardsAnimation();
  void EndReward();
  void SetRewardPending(bool pending) const;

  TrialsModeDifficultCalculator* difficultCalculator_ = nullptr;
  std::int64_t nextGenerationDate_ = 0;
  // The estimate of the run's numbers, and the day's best one that the document keeps.
  int playerHealth_ = 0;
  float dps_ = 0;
  int dayPlayerHealth_ = 0;
  float dayDps_ = 0;
  TrialsMapData easyMap_{.difficult = MapDifficult::easy};
  TrialsMapData normalMap_{.difficult = MapDifficult::normal};
  TrialsMapData hardMap_{.difficult = MapDifficult::hard};
  TrialsMapData* currentMapConfig_ = nullptr;
  int energy_ = MAX_ENERGY;
  engine::DateTime lastEnergyUpdateTime_;
  engine::TimeSpan timeLeft_;
  engine::Ref<TrialsModeWindow> window_;
  engine::Coroutine energyTimer_;
  engine::Coroutine nextGenerationTimer_;
  engine::Coroutine loader_;
  bool isItemsLoaded_ = false;
  bool isHeroesLoaded_ = false;
  bool isUnlocked_ = false;
  bool hasConfig_ = false;
  Coefs easy_;
  Coefs normal_;
  Coefs hard_;
  bool registered_ = false;
  core::Subscriptions subs_;
};

}  // namespace modes
