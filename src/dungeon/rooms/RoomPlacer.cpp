/*
 * Runs one dungeon room from the moment it is given a cell until its doors unblock, with the
 * master client taking the decisions. Init or Adopt sets the room's kind and mob packs, entering
 * heroes or a closing door lead to StartSpawn, and a fight then passes through FightStartDelay,
 * Spawn, OnMobDie and FightEndDelay to FinishRoom. Kinds that hold contents instead of a fight go
 * from StartSpawn straight to FinishRoom. Progress lives in a few flags and packNum_, which
 * OnPhotonSerializeView streams so that a client taking over can continue through Adopt.
 * PlacerStatics holds what the rooms of one client share.
 */
#include "src/dungeon/rooms/RoomPlacer.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/grid/GridMath.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "engine/Quat.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobsSpawner.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"

namespace dungeon {

namespace {
// roomComplided grows with each FinishRoom call, so a room finished again after a forced fight
// counts twice. isFrozenChestAdded is cleared when a room is destroyed.
struct RoomPlacerStatics {
  std::int32_t roomComplided = 0;
  engine::Ref<RoomPlacer> currentRoomPlacer;
  bool isFrozenChestAdded = false;
};
RoomPlacerStatics& PlacerStatics() { return engine::ClientStatic<RoomPlacerStatics>(); }

bool PlacerIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }

// Returns a reference into the list, or to a static empty string when the list is empty, so the
// result must not outlive the list. An empty list draws no random number. The upper bound is
// exclusive, so three entries give index 0, 1 or 2.
const std::string& PickUniform(const std::vector<std::string>& list) {
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// [min, max) with equal bounds giving that bound.
int RangeOrBound(int min, int max) { return min < max ? engine::Random::Range(min, max) : min; }
}  // namespace

const char* RoomPlacer::RoomTypeName(RoomType type) {
  switch (type) {
    case RoomType::fight: return "fight";
    case RoomType::chest: return "chest";
    case RoomType::vendor: return "vendor";
    case RoomType::randomVendor: return "randomVendor";
    case RoomType::end: return "end";
    case RoomType::start: return "start";
    case RoomType::additionalVendor: return "additionalVendor";
    case RoomType::well: return "well";
    case RoomType::hostage: return "hostage";
  }
  // Reached only by a value that matches none of the cases above.
  return "fight";
}

// Pairs each handler name with the senders it accepts: the owner for what the room itself
// broadcasts, the master for MoveVendorRPC, and anyone for the two that every client may send.
void RoomPlacer::BindMethods(engine::MethodTable& t) {
  t.Rpc("PlaySound", &RoomPlacer::PlaySound, engine::Sender::Owner());
  t.Method("PlayMusic", &RoomPlacer::PlayMusic);
  // Every client ends its own run and sends it; it only fades this client's room music.
  t.Rpc("EndMusic", &RoomPlacer::EndMusic, engine::Sender::Anyone());
  t.Rpc("UpdateMobCardRPC", &RoomPlacer::UpdateMobCardRPC, engine::Sender::Owner());
  // Any player asks for its own hero; the handler checks that the hero is the sender's.
  t.Rpc("SpawnMopSpawnerRPC", &RoomPlacer::SpawnMopSpawnerRPC, engine::Sender::Anyone());
  t.Rpc("BossKilledRPC", &RoomPlacer::BossKilledRPC, engine::Sender::Owner());
  t.Rpc("RoomFinishedRPC", &RoomPlacer::RoomFinishedRPC, engine::Sender::Owner());
  t.Rpc("MoveVendorRPC", &RoomPlacer::MoveVendorRPC, engine::Sender::Master());
}

std::int32_t RoomPlacer::roomComplided() { return PlacerStatics().roomComplided; }
void RoomPlacer::ResetRoomComplided() { PlacerStatics().roomComplided = 0; }
void RoomPlacer::SetRoomComplided(std::int32_t finished) { PlacerStatics().roomComplided = finished; }
RoomPlacer* RoomPlacer::currentRoomPlacer() { return PlacerStatics().currentRoomPlacer.get(); }

// Only the dungeon event is taken this early; the handlers that need a cell wait for
// SubscribeOnce. Init clears isPlayerApeared_, so the event has to come after Init for
// OnTriggerEnter to react to heroes.
void RoomPlacer::Awake() {
  collider_ = GetComponent<engine::BoxCollider>();
  subs_.Add<DungeonCreateEvent>(this, &RoomPlacer::OnDungeonCreate);
}

// Every client drops its subscriptions, but only the master destroys the networked objects the
// room placed: mobs, end points and the fire floor.
void RoomPlacer::OnDestroy() {
  auto& client = realtime::RealtimeClient::Get();
  for (HookedMob& entry : allMobs_) {
    // The handler captures this room, so a mob that outlives the room must not keep it.
    if (entry.health) entry.health->onDie.Unsubscribe(entry.handler);
    if (!entry.mob || !PlacerIsMaster()) continue;
    if (auto* view = entry.mob->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  }
  allMobs_.clear();
  if (mobs::MobSpawner* waves = Waves()) Unfollow(*waves);
  if (PlacerIsMaster()) {
    for (const engine::Ref<engine::GameObject>& placed : {levelEndPoint_, endGamePoint_}) {
      auto* view = placed ? placed->GetComponent<realtime::NetworkView>() : nullptr;
      if (view) client.Destroy(*view);
    }
    if (FireFloor* floor = fireFloor_.get()) {
      if (auto* view = floor->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
    }
  }
  PlacerStatics().isFrozenChestAdded = false;
}

// The part Init and Adopt share. It resets the counters that are not streamed, since each client
// builds them from what it sees itself. The level is kept by pointer and must stay alive as long
// as the room uses it.
void RoomPlacer::TakeLevel(const core::LevelDefinition& level, const engine::grid::Cell& cell) {
  level_ = &level;
  endGamePointPrefab_ = level.endGamePoint;
  fireFloorPrefab_ = level.fireFloor;
  boundersSecretChance_ = level.boundersSecretChance;
  overlapCounter_ = playersCount_ = mobCount_ = 0;
  playersInsideRoom_.clear();
  cell_ = cell;
  cellId_ = cell.id;
  const RoomsController* registry = engine::Singleton<RoomsController>::Get();
  // Decided by cell id, apart from roomType_, and false while no registry exists.
  isStartRoom_ = registry && registry->startRoom() && registry->startRoom()->id == cellId_;
  if (collider_) {
    // A grid tile is 4 world units. A cell 5 tiles wide is 20 units, and its box is 17.5, so a
    // hero has to be clearly past the doorway before it touches the trigger. HalfBox uses the same
    // size for the overlap queries.
    const engine::grid::Rectangle& b = cell.bounds;
    collider_->set_size(engine::Vector3(static_cast<float>(b.width()) * 4.0f - 2.5f, 8.0f,
                                        static_cast<float>(b.length()) * 4.0f - 2.5f));
  }
}

// Guards against a second subscription when a room goes through both Init and Adopt. initialised_
// is also the gate that lets the trigger handlers count heroes.
void RoomPlacer::SubscribeOnce() {
  if (initialised_) return;
  subs_.Add<core::EndGameEvent>(this, &RoomPlacer::OnEndGame);
  subs_.Add<DoorClosedEvent>(this, &RoomPlacer::OnDoorClosed);
  initialised_ = true;
}

// Sets up a fresh room. isEndRoom_ is read here but not set, so it has to be right before the
// call. The order matters: the contents are drawn first, a vendor kind may then fall back to a
// fight, and only the final kind is announced and logged.
void RoomPlacer::Init(const core::LevelDefinition& level, const engine::grid::Cell& cell, RoomType kind) {
  engine::Log::Info("\nInit room");
  TakeLevel(level, cell);
  isFinish_ = fightFinished_ = isOpen_ = isSpawned_ = isVendorRoom_ = isPlayerApeared_ = isForceStartRoom_ = false;
  packNum_ = 0;
  spawnedAdditionalVendors_.clear();
  auto& bus = core::GlobalEventManager::Get();
  engine::Log::Info("Room cell id: " + std::to_string(cellId_));
  roomType_ = kind;

  // The frozen chest flag goes into the draw, and the flag is raised once the drawn chest is the
  // frozen one.
  if (roomType_ == RoomType::chest) {
    frozenChest_ = level.FrozenChest();
    chest_ = level.chests.empty() ? std::string() : level.GetRandomChest(PlacerStatics().isFrozenChestAdded);
    // Once drawn it stays drawn: a later room's other chest must not let a second frozen one in.
    if (!frozenChest_.empty() && chest_ == frozenChest_) PlacerStatics().isFrozenChestAdded = true;
    // The first field carries a chest room's cell and the second a vendor room's; the other one
    // stays empty.
    ChestRoomOrVendorCheckEventArgs args{cell, std::nullopt};
    bus.GetEvent<ChestRoomOrVendorCheckEvent>().Publish(&args);
  }
  if (roomType_ == RoomType::hostage && !cagePlace_.empty()) {
    if (engine::TemplateRef marker = engine::TemplateRegistry::Get().Find(cagePlace_)) {
      spawnedCagePlace_ = &marker->Instantiate(CellCenter(4.0f));
    }
  }
  // A level begins with no door key. UnblockFirstRoom and FinishRoom later set the count to one.
  if (isStartRoom_) RoomDoor::SetDoorKeysCount(0);
  bossChest_ = level.bossChest;
  vendor_ = level.vendor;
  hostageCage_ = level.hostageCage;

  // Drawn only for the vendor's own room, so other rooms' draws stay as they were.
  std::vector<std::string> freed;
  const HostagesController* hostages = engine::Singleton<HostagesController>::Get();
  if (hostages && roomType_ == RoomType::additionalVendor) {
    for (const std::string& name : level.additionalVendors) {
      if (hostages->CanSpawnVendor(name)) freed.push_back(name);
    }
  }
  if (!freed.empty()) additionalVendor_ = PickUniform(freed);
  // These two are drawn whatever the room's kind, so making them conditional would shift the
  // random numbers that every later draw gets.
  well_ = PickUniform(level.wells);
  randomVendor_ = PickUniform(level.randomVendors);

  if (roomType_ == RoomType::vendor && vendor_.empty()) roomType_ = RoomType::fight;
  // The appearance roll is made only when there is a vendor to show. With a chance of 0.3, a roll
  // of 0.25 keeps the vendor and a roll of 0.6 turns the room into a fight.
  if (roomType_ == RoomType::randomVendor &&
      (randomVendor_.empty() || engine::Random::value() > level.randomVendorAppearChance)) {
    roomType_ = RoomType::fight;
  }
  // Runs after the fallbacks, so a room that became a fight is not announced as a vendor's.
  if (roomType_ == RoomType::vendor || roomType_ == RoomType::randomVendor) {
    isVendorRoom_ = true;
    ChestRoomOrVendorCheckEventArgs args{std::nullopt, cell};
    bus.GetEvent<ChestRoomOrVendorCheckEvent>().Publish(&args);
  }
  engine::Log::Info(std::string("Room type: ") + RoomTypeName(roomType_));

  mobPacks_.reset();
  roomDefenition_.reset();
  bossName_.clear();
  // An ordinary room gets a list here even if it is empty, while an end room without bosses keeps
  // mobPacks_ unset. StartsAtFirstHero and StartSpawn read unset as "no fight", so the two cases
  // must stay distinct.
  if (!isEndRoom_) {
    mobPacks_ = DrawFightPacks();
  } else if (!level.bosses.empty()) {
    const std::string& boss = PickUniform(level.bosses);
    // The boss is expressed as a single pack of one mob with no spawn time, so it goes through the
    // same Spawn path as other mobs. Adopt rebuilds the same pack from bossName_.
    mobs::MobGroup group;
    group.prefab = boss;
    group.count = 1;
    mobPacks_ = std::vector<mobs::MobPacks>{mobs::MobPacks{0.0f, {group}}};
    roomDefenition_ = RoomDefinition::Boss();
    bossName_ = boss;
  }
  if (mobPacks_) engine::Log::Info("Room's mob pack count: " + std::to_string(mobPacks_->size()) + "\n");
  if (isEndRoom_) PlaceFireFloor();
  SubscribeOnce();
}

// Does nothing when the room already has a floor or the level names none, so repeated calls do not
// stack floors. The height is fixed and does not follow the cell's own.
void RoomPlacer::PlaceFireFloor() {
  if (fireFloor_ || fireFloorPrefab_.empty()) return;
  const engine::Vector3 center = CellCenter(4.0f);
  engine::GameObject* floor = realtime::RealtimeClient::Get().InstantiateSceneObject(
      fireFloorPrefab_, engine::Vector3(center.x, kFireFloorHeight, center.z), engine::Quat::Euler(0, -90.0f, 0));
  if (FireFloor* fire = floor ? floor->GetComponent<FireFloor>() : nullptr) {
    fireFloor_ = fire;
  } else {
    engine::Log::Error("RoomPlacer: fire floor \"" + fireFloorPrefab_ + "\" was not created");
  }
}

// Continues a room from the state last streamed to this client, so that state must have arrived
// first. The packs themselves are not streamed; they are rebuilt from bossName_ or, failing that,
// from the definition. With neither, mobPacks_ stays unset.
void RoomPlacer::Adopt(const core::LevelDefinition& level, const engine::grid::Cell& cell) {
  TakeLevel(level, cell);
  // The dungeon event may have passed before this client took over, and without the flag
  // OnTriggerEnter would ignore heroes.
  isPlayerApeared_ = true;
  mobPacks_.reset();
  if (!bossName_.empty()) {
    mobs::MobGroup group;
    group.prefab = bossName_;
    group.count = 1;
    mobPacks_ = std::vector<mobs::MobPacks>{mobs::MobPacks{0.0f, {group}}};
  } else if (roomDefenition_) {
    mobPacks_ = roomDefenition_->packsGroup;
  }
  SubscribeOnce();
  // Clears older hooks, so that ResumeFight cannot list a mob twice.
  UnhookAll();
  engine::Log::Info("Room " + std::to_string(cellId_) + " taken over: " + RoomTypeName(roomType_) +
                    (isFinish_ ? ", finished" : isSpawned_ ? ", fighting" : ""));
  // The start room's fight never runs: the level's handshake opens it.
  if (isFinish_ || isStartRoom_) return;
  if (isSpawned_) {
    ResumeFight();
    return;
  }
  // Heroes already inside entered before this client decided anything; the last of the party may
  // have come in unseen by the last master, and no one else enters to start the fight.
  for (engine::Collider* c : engine::Physics::OverlapBox(transform().position(), HalfBox(), engine::Quaternion(1, 0, 0, 0),
                                                         1u << engine::PhysicsLayers::Player)) {
    if (!IsHero(c->gameObject())) continue;
    // Listing the hero here makes a later OnTriggerEnter see it as known and not count it again.
    playersInsideRoom_.emplace_back(&c->gameObject());
    ++playersCount_;
  }
  if (playersCount_ == 0) return;
  if (!isOpen_) {
    RoomEnterdEventArgs args{*cell_};
    core::GlobalEventManager::Get().GetEvent<RoomEnterdEvent>().Publish(&args);
  }
  StartWhenHeroesIn();
}

// The counterpart of Adopt: this client stops driving the room. Mobs are only unhooked, not
// destroyed, so they stay for whoever continues the fight.
void RoomPlacer::Release() {
  StopAllCoroutines();
  UnhookAll();
  if (mobs::MobSpawner* waves = Waves()) waves->Release();
}

// Picks up a fight that had started but not finished. The current room is a static of each client
// and is not streamed, so it is set again here, and the doors are blocked again. Then one of three
// ways is taken: finish at once, follow the waves, or follow the packs.
void RoomPlacer::ResumeFight() {
  PlacerStatics().currentRoomPlacer = this;
  RoomDoor::SetDoorsBlocked(true);
  mobs::MobSpawner* waves = Waves();
  if (fightFinished_ || (!mobPacks_ && !waves)) {
    // The last master was between the last death and the room's end, or the room holds no fight.
    FinishRoom();
    return;
  }
  if (waves) {
    // The waves' mobs are the spawner's to follow; the room waits for their end.
    Follow(*waves);
    waves->TakeOver(LivingMobsInside());
    return;
  }
  // mobCount_ is not streamed, so it is rebuilt from the mobs found alive in the room. With two
  // alive and packNum_ at 1, the second death leads on to pack 2.
  for (player::Health* health : LivingMobsInside()) HookMob(health->gameObject());
  mobCount_ = static_cast<int>(allMobs_.size());
  engine::Log::Info("Fight taken over in room " + std::to_string(cellId_) + " at pack " + std::to_string(packNum_) +
                    " with " + std::to_string(mobCount_) + " mobs");
  // A pack the last master had not yet placed is placed again.
  if (mobCount_ == 0 && packNum_ < static_cast<int>(mobPacks_->size())) StartCoroutine(Spawn(packNum_));
  // An index past the last pack with no mob alive means the fight was won but its end had not
  // begun. With two packs, packNum_ 2 ends the fight here, while packNum_ 1 places the second pack
  // again.
  if (mobCount_ == 0 && packNum_ >= static_cast<int>(mobPacks_->size())) StartCoroutine(FightEndDelay(2.0f));
  StartCoroutine(CheckFinishWithOverlap());
}

// Reading must follow the order of writing exactly: kind, six flags, pack index, definition name,
// boss name. A new field has to be added at the same place on both sides.
void RoomPlacer::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(roomType_));
    stream.SendNext(isEndRoom_);
    stream.SendNext(isOpen_);
    stream.SendNext(isSpawned_);
    stream.SendNext(isFinish_);
    stream.SendNext(fightFinished_);
    stream.SendNext(isForceStartRoom_);
    stream.SendNext(static_cast<std::int32_t>(packNum_));
    stream.SendNext(roomDefenition_ ? roomDefenition_->name : std::string());
    stream.SendNext(bossName_);
    return;
  }
  // Nothing is assigned until all ten values have been read and checked, so a malformed state
  // leaves the room as it was rather than half changed.
  const engine::Value kind = stream.ReceiveNext();
  bool flags[6] = {};
  for (bool& flag : flags) {
    const engine::Value value = stream.ReceiveNext();
    const bool* read = value.as<bool>();
    if (!read) return engine::Log::Error("RoomPlacer: a room state flag is not a bool; the state is ignored");
    flag = *read;
  }
  const engine::Value pack = stream.ReceiveNext();
  const engine::Value definition = stream.ReceiveNext();
  const engine::Value boss = stream.ReceiveNext();
  const std::int32_t* kindValue = kind.as<std::int32_t>();
  const std::int32_t* packValue = pack.as<std::int32_t>();
  const std::string* definitionName = definition.as<std::string>();
  const std::string* bossName = boss.as<std::string>();
  // The upper bound is the hostage kind, so an enumerator with a higher value would be refused
  // until this check is widened.
  if (!kindValue || *kindValue < 0 || *kindValue > static_cast<std::int32_t>(RoomType::hostage) || !packValue ||
      *packValue < 0 || !definitionName || !bossName) {
    engine::Log::Error("RoomPlacer: a malformed room state; ignored");
    return;
  }
  roomType_ = static_cast<RoomType>(*kindValue);
  isEndRoom_ = flags[0];
  isOpen_ = flags[1];
  isSpawned_ = flags[2];
  isFinish_ = flags[3];
  fightFinished_ = flags[4];
  isForceStartRoom_ = flags[5];
  // An index equal to the number of packs is valid and means that the last pack is dead.
  packNum_ = *packValue;
  bossName_ = *bossName;
  // A boss name takes precedence over the definition's name, as it does in Adopt.
  if (!bossName_.empty()) {
    roomDefenition_ = RoomDefinition::Boss();
  } else if (definitionName->empty()) {
    roomDefenition_.reset();
  } else if (!roomDefenition_ || roomDefenition_->name != *definitionName) {
    const RoomDefinition* found = RoomDefinition::Find(*definitionName);
    if (!found) engine::Log::Error("RoomPlacer: no room definition \"" + *definitionName + "\"");
    roomDefenition_ = found ? std::optional<RoomDefinition>(*found) : std::nullopt;
  }
}

