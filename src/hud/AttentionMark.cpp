#include "src/hud/AttentionMark.h"

#include "engine/GameObject.h"
#include "engine/render/MeshShape.h"

namespace hud {

// Its owner may show it before it wakes, in the same template: the state is kept and applied then.
void AttentionMark::Awake() { Apply(); }

void AttentionMark::Show() {
  isShown_ = true;
  Apply();
}

void AttentionMark::Hide() {
  isShown_ = false;
  Apply();
}

void AttentionMark::Apply() {
  if (!markSpriteRenderer_) markSpriteRenderer_ = GetComponent<engine::MeshShape>();
  if (engine::MeshShape* renderer = markSpriteRenderer_.get()) renderer->set_enabled(isShown_);
}

bool AttentionMark::isShown() const { return isShown_ && gameObject().activeInHierarchy(); }

}  // namespace hud
