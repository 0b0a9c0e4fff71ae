#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A pooled floor spike every client runs alike: its mark warns for damageDelay, then it strikes its
// own client's hero within radius once (bots never), rises out of the floor in appearTime, stands
// lifeTime and goes back to its pool.
class Spike final : public engine::Component {
 public:
  static constexpr float kDepth = 7.0f;

  static void BindMethods(engine::MethodTable& t);

  struct Look {
    float damageDelay = 1;
    float appearTime = 0.2f;
    float radius = 1;
    std::string destroyFx;
  };
  // Template values; the first child is the warning mark, the second the spike.
  void SetLook(Look look) { look_ = std::move(look); }
  // Before Run; owner is the damager.
  void Set(int damage, float lifeTime, engine::GameObject* owner);
  void Run();

  void OnDespawned();

 private:
  engine::Routine Hit();
  engine::GameObject* Alert() const;
  engine::GameObject* Model() const;

  Look look_;
  int damage_ = 0;
  float lifeTime_ = 1;
  engine::Ref<engine::GameObject> owner_;
};

}  // namespace skills