// Picks one of the director's open rooms by weight and sets roomDefenition_ together with the
// packs returned. With weights 1 and 3 a draw of 2.5 passes the first sum, 1, and stops at the
// second, 4. A failure gives an empty list, not an unset one: the room still starts a fight, which
// CheckFinishWithOverlap then ends.
std::vector<mobs::MobPacks> RoomPlacer::DrawFightPacks() {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  if (!director || director->GetOpenRooms().empty()) return {};
  const std::vector<core::RoomChance>& open = director->GetOpenRooms();
  float total = 0.0f;
  for (const core::RoomChance& entry : open) total += entry.weight;
  const float r = engine::Random::Range(0.0f, total);
  float sum = 0.0f;
  for (const core::RoomChance& entry : open) {
    sum += entry.weight;
    if (r < sum) {
      const RoomDefinition* definition = RoomDefinition::Find(entry.definition);
      if (!definition) break;
      roomDefenition_ = *definition;
      return definition->packsGroup;
    }
  }
  engine::Log::Error("RoomPlacer. randIndex == -1");
  return {};
}

int RoomPlacer::HeroCount() { return static_cast<int>(run::GameManager::Get().GetAllPlayersCloneList().size()); }

// Both tests are needed, because other colliders may carry the tag without being on the player
// layer.
bool RoomPlacer::IsHero(const engine::GameObject& go) {
  return go.CompareTag("Player") && go.layer() == engine::PhysicsLayers::Player;
}

