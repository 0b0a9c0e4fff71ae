#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace social {

// A pooled emoji over a hero: each time it is shown it pops in scale kPops times, then announces
// its end with its owner so the hero hands it back.
class Emoji final : public engine::Component {
 public:
  static constexpr int kPops = 4;
  static constexpr float kPopPeak = 1.5f;
  static constexpr float kHalfPop = 0.2f;  // seconds up to the peak, and as many back

  void set_owner(engine::GameObject* owner) { owner_ = owner; }
  engine::GameObject* owner() const { return owner_.get(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> owner_;
  engine::Vector3 baseScale_{1.0f};
  float shown_ = 0;
  bool ended_ = false;
};

}  // namespace social
