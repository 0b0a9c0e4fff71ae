#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
}

namespace mobai {

// Rings the boss's sphere point with sphereCount spheres, evenly from world forward round, at
// radiusToParent, circling at sphereSpeed degrees a second. Spheres destroyed leave the ring; the
// boss's death takes the rest. Succeeds at once.
class SpawnSpheres : public engine::bt::ActionTask {
 public:
  ~SpawnSpheres() override;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

  std::size_t livingSpheres() const { return spheres_.size(); }

 private:
  void OnSphereDie(player::Health* sphere);
  void OnBossDie();

  engine::bt::SharedString spherePrefab_;
  engine::bt::SharedObject sphereParent_;
  engine::bt::SharedFloat sphereSpeed_;
  engine::bt::SharedFloat radiusToParent_;
  engine::bt::SharedInt sphereCount_;

  engine::Ref<player::Health> bossHealth_;
  std::uint64_t bossDieListener_ = 0;
  engine::Ref<engine::GameObject> point_;
  // Each living sphere's health with its death listener.
  std::vector<std::pair<engine::Ref<player::Health>, std::uint64_t>> spheres_;
};

}  // namespace mobai
