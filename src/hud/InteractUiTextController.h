#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace hud {

// The text beside an interaction prompt; the prompt's own term keeps it in the player's language.
class InteractUiTextController final : public engine::Component {
 public:
  void Setup(engine::Text* interactingText) { interactingText_ = interactingText; }
  void SetText(const std::string& text);

  engine::Text* interactingText() const { return interactingText_.get(); }

 private:
  engine::Ref<engine::Text> interactingText_;
};

}  // namespace hud
