/*
 * Subscribes from Start to OnDestroy and turns each sound event into a play call at this object's
 * transform; an event with null arguments is ignored.
 */
#include "src/settings/audio/SoundInstanceController.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/settings/SoundInstanceEvent.h"

namespace settings {

void SoundInstanceController::Start() { subs_.Add<core::SoundInstanceEvent>(this, &SoundInstanceController::InstanceSound); }

void SoundInstanceController::OnDestroy() { subs_.Clear(); }

void SoundInstanceController::InstanceSound(core::SoundInstanceEventArgs* const& args) {
  if (args) engine::AudioManager::Get().Play(args->soundName, &transform());
}

}  // namespace settings
