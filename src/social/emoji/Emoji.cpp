/*
 * Runs one showing of a pooled emoji as a chain started by enabling it: pop in, animation plays,
 * pop out, end event. The pop-in's callback starts the animator, the animation's end events are
 * counted, and the last one starts the pop-out, whose callback publishes the owner. Both pops
 * share one sequence handle, so the old one is killed before another is made.
 */
#include "src/social/emoji/Emoji.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/emoji/EmojiEvents.h"

namespace social {

void Emoji::BindMethods(engine::MethodTable& t) { t.Method("OnEmojiAnimationEnd", &Emoji::OnEmojiAnimationEnd); }

std::shared_ptr<const engine::AnimatorController> Emoji::Animation() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>("social/EmojiAnimator.json");
  // The empty deleter makes this a non-owning pointer: the loaded asset is not freed when the last
  // copy goes.
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}

void Emoji::Awake() {
  maxScale_ = engine::Vector3(kPopPeak);
  animator_ = GetComponent<engine::Animator>();
}

void Emoji::OnEnable() {
  // The object is reused, so the count, pop, animator and scale left by an earlier showing are
  // reset here.
  playsDone_ = 0;
  StopPop();
  if (engine::Animator* animator = animator_.get()) animator->set_enabled(false);
  transform().set_localScale(engine::Vector3(0.0f));
  pop_ = engine::Tweens::NewSequence();
  pop_->Append(engine::Tweens::Scale(transform(), maxScale_, kHalfPop));
  pop_->Append(engine::Tweens::Scale(transform(), engine::Vector3(1.0f), kHalfPop));
  pop_->AppendCallback([this] { StartAnimation(); });
  pop_->SetLink(transform());
}

void Emoji::OnDisable() {
  StopPop();
  // Dropped so that the next showing can't report the previous hero; the owner therefore has to be
  // set again after a disable.
  owner_ = {};
}

void Emoji::StopPop() {
  if (pop_) pop_->Kill();
  pop_.reset();
}

void Emoji::StartAnimation() {
  engine::Animator* animator = animator_.get();
  if (!animator) return;
  animator->set_enabled(true);
  animator->Play(kPlayState, 0, 0);
}

void Emoji::OnEmojiAnimationEnd() {
  ++playsDone_;
  // With kPlays at 4, the first three ends return here and the fourth goes on to the pop-out.
  if (playsDone_ < kPlays) return;
  if (engine::Animator* animator = animator_.get()) animator->set_enabled(false);
  StopPop();
  transform().set_localScale(engine::Vector3(1.0f));
  pop_ = engine::Tweens::NewSequence();
  pop_->Append(engine::Tweens::Scale(transform(), maxScale_, kHalfPop));
  pop_->Append(engine::Tweens::Scale(transform(), engine::Vector3(0.0f), kHalfPop));
  pop_->AppendCallback([this] { PopOutEnded(); });
  pop_->SetLink(transform());
}

void Emoji::PopOutEnded() {
  // The handle is cleared before publishing, so a handler that disables this emoji finds no pop
  // left to stop.
  pop_.reset();
  core::GlobalEventManager::Get().GetEvent<core::OnEmojiAnimationEndEvent>().Publish(owner_.get());
}

}  // namespace social
