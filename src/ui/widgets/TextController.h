#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace ui {

// A text with an optional shadow copy drawn behind it; both always read the same.
class TextController final : public engine::Component {
 public:
  // shadow may be null.
  void SetTexts(engine::Text* main, engine::Text* shadow);
  void SetText(const std::string& text);
  // The shadow keeps its own colour.
  void SetColor(engine::Color color);

 private:
  engine::Ref<engine::Text> main_;
  engine::Ref<engine::Text> shadow_;
};

}  // namespace ui
