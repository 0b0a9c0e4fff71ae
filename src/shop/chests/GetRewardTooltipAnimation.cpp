/*
 * Runs the tooltip of a ready reward as chained tween sequences, where the callback at the end of
 * one starts the next stage. Playing leads from the big tooltip's pop through a pause to the
 * icon's shake; hiding the big tooltip leads to the small one's pop and then to the same shake.
 * Taking the reward shrinks both tooltips and ends by publishing the event for the reward window.
 * Tooltip tweens live in tweens_, while the endless icon loop is held apart and has to be stopped
 * on its own.
 */
#include "src/shop/chests/GetRewardTooltipAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"

namespace shop {

void GetRewardTooltipAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("tooltip", &GetRewardTooltipAnimation::tooltipRect_);
  t.Widget("smallTooltip", &GetRewardTooltipAnimation::smallTooltip_);
}

void GetRewardTooltipAnimation::OnDestroy() {
  // The icon loop is not in tweens_, so KillAll alone would leave it; the callbacks in tweens_
  // capture this and must not outlive it.
  StopIcon();
  tweens_.KillAll();
}

// Only appends, so the caller decides what follows. With the defaults the tooltip grows to 1.15 in
// 0.1 s and settles at 1 in 0.05 s.
void GetRewardTooltipAnimation::Pop(engine::Sequence& sequence, engine::RectTransform& tooltip) {
  sequence.Append(engine::Tweens::Scale(tooltip, maxScale_, startScaleTime_));
  sequence.Append(engine::Tweens::Scale(tooltip, engine::Vector3(1), toNormalScaleTime_));
}

void GetRewardTooltipAnimation::PlayGetRewardAnimation(engine::RectTransform* icon) {
  tweens_.KillAll();
  StopIcon();
  iconRect_ = icon;
  if (icon) icon->gameObject().SetActive(true);
  for (engine::RectTransform* tooltip : {tooltipRect_.get(), smallTooltip_.get()}) {
    if (tooltip) tooltip->set_localScale(startScale_);
  }
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (tooltipRect_) Pop(*sequence, *tooltipRect_);
  // By default the shake starts 0.1 + 0.05 + 2.0 = 2.15 s after the call, or after 2.0 s when
  // there is no big tooltip.
  sequence->AppendInterval(showTime_);
  sequence->AppendCallback([this] { PlayIconAnimation(); });
}

void GetRewardTooltipAnimation::HideBigTooltip() {
  if (tooltipRect_) tweens_.Add(engine::Tweens::Scale(*tooltipRect_, 0.0f, startScaleTime_));
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  // The pause equals the shrink time, so the small tooltip starts to pop as the big one reaches
  // zero.
  sequence->AppendInterval(startScaleTime_);
  sequence->AppendCallback([this] { ShowSmallTooltip(); });
}

void GetRewardTooltipAnimation::ShowSmallTooltip() {
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (smallTooltip_) Pop(*sequence, *smallTooltip_);
  sequence->AppendCallback([this] { PlayIconAnimation(); });
}

void GetRewardTooltipAnimation::PlayIconAnimation() {
  StopIcon();
  engine::RectTransform* icon = iconRect_.get();
  if (!icon) return;
  iconLoop_ = engine::Tweens::NewSequence();
  iconLoop_->Append(std::make_shared<engine::ShakeTween>(
      [icon] { return icon->localEulerAngles(); }, [icon](engine::Vector3 v) { icon->set_localEulerAngles(v); }, 0.5f,
      engine::Vector3(0, 0, strength_), vibratio_, randomless_, fadeOut_, ++shakes_));
  // Brings the icon upright before the pause; one round lasts 0.5 + 0.2 + 0.2 = 0.9 s.
  iconLoop_->Append(engine::Tweens::LocalRotate(*icon, engine::Vector3(0), 0.2f));
  iconLoop_->AppendInterval(0.2f);
  iconLoop_->SetLoops(-1);
  // The shake's lambdas hold a bare icon pointer, so the loop is linked to the icon's object.
  iconLoop_->SetLink(icon->gameObject());
}

void GetRewardTooltipAnimation::StopIcon() {
  if (iconLoop_ && iconLoop_->IsActive()) iconLoop_->Kill();
  iconLoop_.reset();
}

void GetRewardTooltipAnimation::GetRewardAnimation() {
  // Cancels a shake that is still waiting to start, but a running one goes on until OnEnd.
  tweens_.KillAll();
  if (smallTooltip_) tweens_.Add(engine::Tweens::Scale(*smallTooltip_, 0.0f, startScaleTime_));
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (tooltipRect_) sequence->Append(engine::Tweens::Scale(*tooltipRect_, 0.0f, startScaleTime_));
  sequence->AppendInterval(0.1f);
  sequence->AppendCallback([this] { OnEnd(); });
}

void GetRewardTooltipAnimation::OnEnd() {
  StopIcon();
  // Undoes the shrink to zero; the big tooltip stays at zero until the next
  // PlayGetRewardAnimation.
  if (smallTooltip_) smallTooltip_->set_localScale(engine::Vector3(1));
  core::GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

}  // namespace shop
