#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/data/stored/MobsWave.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct MobsSpawnList;
}
namespace engine {
class GameObject;
class MethodTable;
}
namespace modes {
struct MobConfigExpedition;
}
namespace player {
class Health;
class MobHealth;
}
namespace realtime {
struct RoomPlayer;
}

namespace mobs {

class MobController;

// A zone of a level kept populated with mobs. A constant area keeps up to maxCount common mobs of
// one spawn type alive and rests after they are all dead; its wave area spawns a wave of packs,
// with the area's elite or miniboss on their cooldowns, when the constant area's last common mob
// dies near a hero. The master decides and writes the room properties; the others follow them
// and the remote calls, so that a new master continues from them.
class MobSpawnerArea : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "MobSpawnerArea";
  static constexpr int AreaMask = 1;
  static constexpr float respawnCdCoef = 0.333f;
  static constexpr float noWaveCdCoef = 0.0555f;
  static constexpr float distanceToPlayer = 10.0f;
  static constexpr const char* spawnerNumberKey = "mobSpawnNumber";
  static constexpr const char* curEliteCdKey = "eliteCd_";
  static constexpr const char* curMinibossCdKey = "minibossCd_";
  static constexpr const char* areaTimeKey = "spawnAreaTime_";
  static constexpr const char* areaActiveKey = "spawnAreaActive_";

  static void BindMethods(engine::MethodTable& t);
  // The networked area template: creation data [int number, int level, string spawn list, int
  // constant area's view id for a wave area, else -1, float radius of its mobs' points].
  static void RegisterTemplate();
  // The master creates a constant area with its wave area there; both, or none when they could
  // not be created.
  static std::pair<engine::GameObject*, engine::GameObject*> CreatePair(engine::Vector3 position, int number, int level, const std::string& spawnList,
                                                                         float radius);

  static MobSpawnerArea* GetSpawnerArea(std::int32_t viewId);
  static const std::vector<MobSpawnerArea*>& GetAllSpawnAreas();
  static const std::vector<MobSpawnerArea*>& GetConstSpawnAreas();
  // Bots: among the active constant areas but skip, the nearest to point whose level lies from
  // level - 2 to level, else the nearest of level + 1; none when neither exists.
  static MobSpawnerArea* GetNearestActiveAreaForBots(engine::Vector3 point, int level, const MobSpawnerArea* skip);
  // Bots' spawn point: a constant area of that level, else the first constant area; none without any.
  static MobSpawnerArea* GetConstSpawnAreaByLevel(int level);
  // Bots: the nearest resting constant area of level - 2 to level spawns again; false when none.
  static bool ResetNearestFittedAreaForBots(engine::Vector3 point, int level);
  // The objective arrow: the nearest of the highest-level constant area (in any state) and the
  // active ones of level - 2 to level; none when that nearest is more than 2 levels off the hero.
  static MobSpawnerArea* GetNearestActiveArea(engine::Vector3 point, int level);
  // The objective arrow: among the constant areas of level - 2 to level + 2 with no hero inside,
  // the one the nearest displaced while walking them in order (the first when it alone qualifies).
  static MobSpawnerArea* GetSecondNearestArea(engine::Vector3 point, int level);
  // The first point of the navigation mesh near center within radius, outside the bands along
  // both axes through every listed hero; none after 50 tries.
  static std::optional<engine::Vector3> GetPositionInRadius(engine::Vector3 center, float radius,
                                                            const std::vector<engine::GameObject*>& heroes);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  void InitConstantAndWaveSpawners();
  void RunConstAndWaveSpawners();
  virtual void RunSpawner();
  void SetWaveMobsLevel(int level);
  void SetWave(const core::MobsWave& wave);
  // A wave area built with its constant area in one object learns its parent with its wave.
  void SetWave(const core::MobsWave& wave, MobSpawnerArea& parent);
  void SetEliteMob(const std::string& templateName, int cooldown, std::vector<int> featuresNums);
  void SetMiniboss(const std::string& templateName, int cooldown, std::vector<int> featuresNums);
  // The expedition's stats for the area's mobs: none when all four are 0.
  void SetConfig(const modes::MobConfigExpedition& config);
  // The time mode's elite spawner: one mob of that template at that level (the area's own for 0);
  // master only, none elsewhere.
  engine::GameObject* SpawnElite(const std::string& templateName, int level);
  // Master only; none elsewhere.
  engine::GameObject* SpawnMob(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                               engine::Vector3 position, engine::Quaternion rotation, int level,
                               bool despawnIfNoNearPlayers);
  void ForceResetCd();

  // Authored values (defaults as constructed).
  void SetSpawnList(const core::MobsSpawnList* list) { mobsList_ = list; }
  void SetNumber(int number) { number_ = number; }
  void SetLevel(int level) { level_ = level; }
  void SetCounts(int maxCount, float respawnMobCd, float respawnPackCd);

