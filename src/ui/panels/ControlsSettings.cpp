/*
 * Lets the player pick one of three control types and keeps a label elsewhere in step with the
 * choice. A pick goes to SettingsWindow and into a cached copy, and the label is always written
 * from that copy.
 */
#include "src/ui/panels/ControlsSettings.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void ControlsSettings::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ControlsSettings::uIAnimation_);
  t.Click("Window/Frame/closeButton", &ControlsSettings::Hide);
  t.Click("Window/Frame/fullyFlexibleButton", &ControlsSettings::ChooseFullyFlexible);
  t.Click("Window/Frame/flexibleButton", &ControlsSettings::ChooseFlexible);
  t.Click("Window/Frame/lockedButton", &ControlsSettings::ChooseLocked);
}

void ControlsSettings::Awake() {
  uIAnimation_->HideInstantly();
  // SetButtonText may come before or after this: an earlier label is rewritten here with the
  // loaded type, a later one is written when it is set.
  controlType_ = SettingsWindow::GetControlType();
  UpdateButtonUI();
  // The label holds finished text, not a term, so it has to be written again when the language
  // changes.
  subs_.Add<OnLanguageChangeEvent>(this, &ControlsSettings::UpdateButtonUI);
}

void ControlsSettings::Show() { uIAnimation_->PlayShowAnimation(); }

void ControlsSettings::Hide() { uIAnimation_->PlayHideAnimation(); }

void ControlsSettings::SetButtonText(engine::Text* text) {
  controlsButtonText_ = text;
  UpdateButtonUI();
}

void ControlsSettings::UpdateButtonUI() {
  engine::Text* text = controlsButtonText_.get();
  if (!text) return;
  const char* term = "tkLocked";
  if (controlType_ == static_cast<int>(heroes::ControlType::fullyFlexible)) term = "tkFullyFlexible";
  if (controlType_ == static_cast<int>(heroes::ControlType::flexible)) term = "tkFlexible";
  text->set_text(engine::Localization::Translate(term));
}

// The cached type must change before UpdateButtonUI, which reads the cache and not the stored
// setting.
void ControlsSettings::Choose(heroes::ControlType type) {
  SettingsWindow::SetControllerType(type);
  controlType_ = static_cast<int>(type);
  UpdateButtonUI();
  Hide();
}

}  // namespace ui
