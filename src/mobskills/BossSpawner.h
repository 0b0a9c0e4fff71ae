#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/BossList.h"
#include "src/core/data/stored/MobConfig.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace mobs {
class PlayersOnBossArenaChecker;
}
namespace player {
class Health;
class MobHealth;
}
namespace realtime {
class NetworkView;
struct RoomPlayer;
}

namespace mobskills {

class BossCooldownText;
class BossSpawnTrigger;

// A boss arena: the master chooses its boss and elites into room properties, creates the boss when
// the summon completes, tracks the fight and announces its end; every client follows from the
// room's keys and one remote call per decision, so late joiners and a new master rebuild the same.
class BossSpawner final : public engine::Component {
 public:
  // Room-property key prefixes: the spawner number follows with no separator.
  static constexpr const char* levelBossNumberKey = "LevelBossNumber";
  static constexpr const char* eliteKey = "bossSpawnerElite";
  static constexpr const char* eliteFeaturesKey = "bossSpawnerEliteFeatures";
  static constexpr const char* elite2Key = "bossSpawnerElite2";
  static constexpr const char* elite2FeaturesKey = "bossSpawnerElite2Features";
  static constexpr const char* bossStateKey = "boss_st_";
  static constexpr const char* elitesSpawnTime = "boss_spawn_time";
  static constexpr const char* bossEndCDKey = "boss_dth_";
  // A hero farther than 45 units from the centre leaves the fight.
  static constexpr float maxPlayerDistanceSqr = 2025.0f;
  static constexpr double minutesForSpawnElites = 1.5;
  static constexpr float kPollSeconds = 0.25f;
  // Spawner views are scene views: kFirstViewId + number, the same on every client.
  static constexpr std::int32_t kFirstViewId = 960;
  static constexpr int kMaxNumber = 30;
  // From the kill to the ifrit's showing and the doors' opening.
  static constexpr float kIfritDelay = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  // What the arena's template wires.
  struct Arena {
    engine::GameObject* centerPoint = nullptr;
    engine::GameObject* spawnPoint = nullptr;
    std::vector<engine::GameObject*> doors;
    engine::GameObject* content = nullptr;
    mobs::PlayersOnBossArenaChecker* playersChecker = nullptr;
    engine::GameObject* spawnBossTrigger = nullptr;
    BossCooldownText* cooldownText = nullptr;
    engine::GameObject* ifritGo = nullptr;
  };
  void Setup(const Arena& arena);
  void SetNumber(int number) { number_ = number; }
  void SetIsLastBoss(bool last) { isLastBoss_ = last; }
  // What every participant's client counts for a boss kill, whichever room fought it: the kill event,
  // the boss quests, the newbie step and, at the run's last boss, the map's finish and the world
  // unlock. The run's win stays with the caller.
  static void CountBossKill(int number, bool isLastBoss, const std::string& bossTemplate);
  void SetBossCooldown(int seconds) { bossCooldown_ = seconds; }
  void SetBossList(core::BossList list) { bossList_ = std::move(list); }
  void SetEliteMobs(std::vector<std::string> mobs) { eliteMobs_ = std::move(mobs); }
  void SetDoors(std::vector<engine::GameObject*> doors);
  void SetBoss(const core::BossListItem& item);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Set-up by the level. A number that is out of range or whose keys would collide with another
  // registered spawner's (3 and 23) is refused with a logged error and the spawner stays idle.
  bool InitSpawner();
  void SetElites();
  void RunSpawner();
  void EnableSummonBossTrigger();

  // Lookups over the registered spawners of this client.
  static BossSpawner* GetBossSpawner(engine::Vector3 position);
  static BossSpawner* GetBossSpawner(int number);
  static BossSpawner* GetBossSpawnerByID(std::int32_t viewId);
  static const core::BossConfig* GetBossConfig(const std::string& bossName);
  static int GetKilledBossesCount();
  static const std::string& GetLastBossName();
  static bool IsPlayerOnBoss();
  static BossSpawner* GetCurSpawner();