  std::int32_t GetViewID() const;
  std::int32_t GetWaveAreaViewID() const;
  MobSpawnerArea* waveArea() const { return waveArea_.get(); }
  bool IsEliteSpawner() const { return !eliteMob_.empty(); }
  const std::vector<int>& GetFeaturesNums() const { return featuresNums_; }
  int GetSpawnedMobsCount() const { return static_cast<int>(mobs_.size()); }
  int spawnedCount() const { return spawnedCount_; }
  int mobNumber() const { return mobNumber_; }
  int number() const { return number_; }
  int level() const { return level_; }
  int wavePackNumber() const { return wavePackNumber_; }
  bool canSpawnWaves() const { return canSpawnWaves_; }
  bool isResting() const { return static_cast<bool>(resetingCoroutine_); }
  const std::string& mob() const { return mob_; }
  const std::vector<engine::Ref<MobController>>& mobs() const { return mobs_; }
  // The room properties; a value of the wrong type is logged and read as the default.
  bool IsAreaActive() const;
  double GetEndTime() const;
  bool IsInArea(engine::Vector3 point) const;

  // Remote calls.
  void ResetSpawnRPC(float cdCoef);
  void ResetCdRPC();
  void SetPackNumber(std::uint8_t number);

 protected:
  void InitSpawner();

  // The steps the modes' and the playground's spawners override. Creation is OnPhotonInstantiate,
  // start is StartSpawners (the area pair's routines once both exist), then RunSpawner.
  virtual void StartSpawners();
  // The configuration of a mob of the area's elite: the area's own in time mode, the expedition
  // stage's in expedition, none in the other modes.
  virtual std::optional<core::MobSpawnConfig> GetEliteConfig(const std::string& templateName) const;
  // Seconds of a rest: the time mode's own, else the pack cooldown times the coefficient.
  virtual float GetRestTime(float cdCoef) const;
  // Every mob the area made, on the master: a tournament's wave counts and watches it.
  virtual void OnMobSpawned(engine::GameObject& mob);

  // A new master or a rejoin takes the area's live mobs over.
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void OnRejoin();

  int number_ = 1;
  engine::Ref<MobSpawnerArea> waveArea_;
  const core::MobsSpawnList* mobsList_ = nullptr;
  int level_ = 0;
  std::string mob_;
  std::optional<core::MobSpawnConfig> mobConfig_;
  int mobNumber_ = -1;
  std::vector<engine::Ref<MobController>> mobs_;

 private:
  static std::vector<engine::GameObject*> LivingHeroesNear(engine::Vector3 center, float distance, bool inclusive);
  bool IsConstantArea() const { return static_cast<bool>(waveArea_); }
  int KeyNumber() const;
  int ReadIntProperty(const std::string& key) const;
  void WriteProperty(const std::string& key, engine::Value value) const;
  void SetActiveState(bool active) const;
  void SetEndTime(float seconds) const;
  void SetMobNumber();
  void ApplyMobNumber();
  engine::Routine WaitAndGetMobNumber();
  void RestartConstantSpawn();
  engine::Routine ConstantSpawn();
  engine::GameObject* AddNewMob(const std::string& templateName, int customLevel);
  void Hook(MobController& mob);
  void Unhook(player::MobHealth& health);
  void UnhookAll();
  void OnMobDamaged();
  void OnMobGone(player::MobHealth* health);
  // The master rests an area whose last common mob is gone once no pack is left to start.
  void ResetIfCleared();
  bool HasQueuedPacks() const { return !mobPacks_.empty() || waveSpawningCoroutines_ > 0; }

  // Waves.
  bool TrySpawnWaves();
  void SpawnElitesOrMinibosses(int level);
  void StartPacks(int packNumber);
  engine::Routine StartSpawnWaves(float healChance);
  engine::Routine ContinueSpawnWaves();
  engine::Routine RunPacks(int packNumber);
  engine::Routine SpawnMobs(MobPacks pack);

  // Rest and change of master.
  engine::Routine Reseting(float cdCoef);
  void ForceStopReseting();
  void TakeOver();

  float waveRadius_ = 10.0f;
  float playerCheckDistance_ = 20.0f;
  float radius_ = 20.0f;
  int maxCount_ = 4;
  float respawnMobCd_ = 10.0f;
  float respawnPackCd_ = 60.0f;
  bool canSpawnWaves_ = true;
  bool initialised_ = false;
  struct Hooked {
    engine::Ref<player::MobHealth> health;
    std::uint64_t die = 0, despawn = 0, damaged = 0;
  };
  std::vector<Hooked> hooks_;
  int spawnedCount_ = 0;
  std::optional<core::MobsWave> mobsWave_;
  std::vector<MobPacks> mobPacks_;
  engine::Coroutine resetingCoroutine_, spawnCoroutine_, numberCoroutine_, wavesCoroutine_;
  engine::Ref<MobSpawnerArea> parentArea_;
  int waveSpawningCoroutines_ = 0;
  int mobNumberForHeal_ = -1;
  std::vector<int> featuresNums_;
  std::string eliteMob_;
  int elitCD_ = 2;
  std::string miniboss_;
  int minibossCD_ = 5;
  int wavePackNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace mobs
