#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that raises a shield every cd seconds: the mob takes no damage for duration.
class ShieldFeature final : public MobFeature {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Stores the values.
  void SetFeatureParams(const std::string& prefab, float duration, float cd);

  const std::string& prefab() const { return prefab_; }
  float duration() const { return duration_; }
  float cd() const { return cd_; }
  float currentCd() const { return currentCd_; }

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  void Stop() override;
  // Every client: the mob turns immortal under its shield.
  void ActiveShieldFeature();

 private:
  engine::Routine Disabling();
  void Lower();

  std::string prefab_;
  float duration_ = 3;
  float cd_ = 10;
  float currentCd_ = 0;
  engine::Coroutine disabling_;
  engine::Ref<engine::GameObject> shield_;
};

}  // namespace mobs
