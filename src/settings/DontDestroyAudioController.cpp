#include "src/settings/DontDestroyAudioController.h"

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace settings {
namespace {
struct AudioControllerSlot {
  engine::Ref<DontDestroyAudioController> current;
};
}  // namespace

DontDestroyAudioController* DontDestroyAudioController::current() {
  return engine::ClientStatic<AudioControllerSlot>().current.get();
}

void DontDestroyAudioController::DestroyLastManager() {
  AudioControllerSlot& slot = engine::ClientStatic<AudioControllerSlot>();
  if (DontDestroyAudioController* last = slot.current.get()) engine::Destroy(last->gameObject());
  slot.current = nullptr;
}

void DontDestroyAudioController::Awake() {
  AudioControllerSlot& slot = engine::ClientStatic<AudioControllerSlot>();
  if (slot.current) return;
  slot.current = this;
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace settings
