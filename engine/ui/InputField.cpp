/*
 * Keeps the typed text in one string and pushes it to the text component and the placeholder
 * through UpdateVisuals after each change. Focus takes both the local flag and this object being
 * the event system's current selection, so typing and keys are ignored once the selection moves
 * away.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Drops the last UTF-8 code point.
void PopCodePoint(std::string& s) {
  // Continuation bytes look like 10xxxxxx, so popping goes on until a lead or ASCII byte is gone.
  // For C3 A9, A9 masks to 0x80 and the loop continues; C3 masks to 0xC0 and ends it.
  while (!s.empty()) {
    const auto byte = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((byte & 0xC0) != 0x80) break;
  }
}

}  // namespace

void InputField::set_text(std::string text) {
  text_ = std::move(text);
  UpdateVisuals();
}

void InputField::set_textComponent(Text* text) {
  textComponent_ = text;
  // Typed text is shown as typed, never read as markup.
  if (text) text->set_richText(false);
  UpdateVisuals();
}

void InputField::set_placeholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateVisuals();
}

bool InputField::isFocused() const {
  return focused_ && EventSystem::current().currentSelectedGameObject() == &gameObject();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  Select();
  focused_ = true;
}

void InputField::DeactivateInputField() {
  focused_ = false;
  // Clears the selection only if this field holds it, so another object's selection survives.
  if (EventSystem::current().currentSelectedGameObject() == &gameObject()) {
    EventSystem::current().SetSelectedGameObject(nullptr);
  }
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!isFocused() || !IsInteractable()) return;
  // One line: control characters (pasted line breaks, tabs) are dropped.
  for (char c : utf8) {
    // The cast keeps UTF-8 bytes from 0x80 up, which would compare as negative where char is
    // signed.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text_.push_back(c);
  }
  UpdateVisuals();
}

bool InputField::OnKey(KeyCode key) {
  if (!isFocused()) return false;
  switch (key) {
    case KeyCode::Backspace:
      PopCodePoint(text_);
      UpdateVisuals();
      return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter: {
      DeactivateInputField();
      // Handlers get a copy, so one that calls set_text does not change the string it was passed.
      // Focus is already gone by then, so a handler may activate the field again.
      const std::string submitted = text_;
      onSubmit_.Invoke(submitted);
      return true;
    }
    case KeyCode::Escape: DeactivateInputField(); return true;
    default: return false;
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
}

void InputField::UpdateVisuals() {
  if (Text* t = textComponent_.get()) t->set_text(text_);
  if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

}  // namespace engine
