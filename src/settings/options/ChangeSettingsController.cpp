/*
 * Subscribes to the language and quality signals of the bl_AllOptionsPro on the same object and
 * publishes a global event for each, so listeners elsewhere need not know the panel.
 */
#include "src/settings/options/ChangeSettingsController.h"

#include "engine/GameObject.h"
#include "engine/ui/Listen.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/LanguageChangeEvent.h"
#include "src/settings/QualityChangeEvent.h"
#include "src/settings/options/bl_AllOptionsPro.h"

namespace settings {

void ChangeSettingsController::Start() {
  auto* settings = gameObject().GetComponent<bl_AllOptionsPro>();
  // Without the options component on this object nothing is subscribed and no events are published
  // from here.
  if (!settings) return;
  engine::Listen(settings->onLanguageChange(), this, &ChangeSettingsController::LanguageChange);
  engine::Listen(settings->onQualityChange(), this, &ChangeSettingsController::QualityChange);
}

void ChangeSettingsController::LanguageChange() {
  core::GlobalEventManager::Get().GetEvent<core::LanguageChangeEvent>().Publish();
}

void ChangeSettingsController::QualityChange() {
  core::GlobalEventManager::Get().GetEvent<core::QualityChangeEvent>().Publish();
}

}  // namespace settings
