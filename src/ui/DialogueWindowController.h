#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct DialogueData;
}
namespace engine {
class Image;
class LocalizedText;
class Text;
class WidgetTable;
}

namespace ui {

class DialogueWindowGamepadController;

// The shared window in which characters talk to the player: one dialogue at a time, a sentence per
// continue press; closing reports the end once. While it shows it counts among the HUD's open
// windows and the open-window effect runs; with a pad connected its gamepad layer has the pad.
class DialogueWindowController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The scene's window, found once and kept; null in a scene without one.
  static DialogueWindowController* Get();

  // The index must name a dialogue of data. A dialogue without sentences shows nothing and never
  // calls back. A new dialogue replaces the earlier one's callback.
  void StartDialogue(const core::DialogueData& data, int dialogIndex, std::function<void()> onDialogueEnd);
  // The continue button: the next sentence, or the end after the last.
  void OnContinueClick();
  // Ends the dialogue shown, if any: its state is cleared, then its callback runs.
  void Hide();
  bool isShown() const;
  int sentenceIndex() const { return sentence_; }

 private:
  void ShowSentence();
  // The window's showing and hiding, with the HUD's count and the screen effect.
  void OnShown();
  void OnHidden();

  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::Image> characterIcon_;
  engine::Ref<engine::Text> sentenceText_;
  engine::Ref<engine::LocalizedText> buttonText_;
  engine::Ref<DialogueWindowGamepadController> gamepadController_;
  const core::DialogueData* data_ = nullptr;  // data assets live for the whole run
  int dialogue_ = 0;
  int sentence_ = 0;
  std::function<void()> onDialogueEnd_;
};

}  // namespace ui
