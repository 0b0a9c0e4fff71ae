#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "realtime/NetworkObserver.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/RoomDefinition.h"

namespace engine {
class BoxCollider;
class MethodTable;
class PlayingSound;
}
namespace core {
struct EndGameEventArgs;
struct LevelDefinition;
}
namespace mobs {
class MobSpawner;
}
namespace player {
class Health;
}

namespace dungeon {

struct DoorClosedEventArgs;
struct DungeonCreateEventArgs;

// The fight runtime of one room cell. The master initialises and drives it: it counts the heroes
// that enter its box, starts the fight once all are in and the room's doors are shut, spawns the
// packs, follows the deaths and finishes the room. The other clients' copies play its calls and
// follow its set-up and state, so that a new master takes the room over where it stood.
class RoomPlacer : public engine::Component, public realtime::NetworkObserver {
 public:
  enum class RoomType : std::int32_t {
    fight = 0,
    chest = 1,
    vendor = 2,
    randomVendor = 3,
    end = 4,
    start = 5,
    additionalVendor = 6,
    well = 7,
    hostage = 8,
  };
  static const char* RoomTypeName(RoomType type);

  static void BindMethods(engine::MethodTable& t);
  // Rooms finished in this level; the level build resets it and a new master counts the
  // finished rooms it takes over.
  static std::int32_t roomComplided();
  static void ResetRoomComplided();
  static void SetRoomComplided(std::int32_t finished);
  static RoomPlacer* currentRoomPlacer();
  // The end room's exit is the hub's portal, not the run's end.
  static bool PortalsLeft();
  // Clearing the current level's end room ends the run: its boss is the run's last.
  static bool EndsTheRun();
  // The exit portal the cleared end room creates while hub portals are left.
  static constexpr const char* kLevelEndPointTemplate = "LevelEndPoint";
  // The chest a cleared fight room may leave.
  static constexpr const char* kGoldChestTemplate = "RoomGoldChest";
  // The name a room lists its main vendor under, whatever its template.
  static constexpr const char* kMainVendor = "vendor";
  // The local mark a hostage room shows until the party comes in.
  static constexpr const char* kCagePlaceTemplate = "CagePlace";
  // Hub portals after which the end room holds the end-game point on the lowest difficulty.
  static constexpr int kPortalsBeforeEndGame = 3;
  // Tries for a spawn point inside the cell before the room's centre is taken.
  static constexpr int kSpawnPointTries = 32;
  // The end room's fire floor lies just above the floor tiles.
  static constexpr float kFireFloorHeight = 0.3f;

