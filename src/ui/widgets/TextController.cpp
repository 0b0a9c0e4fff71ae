/*
 * Text goes to both labels but colour only to the main one; each label is checked at every call,
 * so either may be absent.
 */
#include "src/ui/widgets/TextController.h"

#include "engine/ui/Text.h"

namespace ui {

void TextController::SetTexts(engine::Text* main, engine::Text* shadow) {
  main_ = main;
  shadow_ = shadow;
}

void TextController::SetText(const std::string& text) {
  if (engine::Text* main = main_.get()) main->set_text(text);
  if (engine::Text* shadow = shadow_.get()) shadow->set_text(text);
}

void TextController::SetColor(engine::Color color) {
  if (engine::Text* main = main_.get()) main->set_color(color);
}

}  // namespace ui
