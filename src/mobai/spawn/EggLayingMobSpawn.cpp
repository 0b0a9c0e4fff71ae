/*
 * Keeps a mob laying hatchlings in timed batches through a coroutine on the game manager. OnStart
 * copies the settings and starts the routine, which shares one State with the task and with the
 * hatchlings' death callbacks. The isRun flag tells OnUpdate whether laying goes on, and
 * curMobCount limits each batch. The owner's death stops the routine, while loss of mastership
 * makes it end itself.
 */
#include "src/mobai/spawn/EggLayingMobSpawn.h"

#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobai/spawn/SpawnMob.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace mobai {

namespace {

// The settings as they were when laying began; later changes to the shared variables do not reach
// a running routine.
struct Batch {
  std::string netObject;
  float period = 1;
  int count = 1;
  int maxMobs = 1;
};

// One hatchling counted in the room and woken at the layer's level; its death frees a place.
void Hatch(engine::GameObject& layer, const Batch& batch, int level, dungeon::RoomPlacer* room,
           const std::shared_ptr<EggLayingMobSpawn::State>& state) {
  // A random turn about the vertical axis puts the egg somewhere on a circle of kSpotDistance
  // around the layer, before the snap to the mesh.
  const engine::Vector3 spot = mobskills::MobSkillCast::SnapToMesh(
      layer.transform().position() +
      engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0) * engine::Vector3(0, 0, EggLayingMobSpawn::kSpotDistance));
  engine::GameObject* mob = nullptr;
  // A failed creation is logged and skipped here, so the exception does not end the whole routine;
  // the count is left alone.
  try {
    mob = realtime::RealtimeClient::Get().InstantiateSceneObject(batch.netObject, spot, layer.transform().rotation());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Egglaying: Mob instantiate exeption: ") + error.what());
    return;
  }
  if (!mob) return;
  if (room) {
    room->AddMobCount(1);
    engine::Log::Info("Egg spawn mobCount = " + std::to_string(room->mobCount()));
    room->AddMobs(*mob);
  }
  SpawnMob::Wake(*mob, level);
  if (player::Health* health = player::Health::GetHealth(mob)) {
    // The callback needs its own subscription id, which exists only after Subscribe returns, so
    // both share this cell and it is filled in afterwards.
    auto listener = std::make_shared<std::uint64_t>(0);
    *listener = health->onDie.Subscribe(
        [state, listener, health = engine::Ref<player::Health>(health)](player::Health*, engine::Vector3) {
          // State is held by shared pointer, so a hatchling may die after the task is gone and
          // still have a valid count to lower.
          --state->curMobCount;
          if (player::Health* h = health.get()) h->onDie.Unsubscribe(*listener);
        });
  }
  ++state->curMobCount;
}

// Parameters are taken by value because the coroutine goes on after the caller's arguments are
// gone. Level and room are read once and hold for all batches.
engine::Routine Hatching(engine::Ref<engine::GameObject> layer, Batch batch, std::shared_ptr<EggLayingMobSpawn::State> state) {
  const engine::GameObject* own = layer.get();
  const mobs::MobController* controller = own ? mobs::MobController::GetMobController(own) : nullptr;
  const int level = controller ? controller->currlevel() : 1;
  dungeon::RoomPlacer* room = dungeon::RoomPlacer::currentRoomPlacer();
  while (state->isRun) {
    // A client that is master no more hatches nothing: the new master's tree takes the laying over.
    if (!realtime::RealtimeClient::Get().isMasterClient()) {
      state->isRun = false;
      co_return;
    }
    // With count 3, maxMobs 4 and three alive, the first hatchling fills the last place and the
    // batch ends early.
    for (int i = 0; i < batch.count && state->curMobCount < batch.maxMobs; ++i) {
      engine::GameObject* go = layer.get();
      // The layer is looked up anew for each hatchling, since it may vanish during the wait
      // between batches.
      if (!go) co_return;
      Hatch(*go, batch, level, room, state);
    }
    co_await engine::WaitForSeconds{batch.period};
  }
}

}  // namespace

EggLayingMobSpawn::~EggLayingMobSpawn() {
  // The callback holds a bare this, so the subscription recorded in dieListener_ is removed with
  // the task. The routine is not stopped here.
  if (player::Health* health = health_.get()) health->onDie.Unsubscribe(dieListener_);
}

void EggLayingMobSpawn::Load(engine::bt::TaskReader& reader) {
  reader.Field("netObject", netObject_);
  reader.Field("spawnTimePeriod", spawnTimePeriod_);
  reader.Field("spawnCount", spawnCount_);
  reader.Field("maxMobsCount", maxMobsCount_);
}

void EggLayingMobSpawn::OnStart() {
  // A task started again while laying goes on keeps the running routine instead of adding a second
  // one.
  if (state_ && state_->isRun) return;
  state_ = std::make_shared<State>();
  health_ = player::Health::GetHealth(&gameObject());
  if (player::Health* health = health_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnOwnerDie(); });
  }
  state_->isRun = true;
  const Batch batch{netObject_.Value(), spawnTimePeriod_.Value(), spawnCount_.Value(), maxMobsCount_.Value()};
  hatching_ = run::GameManager::Get().StartCoroutine(Hatching(engine::Ref<engine::GameObject>(&gameObject()), batch, state_));
}

engine::bt::TaskStatus EggLayingMobSpawn::OnUpdate() {
  return state_ && state_->isRun ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

void EggLayingMobSpawn::OnOwnerDie() {
  if (player::Health* health = health_.get()) health->onDie.Unsubscribe(dieListener_);
  if (hatching_) {
    run::GameManager::Get().StopCoroutine(hatching_);
  } else {
    engine::Log::Error("Egglaying: no hatching routine to stop");
  }
  hatching_ = {};
  // Lets the next OnUpdate report Success, as the stopped routine can no longer clear the flag.
  if (state_) state_->isRun = false;
}

}  // namespace mobai