void RoomPlacer::OnDungeonCreate(DungeonCreateEventArgs* const&) { isPlayerApeared_ = true; }

// Only the master acts on entries, and only once the dungeon stands and the room is initialised.
// After the start no more heroes are counted; a chest room merely reports that one came back.
void RoomPlacer::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (!isPlayerApeared_ || !go.CompareTag("Player") || !initialised_ || !PlacerIsMaster()) return;
  auto& bus = core::GlobalEventManager::Get();
  if (isSpawned_) {
    if (go.layer() == engine::PhysicsLayers::Player && roomType_ == RoomType::chest) {
      RoomEnterdEventArgs args{*cell_};
      bus.GetEvent<ChestRoomReenteredEvent>().Publish(&args);
    }
    return;
  }
  if (go.layer() == engine::PhysicsLayers::Player) {
    // A hero that touches the trigger again, or that Adopt already listed, must not raise the
    // count, since the fight starts when it equals the size of the party.
    const bool known = std::any_of(playersInsideRoom_.begin(), playersInsideRoom_.end(),
                                   [&](const engine::Ref<engine::GameObject>& p) { return p.get() == &go; });
    if (known) return;
    playersInsideRoom_.emplace_back(&go);
    ++playersCount_;
    engine::Log::Info(go.name() + " enter the room");
    engine::Log::Info("room id: " + std::to_string(cellId_) + " players inside room: " +
                      std::to_string(playersCount_) + " Total players count: " + std::to_string(HeroCount()));
    RoomEnterdEventArgs args{*cell_};
    bus.GetEvent<RoomEnterdEvent>().Publish(&args);
    // Such a room has already started when StartWhenHeroesIn returns, so the player spawn check
    // below is left out for it.
    const bool startsAtOnce = StartsAtFirstHero();
    StartWhenHeroesIn();
    if (startsAtOnce) return;
  }
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  // The test for -1 keeps two ids of -1 from counting as a match.
  if (cellId_ != -1 && director && cellId_ == director->playerSpawnCellId()) {
    const RoomsController* registry = engine::Singleton<RoomsController>::Get();
    PlayerSpawnEventArgs args{registry ? registry->startRoom() : std::nullopt};
    bus.GetEvent<PlayerSpawnEvent>().Publish(&args);
  }
}

