#include "src/ui/DialogueWindowController.h"

#include <cstddef>
#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/data/DialogueData.h"

namespace ui {

void DialogueWindowController::Awake() {
  auto& window = engine::GameObject::Create<engine::RectTransform>("dialogueWindow", &transform());
  characterIcon_ = &engine::GameObject::Create<engine::RectTransform>("characterIcon", &window.transform())
                        .AddComponent<engine::Image>();
  sentenceText_ = &engine::GameObject::Create<engine::RectTransform>("sentence", &window.transform())
                       .AddComponent<engine::Text>();
  auto& button = engine::GameObject::Create<engine::RectTransform>("continueButton", &window.transform());
  continueButton_ = &button.AddComponent<engine::Button>();
  buttonText_ = &engine::GameObject::Create<engine::RectTransform>("text", &button.transform())
                     .AddComponent<engine::Text>();
  engine::Listen(continueButton_->onClick(), this, &DialogueWindowController::OnContinueClick);
  window.SetActive(false);
  window_ = &window;
}

bool DialogueWindowController::isShown() const { return window_ && window_->activeSelf(); }

void DialogueWindowController::StartDialogue(const core::DialogueData& data, int dialogIndex,
                                             std::function<void()> onDialogueEnd) {
  if (dialogIndex < 0 || static_cast<std::size_t>(dialogIndex) >= data.dialogues.size()) {
    engine::Log::Error("DialogueWindowController: no dialogue " + std::to_string(dialogIndex));
    return;
  }
  if (data.dialogues[static_cast<std::size_t>(dialogIndex)].sentencesTks.empty()) {
    // Nothing to show, so nothing to end: no callback stays armed for a later Hide.
    engine::Log::Warning("DialogueWindowController: dialogue " + std::to_string(dialogIndex) + " has no sentences");
    return;
  }
  onDialogueEnd_ = std::move(onDialogueEnd);
  data_ = &data;
  dialogue_ = dialogIndex;
  sentence_ = 0;
  if (characterIcon_) characterIcon_->set_sprite(data.characterIcon);
  if (window_) window_->SetActive(true);
  ShowSentence();
}

void DialogueWindowController::ShowSentence() {
  const auto& dialogue = data_->dialogues[static_cast<std::size_t>(dialogue_)];
  const auto index = static_cast<std::size_t>(sentence_);
  if (sentenceText_) sentenceText_->set_text(engine::Localization::Translate(dialogue.sentencesTks[index]));
  // an asset with fewer button terms than sentences keeps the last one shown
  if (buttonText_ && index < dialogue.optionsTks.size()) {
    buttonText_->set_text(engine::Localization::Translate(dialogue.optionsTks[index]));
  }
}

void DialogueWindowController::OnContinueClick() {
  if (!isShown() || !data_) return;
  ++sentence_;
  if (static_cast<std::size_t>(sentence_) < data_->dialogues[static_cast<std::size_t>(dialogue_)].sentencesTks.size()) {
    ShowSentence();
    return;
  }
  Hide();
}

void DialogueWindowController::Hide() {
  if (!isShown()) return;  // a window never shown has no dialogue to end
  window_->SetActive(false);
  auto callback = std::move(onDialogueEnd_);
  onDialogueEnd_ = nullptr;
  if (callback) callback();
}

}  // namespace ui
