/*
 * Keeps Step hooked to the Update phase for its own lifetime, and there advances each registered
 * animator by the frame's delta time.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Context& context) : context_(context) {
  hook_ = context_.AddPhaseHook(FramePhase::Update, [this] { Step(); });
}

AnimatorSystem::~AnimatorSystem() { context_.RemovePhaseHook(hook_); }

AnimatorSystem& AnimatorSystem::Get() { return ClientStatic<AnimatorSystem>(); }

// Adding an animator twice keeps one entry, so it is not advanced twice a frame.
void AnimatorSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator || !r; });
}

void AnimatorSystem::Step() {
  const float dt = Time::deltaTime();
  // Events may enable, disable or destroy animators: walk a copy.
  const std::vector<Ref<Animator>> walk = animators_;
  for (const Ref<Animator>& r : walk) {
    // Tested at each turn, since an earlier animator's events may have disabled or destroyed this
    // one.
    if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(dt);
  }
  // Sweeps the member list, not the copy, so animators added during the walk stay for the next
  // Step.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace engine