// These kinds need no full party. An end room belongs here only while it has no packs; with a boss
// it waits for everyone like a fight.
bool RoomPlacer::StartsAtFirstHero() const {
  switch (roomType_) {
    case RoomType::chest:
    case RoomType::additionalVendor:
    case RoomType::well:
    case RoomType::hostage:
      return true;
    case RoomType::end:
      return !mobPacks_;
    default:
      return false;
  }
}

// Called after each counted hero and once from Adopt. In a party of three, the first two heroes
// leave a fight room waiting and the third makes the counts equal. The start room is left out.
void RoomPlacer::StartWhenHeroesIn() {
  if (StartsAtFirstHero()) {
    if (roomType_ == RoomType::hostage) engine::Log::Info("Hostage room");
    if (roomType_ == RoomType::end) engine::Log::Info("End portal room");
    StartSpawn();
    return;
  }
  if (!isStartRoom_ && playersCount_ == HeroCount()) CheckDoorsStatesAndStartSpawn();
}

// The count falls only before the start; afterwards the list stays as it was when the room began.
// The exit event goes out on every client, not just the master.
void RoomPlacer::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.layer() != engine::PhysicsLayers::Player) return;
  const bool master = PlacerIsMaster() && initialised_;
  if (master && !isSpawned_) {
    if (!go.CompareTag("Player")) return;
    const auto before = playersInsideRoom_.size();
    std::erase_if(playersInsideRoom_, [&](const engine::Ref<engine::GameObject>& p) { return p.get() == &go; });
    // Only a hero that was really listed lowers the count, so leaving without a counted entry
    // changes nothing.
    if (playersInsideRoom_.size() != before) {
      playersCount_ = std::max(0, playersCount_ - 1);
      engine::Log::Info(go.name() + " exit the room");
      engine::Log::Info("room id: " + std::to_string(cellId_) + " players inside room: " +
                        std::to_string(playersCount_) + " Total players count: " + std::to_string(HeroCount()));
    }
  }
  RoomExitEventArgs args;
  core::GlobalEventManager::Get().GetEvent<RoomExitEvent>().Publish(&args);
}

// With the party inside, an open door on either side still holds the start back, and OnDoorClosed
// takes over from there. With no open door the room starts at once.
void RoomPlacer::CheckDoorsStatesAndStartSpawn() {
  const RoomsController* registry = engine::Singleton<RoomsController>::Get();
  if (!registry) return;
  for (const auto& [cellDoor, door] : registry->roomDoors()) {
    const bool touches = cellDoor.adjacentCells[0] == cellId_ || cellDoor.adjacentCells[1] == cellId_;
    if (touches && door && door->IsDoorOpen()) return;  // its closing starts the room
  }
  if (!isSpawned_) StartSpawn();
}

// Every initialised room hears of every door, so the door is first traced to its two cells and
// then to this room. The start needs the whole party inside: a door closed with someone left
// outside does nothing.
void RoomPlacer::OnDoorClosed(DoorClosedEventArgs* const& args) {
  engine::Log::Info("On door closed on room: " + std::to_string(cellId_));
  const RoomsController* registry = engine::Singleton<RoomsController>::Get();
  if (!registry || !args || !args->door) return;
  const engine::grid::CellDoor* cellDoor = nullptr;
  for (const auto& [cd, door] : registry->roomDoors()) {
    if (door.get() == args->door) cellDoor = &cd;
  }
  if (!cellDoor) return;
  const bool ours = registry->GetRoom(cellDoor->adjacentCells[0]) == this ||
                    registry->GetRoom(cellDoor->adjacentCells[1]) == this;
  if (!ours || !PlacerIsMaster() || isSpawned_ || isStartRoom_) return;
  if (playersCount_ == HeroCount()) StartSpawn();
}

