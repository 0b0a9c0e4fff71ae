/*
 * Listens to the obelisk's animation events and plays a rise or sink sound only if that direction
 * was armed beforehand. Playing also starts a coroutine that adds the stand sound after the given
 * delay. A start clears its flag, so the next one is silent until armed again.
 */
#include "src/run/hub/ObeliskSounder.h"

#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "src/dungeon/objects/ObeliskAnimationEvents.h"

namespace run {

namespace {
constexpr float kRiseStandDelay = 1.3f;
constexpr float kSinkStandDelay = 2.4f;
}  // namespace

void ObeliskSounder::SetAnimationEvents(dungeon::ObeliskAnimationEvents* events) {
  // Drops the handlers on the previous source first, or it would go on calling this component.
  Unhook();
  events_ = events;
  if (!events) return;
  upId_ = events->onObeliskStartsUp().Subscribe([this] {
    if (!riseArmed_) return;
    riseArmed_ = false;
    Play(obeliskUpSoundName, kRiseStandDelay);
  });
  downId_ = events->onObeliskStartsDown().Subscribe([this] {
    if (!sinkArmed_) return;
    sinkArmed_ = false;
    Play(obeliskDownSoundName, kSinkStandDelay);
  });
}

void ObeliskSounder::Unhook() {
  if (!events_) return;
  events_->onObeliskStartsUp().Unsubscribe(upId_);
  events_->onObeliskStartsDown().Unsubscribe(downId_);
  events_ = nullptr;
}

// The handlers hold a bare this, so they must be gone before the component is.
void ObeliskSounder::OnDestroy() { Unhook(); }

void ObeliskSounder::Play(const std::string& name, float standDelay) {
  engine::AudioManager::Get().PlayAt(name, transform().position());
  StartCoroutine(PlayStand(standDelay));
}

engine::Routine ObeliskSounder::PlayStand(float delay) {
  co_await engine::WaitForSeconds{delay};
  engine::AudioManager::Get().PlayAt(obeliskStandSoundName, transform().position());
}

}  // namespace run
