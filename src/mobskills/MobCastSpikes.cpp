/*
 * Raises floor spikes at random spots around a boss arena's centre. CastSpikes draws the spots
 * once and sends them as two parallel lists of packed coordinates; SpawnSpikesRPC rebuilds the
 * points and takes one pooled spike for each. The randomness stays on the sending side, so
 * receivers needn't share a seed.
 */
#include "src/mobskills/MobCastSpikes.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/Spike.h"

namespace mobskills {

void MobCastSpikes::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnSpikesRPC", &MobCastSpikes::SpawnSpikesRPC, engine::Sender::Owner());
}

void MobCastSpikes::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastSpikes::CastSpikes() {
  auto* view = GetComponent<realtime::NetworkView>();
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  if (!view || !arena) return;
  const engine::Vector3 center = arena->GetCenterPointPosition();
  const float reach = values_.maxDistance;
  std::vector<std::int32_t> x;
  std::vector<std::int32_t> z;
  for (int i = 0; i < values_.count; ++i) {
    // The two axes are drawn separately, so the spots fill a square, not a circle: with a reach of
    // 10 a corner lies about 14.1 from the centre.
    const float dx = engine::Random::Range(-reach, reach);
    const float dz = engine::Random::Range(-reach, reach);
    x.push_back(MobSkillCast::Pack(center.x + dx));
    z.push_back(MobSkillCast::Pack(center.z + dz));
  }
  view->RPC<&MobCastSpikes::SpawnSpikesRPC>(realtime::RpcTarget::All, x, z);
}

void MobCastSpikes::SpawnSpikesRPC(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions) {
  // Only x and z travel; the height is the same constant for all spikes.
  for (const engine::Vector3& at : MobSkillCast::UnpackPoints(xPositions, zPositions, kSpikeHeight, "SpawnSpikesRPC")) {
    engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, at, engine::Quaternion(1, 0, 0, 0));
    auto* spike = go ? go->GetComponent<skills::Spike>() : nullptr;
    // The prefab is the same for the whole list, so one failure ends the loop instead of logging
    // an error per point. An object without the component goes back to the pool first.
    if (!spike) {
      engine::Log::Error("MobCastSpikes: \"" + values_.prefab + "\" makes no spike");
      if (go) core::PoolsManager::Despawn(go);
      return;
    }
    // Damage, duration and owner must be in place before Run starts the spike.
    spike->Set(values_.damage, values_.duration, &gameObject());
    spike->Run();
  }
}

}  // namespace mobskills
