/*
 * Builds a row per binding and runs the wait for a new key. A row's click calls SetWaitKeyProcess,
 * which records the action and opens the wait window; Update then polls the keys each frame until
 * DetectKey accepts one. KeyDetected stores it through bl_Input and rebuilds the rows, while
 * CancelWait drops the request. WaitForKey_ and WaitFunctionKey_ together describe the pending
 * request.
 */
#include "src/settings/options/bl_KeyOptionsUI.h"

#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/settings/options/bl_Input.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/settings/options/bl_KeyInfoUI.h"

namespace settings {

void bl_KeyOptionsUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Rows", &bl_KeyOptionsUI::KeyOptionPanel_);
  t.Widget("WaitKeyWindow", &bl_KeyOptionsUI::WaitKeyWindowUI_);
  t.Widget("WaitKeyWindow/Text", &bl_KeyOptionsUI::WaitKeyText_);
  t.Click("WaitKeyWindow/Cancel", &bl_KeyOptionsUI::CancelWait);
}

void bl_KeyOptionsUI::Start() {
  InstanceKeysUI();
  WaitKeyWindowUI_->SetActive(false);
}

void bl_KeyOptionsUI::Update() {
  if (WaitForKey_ && m_InterectableKey_) DetectKey();
}

void bl_KeyOptionsUI::InstanceKeysUI() {
  const bl_Input* input = bl_Input::Instance();
  if (!input) return;
  for (const bl_KeyInfo& info : input->AllKeys()) {
    engine::GameObject* row = engine::Layouts::Instantiate(kRowLayout, &KeyOptionPanel_->transform());
    auto* ui = row ? row->GetComponent<bl_KeyInfoUI>() : nullptr;
    if (!ui) continue;
    ui->Init(info, *this);
    row->set_name(info.Function);
    cacheKeysInfoUI_.emplace_back(ui);
  }
}

void bl_KeyOptionsUI::ClearList() {
  engine::UiBuilder::Clear(KeyOptionPanel_->transform());
  cacheKeysInfoUI_.clear();
}

void bl_KeyOptionsUI::DetectKey() {
  const bl_Input* input = bl_Input::Instance();
  if (!input || !WaitFunctionKey_) return;
  for (engine::KeyCode key : engine::AllKeyCodes()) {
    if (!engine::Input::GetKey(key)) continue;
    // A key bound elsewhere is refused with a message, but the scan goes on, so another key held
    // in the same frame can still be taken. The action's own key is let through: if it is on
    // Space, pressing Space stores Space again and closes the window.
    if (DetectIfKeyIsUse_ && input->isKeyUsed(key) && key != WaitFunctionKey_->Key) {
      WaitKeyText_->set_text(engine::Format(engine::Localization::Translate("tkKeyAlreadyUsed"),
                                            ZiviRedirExtension::GetHotKeyName(key),
                                            engine::Localization::Translate(WaitFunctionKey_->Description)));
      continue;
    }
    KeyDetected(key);
    WaitForKey_ = false;
    return;
  }
}

void bl_KeyOptionsUI::KeyDetected(engine::KeyCode key) {
  if (!WaitFunctionKey_) {
    engine::Log::Error("Empty function waiting");
    return;
  }
  bl_Input* input = bl_Input::Instance();
  if (!input || !input->SetKey(WaitFunctionKey_->Function, key)) return;
  // InstanceKeysUI only appends, so the old rows must go first; the new ones then show the changed
  // key.
  ClearList();
  InstanceKeysUI();
  WaitFunctionKey_.reset();
  WaitKeyWindowUI_->SetActive(false);
}

void bl_KeyOptionsUI::SetWaitKeyProcess(const bl_KeyInfo& info) {
  if (WaitForKey_) return;
  // A copy is needed because info belongs to a row, and KeyDetected clears the rows while the
  // request is still set.
  WaitFunctionKey_ = info;
  WaitForKey_ = true;
  WaitKeyText_->set_text(
      engine::Format(engine::Localization::Translate("tkPressKeyFor"), engine::Localization::Translate(info.Description)));
  WaitKeyWindowUI_->SetActive(true);
}

void bl_KeyOptionsUI::CancelWait() {
  WaitFunctionKey_.reset();
  WaitForKey_ = false;
  WaitKeyWindowUI_->SetActive(false);
  // Cancelling also lifts a block set through set_InteractableKey(false), which keeps Update from
  // polling.
  m_InterectableKey_ = true;
}

}  // namespace settings
