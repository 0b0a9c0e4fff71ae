#include "src/social/emoji/Emoji.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/emoji/EmojiEvents.h"

namespace social {

void Emoji::Awake() { baseScale_ = transform().localScale(); }

void Emoji::OnEnable() {
  shown_ = 0;
  ended_ = false;
  transform().set_localScale(baseScale_);
}

void Emoji::Update() {
  if (ended_) return;
  shown_ += engine::Time::deltaTime();
  constexpr float kPop = 2 * kHalfPop;
  if (shown_ >= kPops * kPop) {
    ended_ = true;
    transform().set_localScale(baseScale_);
    core::GlobalEventManager::Get().GetEvent<core::OnEmojiAnimationEndEvent>().Publish(owner_.get());
    return;
  }
  const float inPop = std::fmod(shown_, kPop);
  const float rise = inPop < kHalfPop ? inPop / kHalfPop : (kPop - inPop) / kHalfPop;
  transform().set_localScale(baseScale_ * (1.0f + (kPopPeak - 1.0f) * rise));
}

}  // namespace social