// Marks the room as current and started before anything is spawned, so later triggers and door
// events find isSpawned_ set and do not start it again.
void RoomPlacer::StartSpawn() {
  PlacerStatics().currentRoomPlacer = this;
  engine::Log::Info("Start spawn");
  RoomDoor::SetDoorsBlocked(true);
  isSpawned_ = true;
  switch (roomType_) {
    case RoomType::fight:
    case RoomType::vendor:
    case RoomType::randomVendor:
      StartCoroutine(FightStartDelay(1.0f));
      break;
    case RoomType::end:
      if (mobPacks_) {
        StartCoroutine(FightStartDelay(1.0f));
      } else {
        FinishRoom();
      }
      break;
    // Only blocks the doors; nothing is spawned or finished here.
    case RoomType::start:
      break;
    // The remaining kinds place their contents and finish in the same call, so the doors blocked
    // above are unblocked again right away.
    default:
      SpawnContents();
      FinishRoom();
      break;
  }
  StartCoroutine(CheckFinishWithOverlap());
}

// Announces the fight at once, and only after the delay lets the mobs come. Scripted waves for
// this cell replace the packs entirely.
engine::Routine RoomPlacer::FightStartDelay(float delay) {
  engine::Log::Info("Fight start: " + std::to_string(cellId_));
  FightStatusEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<FightStartEvent>().Publish(&args);
  co_await engine::WaitForSeconds{delay};
  if (mobs::MobSpawner* waves = Waves()) {
    // The room fights the scripted waves instead of its packs.
    Follow(*waves);
    if (Trigger* start = waves->startTrigger()) start->Run(0);
  } else {
    StartCoroutine(Spawn(packNum_));
  }
  if (roomDefenition_ && roomDefenition_->spawnSoundName != "bossMusic") SendToAll<&RoomPlacer::PlaySound>(roomDefenition_->spawnSoundName);
}

// Places one pack. An index out of range is accepted and places nothing, which OnMobDie relies on
// when no further pack exists.
engine::Routine RoomPlacer::Spawn(int packIndex) {
  const mobs::MobPacks* pack = mobPacks_ && packIndex >= 0 && packIndex < static_cast<int>(mobPacks_->size())
                             ? &(*mobPacks_)[static_cast<std::size_t>(packIndex)]
                             : nullptr;
  if (pack) {
    for (const mobs::MobGroup& group : pack->pack) {
      // The whole pack is counted before the waits and the placing. Otherwise a death while mobs
      // are still being created could bring the count to zero and start the next pack too early.
      if (group.count >= 1) mobCount_ += group.count;
    }
  }
  engine::Log::Info("Spawn mobCount = " + std::to_string(mobCount_));
  if (!pack) co_return;
  const std::vector<mobs::MobGroup> groups = pack->pack;  // the list may be redrawn meanwhile
  co_await engine::WaitForSeconds{pack->spawnTime};
  co_await engine::WaitForSeconds{respTime_};
  auto& client = realtime::RealtimeClient::Get();
  std::vector<engine::Ref<engine::GameObject>> placed;
  for (const mobs::MobGroup& group : groups) {
    for (int n = 0; n < group.count; ++n) {
      const engine::Vector3 p = DrawSpawnPoint();
      engine::GameObject* mob = client.InstantiateSceneObject(group.prefab, p, engine::Quaternion(1, 0, 0, 0));
      if (!mob) {
        engine::Log::Error("Mob instantiate exeption: no mob \"" + group.prefab + "\" could be created");
        // A mob that was not created can never die, so its share of the count is taken back; left
        // in, it would keep the count from reaching zero.
        --mobCount_;
        engine::Log::Info("Mob instantiate exeption mobCount = " + std::to_string(mobCount_));
        continue;
      }
      auto* controller = mob->GetComponent<mobs::MobController>();
      if (controller) controller->SetMobPrefab(group.prefab);
      // The end room's mob stays hidden until the wait below is over, and it is moved from the
      // drawn point to the middle of the cell.
      if (isEndRoom_) {
        if (controller) controller->SetBossVisibility(false);
        if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomPlacer::UpdateMobCardRPC>(realtime::RpcTarget::All, true, group.prefab);
        const engine::Vector3 center = CellCenter(4.0f);
        mob->transform().set_position(engine::Vector3(center.x, 0.0f, center.z));
      } else {
        if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomPlacer::UpdateMobCardRPC>(realtime::RpcTarget::All, false, group.prefab);
        if (!mobSpawnFx_.empty()) client.InstantiateSceneObject(mobSpawnFx_, p, engine::Quaternion(1, 0, 0, 0));
      }
      if (controller) {
        const int level = MobLevel();
        controller->UpdateLevel(level);
        controller->SetLevelNoMaster(level);
        controller->ApplyRates();
      }
      // mobCount_ already includes this mob, so hooking adds only the list entry and the death
      // handler.
      HookMob(*mob);
      placed.emplace_back(mob);
      StartCoroutine(mobs::MobController::WakeAfterSpawn(engine::Ref<engine::GameObject>(mob)));
    }
  }
  if (!placed.empty()) co_await engine::WaitForSeconds{0.85f};
  // The end room's boss appears as its tree wakes; hidden it could not be hit.
  if (isEndRoom_) {
    for (const engine::Ref<engine::GameObject>& mob : placed) {
      auto* controller = mob ? mob->GetComponent<mobs::MobController>() : nullptr;
      if (!controller) continue;
      controller->SetBossVisibility(true);
      controller->BossAppear(0.0f);
    }
  }
  // A following pack with a positive spawn time comes by the clock, without waiting for deaths.
  // With spawn times 0, 10 and 0, the second pack is queued as soon as the first is placed, while
  // the third waits until OnMobDie finds no mob left.
  const int next = packNum_ + 1;
  if (mobPacks_ && next < static_cast<int>(mobPacks_->size()) && (*mobPacks_)[static_cast<std::size_t>(next)].spawnTime > 0.0f) {
    packNum_ = next;
    StartCoroutine(Spawn(packNum_));
  }
}


