#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// Hands the boss's tree, on every client, the effect its explosion cast shows: the mob controller
// shows and hides what the tree holds under kVariable.
class BossExplosionsFx final : public engine::Component {
 public:
  static constexpr const char* kVariable = "castExplosionsFx";

  // Template value: a hidden child of the boss.
  void SetFx(engine::GameObject* fx) { fx_ = fx; }
  engine::GameObject* fx() const { return fx_.get(); }

  void Start() override;

 private:
  engine::Ref<engine::GameObject> fx_;
};

}  // namespace mobskills
