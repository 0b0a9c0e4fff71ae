#include "src/mobs/RoomMobsManager.h"

#include "engine/Context.h"
#include "src/core/data/DifficultData.h"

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

const core::DifficultData& RoomMobsManager::difficultData() const { return core::DifficultData::Get(); }

}  // namespace mobs
