#include "src/backend/services/SDKManager.h"

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace backend {
namespace {
struct SdkManagerSlot {
  engine::Ref<SDKManager> instance;
};
}  // namespace

SDKManager* SDKManager::Get() { return engine::ClientStatic<SdkManagerSlot>().instance.get(); }

void SDKManager::Awake() {
  SdkManagerSlot& slot = engine::ClientStatic<SdkManagerSlot>();
  if (slot.instance) {
    engine::Destroy(gameObject());
    return;
  }
  slot.instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace backend