// Draws tiles' world positions one tile in from the walls. For a cell at 2 with width 5, x runs
// from 12 to 23. The nearest walkable point can lie in a neighbouring room, so it is turned back
// into a tile and drawn again if it falls outside the cell.
engine::Vector3 RoomPlacer::DrawSpawnPoint() const {
  const engine::grid::Rectangle& b = cell_->bounds;
  for (int attempt = 0; attempt < kSpawnPointTries; ++attempt) {
    const int x = RangeOrBound(b.X() * 4 + 4, (b.X() + b.width()) * 4 - 4);
    const int z = RangeOrBound(b.Z() * 4 + 4, (b.Z() + b.length()) * 4 - 4);
    const engine::Vector3 p =
        engine::NavMesh::NearestWalkablePoint(engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
    const engine::grid::IntVector tile(engine::grid::GridMath::Truncate(p.x * 0.25f), 0,
                                       engine::grid::GridMath::Truncate(p.z * 0.25f));
    if (b.Contains(tile)) return p;
  }
  // The navigation mesh missed the cell every time: the centre keeps the mob in its room.
  engine::Log::Error("RoomPlacer: no spawn point inside room " + std::to_string(cellId_) + " after " +
                     std::to_string(kSpawnPointTries) + " tries; the room's centre is used");
  return GetCenterOfRoom();
}

// An end room uses the portal number itself, other rooms a difficulty looked up from it. On an
// advanced level at portal 4 with advancedDifficult 2, the lookup is made for 5. The director's
// extra levels for the loop are added in each case.
int RoomPlacer::MobLevel() const {
  int level = 0;
  if (isEndRoom_) {
    level = net::CitadelPortals::GetCurrentPortalNumber();
  } else if (level_ && level_->isAdvanced) {
    level = net::CitadelPortals::GetDifficult(net::CitadelPortals::GetCurrentPortalNumber() + level_->advancedDifficult - 1);
  } else {
    level = net::CitadelPortals::GetDifficult();
  }
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  return level + (director ? director->extraMobLevelsForLoop() : 0);
}

// Drives the fight from pack to pack. The mob is removed from the list first, so a second report
// of the same death finds nothing and cannot lower the count twice.
void RoomPlacer::OnMobDie(player::Health* health) {
  const auto found = std::find_if(allMobs_.begin(), allMobs_.end(),
                                  [&](const HookedMob& entry) { return entry.health.get() == health; });
  if (found == allMobs_.end()) return;
  // The handler id is read from the entry, so this has to come before the erase.
  health->onDie.Unsubscribe(found->handler);
  allMobs_.erase(found);
  --mobCount_;
  engine::Log::Info(">>> OnMobDie " + health->name());
  engine::Log::Info(">>> mobCount " + std::to_string(mobCount_));
  if (mobCount_ != 0) return;
  // With two packs, clearing the second moves the index to 2, which equals the list's size and
  // ends the fight. A smaller index places the next pack.
  ++packNum_;
  if (mobPacks_ && packNum_ == static_cast<int>(mobPacks_->size())) {
    RollGoldChest();
    engine::Log::Info("Fight end: " + std::to_string(cellId_));
    StartCoroutine(FightEndDelay(2.0f));
  } else {
    StartCoroutine(Spawn(packNum_));
  }
}

// The common end of a fight, whether won by deaths, waves or force. fightFinished_ is set before
// the delay so that OnWavesEnd and the overlap check do not end the fight a second time, and so
// that a new master knows only FinishRoom is left.
engine::Routine RoomPlacer::FightEndDelay(float delay) {
  fightFinished_ = true;
  FightStatusEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<FightEndEvent>().Publish(&args);
  if (isEndRoom_ && !bossName_.empty()) {
    const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
    const int number = director ? director->CurrentBossNumber() : 0;
    auto* view = GetComponent<realtime::NetworkView>();
    // Whether the run ends is worked out once here and sent along, so all clients use the same
    // answer. It is asked before FinishLevel, which can start another loop and change it.
    if (view && number > 0) view->RPC<&RoomPlacer::BossKilledRPC>(realtime::RpcTarget::All, number, EndsTheRun());
  }
  co_await engine::WaitForSeconds{delay};
  SendToAll<&RoomPlacer::PlaySound>("fightEnd");
  FinishRoom();
}

// Vendor rooms and rooms without a definition make no roll. An end room does roll but gets no
// chest. With a chance of 0.2, a roll of 0.15 gives one.
void RoomPlacer::RollGoldChest() {
  if (roomType_ == RoomType::vendor || roomType_ == RoomType::randomVendor || !roomDefenition_) return;
  const float r = engine::Random::value();
  if (r <= roomDefenition_->goldChestSpawnChance && !isEndRoom_) GoldChestInst();
}

// Closes the room's life: tells all clients, counts the room and frees the doors, then lets the
// master place what comes after. The counter is raised before the name is built, so the first
// finished room is reported as "Room1".
void RoomPlacer::FinishRoom() {
  isFinish_ = true;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomPlacer::RoomFinishedRPC>(realtime::RpcTarget::All);
  PlacerStatics().currentRoomPlacer.reset();
  ++PlacerStatics().roomComplided;
  roomClearedParams_["room"] = "Room" + std::to_string(roomComplided());
  backend::GameAnalytics::CustomEvent("RoomCleared", roomClearedParams_);
  RoomDoor::SetDoorsBlocked(false);
  RoomDoor::SetDoorKeysCount(1);
  // A forced fight's end only resets the doors: what the room holds came with its first finish.
  if (isForceStartRoom_) {
    isForceStartRoom_ = false;
  } else if (PlacerIsMaster()) {
    if (isEndRoom_) {
      // Reported before FinishLevel, since that can start a new loop and with it another current
      // level.
      ReportLevelFinished();
      // False means the run is won, so there are no boss chests to place and no doors event to
      // publish.
      if (!FinishLevel()) return;
      SpawnBossChests();
    }
    if (roomType_ == RoomType::vendor && !spawnedVendor_) SpawnVendor(nullptr, {});
    if (roomType_ == RoomType::randomVendor && !spawnedRandomVendor_) SpawnRandomVendor();
  }
  DoorsUnblockEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<DoorsUnblockEvent>().Publish(&args);
}

void RoomPlacer::ReportLevelFinished() {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  // Levels count from zero in the director and from one in the report, so level 0 becomes
  // "Level1".
  levelFinishedParams_["level"] = "Level" + std::to_string((director ? director->currLevel() : 0) + 1);
  levelFinishedParams_["bossName"] = bossName_;
  levelFinishedParams_["stars"] = 0;
  levelFinishedParams_["playerCount"] = HeroCount();
  backend::GameAnalytics::CustomEvent("LevelFinished", levelFinishedParams_);
}

// Wins the run or places the portal. On the last level of the last loop it returns false and the
// caller must stop; on the last level of an earlier loop it starts the next loop and still places
// the portal.
bool RoomPlacer::FinishLevel() {
  LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  if (director && director->IsLastLevel()) {
    if (director->loopNum() == LevelBuildDirector::kLoopMaxNum) {
      engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      if (auto* animator = hero ? hero->GetComponent<player::PlayerAnimator>() : nullptr) animator->MoveAnim(0.0f, 0.0f);
      run::GameManager::Get().Win();
      return false;
    }
    director->StartLevelsLoop();
  }
  SpawnPortal();
  return true;
}

// Below the limit there is another portal; exactly at the limit there is one only on a difficulty
// above 0; beyond it there is none.
bool RoomPlacer::PortalsLeft() {
  const int portals = net::CitadelPortals::GetCurrentPortalNumber();
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  const int difficultIndex = difficult ? difficult->GetDifficult() : 0;
  return portals < kPortalsBeforeEndGame || (portals == kPortalsBeforeEndGame && difficultIndex > 0);
}

// Covers both ways a run can end: the win in FinishLevel and the end game point in SpawnPortal. A
// change to either condition has to be made here too, or the boss kill is reported wrongly.
bool RoomPlacer::EndsTheRun() {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const bool lastLoopsEnd = director && director->IsLastLevel() && director->loopNum() == LevelBuildDirector::kLoopMaxNum;
  return lastLoopsEnd || !PortalsLeft();
}

void RoomPlacer::RoomFinishedRPC() { core::GlobalEventManager::Get().GetEvent<core::FinishRoomEvent>().Publish(); }

// The boss's name is not sent along; each client uses its own bossName_, which non-owners get
// through OnPhotonSerializeView.
void RoomPlacer::BossKilledRPC(std::int32_t bossNumber, bool isLastBoss) {
  mobskills::BossSpawner::CountBossKill(bossNumber, isLastBoss, bossName_);
}

// Places either the way to the next level or the end game point, at a walkable spot near the
// cell's centre. If the chosen prefab name is empty nothing is placed, yet the event with the
// position still goes out.
void RoomPlacer::SpawnPortal() {
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(CellCenter(2.0f));
  auto& client = realtime::RealtimeClient::Get();
  if (PortalsLeft()) {
    if (!levelEndPointPrefaub_.empty()) levelEndPoint_ = client.InstantiateSceneObject(levelEndPointPrefaub_, p, engine::Quaternion(1, 0, 0, 0));
  } else if (!endGamePointPrefab_.empty()) {
    endGamePoint_ = client.InstantiateSceneObject(endGamePointPrefab_, p, engine::Quaternion(1, 0, 0, 0));
  }
  if (roomMusic_) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomPlacer::EndMusic>(realtime::RpcTarget::All);
  }
  core::PortalSpawnEventArgs spawned(p.x, p.y, p.z, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::PortalSpawnEvent>().Publish(&spawned);
}

// Ends a fight whose packs are used up but whose end was not reached through deaths, such as one
// with an empty pack list. It waits frame by frame until packNum_ equals the number of packs, then
// looks for mob colliders in the room's box.
engine::Routine RoomPlacer::CheckFinishWithOverlap() {
  // The waves' end, not an empty room between two waves, ends their fight.
  if (!mobPacks_ || Waves()) co_return;
  while (true) {
    if (packNum_ != static_cast<int>(mobPacks_->size())) {
      co_await engine::NextFrame{};
      continue;
    }
    engine::Log::Info("check");
    engine::Log::Info("overlapCounter = " + std::to_string(overlapCounter_));
    const auto mobs = engine::Physics::OverlapBox(transform().position(), HalfBox(), engine::Quaternion(1, 0, 0, 0),
                                                  1u << engine::PhysicsLayers::Mob);
    bool last = false;
    // A single mob in the box starts the count over. Six empty checks in a row, half a second
    // apart, are needed, so the sixth comes about 2.5 seconds after the first.
    if (!mobs.empty()) {
      overlapCounter_ = 0;
    } else {
      ++overlapCounter_;
      engine::Log::Info("overlapCounter++" + std::to_string(overlapCounter_));
      if (overlapCounter_ == 6) {
        overlapCounter_ = 0;
        // If the fight has already ended in the usual way, the check only stops itself.
        if (!fightFinished_) {
          engine::Log::Info("ForceFinishRoom");
          ForceFinishRoom();
        }
        last = true;
      }
    }
    co_await engine::WaitForSeconds{0.5f};
    if (last) co_return;
  }
}

// Searches all wave spawners for the one with this cell's id. The level seed is compared as well,
// because a spawner from another build could carry the same id; without a director the id alone
// decides.
mobs::MobSpawner* RoomPlacer::Waves() const {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  for (mobs::MobSpawner* waves : engine::FindObjectsOfType<mobs::MobSpawner>()) {
    if (cellId_ != -1 && waves->cellId() == cellId_ && (!director || RoomsController::MadeForBuild(*waves, director->levelSeed()))) {
      return waves;
    }
  }
  return nullptr;
}

// Unsubscribes first, so following the same waves twice does not end the fight twice.
void RoomPlacer::Follow(mobs::MobSpawner& waves) {
  Unfollow(waves);
  if (Trigger* end = waves.runTriggerWhenEnd()) end->Subscribe(this, &RoomPlacer::OnWavesEnd);
}

void RoomPlacer::Unfollow(mobs::MobSpawner& waves) {
  if (Trigger* end = waves.runTriggerWhenEnd()) end->Unsubscribe(this, &RoomPlacer::OnWavesEnd);
}

// Takes the place of OnMobDie for waves, whose mobs the room does not count. An end trigger that
// fires before the room started or after its fight ended is ignored.
void RoomPlacer::OnWavesEnd(std::int32_t) {
  if (!isSpawned_ || fightFinished_) return;
  engine::Log::Info("Waves end: " + std::to_string(cellId_));
  RollGoldChest();
  StartCoroutine(FightEndDelay(2.0f));
}

// Looks into the room's box rather than at allMobs_, since a client that has just taken over has
// no hooked mobs yet.
std::vector<player::Health*> RoomPlacer::LivingMobsInside() const {
  std::vector<player::Health*> living;
  for (engine::Collider* c : engine::Physics::OverlapBox(transform().position(), HalfBox(), engine::Quaternion(1, 0, 0, 0),
                                                         1u << engine::PhysicsLayers::Mob)) {
    player::Health* health = player::Health::GetHealth(&c->gameObject());
    // A mob with several colliders counts once.
    if (health && !health->isDead() && std::find(living.begin(), living.end(), health) == living.end()) living.push_back(health);
  }
  return living;
}

// Ends the fight without the missing deaths. The mobs are unhooked first, so a late death no
// longer reaches OnMobDie and cannot move the index again.
void RoomPlacer::ForceFinishRoom() {
  UnhookAll();
  mobCount_ = 0;
  ++packNum_;
  RollGoldChest();
  StartCoroutine(FightEndDelay(2.0f));
}

void RoomPlacer::UnhookAll() {
  for (HookedMob& entry : allMobs_) {
    if (entry.health) entry.health->onDie.Unsubscribe(entry.handler);
  }
  allMobs_.clear();
}

// Puts the room back into a fight without placing mobs or starting a coroutine here.
// isForceStartRoom_ makes FinishRoom skip the portal, chests and vendors that belong to the first
// finish.
void RoomPlacer::ForceStartFight() {
  isForceStartRoom_ = true;
  isFinish_ = false;
  PlacerStatics().currentRoomPlacer = this;
  RoomDoor::SetDoorsBlocked(true);
  isSpawned_ = true;
  FightStatusEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<FightStartEvent>().Publish(&args);
}

// The key count changes at once, but the doors stay blocked until FightEndDelay reaches FinishRoom
// two seconds later.
void RoomPlacer::ForceEndFight() {
  RoomDoor::SetDoorKeysCount(1);
  StartCoroutine(FightEndDelay(2.0f));
}

void RoomPlacer::UnblockFirstRoom() {
  RoomDoor::SetDoorKeysCount(1);
  if (RoomsController* registry = engine::Singleton<RoomsController>::Get()) registry->UnblockFirstRoom();
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // A level is found only through a director, so testing the level also covers the director used
  // in the next line.
  if (PlacerIsMaster() && level && !level->isAdvanced) {
    core::GlobalEventManager::Get().GetEvent<StartRoomUnblockEvent>().Publish(director->currLevel());
  }
}

// Counts the heroes physically in the box, because playersInsideRoom_ no longer changes once the
// room has started.
bool RoomPlacer::IsAllPlayersInRoom() const {
  int count = 0;
  for (engine::Collider* c : engine::Physics::OverlapBox(transform().position(), HalfBox(), engine::Quaternion(1, 0, 0, 0),
                                                         1u << engine::PhysicsLayers::Player)) {
    if (c->gameObject().CompareTag("Player")) ++count;
  }
  return count == HeroCount();
}

// A mob without Health is still listed but has no handler, so it counts in GetMobsCount and never
// triggers OnMobDie.
void RoomPlacer::HookMob(engine::GameObject& mob) {
  HookedMob entry{engine::Ref<engine::GameObject>(&mob), engine::Ref<player::Health>(player::Health::GetHealth(&mob)), 0};
  if (entry.health) {
    entry.handler = entry.health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDie(dead); });
  }
  allMobs_.push_back(entry);
}