  int GetNumber() const { return number_; }
  int bossNumber() const { return bossNumber_; }
  const std::string& boss() const { return boss_; }
  bool IsSpawned() const { return isBossSpawned_; }
  bool IsOnCD() const { return static_cast<bool>(bossTimer_); }
  int curSeconds() const { return curSeconds_; }
  // The cooldown's countdown ends at its next second.
  void ResetCooldown() { curSeconds_ = 0; }
  bool isLastBoss() const { return isLastBoss_; }
  // This room showed its ifrit: it shows it again after the next kill without a new toss.
  bool isIfritActive() const { return isIfritActive_; }
  const std::vector<std::string>& elites() const { return elites_; }
  const std::vector<std::vector<int>>& elitesFeatures() const { return elitesFeatures_; }
  BossSpawnTrigger* GetSpawnTrigger() const { return spawnTrigger_.get(); }
  const BossCooldownText* cooldownText() const { return cooldownText_.get(); }
  engine::GameObject* GetCenterPoint() const;
  engine::Vector3 GetCenterPointPosition() const;
  engine::Vector3 GetDoorPosition() const;
  realtime::NetworkView* view() const { return view_.get(); }
  std::int32_t viewId() const;
  // The fight mobs still there.
  std::vector<player::Health*> GetMobs() const;
  int GetMobsCount() const { return static_cast<int>(mobs_.size()); }
  // Fight mobs whose object carries exactly this name.
  int GetMobsCount(const std::string& name) const;
  // Where bot heroes wait: 8 units from the summon trigger in a random direction.
  engine::Vector3 GetPointForBot() const;
  engine::GameObject* GetCurBoss() const;
  std::vector<player::Health*> GetAllHeroes() const;
  std::vector<engine::GameObject*> GetAllNotDeadHeroes() const;
  // The same into a caller's buffer, for tasks that search every tick.
  void FillNotDeadHeroes(std::vector<engine::GameObject*>& out) const;
  // One of the living heroes of the fight, drawn uniformly; none when all are down.
  engine::GameObject* GetRandomHero() const;
  bool IsPlayerInRoom(const player::Health& hero) const;
  bool IsCurrentPlayerInRoom() const;

  // Fight mobs for tasks and skills (master): created with the arena's creation data, in combat,
  // behaving and registered.
  engine::GameObject* SpawnMob(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                               int level);
  // As SpawnMob, its kamikaze sent after the target.
  engine::GameObject* SpawnKamikadze(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                                     int level, engine::GameObject* target);
  // As SpawnMob, with the health and damage every client then gives it.
  engine::GameObject* SpawnMob(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                               int health, int damage, int level);
  void AddMob(engine::GameObject& mob);
  // Trials and expedition arenas, at the boss's creation (master): two elites of one template drawn
  // from the list, on opposite sides 16 units from the spawn point, each given aggro 10 from the
  // heroes. Trials' share the first one's drawn features; the expedition's one number of them, and
  // only templates that may serve on a boss come.
  static constexpr float kChunkEliteDistance = 16.0f;
  static constexpr int kChunkEliteLevel = 8;
  void SpawnElitesTrials(const std::vector<std::string>& templates, const std::vector<engine::Ref<player::Health>>& heroes);
  void SpawnElitesExpedition(const std::vector<core::MobConfig>& elites, const std::vector<engine::Ref<player::Health>>& heroes);
  // Master: a mob of the arena that is not one of the fight's goes.
  void CheckMobInSpawner(player::MobHealth& mob);
  void OpenDoors();
  void StartTimer();

  // Summon.
  void SendStartSummonBoss();
  void SendStopSummonBoss();
  void SetPlayerInSummonTrigger(bool inside);

  // Receivers.
  void StartSummonBossRpc();
  void StopSummonBossRpc();
  void SpawnBoss();
  void OnBossSpawned();
  void SetBossElitesFeatures(const std::vector<std::int32_t>& viewIds);
  // Unknown views are skipped.
  void SetMobHpAndDamageRPC(std::int32_t viewId, std::int32_t health, std::int32_t damage);
  // The master's end of the fight: the last fight mob died, or the arena emptied (isDefeat).
  void OpenRoomAndStartCooldown(bool isDefeat, std::int32_t playersCount, double endFightTime);

  // Rebuilds the fight or the cooldown from the room's keys: at start, on a new master, on a rejoin.
  void CheckBossState();

