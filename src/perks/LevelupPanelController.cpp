#include "src/perks/LevelupPanelController.h"

#include <algorithm>
#include <utility>

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "src/core/data/LevelUpEffect.h"

namespace perks {
namespace {

struct LevelupPools {
  LevelupPanelController::Entries levelUpEffects;
  LevelupPanelController::Entries newbieEffects;
  LevelupPanelController::Entries applyedEffects;
};

LevelupPools& Pools() { return engine::ClientStatic<LevelupPools>(); }

void RemoveFirstWithStats(LevelupPanelController::Entries& pool, const effects::GameEffect* effect) {
  const auto it = std::find_if(pool.begin(), pool.end(), [&](const core::LevelUpEffect* e) { return e->stats == effect; });
  if (it != pool.end()) pool.erase(it);
}

}  // namespace

const LevelupPanelController::Entries& LevelupPanelController::levelUpEffects() { return Pools().levelUpEffects; }
const LevelupPanelController::Entries& LevelupPanelController::newbieEffects() { return Pools().newbieEffects; }
const LevelupPanelController::Entries& LevelupPanelController::applyedEffects() { return Pools().applyedEffects; }

void LevelupPanelController::SetPools(Entries levelUpEffects, Entries newbieEffects) {
  LevelupPools& pools = Pools();
  pools.levelUpEffects = std::move(levelUpEffects);
  pools.newbieEffects = std::move(newbieEffects);
}

void LevelupPanelController::Awake() { engine::Singleton<LevelupPanelController>::Remembered() = this; }

void LevelupPanelController::AddStartEffect(const effects::GameEffect* effect) {
  LevelupPools& pools = Pools();
  const auto it = std::find_if(pools.levelUpEffects.begin(), pools.levelUpEffects.end(),
                               [&](const core::LevelUpEffect* e) { return e->stats == effect; });
  if (it == pools.levelUpEffects.end()) return;
  pools.applyedEffects.push_back(*it);
  RemoveFirstWithStats(pools.levelUpEffects, effect);
  RemoveFirstWithStats(pools.newbieEffects, effect);
}

}  // namespace perks
