#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// A collected gem's picture flying from the tap to its place in the gems box; gone on arrival.
class GemFlyAnimation final : public engine::Component {
 public:
  static constexpr float kFlyTime = 1.0f;

  static void BindWidgets(engine::WidgetTable& t);

  // The gem at its native size.
  void SetImage(const std::string& sprite);
  // Moves to end (world) in kFlyTime, then calls onFinish (when set) and destroys its object.
  void PlayAnimation(engine::Vector3 end, std::function<void()> onFinish);

  const engine::Image& gemImage() const { return *gemImage_; }

 private:
  void Arrive();

  engine::Ref<engine::Image> gemImage_;
  std::function<void()> onAnimationFinish_;
};

}  // namespace eventmodes::miner
