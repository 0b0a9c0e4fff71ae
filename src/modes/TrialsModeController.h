#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/MapDifficult.h"
#include "src/modes/TrialsMapsData.h"

namespace dungeon {
struct DungeonChunks;
}

namespace modes {

// The trials mode: its mobs and bosses hit with a share of the player's estimated health.
class TrialsModeController final : public engine::Component {
 public:
  // The mode's picture and name where a reward unlocks it; authored data, so no controller is needed.
  static const std::string& eventIcon();
  static std::string GetEventName();
  // The chunk set of a map's dungeon type: map 0 forest, 1 furnace, 2 cave, 3 jungle, 4 castle,
  // 5 garden, 6 winter, any other temple; none, logged, when the set is missing.
  static const dungeon::DungeonChunks* GetChunksData(int mapNumber);
  // The scene's controller's current map, else the first authored map (logged).
  static const TrialsMapConfig& CurrentMapConfig();
  // The current map's elite and miniboss templates, which its boss room brings too.
  static std::vector<std::string> GetElites();
  static std::vector<std::string> GetMinibosses();

  // The authored map of that number and difficulty (the first map, logged, when none is authored).
  void SetCurrentMap(int mapNumber, int difficult);
  const TrialsMapConfig& currentMapConfig() const { return currentMapConfig_; }
  void SetPlayerHealth(int health) { playerHealth_ = health; }
  // The difficulty of the map being played.
  void SetCurrentMapDifficult(MapDifficult difficult) { currentMapDifficult_ = difficult; }
  void SetHardDamageCoefs(float mobCoef, float bossCoef);
  // The player's estimated damage per second, which the map's mob and boss health follow.
  void SetDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }
  // The current map difficulty's coefficients of mob and boss health and of the mobs' added damage.
  void SetHealthCoefs(float bossHpCoef, float mobHpCoef, float mobAddHpCoef, float mobAddDamageCoef);

  // playerHealth × the difficulty's coefficient, truncated; the mob one is logged.
  int GetMobDamage() const;
  int GetBossDamage() const;
  // Damage per second × the coefficient, truncated; the added ones are logged.
  int GetBossHealth() const;
  int GetMobHealth() const;
  int GetMobAddHealth() const;
  // playerHealth × the coefficient, truncated and logged.
  int GetMobAddDamage() const;

  // The first controller stays across scene loads; later copies go.
  void Awake() override;
  void OnDestroy() override;

 private:
  // Publishes OnTrialsLoadedEvent once both the roster and the owned items are ready.
  void OnHeroesControllerReady();
  void OnItemsLoaded();
  void PublishLoadedWhenReady();

  TrialsMapConfig currentMapConfig_;
  int playerHealth_ = 0;
  MapDifficult currentMapDifficult_ = MapDifficult::easy;
  float hardMobDamageCoef_ = 0;
  float hardBossDamageCoef_ = 0;
  float easyMobDamageCoef_ = 0;
  float easyBossDamageCoef_ = 0;
  float normalMobDamageCoef_ = 0;
  float normalBossDamageCoef_ = 0;
  float damagePerSecond_ = 0;
  float bossHpCoef_ = 0;
  float mobHpCoef_ = 0;
  float mobAddHpCoef_ = 0;
  float mobAddDamageCoef_ = 0;
  bool heroesReady_ = false;
  bool itemsLoaded_ = false;
  core::Subscriptions subs_;
};

}  // namespace modes
