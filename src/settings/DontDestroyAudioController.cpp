#include "src/settings/DontDestroyAudioController.h"

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/World.h"

namespace settings {

void DontDestroyAudioController::DestroyLastManager() {
  engine::Ref<DontDestroyAudioController>& last = engine::Singleton<DontDestroyAudioController>::Remembered();
  if (last) engine::Destroy(last->gameObject());
  last = nullptr;
}

void DontDestroyAudioController::Awake() {
  engine::Ref<DontDestroyAudioController>& current = engine::Singleton<DontDestroyAudioController>::Remembered();
  if (current) return;
  current = this;
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace settings
