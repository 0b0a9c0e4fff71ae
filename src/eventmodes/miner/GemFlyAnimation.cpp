/*
 * Flies a gem picture to a point in one tween sequence, then reports the arrival and destroys its
 * own object.
 */
#include "src/eventmodes/miner/GemFlyAnimation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void GemFlyAnimation::BindWidgets(engine::WidgetTable& t) { t.Widget("gemImage", &GemFlyAnimation::gemImage_); }

void GemFlyAnimation::SetImage(const std::string& sprite) {
  gemImage_->set_sprite(sprite);
  gemImage_->SetNativeSize();
}

void GemFlyAnimation::PlayAnimation(engine::Vector3 end, std::function<void()> onFinish) {
  onAnimationFinish_ = std::move(onFinish);
  std::shared_ptr<engine::Sequence> flight = engine::Tweens::NewSequence();
  flight->Append(engine::Tweens::Move(transform(), end, kFlyTime));
  // The callback holds a Ref and checks it, so a gem destroyed during the flight is not touched.
  flight->AppendCallback([self = engine::Ref<GemFlyAnimation>(this)] {
    if (GemFlyAnimation* gem = self.get()) gem->Arrive();
  });
  flight->SetLink(gameObject());
}

void GemFlyAnimation::Arrive() {
  // The callback runs first, while this object and the stored function still exist.
  if (onAnimationFinish_) onAnimationFinish_();
  engine::Destroy(gameObject());
}

}  // namespace eventmodes::miner
