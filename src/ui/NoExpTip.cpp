/*
 * Show sets the text and starts two timers: one turns the alpha reported by content() to 0, the
 * later one destroys the whole object.
 */
#include "src/ui/NoExpTip.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace ui {

void NoExpTip::Show(std::string text) {
  text_ = std::move(text);
  shown_ = true;
  StartCoroutine(Hide());
  engine::Destroy(gameObject(), kLifeSeconds);
}

engine::WorldLabel::Content NoExpTip::content() const {
  Content c;
  c.name = text_;
  c.alpha = shown_ ? 1.0f : 0.0f;
  return c;
}

engine::Routine NoExpTip::Hide() {
  co_await engine::WaitForSeconds{kShownSeconds};
  shown_ = false;
}

}  // namespace ui
