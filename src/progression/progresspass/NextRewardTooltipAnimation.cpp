/*
 * Runs the tooltip stages as a chain of tween sequences, each ending in a callback that starts the
 * next: PlayAppearAnimation leads to HideBigTooltip, which leads to ShowSmallTooltip.
 * GetRewardAnimation cuts into that chain and ends in OnEnd, which publishes the open event. Each
 * tween and sequence is held in tweens_, so one KillAll drops whichever stage is pending, which
 * also keeps callbacks from reaching a destroyed component.
 */
#include "src/progression/progresspass/NextRewardTooltipAnimation.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"

namespace progression {

namespace {
constexpr float kOpenDelay = 0.1f;
}

void NextRewardTooltipAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("animation/tooltip", &NextRewardTooltipAnimation::tooltipRect_);
  t.Widget("animation/smallTooltip", &NextRewardTooltipAnimation::smallTooltip_);
}

void NextRewardTooltipAnimation::OnDestroy() { tweens_.KillAll(); }

void NextRewardTooltipAnimation::Pop(engine::Sequence& sequence, engine::RectTransform& tooltip) {
  sequence.Append(engine::Tweens::Scale(tooltip, maxScale_, startScaleTime_));
  sequence.Append(engine::Tweens::Scale(tooltip, engine::Vector3(1), toNormalScaleTime_));
}

void NextRewardTooltipAnimation::PlayAppearAnimation(engine::RectTransform* icon) {
  // A replay must first drop the earlier run, or its pending callback would shrink the big tooltip
  // in the middle of this one.
  tweens_.KillAll();
  iconRect_ = icon;
  if (icon) icon->gameObject().SetActive(false);
  for (engine::RectTransform* tooltip : {tooltipRect_.get(), smallTooltip_.get()}) {
    if (tooltip) tooltip->set_localScale(startScale_);
  }
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (tooltipRect_) Pop(*sequence, *tooltipRect_);
  // With the default times the pop takes 0.1 + 0.05 s and the stay 2 s, so the hide starts at 2.15
  // s.
  sequence->AppendInterval(showTime_);
  sequence->AppendCallback([this] { HideBigTooltip(); });
}

void NextRewardTooltipAnimation::HideBigTooltip() {
  if (tooltipRect_) tweens_.Add(engine::Tweens::Scale(*tooltipRect_, 0.0f, startScaleTime_));
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  // The wait equals the shrink time, so the small tooltip pops just as the big one is gone. It
  // runs without a big tooltip too, since the icon still has to be revealed.
  sequence->AppendInterval(startScaleTime_);
  sequence->AppendCallback([this] { ShowSmallTooltip(); });
}

void NextRewardTooltipAnimation::ShowSmallTooltip() {
  if (engine::RectTransform* icon = iconRect_.get()) icon->gameObject().SetActive(true);
  if (!smallTooltip_) return;
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  Pop(*sequence, *smallTooltip_);
}

void NextRewardTooltipAnimation::GetRewardAnimation() {
  // A press during the appear ends it: the small tooltip must not pop again behind the window.
  tweens_.KillAll();
  if (smallTooltip_) tweens_.Add(engine::Tweens::Scale(*smallTooltip_, 0.0f, startScaleTime_));
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (tooltipRect_) {
    sequence->Append(engine::Tweens::Scale(*tooltipRect_, 0.0f, startScaleTime_));
  } else {
    // Stands in for the missing shrink, so the event still comes after 0.1 + 0.1 = 0.2 s by
    // default.
    sequence->AppendInterval(startScaleTime_);
  }
  sequence->AppendInterval(kOpenDelay);
  sequence->AppendCallback([this] { OnEnd(); });
}

void NextRewardTooltipAnimation::OnEnd() {
  // The press shrank it to zero; without this reset it would stay invisible. The big tooltip is
  // left at zero.
  if (smallTooltip_) smallTooltip_->set_localScale(engine::Vector3(1));
  core::GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

}  // namespace progression
