/*
 * Steps through one dialogue's sentences in a shared window. StartDialogue checks the request,
 * stores the data with its position and shows the first sentence; each continue click advances
 * until Hide closes the window and runs the end callback. OnShown and OnHidden form a pair: the
 * HUD's window count, the screen effect and the gamepad layer taken in one are given back in the
 * other. The data is held by pointer, so it must outlive the dialogue.
 */
#include "src/ui/DialogueWindowController.h"

#include <cstddef>
#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/DialogueData.h"
#include "src/hud/HUDManager.h"
#include "src/ui/gamepad/DialogueWindowGamepadController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace ui {

void DialogueWindowController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("dialogueWindow", &DialogueWindowController::window_);
  t.Widget("dialogueWindow/characterIcon", &DialogueWindowController::characterIcon_);
  t.Widget("dialogueWindow/sentence", &DialogueWindowController::sentenceText_);
  t.Widget("dialogueWindow/continueButton/text", &DialogueWindowController::buttonText_);
  t.Widget("dialogueWindow", &DialogueWindowController::gamepadController_);
  t.Click("dialogueWindow/continueButton", &DialogueWindowController::OnContinueClick);
}

DialogueWindowController* DialogueWindowController::Get() { return engine::Singleton<DialogueWindowController>::Get(); }

// Also false when no window widget was bound, which makes Hide and OnContinueClick do nothing.
bool DialogueWindowController::isShown() const { return window_ && window_->activeSelf(); }

void DialogueWindowController::StartDialogue(const core::DialogueData& data, int dialogIndex,
                                             std::function<void()> onDialogueEnd) {
  // Both checks come before any state changes, so a refused request leaves a running dialogue and
  // its callback as they were.
  if (dialogIndex < 0 || static_cast<std::size_t>(dialogIndex) >= data.dialogues.size()) {
    engine::Log::Error("DialogueWindowController: no dialogue " + std::to_string(dialogIndex));
    return;
  }
  if (data.dialogues[static_cast<std::size_t>(dialogIndex)].sentencesTks.empty()) {
    // Nothing to show, so nothing to end: no callback stays armed for a later Hide.
    engine::Log::Warning("DialogueWindowController: dialogue " + std::to_string(dialogIndex) + " has no sentences");
    return;
  }
  // The callback of a dialogue being replaced is overwritten here without being run.
  onDialogueEnd_ = std::move(onDialogueEnd);
  data_ = &data;
  dialogue_ = dialogIndex;
  sentence_ = 0;
  characterIcon_->set_sprite(data.characterIcon);
  // A dialogue that takes over the shown window counts once.
  if (!isShown()) OnShown();
  ShowSentence();
}

void DialogueWindowController::OnShown() {
  window_->SetActive(true);
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) effects->Open();
  // Adds one open window, which OnHidden takes back through RemoveOpenWindow. Calling OnShown
  // twice without a hide between would leave the HUD counting a window too many.
  if (hud::HUDManager* hud = hud::HUDManager::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  GamepadWindowManager* pad = GamepadWindowManager::Get();
  // The pad is handed over only if one is connected at this moment; OnHidden returns it without
  // asking.
  if (pad && engine::Input::gamepadConnected()) pad->SetWindowController(gamepadController_.get());
}

void DialogueWindowController::ShowSentence() {
  const auto& dialogue = data_->dialogues[static_cast<std::size_t>(dialogue_)];
  const auto index = static_cast<std::size_t>(sentence_);
  sentenceText_->set_text(engine::Localization::Translate(dialogue.sentencesTks[index]));
  // an asset with fewer button terms than sentences keeps the last one shown
  if (index < dialogue.optionsTks.size()) {
    // With three sentences and two terms, the third sentence has index 2, the test 2 < 2 fails,
    // and button and tooltip keep the second term.
    buttonText_->SetTerm(dialogue.optionsTks[index]);
    gamepadController_->SetTooltipLocTerm(dialogue.optionsTks[index]);
  }
}

void DialogueWindowController::OnContinueClick() {
  // OnHidden clears data_, so this keeps a late click from reading a dialogue that has ended.
  if (!isShown() || !data_) return;
  // With two sentences, the first click moves 0 to 1 and shows the second; the next moves 1 to 2,
  // which is past the end, and closes the window.
  ++sentence_;
  if (static_cast<std::size_t>(sentence_) < data_->dialogues[static_cast<std::size_t>(dialogue_)].sentencesTks.size()) {
    ShowSentence();
    return;
  }
  Hide();
}

void DialogueWindowController::Hide() {
  if (!isShown()) return;  // a window never shown has no dialogue to end
  // Taken out before the state is reset, so a callback that calls StartDialogue can store a new
  // one without this method wiping it.
  auto callback = std::move(onDialogueEnd_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; this keeps
  // the end from being reported twice.
  onDialogueEnd_ = nullptr;
  OnHidden();
  // Last: the callback may start the next dialogue.
  if (callback) callback();
}

void DialogueWindowController::OnHidden() {
  if (GamepadWindowManager* pad = GamepadWindowManager::Get()) pad->ReturnFrom(gamepadController_.get());
  gamepadController_->Deactivate();
  // From here isShown is false, so a dialogue started by the callback goes through OnShown again
  // and is counted anew.
  window_->SetActive(false);
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) effects->Close();
  if (hud::HUDManager* hud = hud::HUDManager::Get()) hud->RemoveOpenWindow();
  data_ = nullptr;
  dialogue_ = 0;
  sentence_ = 0;
  characterIcon_->set_sprite("");
}

}  // namespace ui
