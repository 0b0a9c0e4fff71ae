/*
 * Turns a click on a language entry into a stored, current and announced language. The object's
 * name, read in Awake, is the key used for the lookup, the setting and the switch.
 */
#include "src/ui/panels/ChooseLanguageButton.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/LanguageEvents.h"

namespace ui {

void ChooseLanguageButton::BindWidgets(engine::WidgetTable& t) { t.Click("", &ChooseLanguageButton::OnClick); }

void ChooseLanguageButton::Awake() {
  language_ = gameObject().name();
  if (!engine::Localization::HasLanguage(language_)) {
    engine::Log::Error("ChooseLanguageButton: '" + language_ + "' is no known language");
  }
}

void ChooseLanguageButton::OnClick() {
  // Choosing the current language, or a name the localisation does not know, changes nothing and
  // publishes nothing.
  if (language_ == engine::Localization::CurrentLanguage() || !engine::Localization::HasLanguage(language_)) return;
  engine::DeviceSettings::SetString("Language", language_);
  // Setting the language translates every localised text again.
  engine::Localization::SetCurrentLanguage(language_);
  // Published after the switch, because listeners such as ControlsSettings translate inside their
  // handler and would otherwise get the old language.
  core::GlobalEventManager::Get().GetEvent<OnLanguageChangeEvent>().Publish();
}

}  // namespace ui
