#include "src/ui/SettingsWindowController.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/Listen.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace ui {

void SettingsWindowController::Awake() {
  auto* options = GetComponent<settings::bl_AllOptionsPro>();
  if (!options) {
    engine::Log::Error("SettingsWindowController: no options menu on its object");
    return;
  }
  engine::Listen(options->onShowChange(), this, &SettingsWindowController::OnShowChange);
}

void SettingsWindowController::OnShowChange(bool shown) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    if (shown) {
      hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
    } else {
      hud->RemoveOpenWindow();
    }
  }
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) {
    if (shown) {
      effects->Open();
    } else {
      effects->Close();
    }
  }
  StartCoroutine(AnnounceMenuActive(shown));
}

engine::Routine SettingsWindowController::AnnounceMenuActive(bool active) {
  co_await engine::NextFrame{};
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(active);
}

}  // namespace ui
