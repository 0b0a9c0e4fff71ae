#include "src/mobs/RoomMobsManager.h"

#include "engine/Context.h"

namespace mobs {

namespace {
struct MobDieListeners {
  engine::Signal<player::MobHealth*, std::int32_t> signal;
};
}  // namespace

RoomMobsManager& RoomMobsManager::Get() { return engine::ClientStatic<RoomMobsManager>(); }

engine::Signal<player::MobHealth*, std::int32_t>& RoomMobsManager::onMobDie() {
  return engine::ClientStatic<MobDieListeners>().signal;
}

void RoomMobsManager::SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId) {
  onMobDie().Emit(&health, damagerViewId);
}

}  // namespace mobs
