#include "src/hud/AttentionMark.h"

#include "engine/GameObject.h"
#include "engine/render/MeshShape.h"

namespace hud {

void AttentionMark::Awake() {
  markSpriteRenderer_ = GetComponent<engine::MeshShape>();
  Hide();
}

void AttentionMark::Show() { SetShown(true); }
void AttentionMark::Hide() { SetShown(false); }

void AttentionMark::SetShown(bool shown) {
  if (engine::MeshShape* renderer = markSpriteRenderer_.get()) renderer->set_enabled(shown);
}

bool AttentionMark::isShown() const {
  const engine::MeshShape* renderer = markSpriteRenderer_.get();
  return renderer && renderer->enabled() && gameObject().activeInHierarchy();
}

}  // namespace hud
