#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace mobskills {

// A networked obstacle of the beholder's fight: rises out of the floor with its effect, stands
// lifeTime seconds, sinks with the effect again; the master takes it away 3 s after.
class BeholderObstacle final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kRiseSeconds = 0.1f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kRemoveDelay = 3.0f;

  // Set with the template, before it wakes.
  void Set(std::string fx, engine::GameObject* model, float lifeTime);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  bool standing() const;

 private:
  engine::Routine Stand();
  void ShowFx();

  std::string fx_;
  engine::Ref<engine::GameObject> model_;
  float lifeTime_ = 5;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace mobskills
