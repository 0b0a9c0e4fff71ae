/*
 * Builds the banner's whole pass as one tween sequence with fixed times, after putting the banner
 * at its folded start position.
 */
#include "src/ui/widgets/BannerSlide.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace ui {

std::shared_ptr<engine::Sequence> BannerSlide::Play(engine::GameObject& banner, std::function<void()> onDone) {
  auto& rect = *banner.GetComponent<engine::RectTransform>();
  rect.set_anchoredPosition(engine::Vector2(-kOutX, rect.anchoredPosition().y));
  const engine::Vector3 scale = rect.localScale();
  rect.set_localScale(engine::Vector3(kFoldedScale, scale.y, scale.z));
  std::shared_ptr<engine::Sequence> slide = engine::Tweens::NewSequence();
  // The x position goes from -430 to 50 by 0.2 s and to 0 by 0.5 s, rests until 3.5 s, backs to
  // -50 by 3.7 s and leaves to 430 by 3.9 s. That end is kDuration, so changed times must keep the
  // two together.
  slide->Insert(0, engine::UiTweens::AnchorPosX(rect, 50, 0.2f));
  slide->Insert(0, engine::Tweens::ScaleX(rect, 1, 0.2f));
  slide->Insert(0.2f, engine::UiTweens::AnchorPosX(rect, 0, 0.3f));
  slide->Insert(3.5f, engine::UiTweens::AnchorPosX(rect, -50, 0.2f));
  slide->Insert(3.7f, engine::UiTweens::AnchorPosX(rect, kOutX, 0.2f));
  slide->Insert(3.7f, engine::Tweens::ScaleX(rect, kFoldedScale, 0.2f));
  slide->InsertCallback(kDuration, std::move(onDone));
  slide->SetLink(banner);
  return slide;
}

}  // namespace ui
