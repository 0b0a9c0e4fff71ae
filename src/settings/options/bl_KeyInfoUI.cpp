/*
 * Fills one row with an action's localized description and key name, and passes clicks on its
 * button to the panel that does the rebinding.
 */
#include "src/settings/options/bl_KeyInfoUI.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/settings/options/bl_KeyOptionsUI.h"

namespace settings {

void bl_KeyInfoUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Function", &bl_KeyInfoUI::localize_);
  t.Widget("KeyButton/Key", &bl_KeyInfoUI::KeyText_);
  t.Click("KeyButton", &bl_KeyInfoUI::SetKeyChange);
}

void bl_KeyInfoUI::Init(const bl_KeyInfo& info, bl_KeyOptionsUI& panel) {
  // This is a copy, so a rebinding does not reach it; the panel builds new rows instead.
  cacheInfo_ = info;
  KeyOptions_ = &panel;
  localize_->SetTerm(info.Description);
  KeyText_->set_text(ZiviRedirExtension::GetHotKeyName(info.Key));
}

void bl_KeyInfoUI::SetKeyChange() {
  // A click before Init finds no panel and does nothing.
  if (KeyOptions_) KeyOptions_->SetWaitKeyProcess(cacheInfo_);
}

}  // namespace settings
