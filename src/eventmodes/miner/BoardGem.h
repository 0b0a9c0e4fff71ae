#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class BoxCollider;
class Transform;
class Tween;
}  // namespace engine

namespace eventmodes::miner {

// One hidden gem of the board: inert under its cells, then hit by the board's ray and pulsing once
// every cell over it is open.
class BoardGem final : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;

  void SetNumber(int number) { number_ = number; }
  int GetNumber() const { return number_; }

  // The collider the ray hits and the model that pulses; the template sets them.
  void Init(engine::BoxCollider& boxCollider, engine::Transform& model);

  void EnableForCollecting();
  void DisableCollider();
  // Starts the endless pulse unless it already runs.
  void ShowAnimation();

  engine::BoxCollider* boxCollider() const;
  engine::Transform* model() const;
  bool pulsing() const { return sequence_ != nullptr; }

  void OnDestroy() override;

 private:
  engine::Ref<engine::BoxCollider> boxCollider_;
  engine::Ref<engine::Transform> model_;
  std::shared_ptr<engine::Tween> sequence_;
  int number_ = 0;
};

}  // namespace eventmodes::miner
