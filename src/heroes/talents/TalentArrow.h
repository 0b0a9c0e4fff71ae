#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

namespace heroes {

// An arrow that bobs over what it points at while it is enabled: up by upValue in upTime, back in
// downTime, both easing out, without end.
class TalentArrow final : public engine::Component {
 public:
  static constexpr float kUpTime = 0.5f;
  static constexpr float kDownTime = 1.0f;
  static constexpr float kUpValue = 10.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float startPosY() const { return startPosY_; }

 private:
  engine::Ref<engine::RectTransform> rectTransform_;
  std::shared_ptr<engine::Sequence> sequence_;
  float startPosY_ = 0.0f;
};

}  // namespace heroes
