#include "src/ui/SettingsWindow.h"

#include "engine/DeviceSettings.h"
#include "engine/audio/AudioManager.h"
#include "src/settings/options/AllOptionsKeyPro.h"

namespace ui {

bool SettingsWindow::SFXStateOn() { return engine::DeviceSettings::GetInt("SFX", 1) != 0; }

void SettingsWindow::SetSFXState(bool on) {
  engine::DeviceSettings::SetInt("SFX", on ? 1 : 0);
  if (!engine::AudioManager::Exists()) return;
  const float volume = on ? engine::DeviceSettings::GetFloat(settings::AllOptionsKeyPro::SoundVolumen, 1) : 0.0f;
  engine::AudioManager::Get().SetCategoryVolume("sounds", volume);
}

}  // namespace ui
