#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshShape;
}

namespace hud {

// The mark over a character who has something to offer: its shape on the same object, hidden
// from creation until Show.
class AttentionMark final : public engine::Component {
 public:
  void Awake() override;

  void Show();
  void Hide();
  bool isShown() const;

 private:
  void Apply();

  engine::Ref<engine::MeshShape> markSpriteRenderer_;
  bool isShown_ = false;
};

}  // namespace hud