// Adds a mob to the list and its death handler only; mobCount_ is left as it was.
void RoomPlacer::AddMobs(engine::GameObject& mob) {
  HookMob(mob);
  engine::Log::Info("AddMobs allMobs " + std::to_string(allMobs_.size()));
  engine::Log::Info("AddMobs mobCount: " + std::to_string(mobCount_));
}

// Returns the mobs actually hooked, which can differ from mobCount_: while a pack of four waits to
// be placed, mobCount_ already includes them and the list does not.
int RoomPlacer::GetMobsCount() const {
  engine::Log::Info("allMobs: " + std::to_string(allMobs_.size()));
  engine::Log::Info("mobCount: " + std::to_string(mobCount_));
  return static_cast<int>(allMobs_.size());
}

std::vector<engine::GameObject*> RoomPlacer::GetAllMobs() const {
  std::vector<engine::GameObject*> list;
  for (const HookedMob& entry : allMobs_) {
    if (entry.mob) list.push_back(entry.mob.get());
  }
  return list;
}

// Turns the cell's middle into world units. A cell at 2 with width 5 gives (2 + 2.5) * 4 = 18. The
// factor scales only the height. Without a cell the room's own position is used.
engine::Vector3 RoomPlacer::CellCenter(float yFactor) const {
  if (!cell_) return transform().position();
  const engine::grid::Rectangle& b = cell_->bounds;
  return engine::Vector3((static_cast<float>(b.X()) + static_cast<float>(b.width()) / 2.0f) * 4.0f,
                         static_cast<float>(b.location.y) * yFactor,
                         (static_cast<float>(b.Z()) + static_cast<float>(b.length()) / 2.0f) * 4.0f);
}

