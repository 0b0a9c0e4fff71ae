/*
 * Holds the client's current graphics settings in one shared state and announces each change with
 * an event. The component waits for a device score and lets the first one pick a preset from the
 * configuration. The static setters replace the settings at any time. Each path stores the new
 * values before publishing, because the event carries no data and listeners have to read the
 * settings back.
 */
#include "src/settings/GameQualityController.h"

#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/render/QualitySettings.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/quality/GameQualityConfig.h"
#include "src/settings/quality/OnDeviceRatingGotEvent.h"
#include "src/ui/SettingsWindow.h"

namespace settings {
namespace {

// This client's current settings and whether its device score has come.
struct QualityState {
  // Empty until something is read or set. The first read fills it with the configuration's first
  // entry, which therefore has to exist.
  std::optional<GameQualitySettings> current;
  bool scored = false;

  GameQualitySettings& Current() {
    if (!current) current = GameQualityConfig::Get().settings.front();
    return *current;
  }
};

// The state lives apart from the component, so the static functions work even when no controller
// has woken yet.
QualityState& CurrentQualityState() { return engine::Singleton<QualityState>::Get(); }

const char* TrueFalse(bool on) { return on ? "True" : "False"; }

void PublishQualityChange() { core::GlobalEventManager::Get().GetEvent<OnGameQualityChangeEvent>().Publish(); }

// Everything but minScore, which stays 0 in the current settings.
GameQualitySettings WithoutThreshold(const GameQualitySettings& preset) {
  GameQualitySettings copy = preset;
  copy.minScore = 0;
  return copy;
}

// Sets the frame rate even if the player chose one, unlike the device score. It does not mark the
// score as received, so a first score arriving later replaces this preset.
void ApplyCheatPreset(const GameQualitySettings& preset) {
  CurrentQualityState().current = preset;
  ui::SettingsWindow::SetFPS(preset.defaultFPS);
  engine::QualitySettings::SetQualityLevel(static_cast<int>(preset.qualityLevel));
  PublishQualityChange();
}

}  // namespace

// The reference points into the shared state, so its contents change with the next set; copy it to
// keep a snapshot.
const GameQualitySettings& GameQualityController::settings() { return CurrentQualityState().Current(); }

// Only stores and announces. The frame rate and the engine's quality level stay as they are,
// unlike with the presets.
void GameQualityController::SetSettings(const GameQualitySettings& settings) {
  CurrentQualityState().current = settings;
  PublishQualityChange();
}

void GameQualityController::Awake() {
  // A second controller stops here without subscribing, so one score is not handled twice.
  if (!engine::Singleton<GameQualityController>::KeepFirst(*this)) return;
  subs_.Add<OnDeviceRatingGotEvent>(this, &GameQualityController::OnDeviceRatingGot);
}

void GameQualityController::OnDeviceRatingGot(const float& score) {
  QualityState& state = CurrentQualityState();
  // Only the first score counts; a later one would overwrite settings changed since.
  if (state.scored) return;
  state.scored = true;
  // The function returns a temporary, and binding it to this const reference keeps it alive to the
  // end of the method.
  const GameQualitySettings& chosen = WithoutThreshold(GameQualityConfig::Get().Choose(score));
  state.current = chosen;
  // A frame rate the player chose (or an earlier launch stored) stays.
  if (!engine::DeviceSettings::HasKey("FPSmax")) ui::SettingsWindow::SetFPS(chosen.defaultFPS);
  engine::QualitySettings::SetQualityLevel(static_cast<int>(chosen.qualityLevel));
  engine::Log::Info(engine::Format("Get quality settings \n Device score: {0}\n\n", score) +
                    "projectileFxQuality: " + Name(chosen.projectileFxQuality) +
                    "\nprojectileExplosionFxQuality: " + Name(chosen.projectileExplosionFxQuality) +
                    "\nfxQuality: " + Name(chosen.fxQuality) + "\nqualityLevel: " + Name(chosen.qualityLevel) +
                    "\nisCastFxsOn: " + TrueFalse(chosen.isCastFxsOn) + "\nisDeathFxsOn: " + TrueFalse(chosen.isDeathFxsOn) +
                    "\nisFootDustOn: " + TrueFalse(chosen.isFootDustOn) + "\nisSpawnFxsOn: " + TrueFalse(chosen.isSpawnFxsOn) +
                    "\nisShadowsOn: " + TrueFalse(chosen.isShadowsOn) + "\nisChangingFPSOn: " + TrueFalse(chosen.isChangingFPSOn) +
                    "\ndefaultFPS: " + std::to_string(chosen.defaultFPS));
  // Switches made before the score re-read the launch's settings.
  PublishQualityChange();
}

// Fields not named here keep the defaults of GameQualitySettings, so changing those defaults also
// changes this preset.
void GameQualityController::SetHighQuality() {
  GameQualitySettings high;
  high.qualityLevel = QualityLevel::Good;
  high.defaultFPS = 60;
  ApplyCheatPreset(high);
}

void GameQualityController::SetLowQuality() {
  GameQualitySettings low;
  low.projectileFxQuality = ProjectileFxQuality::lowQuality;
  low.projectileExplosionFxQuality = ProjectileExplosionFxQuality::lowQuality;
  low.fxQuality = OtherFxQuality::lowQuality;
  low.qualityLevel = QualityLevel::Fast;
  // The chained assignment sets all five switches to false.
  low.isShadowsOn = low.isCastFxsOn = low.isSpawnFxsOn = low.isDeathFxsOn = low.isFootDustOn = false;
  low.isChangingFPSOn = false;
  low.defaultFPS = 30;
  ApplyCheatPreset(low);
}

}  // namespace settings
