/*
 * Reads the sound's name and the once-only switch, finds the mob's controller on start and hands
 * it the name on update, which succeeds whether or not anything was sent.
 */
#include "src/mobai/cues/PlaySound.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"

namespace mobai {

void PlaySound::Load(engine::bt::TaskReader& reader) {
  reader.Field("soundName", soundName_);
  reader.Field("isPlayOnes", isPlayOnes_);
}

void PlaySound::OnAwake() { isPlayed_ = false; }

void PlaySound::OnStart() {
  if (!mobController_) mobController_ = mobs::MobController::GetMobController(&gameObject());
}

engine::bt::TaskStatus PlaySound::OnUpdate() {
  if (isPlayOnes_ && isPlayed_) return engine::bt::TaskStatus::Success;
  mobs::MobController* controller = mobController_.get();
  if (controller && !soundName_.Value().empty()) controller->PlaySound(soundName_.Value());
  // Set even if no controller or name was there, so that run uses up the single play.
  isPlayed_ = true;
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