  // Set once a door into the room has opened.
  bool isOpen() const { return isOpen_; }
  void SetIsOpen(bool open) { isOpen_ = open; }
  bool isSpawned() const { return isSpawned_; }
  // Set by the level build before Init; the end room holds the boss.
  bool isEndRoom() const { return isEndRoom_; }
  void SetIsEndRoom(bool endRoom) { isEndRoom_ = endRoom; }
  // The end room's fire floor, once the master has placed it for the boss fight; nullptr before.
  FireFloor* fireFloor() const { return fireFloor_.get(); }
  void SetFireFloor(FireFloor& floor) { fireFloor_ = &floor; }
  const std::string& bossName() const { return bossName_; }

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Master, once per build.
  void Init(const core::LevelDefinition& level, const engine::grid::Cell& cell, RoomType kind);
  // A new master's take-over: the room keeps the set-up and state the last master shared, counts
  // the heroes standing in it and follows a running fight's mobs.
  void Adopt(const core::LevelDefinition& level, const engine::grid::Cell& cell);
  // Another client is master now: this copy stops driving the room.
  void Release();
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;
  void UnblockFirstRoom();
  void StartSpawn();
  bool IsAllPlayersInRoom() const;
  // The caller raises mobCount itself (AddMobCount).
  void AddMobs(engine::GameObject& mob);
  int GetMobsCount() const;
  void ForceStartFight();
  void ForceEndFight();
  void ForceFinishRoom();
  engine::Vector3 GetCenterOfRoom() const;
  // Where the level's room portal stands: one grid step from the centre in a random one of the
  // eight directions.
  engine::Vector3 GetMapPortalSpawnPosition() const;
  // The cleared end room's way on: the exit portal, or the end-game point once the hub portals
  // are done.
  void SpawnPortal();
  // The cleared end room's chest, a little before its centre.
  void SpawnBossChests();
  // A vendor room's main vendor: in front of the hero when one is given, else at the centre.
  // False when no vendor was made.
  bool SpawnVendor(engine::GameObject* hero, std::string vendorName);
  // A summoned additional vendor in front of the hero; false when none was made.
  bool SpawnAdditionalVendor(const std::string& vendorName, engine::GameObject* hero);
  // Takes a standing vendor into this room under its name (kMainVendor for the main one) and
  // moves it on every client before the hero, or to the room's centre without one.
  void MoveVendor(engine::GameObject& vendor, const std::string& vendorName, engine::GameObject* hero);
  // The room's vendor under that name, or none; the caller hands it over with MoveVendor.
  engine::GameObject* TakeVendor(const std::string& vendorName);
  engine::GameObject* FindAdditionalVendor(const std::string& vendorName) const;
  // A summoned main vendor makes this start or finished room the level's vendor room, and the
  // level's vendor room a fight room that leaves no second vendor.
  void BecomeVendorRoom();
  void BecomeFightRoom();
  // The gold chest of a cleared fight room, on the floor nearest its centre.
  void GoldChestInst();
  engine::GameObject* goldChest() const { return goldChest_.get(); }
  // The wandering trader of a cleared random-vendor room, on the floor nearest its centre.
  void SpawnRandomVendor();
  engine::GameObject* SpawnedVendor() const { return spawnedVendor_.get(); }
  engine::GameObject* spawnedWell() const { return spawnedWell_.get(); }
  // The names of the room's vendor and well templates (empty when it has none).
  const std::string& AdditionalVendorName() const { return additionalVendor_; }
  const std::string& WellName() const { return well_; }
  engine::GameObject* spawnedChest() const { return spawnedChest_.get(); }
  engine::GameObject* spawnedBossChest() const { return spawnedBossChest_.get(); }
  engine::GameObject* spawnedCagePlace() const { return spawnedCagePlace_.get(); }
  engine::GameObject* spawnedCage() const { return spawnedCage_.get(); }
  engine::GameObject* levelEndPoint() const { return levelEndPoint_.get(); }
  engine::GameObject* endGamePoint() const { return endGamePoint_.get(); }
  // A navigation point inside the cell (its centre when none is found); the room's and its pack
  // spawners' mobs stand there.
  engine::Vector3 DrawSpawnPoint() const;
  // Asks the master to create that mob spawner template in the room where the hero stands.
  void SpawnMobsSpawner(const std::string& templateName, std::int32_t heroViewId);

  // Remote calls.
  void PlaySound(const std::string& soundName);
  void PlayMusic(const std::string& musicName);
  void EndMusic();
  void UpdateMobCardRPC(bool isBoss, const std::string& cardName);
  // Master: the vendor with that view id stands at position now, on every client.
  void MoveVendorRPC(std::int32_t viewId, engine::Vector3 position);
  // Master: only registered spawner templates, for a hero of the sender standing in a room.
  void SpawnMopSpawnerRPC(std::int32_t heroViewId, const std::string& templateName);
  // The master's word that the end room's boss fell: every client counts the kill of that boss number.
  void BossKilledRPC(std::int32_t bossNumber, bool isLastBoss);
  // The master's word that the room is cleared: every client hears it once.
  void RoomFinishedRPC();

  // A border secret by chance (the level's secret chance, drawn anew each call): a random point by one
  // of the room's walls; false and the zero vector otherwise.
  bool TryGetBoudersSecretCoords(engine::Vector3& position) const;
  // A point just inside one of the four walls, drawn at random, at the height secrets float.
  engine::Vector3 GetRandomSidePoint() const;

  std::int32_t cellId() const { return cellId_; }
  const std::optional<engine::grid::Cell>& Cell() const { return cell_; }
  RoomType CurRoomType() const { return roomType_; }
  // The chest template a chest room drew.
  const std::string& chest() const { return chest_; }
  int mobCount() const { return mobCount_; }
  // For mobs that join the room's fight outside its packs, before AddMobs.
  void AddMobCount(int added) { mobCount_ += added; }
  int playersCount() const { return playersCount_; }
  int packNum() const { return packNum_; }
  bool IsFinish() const { return isFinish_; }
  bool isStartRoom() const { return isStartRoom_; }
  const std::optional<RoomDefinition>& roomDefenition() const { return roomDefenition_; }
  const std::optional<std::vector<mobs::MobPacks>>& mobPacks() const { return mobPacks_; }
  std::vector<engine::GameObject*> GetAllMobs() const;

 private:
  struct HookedMob {
    engine::Ref<engine::GameObject> mob;
    engine::Ref<player::Health> health;
    std::uint64_t handler = 0;
  };

