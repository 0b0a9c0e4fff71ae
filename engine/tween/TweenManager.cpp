/*
 * Keeps the playing tweens and advances them from an Update phase hook that lives as long as the
 * manager. Each tick walks a snapshot and then drops inactive tweens, so a tween added by a
 * callback first moves on the next tick.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::TweenManager(Context& context)
    : context_(context), hook_(context.AddPhaseHook(FramePhase::Update, [this] { Tick(); })) {}

TweenManager::~TweenManager() { context_.RemovePhaseHook(hook_); }

TweenManager& TweenManager::Get() { return ClientStatic<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  // A tween listed twice would advance twice per tick.
  if (tween && std::ranges::find(tweens_, tween) == tweens_.end()) tweens_.push_back(std::move(tween));
}

void TweenManager::Remove(const Tween& tween) {
  std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& t) { return t.get() == &tween; });
}

void TweenManager::KillAll(bool complete) {
  // Completing can run callbacks that change tweens_, so a copy is walked.
  const auto playing = tweens_;
  for (const auto& t : playing) t->Kill(complete);
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::Tick() {
  const TimeState& time = context_.time();
  // Callbacks may start or kill tweens: walk a copy, in storage reused so a frame allocates nothing.
  walking_.assign(tweens_.begin(), tweens_.end());
  for (const auto& t : walking_) t->Advance(t->unscaled() ? time.unscaledDeltaTime : time.deltaTime);
  // Drops the extra references, so finished tweens are not kept alive here; the capacity stays.
  walking_.clear();
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

}  // namespace engine