 private:
  std::string Key(const char* prefix) const;
  static std::string KeyOf(const char* prefix, int number);
  bool KeysCollide(int other) const;
  bool IsMaster() const;
  void SetRoomKey(const std::string& key, engine::Value value);
  void LearnBoss();
  int ChooseBossNumber() const;
  void OnSpawnBossClick(engine::GameObject* const& trigger);
  void OnMasterChange(const realtime::RoomPlayer& master);
  void OnRejoin();
  void OnMobDeath(player::Health* health);
  void RemoveDeathHandlers();
  void RegisterMob(player::Health& health);
  void CheckAndClearMobs();
  void SpawnElites();
  // The chunk arenas' pair of one template; features picks each one's list (the first's given).
  void SpawnChunkElites(const std::string& templateName, const std::vector<engine::Ref<player::Health>>& heroes,
                        const std::function<std::vector<int>(engine::GameObject& mob, const std::vector<int>* first)>& features);
  void SpawnChunkBossElites(const std::vector<engine::Ref<player::Health>>& heroes);
  void SetDoorsActive(bool active);
  void SetContentShown(bool shown);
  void StopRoutine(engine::Coroutine& routine);
  // A participant's rewards for the kill: quests, progress and, at the level's last boss, the win.
  void CountKill();
  engine::GameObject* Enlist(engine::GameObject* mob);
  engine::GameObject* CreateMob(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                                int level, int playersCount);

  engine::Routine WaitAndGetBossNumber();
  engine::Routine SetElitesForSlaves();
  engine::Routine WaitAndSendEventForMap();
  // The heroes the arena's checker finds after a fresh two-frame count.
  engine::Routine CountHeroesOnArena(std::vector<engine::Ref<player::Health>>& heroes);
  engine::Routine GetPlayersCountInRoomAndSpawnBoss();
  engine::Routine GetPlayersInRoom();
  // Once the arena's heroes are known: the feed's fight-start row.
  engine::Routine WaitAndSendFightBossMessage();
  engine::Routine CheckPlayers();
  engine::Routine WaitAndSpawnElites(std::int64_t unixSeconds);
  engine::Routine WaitAndAddAgro(engine::Ref<engine::GameObject> mob, std::vector<engine::Ref<player::Health>> heroes,
                                 int amount);
  engine::Routine WaitAndOpenRoom();
  engine::Routine WaitAndOpenDoors(float seconds);
  // After a kill: the room's ifrit shows once it was shown here or the toss allows, then the doors open.
  engine::Routine WaitAndSpwanIfrit();
  engine::Routine WaitAndEnableSpawner();

  struct FightMob {
    engine::Ref<player::Health> health;
    std::uint64_t handler = 0;
  };

  core::BossList bossList_;
  bool isLastBoss_ = false;
  int number_ = 0;
  int bossCooldown_ = 60;
  engine::Ref<engine::GameObject> centerPoint_;
  engine::Ref<engine::GameObject> spawnPoint_;
  std::vector<engine::Ref<engine::GameObject>> doors_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<mobs::PlayersOnBossArenaChecker> playersChecker_;
  engine::Ref<engine::GameObject> spawnBossTrigger_;
  engine::Ref<BossCooldownText> cooldownText_;
  engine::Ref<engine::GameObject> ifritGo_;
  std::vector<std::string> eliteMobs_;
  engine::Ref<BossSpawnTrigger> spawnTrigger_;
  engine::Ref<realtime::NetworkView> view_;
  std::vector<FightMob> mobs_;
  std::vector<engine::Ref<player::Health>> players_;
  int bossNumber_ = -1;
  bool isRegistered_ = false;
  bool isBossSpawned_ = false;
  bool isIfritActive_ = false;
  int curSeconds_ = 0;
  std::string boss_;
  const core::BossConfig* bossConfig_ = nullptr;
  std::vector<std::string> elites_;
  std::vector<std::vector<int>> elitesFeatures_;
  engine::Coroutine bossTimer_;
  engine::Coroutine checkingPlayers_;
  engine::Coroutine waitAndOpenRoom_;
  engine::Coroutine waitAndSpawnElites_;
  engine::Coroutine spawningBoss_;
  core::Subscriptions subs_;
};

}  // namespace mobskills