  std::vector<mobs::MobPacks> DrawFightPacks();
  static int HeroCount();
  static bool IsHero(const engine::GameObject& go);
  void CheckDoorsStatesAndStartSpawn();
  // Rooms without a fight start at their first hero, a fight once the whole party is in.
  bool StartsAtFirstHero() const;
  void StartWhenHeroesIn();
  void TakeLevel(const core::LevelDefinition& level, const engine::grid::Cell& cell);
  // The end room's fire floor over the network, when the level has one.
  void PlaceFireFloor();
  void SubscribeOnce();
  void ResumeFight();
  void HookMob(engine::GameObject& mob);
  void OnDoorClosed(DoorClosedEventArgs* const& args);
  void OnDungeonCreate(DungeonCreateEventArgs* const& args);
  void OnEndGame(core::EndGameEventArgs* const& args);
  void OnMobDie(player::Health* health);
  void UnhookAll();
  // The scripted waves standing in this room, if any: the room fights them instead of its packs.
  mobs::MobSpawner* Waves() const;
  void Follow(mobs::MobSpawner& waves);
  void Unfollow(mobs::MobSpawner& waves);
  // The end trigger's listener (master): the waves are cleared.
  void OnWavesEnd(std::int32_t unused);
  std::vector<player::Health*> LivingMobsInside() const;
  void RollGoldChest();
  // What a room without a fight holds: its chest, well or additional vendor.
  void SpawnContents();
  engine::Ref<engine::GameObject> CreateAtCentre(const std::string& templateName, const std::string& vendorId);
  // Before the hero when one is given, else the cell's centre; on the navigation graph.
  engine::Vector3 VendorTarget(const engine::GameObject* hero) const;
  void FinishRoom();
  void ReportLevelFinished();
  // The end room's end of the level on the master; false when the run was won.
  bool FinishLevel();
  int MobLevel() const;
  engine::Vector3 CellCenter(float yFactor) const;
  engine::Vector3 HalfBox() const;
  template <auto Method>
  void SendToAll(const std::string& argument);
  engine::Routine FightStartDelay(float delay);
  engine::Routine Spawn(int packIndex);
  engine::Routine FightEndDelay(float delay);
  engine::Routine CheckFinishWithOverlap();
  engine::Routine FadeMusic(engine::Ref<engine::PlayingSound> music);

  const core::LevelDefinition* level_ = nullptr;
  std::int32_t cellId_ = -1;
  std::optional<engine::grid::Cell> cell_;
  RoomType roomType_ = RoomType::fight;
  std::optional<RoomDefinition> roomDefenition_;
  std::optional<std::vector<mobs::MobPacks>> mobPacks_;
  std::vector<HookedMob> allMobs_;
  std::vector<engine::Ref<engine::GameObject>> playersInsideRoom_;
  engine::Ref<engine::BoxCollider> collider_;
  engine::Ref<engine::PlayingSound> roomMusic_;
  engine::Json levelFinishedParams_ = engine::Json::object();
  engine::Json roomClearedParams_ = engine::Json::object();
  int packNum_ = 0;
  int playersCount_ = 0;
  int mobCount_ = 0;
  int overlapCounter_ = 0;
  bool isStartRoom_ = false;
  bool isPlayerApeared_ = false;
  bool isFinish_ = false;
  bool isForceStartRoom_ = false;
  bool fightFinished_ = false;
  bool initialised_ = false;
  float respTime_ = 2.0f;
  bool isVendorRoom_ = false;
  std::string mobSpawnFx_;
  std::string frozenChest_;
  std::string cagePlace_ = kCagePlaceTemplate;
  engine::Ref<engine::GameObject> spawnedCagePlace_;
  engine::Ref<engine::GameObject> spawnedCage_;
  std::string randomVendor_;
  std::string additionalVendor_;
  std::string well_;
  std::string endGamePointPrefab_;
  std::string fireFloorPrefab_;
  engine::Ref<FireFloor> fireFloor_;
  std::string levelEndPointPrefaub_ = kLevelEndPointTemplate;
  engine::Ref<engine::GameObject> levelEndPoint_;
  engine::Ref<engine::GameObject> endGamePoint_;
  engine::Ref<engine::GameObject> spawnedVendor_;
  engine::Ref<engine::GameObject> spawnedWell_;
  engine::Ref<engine::GameObject> spawnedRandomVendor_;
  engine::Ref<engine::GameObject> spawnedChest_;
  engine::Ref<engine::GameObject> spawnedBossChest_;
  // Additional vendors standing in this room, by template name.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> spawnedAdditionalVendors_;
  engine::Ref<engine::GameObject> goldChest_;
  std::string goldChestPrefub_ = kGoldChestTemplate;
  bool isSpawned_ = false;
  bool isOpen_ = false;
  bool isEndRoom_ = false;
  std::string vendor_;
  std::string chest_;
  std::string bossChest_;
  std::string hostageCage_;
  std::string bossName_;
  float boundersSecretChance_ = 0.0f;
  core::Subscriptions subs_;
};

}  // namespace dungeon
