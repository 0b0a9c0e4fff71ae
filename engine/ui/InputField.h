#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text entry. A click (or ActivateInputField) focuses it; while focused it takes typed
// text, Backspace removes the last character and Return submits. Focus is lost when the selection
// moves elsewhere. The text component shows the text; the placeholder is enabled while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  Text* textComponent() const { return textComponent_.get(); }
  void set_textComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(Graphic* placeholder);

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  // Called with the text when Return is pressed while focused; the field then loses focus.
  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnTextInput(std::string_view utf8) override;
  bool OnKey(KeyCode key) override;
  void OnDisable() override;

 private:
  void UpdateVisuals();

  std::string text_;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UiEvent<const std::string&> onSubmit_;
};

}  // namespace engine
