/*
 * Reads and writes the developer switch directly in the device settings, without a cached copy.
 */
#include "src/devtools/DeveloperSetting.h"

#include "engine/DeviceSettings.h"

namespace devtools {

bool DeveloperSetting::IsOn() { return engine::DeviceSettings::GetInt(kKey, 0) == 1; }

void DeveloperSetting::Set(bool on) { engine::DeviceSettings::SetInt(kKey, on ? 1 : 0); }

}  // namespace devtools
