#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobskills/MobBombData.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A pooled bomb every client runs alike: it goes off duration seconds after Run, hurting its own
// hero (and the master's bots) within its radius.
class TimeBomb final : public engine::Component {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template.
  void SetLook(std::string explosionFx, float radius) {
    explosionFx_ = std::move(explosionFx);
    radius_ = radius;
  }
  // Before Run; owner is the damager.
  void Set(int damage, float duration, engine::GameObject* owner);
  // Without an own hero the bomb goes back to its pool at once.
  void Run();
  float radius() const { return radius_; }

  void OnDestroy() override;
  void OnDespawned();

 private:
  engine::Routine Timer();
  void Unlist();

  std::string explosionFx_;
  float radius_ = 2.8f;
  int damage_ = 0;
  float duration_ = 0;
  engine::Ref<engine::GameObject> owner_;
  mobskills::MobBombData bombData_;
};

}  // namespace skills
