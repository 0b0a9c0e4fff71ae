/*
 * Turns a feature's stored data into behaviour on a mob. The data's kind picks the concrete data
 * type, whose fields are handed to a newly added component, which is then started and returned to
 * the caller. The speed kind takes another path: it changes the mob's stats on the spot and leaves
 * nothing to run or stop later.
 */
#include "src/mobs/MobFeatureApplier.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/stored/BomberFeatureData.h"
#include "src/core/data/stored/DefilerFeatureData.h"
#include "src/core/data/stored/FreezeFeatureData.h"
#include "src/core/data/stored/PlagueFeatureData.h"
#include "src/core/data/stored/ProjectileOnHitFeatureData.h"
#include "src/core/data/stored/ShieldMobFeatureData.h"
#include "src/core/data/stored/SpeedFeatureData.h"
#include "src/core/data/stored/TeleportFeatureData.h"
#include "src/mobs/BomberFeature.h"
#include "src/mobs/DefilerFeature.h"
#include "src/mobs/FreezeFeature.h"
#include "src/mobs/PlagueFeature.h"
#include "src/mobs/ProjectilesOnHitFeature.h"
#include "src/mobs/ShieldFeature.h"
#include "src/mobs/TeleportFeature.h"
#include "src/player/stats/PlayerParams.h"

namespace mobs {

namespace {

// The parameters are set before Run, so the feature already has its values when it starts. They go
// by position, and numbers convert into each other silently: the order in each call below must
// match that feature's SetFeatureParams, or a swapped pair may still compile. The pointer returned
// is to the component on the object.
template <class Feature, class... Params>
MobFeature* AddFeature(engine::GameObject& objectToApply, const Params&... params) {
  auto& feature = objectToApply.AddComponent<Feature>();
  feature.SetFeatureParams(params...);
  feature.Run();
  return &feature;
}

// Returns nullptr on success too, so a caller can't read it as a failure; only the log tells the
// two apart.
MobFeature* ApplySpeed(const core::SpeedFeatureData& data, engine::GameObject& objectToApply) {
  auto* params = objectToApply.GetComponent<player::PlayerParams>();
  if (!params) {
    engine::Log::Error("Speed feature on " + objectToApply.name() + ", which has no stats");
    return nullptr;
  }
  // Multiplies what is already there, so repeated application compounds: from 1, a cdMultCoef of
  // 0.8 gives 0.8, and a second one 0.64.
  params->SetCdCoef(params->cdCoef() * data.cdMultCoef);
  params->speed.AddMultValue(data.mooveMultCoef);
  return nullptr;
}

}  // namespace

MobFeature* MobFeatureApplier::ApplyFeature(const core::MobFeatureData& data, engine::GameObject& objectToApply) {
  using core::MobFeatureKind;
  // The casts below are unchecked: each data class must report the kind of its own type, or the
  // fields are read from the wrong layout. A new kind needs its case here, else it ends at the
  // last return and adds nothing.
  switch (data.kind()) {
    case MobFeatureKind::None:
      return nullptr;
    case MobFeatureKind::Bomber: {
      const auto& d = static_cast<const core::BomberFeatureData&>(data);
      return AddFeature<BomberFeature>(objectToApply, d.prefab, d.cd, d.damage, d.count, d.distance, d.castDelay,
                                       d.radius);
    }
    case MobFeatureKind::Defiler: {
      const auto& d = static_cast<const core::DefilerFeatureData&>(data);
      return AddFeature<DefilerFeature>(objectToApply, d.prefab, d.bombPrefab, d.duration, d.cd, d.damage, d.count,
                                        d.damageDelay);
    }
    case MobFeatureKind::Freeze: {
      const auto& d = static_cast<const core::FreezeFeatureData&>(data);
      return AddFeature<FreezeFeature>(objectToApply, d.prefab, d.duration, d.cd, d.damage, d.count);
    }
    case MobFeatureKind::Plague: {
      const auto& d = static_cast<const core::PlagueFeatureData&>(data);
      return AddFeature<PlagueFeature>(objectToApply, d.prefab, d.duration, d.range, d.damage, d.damageDelay);
    }
    case MobFeatureKind::ProjectileOnHit: {
      const auto& d = static_cast<const core::ProjectileOnHitFeatureData&>(data);
      return AddFeature<ProjectilesOnHitFeature>(objectToApply, d.prefab, d.cd, d.count, d.damage);
    }
    case MobFeatureKind::ShieldMob: {
      const auto& d = static_cast<const core::ShieldMobFeatureData&>(data);
      return AddFeature<ShieldFeature>(objectToApply, d.shieldPrefab, d.duration, d.cd);
    }
    case MobFeatureKind::Speed:
      return ApplySpeed(static_cast<const core::SpeedFeatureData&>(data), objectToApply);
    case MobFeatureKind::Teleport: {
      const auto& d = static_cast<const core::TeleportFeatureData&>(data);
      return AddFeature<TeleportFeature>(objectToApply, d.fx, d.cd, d.distance);
    }
  }
  return nullptr;
}

}  // namespace mobs
