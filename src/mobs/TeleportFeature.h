#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that teleports 7 to 12 units beside its target on both axes.
class TeleportFeature final : public MobFeature {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Stores the values.
  void SetFeatureParams(const std::string& prefab, float cd, float distance);

  const std::string& prefab() const { return prefab_; }
  float cd() const { return cd_; }
  float distance() const { return distance_; }
  float currentCd() const { return currentCd_; }

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  void Stop() override;
  // Every client: the mob vanishes and shows at the packed point.
  void Teleport(std::int32_t x, std::int32_t z);

 private:
  engine::Routine Teleporting(engine::Vector3 destination);
  void ShowFx(engine::Vector3 at) const;

  std::string prefab_;
  float cd_ = 0;
  float distance_ = 0;
  float currentCd_ = 0;
  engine::Coroutine teleporting_;
};

}  // namespace mobs
