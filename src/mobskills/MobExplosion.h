#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// The mob blows up around itself: each client hurts its own hero within the radius and shows the
// blast. The mob itself is left to its tree.
class MobExplosion final : public engine::Component {
 public:
  // The blast effect goes back to its pool after this long.
  static constexpr float kFxSeconds = 3.0f;
  static void BindMethods(engine::MethodTable& t);

  struct Values {
    std::string explosionFx;
    int damage = 100;
    float radius = 3;
    std::string soundName;
  };
  void SetValues(Values values) { values_ = std::move(values); }

  // Master only.
  void StartExplosion();
  // Receiver.
  void StartMobExplosion(std::int32_t damage);

 private:
  Values values_;
};

}  // namespace mobskills