engine::Vector3 RoomPlacer::GetCenterOfRoom() const { return engine::NavMesh::NearestWalkablePoint(CellCenter(4.0f)); }

// Picks one of the eight tiles around the centre. Each offset is -1, 0 or 1, and the loop draws
// again when both are 0, so the portal is not aimed at the centre itself.
engine::Vector3 RoomPlacer::GetMapPortalSpawnPosition() const {
  const engine::Vector3 c = GetCenterOfRoom();
  int dx = 0;
  int dz = 0;
  while (dx == 0 && dz == 0) {
    dx = engine::Random::Range(-1, 2);
    dz = engine::Random::Range(-1, 2);
  }
  return engine::NavMesh::NearestWalkablePoint(engine::Vector3(c.x + 4.0f * static_cast<float>(dx), c.y, c.z + 4.0f * static_cast<float>(dz)));
}

// The overlap queries take half extents. Without a collider the box is one unit in size, far
// smaller than a room.
engine::Vector3 RoomPlacer::HalfBox() const {
  return collider_ ? collider_->size() * 0.5f : engine::Vector3(0.5f);
}

// Only for handlers that take a single string. A room without a network view sends nothing.
template <auto Method>
void RoomPlacer::SendToAll(const std::string& argument) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Method>(realtime::RpcTarget::All, argument);
}

void RoomPlacer::PlaySound(const std::string& soundName) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(soundName);
}

// Keeps the playing sound, because EndMusic and the senders of its RPC act only when roomMusic_ is
// set.
void RoomPlacer::PlayMusic(const std::string& musicName) {
  if (engine::AudioManager::Exists()) roomMusic_ = engine::AudioManager::Get().Play(musicName);
}

void RoomPlacer::EndMusic() {
  if (roomMusic_) StartCoroutine(FadeMusic(roomMusic_));
}

// The sound is removed after 1.5 seconds. It is passed by value, so music started during the wait
// is not the one destroyed, and the test covers a sound that is already gone by then.
engine::Routine RoomPlacer::FadeMusic(engine::Ref<engine::PlayingSound> music) {
  co_await engine::WaitForSeconds{1.5f};
  if (music) engine::Destroy(music->gameObject());
}

void RoomPlacer::UpdateMobCardRPC(bool, const std::string&) {}

// Any client may ask, but only the master creates the spawner. The RPC takes the two arguments in
// the opposite order.
void RoomPlacer::SpawnMobsSpawner(const std::string& templateName, std::int32_t heroViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RoomPlacer::SpawnMopSpawnerRPC>(realtime::RpcTarget::MasterClient, heroViewId, templateName);
  }
}

// Handles a request from any player, so the template name and the hero are both checked before
// anything is created. The room is found from the hero's position and need not be the one that
// received the call.
void RoomPlacer::SpawnMopSpawnerRPC(std::int32_t heroViewId, const std::string& templateName) {
  if (!PlacerIsMaster()) return;
  auto& client = realtime::RealtimeClient::Get();
  if (!mobs::MobsSpawner::IsSpawnerTemplate(templateName)) {
    engine::Log::Error("SpawnMopSpawnerRPC: \"" + templateName + "\" is not a mob spawner; ignored");
    return;
  }
  const realtime::NetworkView* hero = client.FindView(heroViewId);
  if (!hero || !hero->isSentByController()) {
    engine::Log::Error("SpawnMopSpawnerRPC: view " + std::to_string(heroViewId) + " is no hero of the sender; ignored");
    return;
  }
  const RoomsController* registry = engine::Singleton<RoomsController>::Get();
  // A quarter of the world position gives grid units: 18 becomes 4.5, which lies in tile 4.
  const engine::Vector3 at = hero->transform().position() * 0.25f;
  const engine::grid::Cell* cell = registry ? registry->FindCellByPosition(at) : nullptr;
  RoomPlacer* room = cell ? registry->GetRoom(cell->id) : nullptr;
  if (!room) {
    // Without a room there is no fight to force.
    engine::Log::Error("SpawnMopSpawnerRPC: hero " + std::to_string(heroViewId) + " stands in no room; ignored");
    return;
  }
  const engine::Vector3 center = room->CellCenter(4.0f);
  engine::GameObject* go =
      client.InstantiateSceneObject(templateName, engine::Vector3(center.x, 0.0f, center.z), engine::Quaternion(1, 0, 0, 0));
  auto* spawner = go ? go->GetComponent<mobs::MobsSpawner>() : nullptr;
  if (!spawner) return;
  // The spawner is told its room before it starts, as the room is the one whose fight it belongs
  // to.
  spawner->SetRoomPlacer(*room);
  spawner->StartSpawn();
}

void RoomPlacer::OnEndGame(core::EndGameEventArgs* const&) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (roomMusic_ && view) view->RPC<&RoomPlacer::EndMusic>(realtime::RpcTarget::All);
}

}  // namespace dungeon
