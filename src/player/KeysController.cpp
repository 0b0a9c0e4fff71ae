/*
 * Keeps the key count in the device settings and tells listeners of each change. Additions go
 * through SetAllKeys, so the stored count and the announced one are the same.
 */
#include "src/player/KeysController.h"

#include "engine/DeviceSettings.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/KeysChangeEvent.h"

namespace player {

int KeysController::GetAllKeys() { return engine::DeviceSettings::GetInt(kKeysSetting); }

void KeysController::SetAllKeys(int val) {
  engine::DeviceSettings::SetInt(kKeysSetting, val);
  core::GlobalEventManager::Get().GetEvent<core::KeysChangeEvent>().Publish(val);
}

void KeysController::AddKeys(int count) {
  if (count > 0) SetAllKeys(GetAllKeys() + count);
}

}  // namespace player
